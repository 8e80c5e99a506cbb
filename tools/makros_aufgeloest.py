"""A header's text as the preprocessor writes it out, each of its lines at its own line: a macro of
ours that stands for a declaration (`DEKLARIERT(f)` for `int f();`) declares what it expands to.

Only a header that uses a macro which a header of the tree defines needs it: a macro of the
toolchain's or the toolkit's is written with no name of ours in it. The compiler is run with the
header's compile command (tools/parametertypen.py finds it), and of its output the lines that
its line markers give to the header are kept, the other files' left out.
"""

import os
import re
import subprocess

MARKE = re.compile(r'# (\d+) "((?:[^"\\]|\\.)*)"')


def makros_des_baums(koepfe, deklarationen):
    """The names of the macros that the headers `koepfe` (paths) define."""
    return {name for kopf in koepfe for (art, name, *_), _, _ in deklarationen(kopf) if art == "makro"}


def aufgeloest(befehl, pfad):
    """The text of the header at `pfad` with its macros expanded, or None where the compiler cannot
    write it out with the command `befehl` (directory, words)."""
    verzeichnis, worte = befehl
    lauf = subprocess.run([*worte, "-w", "-x", "c++", "-", "-E", "-o", "-"], input=f'#include "{pfad}"\n',
                          cwd=verzeichnis, capture_output=True, text=True)
    if lauf.returncode != 0:
        return None
    echt, zeilen, datei, zeile, echte = os.path.realpath(pfad), {}, None, 0, {}
    for text in lauf.stdout.splitlines():
        marke = MARKE.match(text)
        if marke:
            if marke.group(2) not in echte:
                echte[marke.group(2)] = os.path.realpath(os.path.join(verzeichnis, marke.group(2)))
            datei, zeile = echte[marke.group(2)], int(marke.group(1))
            continue
        if datei == echt:
            zeilen[zeile] = text
        zeile += 1
    return "\n".join(zeilen.get(k, "") for k in range(1, max(zeilen, default=0) + 1)) + "\n"
