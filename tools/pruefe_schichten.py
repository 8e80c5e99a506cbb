#!/usr/bin/env python3
"""Checks that no source uses a header of a layer above its own, in whatever spelling.

./tools/pruefe_schichten.py BUILD_DIR   (a configured and built CMake build directory)

Every translation unit of the build's compile_commands.json is preprocessed with its own command,
so each include is resolved by the compiler exactly as in the build: through "../", a macro or any
include path. The line markers and the directives (-dI) of that output give, for every header of
ours, the file and line of the include that brought it in. Refused, each printed with file and
line, and both layers where one is crossed:
- a header of a layer above the includer's, or of its neighbour (piclib/ and resources/), or of
  tests/ or tools/;
- from a kern/ folder, a header outside the kern/ folders;
- a header of ours included in angle brackets.

The layers, from the ground up (README, Layout): platform/kern; platform; the picture libraries
(piclib) and the resources, side by side on the platform; formula_core; formulas; catalogue; app.
A layer uses only its own folder and the layers below it; a kern/ folder only kern/ folders, of its
own layer or below. Files of the build directory (generated code) belong to no layer.
"""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial

RAENGE = {"platform": 0, "piclib": 1, "resources": 1, "formula_core": 2, "formulas": 3, "catalogue": 4, "app": 5}
# Folders of ours that are no layer and that no layer may use.
DARUEBER = ("tests", "tools")

# A line marker (# LINE "FILE" FLAGS) or an include directive as -dI repeats it, macros expanded.
# Matched from the newline before it, which the search finds much faster than a line start.
ZEILE = re.compile(rb'\n#(?: (\d+) "((?:[^"\\]|\\.)*)"((?: \d+)*)|(?:include|include_next|import) ([<"])(.*)[>"])$',
                   re.M)


def schicht(relativ):
    """The layer of a path below the tree (platform, app/kern, ...), the folder of one above all
    layers (tests), or None for a file of no layer."""
    teile = relativ.split("/")
    if teile[0] in RAENGE:
        return teile[0] + "/kern" if len(teile) > 2 and teile[1] == "kern" else teile[0]
    return teile[0] if teile[0] in DARUEBER and len(teile) > 1 else None


def erlaubt(von, nach):
    if von == nach or nach == von + "/kern":
        return True
    if nach in DARUEBER or (von.endswith("/kern") and not nach.endswith("/kern")):
        return False
    return RAENGE[nach.split("/")[0]] < RAENGE[von.split("/")[0]]


def benennung(nach):
    return nach if nach in DARUEBER else "layer " + nach


class Baum:
    """The source tree and the build directory inside or beside it."""

    def __init__(self, wurzel, bau):
        self.wurzel = os.path.normpath(wurzel)
        self.bau = os.path.normpath(bau)

    def relativ(self, pfad):
        """The path below the tree of a file of ours, or None for a generated or foreign file."""
        if pfad == self.bau or pfad.startswith(self.bau + os.sep):
            return None
        if not pfad.startswith(self.wurzel + os.sep):
            return None
        return pfad[len(self.wurzel) + 1:]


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

    def urteile(einbinder, zeile, winkel, name, ziel):
        von = baum.relativ(einbinder)
        nach = baum.relativ(ziel)
        if von is None or nach is None:
            return
        schreibweise = f"<{name}>" if winkel else f'"{name}"'
        geschrieben = f" (written {schreibweise})" if winkel or name != nach else ""
        von_schicht, nach_schicht = schicht(von), schicht(nach)
        if von_schicht and von_schicht not in DARUEBER:
            if nach_schicht and not erlaubt(von_schicht, nach_schicht):
                funde.append((von, zeile, f"includes {nach}{geschrieben}: layer {von_schicht} may not use "
                              f"{benennung(nach_schicht)}"))
        if winkel:
            funde.append((von, zeile, f"includes {nach} in angle brackets: a header of ours is included in quotes"))

    def ohne_eintritt(offen):
        # The header was not entered again (#pragma once or its guard), so no line marker names it:
        # the compiler's search order over the command's folders finds the file it took.
        einbinder, zeile, winkel, name = offen
        ordner = in_winkeln if winkel else [os.path.dirname(einbinder)] + in_anfuehrung
        for ordnerpfad in ordner:
            kandidat = os.path.normpath(os.path.join(ordnerpfad, name))
            if os.path.isfile(kandidat):
                urteile(einbinder, zeile, winkel, name, kandidat)
                return

    text = b"\n" + lauf.stdout
    datei, naechste, stelle = None, 0, 0
    offen = None  # the last include directive, until its header is entered or passed over
    for treffer in ZEILE.finditer(text):
        naechste += text.count(b"\n", stelle, treffer.start())
        stelle = treffer.end()
        if treffer.group(1) is not None:
            pfad = os.path.normpath(os.path.join(verzeichnis, treffer.group(2).decode(errors="replace")))
            merkmale = treffer.group(3).split()
            if offen and b"1" in merkmale:
                urteile(*offen, pfad)
                offen = None
            elif offen and b"2" in merkmale:
                ohne_eintritt(offen)
                offen = None
            datei, naechste = pfad, int(treffer.group(1))
        else:
            if offen:
                ohne_eintritt(offen)
            offen = (datei, naechste, treffer.group(4) == b"<", treffer.group(5).decode(errors="replace"))
            naechste += 1
    if offen:
        ohne_eintritt(offen)
    return funde


def quellbaum(bau):
    with open(os.path.join(bau, "CMakeCache.txt"), encoding="utf-8") as cache:
        for zeile in cache:
            if zeile.startswith("CMAKE_HOME_DIRECTORY:"):
                return zeile.split("=", 1)[1].strip()
    raise RuntimeError(f"{bau}/CMakeCache.txt names no source tree")


def main():
    if len(sys.argv) != 2:
        print("usage: pruefe_schichten.py BUILD_DIR", file=sys.stderr)
        return 2
    bau = os.path.abspath(sys.argv[1])
    try:
        with open(os.path.join(bau, "compile_commands.json"), encoding="utf-8") as datei:
            eintraege = json.load(datei)
        baum = Baum(quellbaum(bau), bau)
        # Processes, not threads: reading the preprocessed text is as much work as writing it.
        with ProcessPoolExecutor(int(os.environ.get("NUMAREL_JOBS", "4"))) as helfer:
            funde = set()
            for einheit in helfer.map(partial(pruefe_einheit, baum), eintraege, chunksize=4):
                funde.update(einheit)
    except (OSError, RuntimeError, json.JSONDecodeError) as fehler:
        print(f"pruefe_schichten: {fehler}", file=sys.stderr)
        return 2
    for datei, zeile, text in sorted(funde):
        print(f"{datei}:{zeile}: {text}")
    if funde:
        print(f"pruefe_schichten: {len(funde)} includes cross a layer the wrong way or use angle brackets",
              file=sys.stderr)
        return 1
    print(f"pruefe_schichten: {len(eintraege)} translation units include only their own layer and those below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
