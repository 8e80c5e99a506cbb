#!/usr/bin/env python3
"""Whether any process of the build holds one of our variables twice.

A variable of the process (or of a thread) is there once only where one file of a process defines
it: an archive linked into a shared object and into the program beside it gives each its own copy,
and the two then keep two writers' registers, two caches, two "said once". This check takes every
program and shared object of the build's bin/ folder, the files it loads (its DT_NEEDED, found in
that folder; a module that nothing links is loaded at run time and counts as loaded by all), and
refuses a variable that two of them define where the loader cannot make them one: a symbol local
to its file (named with the source it comes from), or a global one that is not exported. A source
compiled more than once (the picture libraries' common part, one build for each library) gives each
of its objects a variable of its own by design, and the runtime's own files (crtstuff.c) are no
source of the build: only the state of a source compiled once counts, one compile that two files took.

    tools/pruefe_einmal.py BUILD
"""

import collections
import json
import os
import re
import subprocess
import sys

# Sections that hold what a run changes; the ones written once at the load are no state.
VERAENDERLICH = re.compile(r"^\.(bss|tbss|tdata|data(?!\.rel\.ro))(\.|$)")
ZUSTAND_NICHT = ("_ZGV", "_ZTV", "_ZTI", "_ZTS", "_ZTT", "DW.ref.")  # guards and what the compiler adds
# What the C runtime's start files and the address sanitizer (its marks of a global's definition)
# give every program and shared object, each its own.
DES_LAUFZEITSYSTEMS = ("__dso_handle", "__TMC_END__", "__odr_asan.")


def ist_elf(pfad):
    with open(pfad, "rb") as f:
        return f.read(4) == b"\x7fELF"


def readelf(*argumente):
    return subprocess.run(["readelf", "-W", *argumente], capture_output=True, text=True,
                          check=True).stdout.splitlines()


def benoetigt(datei):
    """The names of the libraries `datei` asks the loader for."""
    return [m.group(1) for z in readelf("-d", datei) if (m := re.search(r"\(NEEDED\).*\[(.+)\]", z))]


def zustand(datei):
    """The state `datei` defines that no other file can share: {(source or "", name)}."""
    abschnitte = {}
    for z in readelf("-S", datei):
        if m := re.match(r"\s*\[\s*(\d+)\]\s+(\S+)", z):
            abschnitte[m.group(1)] = m.group(2)
    exportiert, eigen, quelle = set(), set(), ""
    tabelle = None
    for z in readelf("-s", datei):
        if z.startswith("Symbol table"):
            tabelle = "dyn" if "'.dynsym'" in z else "sym"
            continue
        teile = z.split()
        if len(teile) < 7 or not teile[0].endswith(":"):
            continue
        art, bindung, abschnitt = teile[3], teile[4], teile[6]
        # The linker's own locals (a global made local by --exclude-libs) follow a FILE of no name.
        name = teile[7].split("@")[0] if len(teile) > 7 else ""
        if art == "FILE":
            quelle = name
            continue
        if art not in ("OBJECT", "TLS") or not VERAENDERLICH.match(abschnitte.get(abschnitt, "")):
            continue
        if name.startswith(ZUSTAND_NICHT + DES_LAUFZEITSYSTEMS):
            continue
        if tabelle == "dyn":
            exportiert.add(name)
        elif bindung == "LOCAL":
            eigen.add((quelle, name))
        elif bindung == "GLOBAL":
            eigen.add(("", name))
    return {(q, n) for q, n in eigen if q or n not in exportiert}


def einmal_uebersetzt(bauordner):
    """The file names of the sources that the build compiles once each (a name may stand for a
    source in several folders)."""
    with open(os.path.join(bauordner, "compile_commands.json")) as f:
        je = collections.Counter(os.path.realpath(os.path.join(e["directory"], e["file"])) for e in json.load(f))
    mehrfach = {os.path.basename(q) for q, n in je.items() if n > 1}
    return {os.path.basename(q) for q in je} - mehrfach


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    einmal = einmal_uebersetzt(os.path.abspath(sys.argv[1]))
    ordner = os.path.join(os.path.abspath(sys.argv[1]), "bin")
    dateien = {}
    for name in sorted(os.listdir(ordner)):
        pfad = os.path.join(ordner, name)
        if os.path.isfile(pfad) and ist_elf(pfad):
            dateien[name] = os.path.realpath(pfad)
    braucht = {os.path.realpath(p): benoetigt(p) for p in set(dateien.values())}
    verlangt = {dateien[n] for b in braucht.values() for n in b if n in dateien}
    module = {p for p in braucht if ".so" in os.path.basename(p) and p not in verlangt}
    stand = {}
    falsch = 0
    for start in sorted(braucht):
        geladen, offen = set(), [start, *module]
        while offen:
            p = offen.pop()
            if p not in geladen:
                geladen.add(p)
                offen += [dateien[n] for n in braucht[p] if n in dateien]
        wo = collections.defaultdict(list)
        for p in sorted(geladen):
            if p not in stand:
                stand[p] = zustand(p)
            for v in stand[p]:
                wo[v].append(os.path.basename(p))
        doppelt = sorted((v, w) for v, w in wo.items() if len(w) > 1 and (not v[0] or v[0] in einmal))
        for (q, n), w in doppelt:
            print(f"{os.path.basename(start)}: {n}{' of ' + q if q else ''} in {' and '.join(w)}")
        falsch += len(doppelt)
    if not braucht:
        sys.exit(f"pruefe_einmal: {ordner} holds no program")
    if falsch:
        sys.exit(f"pruefe_einmal: {falsch} variables twice in one process")
    print(f"every variable once in each of the {len(braucht)} programs and libraries")


if __name__ == "__main__":
    main()
