"""The types of a declaration's parameters as the compiler reads them, spelled as c++filt spells a
symbol's: `const Zahl&` where `using Zahl = double;` stands before it reads "(double const&)", as
the symbol of a function that takes it demangles. So a header's declaration can be held against the
symbols that the layers' objects define by its name and its parameters, and an overload that a
layer defines under the same name is told apart from one that only a layer above defines.

The compiler is asked with the header's own compile command (its compile on its own,
numarel_koepfe_allein, or else one of its layer's sources): after the header, a function of the
declaration's namespace that takes the declaration's parameters is defined, and its symbol read from
the assembly the compiler writes to its output; a member's parameters are read in the scope of a
class derived from its own, so that the class's own types are found. Where the compiler cannot read
the parameters there (a template's parameter, a class's private type, a class template's member, a
statement whose words are a variable's arguments and no types), the answer is None.
"""

import os
import re
import subprocess

SONDE = "numarel_parameter_"
# The probe's number ends in a word, so that a parameter's mangled type (`4Wert`) does not run on.
SYMBOL = re.compile(r"^(_Z\w*" + SONDE + r"(\d+)_ende\w*):", re.M)
# Options that write beside the compile (its dependency file) and their values; the source and the
# object are given anew.
OHNE = ("-MD", "-MMD", "-MP", "-c")
OHNE_MIT_WERT = ("-MF", "-MT", "-MQ", "-o")


def c_name(pfad):
    """A path as CMake's MAKE_C_IDENTIFIER writes it, as numarel_koepfe_allein names its sources."""
    name = re.sub(r"[^A-Za-z0-9_]", "_", pfad)
    return "_" + name if name[:1].isdigit() else name


def parameterliste(gezeigt):
    """The parameters of a demangled function and what follows them ("(double const&) const"), with
    no return type, name or template arguments before them."""
    tiefe = 0
    for k, zeichen in enumerate(gezeigt):
        if zeichen == "(" and tiefe == 0:
            return gezeigt[k:]
        tiefe += (zeichen == "<") - (zeichen == ">")
    return ""


class Parametertypen:
    def __init__(self, gebrauch):
        self.g = gebrauch
        self.befehle = {}

    def befehl(self, kopf, schicht):
        """The compile command (directory, words) that the header `kopf` (in the tree) is read with."""
        if kopf not in self.befehle:
            allein = os.sep + os.path.join("koepfe_allein", c_name(kopf) + ".cpp")
            befehle = [befehl for _, befehl in sorted(self.g.objekte.items())]
            passend = next((b for b in befehle if b[0].endswith(allein)), None) or \
                next((b for b in befehle if (self.g.eigene(b[0]) or "") and
                      self.g.schicht_von(self.g.eigene(b[0])) == schicht), None) or (befehle[0] if befehle else None)
            self.befehle[kopf] = passend and (passend[1], self.ohne_quelle(*passend))
        return self.befehle[kopf]

    @staticmethod
    def ohne_quelle(quelle, verzeichnis, worte):
        ergebnis, k = [], 0
        while k < len(worte):
            wort = worte[k]
            if wort in OHNE_MIT_WERT:
                k += 2
                continue
            if wort not in OHNE and os.path.normpath(os.path.join(verzeichnis, wort)) != quelle:
                ergebnis.append(wort)
            k += 1
        return ergebnis

    def lesen(self, kopf, schicht, fragen):
        """For each (namespace, class or "", parameters as written) of `fragen`, the parameters as a demangled
        symbol spells them, or None where the compiler cannot read them after the header (or the
        question is None: a variable's, which has none)."""
        antworten = [None] * len(fragen)
        offen = [k for k, frage in enumerate(fragen) if frage is not None]
        befehl = offen and self.befehl(kopf, schicht)
        if not befehl:
            return antworten
        gelesen = self.sonden(befehl, kopf, [(k, fragen[k]) for k in offen])
        if gelesen is None:
            # One that does not compile fails them all: each is asked alone.
            gelesen = {}
            for k in offen:
                gelesen.update(self.sonden(befehl, kopf, [(k, fragen[k])]) or {})
        for k, text in gelesen.items():
            antworten[k] = text
        return antworten

    def sonden(self, befehl, kopf, fragen):
        verzeichnis, worte = befehl
        text = f'#include "{os.path.join(self.g.quelle, kopf)}"\n'
        for k, (namensraum, klasse, parameter) in fragen:
            name = f"{SONDE}{k}_ende"
            if klasse:
                # A member's parameters are read in its class's scope: in a class derived from it,
                # whose member is defined after it.
                definition = f"struct {name} : {klasse} {{ void f({parameter}); }}; void {name}::f({parameter}) {{}}"
            else:
                definition = f"void {name}({parameter}) {{}}"
            text += f"namespace {namensraum} {{ {definition} }}\n" if namensraum else definition + "\n"
        lauf = subprocess.run([*worte, "-w", "-g0", "-O0", "-x", "c++", "-", "-S", "-o", "-"], input=text,
                              cwd=verzeichnis, capture_output=True, text=True)
        if lauf.returncode != 0:
            return None
        symbole = {int(treffer.group(2)): treffer.group(1) for treffer in SYMBOL.finditer(lauf.stdout)}
        reihe = sorted(symbole)
        lesbar = subprocess.run(["c++filt"], input="\n".join(symbole[k] for k in reihe), capture_output=True,
                                text=True).stdout.splitlines()
        return {k: parameterliste(gezeigt) for k, gezeigt in zip(reihe, lesbar)}
