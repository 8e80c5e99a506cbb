"""Judges the calls in our headers' templates against the link of the layer whose unit holds them
(called by tools/pruefe_gelinktes.py, whose links and findings it shares).

A lone link (and the link of a shared library's headers beside it) compiles the headers beside its
library's sources into a unit of its own, every inline function emitted; a template's body is not
instantiated there, so a call upward in it meets no link of its layer. Each call in that unit whose
callee has no body in it (tools/vorlagenaufrufe.py, from clang's AST: a non-dependent name is bound
where its template is defined) must reach a symbol that the link defines or loads: its layer's
archive, the layers below and the toolchain's and the toolkit's libraries, by their symbol tables
(nm). A refusal names the header's line, and the object of a layer above that defines the symbol,
where one does.
"""

import json
import os
import subprocess
from concurrent.futures import ProcessPoolExecutor

import linkkarte
from pruefe_gebrauch import unter
from schichtregeln import darf, name_der_schicht, schicht
from vorlagenaufrufe import Leser


def einheit_des_links(ziel, gebrauch):
    """The header unit that `ziel` links (numarel_kopfeinheit writes it as schichten/NAME.cpp), or
    None for a link that has none."""
    einheit = os.path.join(gebrauch.bau, "schichten", ziel["name"] + ".cpp")
    return einheit if any(gebrauch.absolut(q["path"]) == einheit for q in ziel.get("sources", [])) else None


def lies_einheit(leser_und_eintrag):
    leser, eintrag = leser_und_eintrag
    return leser.verweise(eintrag)


def lesbar(namen):
    """Symbols as the source spells them."""
    lauf = subprocess.run(["c++filt"], input="\n".join(namen), capture_output=True, text=True)
    return dict(zip(namen, lauf.stdout.splitlines()))


def definiert_von(nm, dateien):
    """The symbols each file defines, by its symbol table: a shared object's exported ones, an
    archive's or an object's global ones, weak ones too; versions left off."""
    symbole = {datei: set() for datei in dateien}
    for dynamisch in (True, False):
        gruppe = [d for d in dateien if (linkkarte.art(d) == "elf" and ".so" in os.path.basename(d)) == dynamisch]
        if not gruppe:
            continue
        lauf = subprocess.run([nm, "-A", "-P", "--defined-only", *(["-D"] if dynamisch else ["-g"]), *gruppe],
                              capture_output=True, text=True)
        for zeile in lauf.stdout.splitlines():
            datei, _, rest = zeile.rpartition(": ")
            datei = datei.split("[")[0] if datei not in symbole else datei
            if datei in symbole and rest:
                symbole[datei].add(rest.split()[0].split("@")[0])
    return symbole


class Vorlagen:
    def __init__(self, gelinktes, feste_arten):
        self.gl, self.feste_arten = gelinktes, feste_arten
        self.g = gelinktes.g
        self.links = []  # (target, its layer, its header unit, the files its link loaded)

    def merke(self, ziel, von, geladen):
        einheit = einheit_des_links(ziel, self.g)
        if einheit:
            self.links.append((ziel, von, einheit, geladen))

    def pruefe(self):
        if not self.links:
            return
        with open(os.path.join(self.g.bau, "compile_commands.json"), encoding="utf-8") as datei:
            befehle = {os.path.normpath(os.path.join(e["directory"], e["file"])): e for e in json.load(datei)}
        links = [(ziel, von, befehle[einheit], geladen) for ziel, von, einheit, geladen in self.links
                 if einheit in befehle]
        alle_verweise = self.lies(links)
        namen_lesbar = lesbar(sorted({v[2][0] for verweise in alle_verweise for v in verweise}))
        erreichbar = self.erreichbar(links)
        for (_, von, _, _), verweise in zip(links, alle_verweise):
            for kopf, zeile, namen, variable in verweise:
                if not any(name in erreichbar[von] for name in namen):
                    self.urteile(kopf, zeile, namen, namen_lesbar[namen[0]], variable, von)

    def lies(self, links):
        """The references of each link's unit. Many links may share one unit's text and command (the
        sample tree's do): each is read once, in processes, as the preprocessing runs, since each
        parse is the work of a compile."""
        leser = Leser(self.g.quelle, self.g.bau, os.path.join(self.g.bau, "schichten", "vorlagen"))
        je_schluessel = {leser.schluessel(eintrag): eintrag for _, _, eintrag, _ in links}
        with ProcessPoolExecutor(int(os.environ.get("NUMAREL_JOBS", "4"))) as helfer:
            gelesen = dict(zip(je_schluessel, helfer.map(lies_einheit, [(leser, e) for e in je_schluessel.values()])))
        return [gelesen[leser.schluessel(eintrag)] for _, _, eintrag, _ in links]

    def erreichbar(self, links):
        """The symbols each layer of the links reaches: what an object of its own or of a layer it may
        use defines for good (by the objects, so that an archive's member that no compile made, a
        weak definition or an object of a layer above in its archive, which the link check refuses,
        defines nothing here), and what the toolchain's and the toolkit's libraries that its links
        load define."""
        dateien = sorted({d for _, _, _, geladen in links for d in geladen if os.path.isfile(d)
                          and not unter(os.path.realpath(d), self.g.bau) and linkkarte.art(d) != "skript"})
        symbole = definiert_von(self.gl.nm, dateien)
        feste, objekte = self.gl.symbole()[1], self.gl.schichtobjekte()
        je_schicht = {}
        for _, von, _, geladen in links:
            if von not in je_schicht:
                je_schicht[von] = {name for name, orte in feste.items()
                                   if any(art in self.feste_arten and darf(von, objekte[d][3]) for d, art in orte)}
            je_schicht[von].update(*(symbole.get(d, set()) for d in geladen))
        return je_schicht

    def urteile(self, kopf, zeile, namen, gezeigt, variable, von):
        """Refuses a reference at `kopf`:`zeile` to the symbols `namen` that no link of layer `von`
        reaches, naming the object of a layer above that defines it, where one does."""
        eigene = schicht(kopf) or von
        feste, objekte = self.gl.symbole()[1], self.gl.schichtobjekte()
        oben = sorted((objekte[d][3], d) for name in namen for d, art in feste.get(name, [])
                      if art in self.feste_arten and not darf(eigene, objekte[d][3]))
        if oben:
            wer = f"only {self.gl.das_objekt(oben[0][1])} defines"
            schluss = f"; layer {eigene} may not use {name_der_schicht(oben[0][0])}"
        else:
            wer = f"no object of layer {eigene} or of one it may use defines, nor a library its links load"
            schluss = ""
        tut, tat = ("uses", "use") if variable else ("calls", "call")
        self.g.funde.add((kopf, zeile, f"{tut} {gezeigt}, which {wer}: a template's body is compiled only where "
                          f"a layer above instantiates it, so the {tat} links there alone{schluss}"))
