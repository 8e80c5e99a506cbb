#!/usr/bin/env python3
"""Checks that no source uses a header of a layer above its own, in whatever spelling.

./tools/pruefe_schichten.py [--nur-einbindungen] BUILD_DIR   (a configured and built CMake build directory)

Every translation unit of the build's compile_commands.json is preprocessed with its own command,
so each include is resolved by the compiler exactly as in the build: through "../", a macro or any
include path. The line markers and the directives (-dI) of that output give, for every header of
ours, the file and line of the include that brought it in. Files are judged by their real path,
the links resolved, and an include by the file it really stands in, whatever a #line directive
made the markers name. Refused, each printed with file and line, and both layers where one is
crossed:
- a header of a layer above the includer's, or of its neighbour (piclib/ and resources/), or of
  tests/ or tools/, or of a folder of ours that is no layer;
- from a kern/ folder, a header outside the kern/ folders;
- a header of ours included in angle brackets;
- a header of ours that is a link to a file outside the tree;
- a #line directive in a file of ours (found in the file's text: the markers cannot show where it
  stands). An include after one is judged all the same; its line is as the directive counts.
A header that __has_include asks for is judged as one included; the text is read with its lines
joined where a backslash ends one, as the compiler reads it.

Then, unless --nur-einbindungen is given (a tree configured, not built), tools/pruefe_gebrauch.py
judges what the build used: the headers the compiler opened, however they came in, the sources and
objects of each layer's library; and tools/pruefe_gelinktes.py what each layer's link took, by its
link line and the linker's own map, each refusal with the CMake line that caused it. A file of the
build folder that is a file of the tree (its hard link, its copy, a header that declares what it
declares, a source with a few lines changed) is judged as that file; a translation unit the build
writes, by the files of ours it includes, which the use check judges where its object goes. A
header of a layer that declares what a header of a layer it may not use declares is refused as a
copy of it (tools/deklarationen.py), however its lines were changed.

The layers, from the ground up, stand once, in tools/schichten.txt (read by tools/schichtregeln.py,
the rules the checks share); the README's table of them is checked against it. A layer uses only its own folder and the layers below it; a kern/ folder only
kern/ folders, of its own layer or below.
"""

import bisect
import collections
import functools
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial

import pruefe_gebrauch
import pruefe_gelinktes
from deklarationen import deklarationen
from linkkarte import Gleiche
from schichtregeln import DARUEBER, SCHICHTFOLGE, benennung, erlaubt, schicht

# A line marker (# LINE "FILE" FLAGS) or an include directive as -dI repeats it, macros expanded.
# Matched from the newline before it, which the search finds much faster than a line start.
ZEILE = re.compile(rb'\n#(?: (\d+) "((?:[^"\\]|\\.)*)"((?: \d+)*)|(?:include|include_next|import) ([<"])(.*)[>"])$',
                   re.M)


# What the text scan of a file steps over: comments, literals (raw ones too) and spliced line ends,
# each as one token; and the start of a directive at a line's start.
TEILE = re.compile(r'//(?:[^\\\n]|\\\n|\\.)*|/\*.*?\*/|R"([^(\s"\\]{0,16})\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"'
                   r"|'(?:[^'\\\n]|\\.)*'|\\\n|\n|[ \t\f\v]+|#|%:|[^\s/\"'R#%\\]+|.", re.S)
ANWEISUNG = re.compile(r"(?:[ \t\f\v]|/\*.*?\*/|\\\n)*line\b", re.S)
# __has_include asks the compiler whether a header is there, which depends on it as an include does.
# Its operand: a quoted or angled name, or anything else (a macro).
FRAGE = re.compile(r'__has_include(?:_next)?(?![\w$])')
OPERAND = re.compile(r'(?:\s|\\\n)*\((?:\s|\\\n)*(?:"([^"\n]*)"|<([^>\n]*)>)?')
# A backslash at a line's end, blanks after it allowed as the compiler allows them: the compiler joins
# the two lines before it reads a name, so a name split there is one name.
FUGE = re.compile(r"\\[ \t\f\v\r]*\n")


@functools.lru_cache(maxsize=None)
def textfunde(pfad):
    """In a file's text: the lines of its #line directives, and each __has_include as (line, in
    angle brackets, the header's name or None where a macro names it)."""
    try:
        with open(pfad, encoding="utf-8", errors="replace") as datei:
            text = datei.read()
    except OSError:
        return [], []
    # The text as the compiler reads it, its lines joined; each place's line counts the joins before it.
    fugen, teile = [], FUGE.split(text)
    for teil in teile[:-1]:
        fugen.append((fugen[-1] if fugen else 0) + len(teil))
    text = "".join(teile)
    zeilen, fragen = [], []
    zeile, am_anfang = 1, True
    for teil in TEILE.finditer(text):
        stueck = teil.group(0)
        ort = zeile + bisect.bisect_right(fugen, teil.start()) if fugen else zeile
        if am_anfang and stueck in ("#", "%:") and ANWEISUNG.match(text, teil.end()):
            zeilen.append(ort)
        if stueck[:1] not in ('"', "'", "/"):
            for frage in FRAGE.finditer(stueck):
                if frage.start() > 0 and (stueck[frage.start() - 1].isalnum() or stueck[frage.start() - 1] == "_"):
                    continue
                operand = OPERAND.match(text, teil.start() + frage.end())
                if operand is None or operand.group(1) is None and operand.group(2) is None:
                    fragen.append((ort, False, None))
                else:
                    fragen.append((ort, operand.group(2) is not None, operand.group(1) or operand.group(2)))
        if stueck == "\n":
            am_anfang = True
        elif not (stueck.isspace() or stueck.startswith("/*") or stueck == "\\\n"):
            am_anfang = False
        zeile += stueck.count("\n")
    return zeilen, fragen


# The sources and headers of the tree, which a file of the build folder may be an edited copy of.
KOEPFE = (".h", ".hh", ".hpp", ".hxx", ".inc", ".ipp", ".tcc")
QUELLTEXTE = KOEPFE + (".c", ".cc", ".cpp", ".cxx")


# A letter or a digit: a line without one says nothing of what a file is.
SAGT_ETWAS = re.compile(r"[^\W_]")


def zeilen_des_textes(pfad):
    """A file's lines that say something, each as it stands without the blanks around it, counted:
    what an edited copy keeps of it. A file with a zero byte is no text (an object, an archive)."""
    try:
        with open(pfad, "rb") as datei:
            inhalt = datei.read()
    except OSError:
        return collections.Counter()
    if b"\0" in inhalt:
        return collections.Counter()
    zeilen = (z.strip() for z in inhalt.decode("utf-8", errors="replace").split("\n"))
    return collections.Counter(z for z in zeilen if SAGT_ETWAS.search(z))


class Baum:
    """The source tree and the build directory inside or beside it."""

    def __init__(self, wurzel, bau):
        # Each as written and as it really is, for paths that reach the tree through a link above it.
        self.wurzel = os.path.realpath(wurzel)
        self.wurzeln = {os.path.normpath(wurzel), self.wurzel}
        self.baue = {os.path.normpath(bau), os.path.realpath(bau)}
        self.dateien, self.gleich_gefunden = None, {}
        # The tree's sources and headers, each line of theirs with the files that hold it, and how
        # many lines each file has; and what its headers declare, each with the headers that do.
        self.quelltexte, self.zeilenindex, self.zeilen_im_baum = [], None, {}
        self.deklarationsindex = None

    def __getstate__(self):
        # Each helper process finds the tree's files itself, when it first needs them.
        return {**self.__dict__, "dateien": None, "gleich_gefunden": {}, "quelltexte": [], "zeilenindex": None,
                "zeilen_im_baum": {}, "deklarationsindex": None}

    def finde_dateien(self):
        """The tree's files, each by its path below the tree (for Gleiche), and its sources and headers."""
        if self.dateien is None:
            bekannte = {}
            for ordner, unter, namen in os.walk(self.wurzel):
                # Not the tree's build folders (this one, or another beside it), nor what npm put there.
                if "CMakeCache.txt" in namen:
                    unter[:] = []
                    continue
                unter[:] = sorted(u for u in unter if not u.startswith(".") and u != "node_modules")
                for name in sorted(namen):
                    bekannte[os.path.join(ordner, name)] = os.path.relpath(os.path.join(ordner, name), self.wurzel)
                    if name.endswith(QUELLTEXTE):
                        self.quelltexte.append(os.path.join(ordner, name))
            self.dateien = Gleiche(bekannte)
        return self.dateien

    def deklariert(self):
        """What the tree's headers declare: for each declaration's key, the headers that declare it,
        each as (path below the tree, line, the name as shown)."""
        if self.deklarationsindex is None:
            self.finde_dateien()
            self.deklarationsindex = {}
            for quelle in self.quelltexte:
                # A link is what it links to: that file is indexed itself where it is of the tree.
                if quelle.endswith(KOEPFE) and not os.path.islink(quelle):
                    relativ = os.path.relpath(quelle, self.wurzel)
                    for schluessel, gezeigt, zeile in deklarationen(quelle):
                        self.deklarationsindex.setdefault(schluessel, []).append((relativ, zeile, gezeigt))
        return self.deklarationsindex

    def gleich(self, pfad):
        """For a file of the build folder that is a file of the tree, its hard link, its copy or a copy
        with a few lines changed (aehnlich): that file's path below the tree, which of them it is and
        how many lines differ; else None."""
        if pfad not in self.gleich_gefunden:
            gefunden = None
            if self.im_bau(pfad) is not None:
                gefunden = self.finde_dateien().von(pfad)
                if gefunden:
                    gefunden = (*gefunden, 0)
                elif pfad.endswith(KOEPFE):
                    gefunden = self.deklariert_wie(pfad)
                else:
                    gefunden = self.aehnlich(pfad)
            self.gleich_gefunden[pfad] = gefunden
        return self.gleich_gefunden[pfad]

    def deklariert_wie(self, pfad):
        """The header of the tree that the header at `pfad` declares what it declares, however its
        lines read, as (its path below the tree, "deklariert", (the first name they share as shown,
        how many more)), or None. Of several, the one that shares most."""
        geteilt = collections.defaultdict(list)
        for schluessel, gezeigt, _ in deklarationen(pfad):
            for kopf in {ort[0] for ort in self.deklariert().get(schluessel, ())}:
                geteilt[kopf].append(gezeigt)
        if not geteilt:
            return None
        kopf = min(geteilt, key=lambda k: (-len(geteilt[k]), k))
        return kopf, "deklariert", (geteilt[kopf][0], len(geteilt[kopf]) - 1)

    def aehnlich(self, pfad):
        """The file of the tree that the file at `pfad` is with a few lines changed, as (its path below
        the tree, "aehnlich", the lines that differ), or None. A few: at most a third of the lines of
        the longer of the two; of several, the one that keeps most."""
        if self.zeilenindex is None:
            self.zeilenindex = {}
            for quelle in self.quelltexte:
                zeilen = zeilen_des_textes(quelle)
                self.zeilen_im_baum[quelle] = sum(zeilen.values())
                for zeile, anzahl in zeilen.items():
                    self.zeilenindex.setdefault(zeile, []).append((quelle, anzahl))
        zeilen = zeilen_des_textes(pfad)
        gemeinsam = collections.Counter()
        for zeile, anzahl in zeilen.items():
            for quelle, dort in self.zeilenindex.get(zeile, ()):
                gemeinsam[quelle] += min(anzahl, dort)
        eigene = sum(zeilen.values())
        bester = None
        for quelle, behalten in gemeinsam.items():
            laenger = max(eigene, self.zeilen_im_baum[quelle])
            anders = laenger - behalten
            if 3 * anders <= laenger and (bester is None or (-behalten, anders, quelle) < bester):
                bester = (-behalten, anders, quelle)
        return (os.path.relpath(bester[2], self.wurzel), "aehnlich", bester[1]) if bester else None

    def eigen(self, echt):
        """The path below the tree of the file of ours that the file at the real path `echt` is: one
        in the tree by its path, one of the build folder by its inode or its bytes (gleich)."""
        gefunden = self.gleich(echt) if self.im_bau(echt) is not None else None
        return gefunden[0] if gefunden else self.relativ(echt)

    def im_bau(self, pfad):
        """The path below the build directory of a file written there, or None."""
        for bau in self.baue:
            if pfad.startswith(bau + os.sep):
                return pfad[len(bau) + 1:]
        return None

    def relativ(self, pfad):
        """The path below the tree of a file of ours, or None for a generated or foreign file. The
        path is taken as it is written; its real path (links resolved) gives the file's own."""
        if any(pfad == bau or pfad.startswith(bau + os.sep) for bau in self.baue):
            return None
        for wurzel in self.wurzeln:
            if pfad.startswith(wurzel + os.sep):
                return pfad[len(wurzel) + 1:]
        return None


def aufruf_zum_vorverarbeiten(eintrag):
    """The entry's compile command, turned into one that writes the preprocessed text with its
    include directives to standard output."""
    teile = eintrag["arguments"] if "arguments" in eintrag else shlex.split(eintrag["command"])
    aufruf = []
    ueberspringen = False
    for teil in teile:
        if ueberspringen:
            ueberspringen = False
        elif teil in ("-o", "-MF", "-MT", "-MQ"):
            ueberspringen = True
        elif teil not in ("-c", "-MD", "-MMD"):
            aufruf.append(teil)
    return aufruf + ["-E", "-dI", "-o", "-"]


def suchpfade(aufruf, verzeichnis):
    """The folders searched for "name" after the includer's own, and those for <name>, in the
    compiler's order."""
    arten = {"-iquote": [], "-I": [], "-isystem": [], "-idirafter": []}
    teile = iter(aufruf)
    for teil in teile:
        for art, ordner in arten.items():
            if teil.startswith(art):
                ordner.append(teil[len(art):] or next(teile, ""))
                break
    voll = lambda art: [os.path.normpath(os.path.join(verzeichnis, o)) for o in arten[art]]
    winkel = voll("-I") + voll("-isystem") + voll("-idirafter")
    return voll("-iquote") + winkel, winkel


def pruefe_einheit(baum, eintrag):
    """The refused includes of one translation unit, as (file, line, text); raises on a failed run."""
    verzeichnis = eintrag["directory"]
    aufruf = aufruf_zum_vorverarbeiten(eintrag)
    lauf = subprocess.run(aufruf, cwd=verzeichnis, capture_output=True)
    if lauf.returncode != 0:
        raise RuntimeError(f"preprocessing {eintrag['file']} failed:\n{lauf.stderr.decode(errors='replace')}")
    in_anfuehrung, in_winkeln = suchpfade(aufruf, verzeichnis)
    funde = []
    verworfen = set()  # the real paths of the headers refused, which the use check need not name again
    # For a translation unit the build writes, the files of ours it includes, itself or through other
    # files of the build folder: what it is made of, which the use check judges by its library's layer.
    ursprung = set()

    def urteile(einbinder, zeile, winkel, name, ziel, wie="includes", vorhanden=True):
        # einbinder is the including file as entered (see betreten), ziel the header as the compiler
        # found it. A file of the build folder is judged as a part of the file of ours that included
        # it, at that include, unless it is a file of ours by its inode, its bytes or all but a few of
        # its lines (Baum.gleich).
        _, echt_einbinder, besitzer = einbinder
        von, ueber = baum.eigen(echt_einbinder), ""
        if von is None:
            if besitzer is None:
                # A file the build wrote that no file of ours includes: what it is made of.
                if vorhanden and baum.im_bau(echt_einbinder) is not None:
                    nach = baum.eigen(os.path.realpath(ziel))
                    if nach is not None:
                        ursprung.add(nach)
                return
            von, eigene_zeile, erzeugt = besitzer
            ueber = f" (through {erzeugt}:{zeile} of the build folder)"
            zeile = eigene_zeile
        echt = os.path.realpath(ziel)
        nach, genannt = baum.eigen(echt), baum.relativ(ziel)
        gleich = baum.gleich(echt) if genannt is None and nach is not None else None
        if nach is None:
            if genannt is not None and vorhanden:
                draussen = os.path.relpath(echt, baum.wurzel)
                funde.append((von, zeile, f"{wie} {genannt}{ueber}, a link to {draussen} outside the tree: a header "
                              "of ours lies in the tree"))
            return
        schreibweise = f"<{name}>" if winkel else f'"{name}"'
        geschrieben = f" (written {schreibweise})" if winkel or name != (genannt or nach) else ""
        if genannt and genannt != nach:
            geschrieben += f" (through the link {genannt})"
        if gleich:
            wie_gleich = {"link": "a hard link to it", "copy": "a copy of it"}.get(gleich[1])
            if gleich[1] == "deklariert":
                gezeigt, mehr = gleich[2]
                wie_gleich = f"a copy of it declaring {gezeigt}{f' and {mehr} more of its names' if mehr else ''} as it does"
            elif wie_gleich is None:
                wie_gleich = f"a copy of it with {gleich[2]} line{'s' if gleich[2] > 1 else ''} changed"
            geschrieben += f" (as {baum.im_bau(echt)} of the build folder, {wie_gleich})"
        von_schicht, nach_schicht = schicht(von), schicht(nach)
        if von_schicht and von_schicht not in DARUEBER:
            if nach_schicht is None:
                if not vorhanden:
                    return
                ordner = nach.split("/")[0] + "/, a folder of no layer" if "/" in nach else "a file of no layer"
                funde.append((von, zeile, f"{wie} {nach}{geschrieben}{ueber}: layer {von_schicht} may not use {ordner}"))
                verworfen.add(echt)
            elif not erlaubt(von_schicht, nach_schicht):
                funde.append((von, zeile, f"{wie} {nach}{geschrieben}{ueber}: layer {von_schicht} may not use "
                              f"{benennung(nach_schicht)}"))
                verworfen.add(echt)
        if winkel and vorhanden:
            funde.append((von, zeile, f"{wie} {nach}{ueber} in angle brackets: a header of ours is included in quotes"))

    def suche(geoeffnet, winkel, name):
        # The compiler's search order over the command's folders: a quoted name first beside the
        # includer as the compiler opened it. The file found, or None.
        ordner = in_winkeln if winkel else [os.path.dirname(geoeffnet)] + in_anfuehrung
        for ordnerpfad in ordner:
            kandidat = os.path.normpath(os.path.join(ordnerpfad, name))
            if os.path.isfile(kandidat):
                return kandidat
        return None

    def ohne_eintritt(offen):
        # The header was not entered again (#pragma once or its guard), so no line marker names it.
        einbinder, zeile, winkel, name = offen
        kandidat = suche(einbinder[0], winkel, name)
        if kandidat:
            urteile(einbinder, zeile, winkel, name, kandidat)

    def betreten(pfad, durch=None):
        # Each file as the compiler opened it and as it really is, and for a file of the build folder
        # the file of ours whose include brought it in, with that line; a #line directive in one of
        # ours would make the markers name another file, so the files are followed by entry and return.
        echt = os.path.realpath(pfad)
        eigen = baum.eigen(echt)
        besitzer = None
        erzeugt = baum.im_bau(echt) if eigen is None else None
        if durch and erzeugt is not None:
            (_, echt_einbinder, besitzer_einbinder), zeile = durch[0], durch[1]
            einbinder_eigen = baum.eigen(echt_einbinder)
            if einbinder_eigen is not None:
                besitzer = (einbinder_eigen, zeile, erzeugt)
            elif besitzer_einbinder is not None:
                besitzer = (besitzer_einbinder[0], besitzer_einbinder[1], erzeugt)
        eintrag = (pfad, echt, besitzer)
        if eigen is not None or besitzer is not None:
            zeilen, fragen = textfunde(echt)
            if eigen is not None:
                for zeile in zeilen:
                    funde.append((eigen, zeile, "has a #line directive: a file of ours keeps its own name and lines"))
            for zeile, winkel, name in fragen:
                if name is None:
                    ort = (eigen, zeile) if eigen is not None else besitzer[:2]
                    funde.append((*ort, "has a __has_include whose header a macro names: a header of ours is named as it is"))
                    continue
                ziel = suche(pfad, winkel, name)
                if ziel is not None:
                    urteile(eintrag, zeile, winkel, name, ziel, "asks __has_include for")
                    continue
                # A header that is not there is asked for all the same: judged in each folder where
                # it would be found, as far as that is a layer's.
                ordner = in_winkeln if winkel else [os.path.dirname(pfad)] + in_anfuehrung
                for ordnerpfad in ordner:
                    urteile(eintrag, zeile, winkel, name, os.path.normpath(os.path.join(ordnerpfad, name)),
                            "asks __has_include for", vorhanden=False)
        offene_dateien.append(eintrag)

    text = b"\n" + lauf.stdout
    offene_dateien = []  # the files being read, the innermost last
    naechste, stelle = 0, 0
    offen = None  # the last include directive, until its header is entered or passed over
    for treffer in ZEILE.finditer(text):
        naechste += text.count(b"\n", stelle, treffer.start())
        stelle = treffer.end()
        if treffer.group(1) is not None:
            pfad = os.path.normpath(os.path.join(verzeichnis, treffer.group(2).decode(errors="replace")))
            merkmale = treffer.group(3).split()
            if b"1" in merkmale:
                durch = offen
                if offen:
                    urteile(*offen, pfad)
                    offen = None
                betreten(pfad, durch)
            elif b"2" in merkmale:
                if offen:
                    ohne_eintritt(offen)
                    offen = None
                offene_dateien.pop()
            elif not offene_dateien:
                betreten(pfad)  # the translation unit itself
            naechste = int(treffer.group(1))
        else:
            if offen:
                ohne_eintritt(offen)
            offen = (offene_dateien[-1], naechste, treffer.group(4) == b"<", treffer.group(5).decode(errors="replace"))
            naechste += 1
    if offen:
        ohne_eintritt(offen)
    return os.path.normpath(os.path.join(verzeichnis, eintrag["file"])), funde, verworfen, sorted(ursprung)


def kopierte_koepfe(baum):
    """The headers of a layer that declare what a header of a layer it may not use declares: a copy
    of that header, however its lines were changed. Each (file, line, text), at the first
    declaration they share."""
    funde = {}
    for orte in baum.deklariert().values():
        for kopie, zeile, gezeigt in orte:
            for urbild, urzeile, _ in orte:
                von, nach = schicht(kopie), schicht(urbild)
                if von is None or nach is None or von in DARUEBER or nach in DARUEBER or erlaubt(von, nach):
                    continue
                fund = (kopie, zeile, f"declares {gezeigt}, as {urbild}:{urzeile} does: layer {von} may not use "
                        f"{benennung(nach)}")
                if (kopie, urbild) not in funde or fund[1] < funde[(kopie, urbild)][1]:
                    funde[(kopie, urbild)] = fund
    return list(funde.values())


def pruefe_readme(wurzel):
    """The README's table of the layers against tools/schichten.txt: its rows of folders, the kern/
    rows left out, in the same order. A tree without a README (the sample tree) has nothing to check."""
    pfad = os.path.join(wurzel, "README.md")
    if not os.path.isfile(pfad):
        return []
    with open(pfad, encoding="utf-8") as datei:
        zeilen = datei.read().split("\n")
    try:
        anfang = next(i for i, z in enumerate(zeilen) if re.match(r"\|\s*folder\s*\|\s*may use\s*\|", z))
    except StopIteration:
        return [("README.md", 0, "has no table of the layers (| folder | may use |)")]
    reihen = []
    for zeile in zeilen[anfang + 2:]:
        if not zeile.startswith("|"):
            break
        ordner = [o for o in re.findall(r"`([^`]+)/`", zeile.split("|")[1]) if not o.endswith("/kern")]
        if ordner:
            reihen.append(ordner)
    if reihen != SCHICHTFOLGE:
        lesbar = lambda folge: "; ".join(" ".join(r) for r in folge)
        return [("README.md", anfang + 1, f"the table of the layers reads {lesbar(reihen)}, "
                 f"tools/schichten.txt {lesbar(SCHICHTFOLGE)}")]
    return []


def quellbaum(bau):
    with open(os.path.join(bau, "CMakeCache.txt"), encoding="utf-8") as cache:
        for zeile in cache:
            if zeile.startswith("CMAKE_HOME_DIRECTORY:"):
                return zeile.split("=", 1)[1].strip()
    raise RuntimeError(f"{bau}/CMakeCache.txt names no source tree")


def main():
    argumente = sys.argv[1:]
    # A tree that is configured but not built (the sample of the include check) has no record of
    # what its build used.
    nur_einbindungen = argumente[:1] == ["--nur-einbindungen"]
    argumente = argumente[nur_einbindungen:]
    if len(argumente) != 1:
        print("usage: pruefe_schichten.py [--nur-einbindungen] BUILD_DIR", file=sys.stderr)
        return 2
    bau = os.path.abspath(argumente[0])
    try:
        with open(os.path.join(bau, "compile_commands.json"), encoding="utf-8") as datei:
            eintraege = json.load(datei)
        baum = Baum(quellbaum(bau), bau)
        readme = pruefe_readme(baum.wurzel)
        erklaert, ursprung = {}, {}
        # Processes, not threads: reading the preprocessed text is as much work as writing it.
        with ProcessPoolExecutor(int(os.environ.get("NUMAREL_JOBS", "4"))) as helfer:
            funde = set(readme) | set(kopierte_koepfe(baum))
            for einheit, einheit_funde, verworfen, teile in helfer.map(partial(pruefe_einheit, baum), eintraege,
                                                                       chunksize=4):
                funde.update(einheit_funde)
                erklaert.setdefault(einheit, set()).update(verworfen)
                if teile:
                    ursprung[einheit] = teile
        if not nur_einbindungen:
            gebrauch = pruefe_gebrauch.pruefe(bau, baum, erklaert, ursprung)
            pruefe_gelinktes.pruefe(gebrauch)
            funde.update(gebrauch.funde)
    except (OSError, RuntimeError, json.JSONDecodeError) as fehler:
        print(f"pruefe_schichten: {fehler}", file=sys.stderr)
        return 2
    for datei, zeile, text in sorted(funde):
        print(f"{datei}:{zeile}: {text}")
    if funde:
        print(f"pruefe_schichten: {len(funde)} includes, sources, objects or options cross a layer the wrong way, "
              "includes use angle brackets or leave the tree, or #line directives rename a file", file=sys.stderr)
        return 1
    gebraucht = "" if nur_einbindungen else ", and the build used nothing of a layer above"
    print(f"pruefe_schichten: {len(eintraege)} translation units include only their own layer and those below{gebraucht}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
