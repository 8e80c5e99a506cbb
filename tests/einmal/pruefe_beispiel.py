#!/usr/bin/env python3
"""The check that no process holds a variable of ours twice, on sample builds: an archive linked
into a shared object and into the program beside it, the same as a shared library of its own, a
module loaded at run time, a source compiled once for each of two libraries, and a global variable
that the loader makes one.

    tests/einmal/pruefe_beispiel.py CXX
"""

import json
import os
import subprocess
import sys
import tempfile

PRUEFUNG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "pruefe_einmal.py")

QUELLEN = {
    # Every kind of state a file keeps to itself.
    "zustand.cpp": """namespace { int zaehler; thread_local int je_faden; }
static int datei_eigen;
int naechster() { ++je_faden; ++datei_eigen; return ++zaehler; }
""",
    # A global one, which the loader makes one where every file that defines it exports it.
    "global.cpp": "int global_zaehler;\nint zaehle() { return ++global_zaehler; }\n",
    "teil.cpp": "int naechster();\nint zaehle();\nint im_teil() { return naechster() + zaehle(); }\n",
    "programm.cpp": "int naechster();\nint zaehle();\nint im_teil();\n"
                    "int main() { return im_teil() + naechster() + zaehle(); }\n",
    "nutzer.cpp": "int zaehle();\nint im_teil() { return zaehle(); }\n",
    "ohne.cpp": "int main() { return 0; }\n",
    # One source, compiled for each library that takes it.
    "je_bibliothek.cpp": "namespace { int eigen; }\nint NAME() { return ++eigen; }\n",
    "beide.cpp": "int eins();\nint zwei();\nint main() { return eins() + zwei(); }\n",
}


class Bau:
    def __init__(self, cxx, ordner):
        self.cxx, self.ordner, self.bin = cxx, ordner, os.path.join(ordner, "bin")
        self.befehle = []
        os.makedirs(self.bin)

    def objekt(self, quelle, name, *schalter):
        pfad = os.path.join(self.ordner, "quellen", quelle)
        if not os.path.exists(pfad):
            os.makedirs(os.path.dirname(pfad), exist_ok=True)
            with open(pfad, "w") as f:
                f.write(QUELLEN[quelle])
        objekt = os.path.join(self.ordner, name + ".o")
        befehl = [self.cxx, "-fPIC", "-O1", *schalter, "-c", pfad, "-o", objekt]
        subprocess.run(befehl, check=True)
        self.befehle.append({"directory": self.ordner, "file": pfad, "command": " ".join(befehl)})
        return objekt

    def archiv(self, name, *objekte):
        pfad = os.path.join(self.ordner, f"lib{name}.a")
        subprocess.run(["ar", "rcs", pfad, *objekte], check=True)
        return pfad

    def linke(self, name, *eingaben, geteilt=False):
        pfad = os.path.join(self.bin, name)
        art = ["-shared", f"-Wl,-soname,{name}"] if geteilt else []
        subprocess.run([self.cxx, *art, "-o", pfad, *eingaben, f"-L{self.bin}", "-Wl,-rpath,$ORIGIN"],
                       check=True)

    def pruefe(self):
        with open(os.path.join(self.ordner, "compile_commands.json"), "w") as f:
            json.dump(self.befehle, f)
        lauf = subprocess.run([sys.executable, PRUEFUNG, self.ordner], capture_output=True, text=True)
        return lauf.returncode, lauf.stdout + lauf.stderr


def zweimal_im_archiv(bau):
    """The archive in the shared object (kept to it, as the layer's copy was) and in the program."""
    zustand = bau.archiv("zustand", bau.objekt("zustand.cpp", "zustand"))
    glob = bau.archiv("global", bau.objekt("global.cpp", "global"))
    bau.linke("libteil.so", bau.objekt("teil.cpp", "teil"), zustand, glob, "-Wl,--exclude-libs,ALL",
              geteilt=True)
    bau.linke("programm", bau.objekt("programm.cpp", "programm"), "-lteil", zustand, glob)


def einmal_geteilt(bau):
    bau.linke("libzustand.so", bau.objekt("zustand.cpp", "zustand"), bau.objekt("global.cpp", "global"),
              geteilt=True)
    bau.linke("libteil.so", bau.objekt("teil.cpp", "teil"), "-lzustand", geteilt=True)
    bau.linke("programm", bau.objekt("programm.cpp", "programm"), "-lteil", "-lzustand")


def im_modul(bau):
    """A module nothing links, with its own copy, beside a program that has one."""
    zustand = bau.archiv("zustand", bau.objekt("zustand.cpp", "zustand"))
    glob = bau.archiv("global", bau.objekt("global.cpp", "global"))
    bau.linke("libmodul.so", bau.objekt("teil.cpp", "teil"), zustand, glob, "-Wl,--exclude-libs,ALL",
              geteilt=True)
    bau.linke("programm", bau.objekt("programm.cpp", "programm"), "-Wl,--unresolved-symbols=ignore-all",
              zustand, glob)


def je_bibliothek(bau):
    for name in ("eins", "zwei"):
        bau.linke(f"lib{name}.so", bau.objekt("je_bibliothek.cpp", name, f"-DNAME={name}"), geteilt=True)
    bau.linke("beide", bau.objekt("beide.cpp", "beide"), "-leins", "-lzwei")


def nur_global_exportiert(bau):
    """The global variable alone, exported by both: the loader makes it one."""
    glob = bau.archiv("global", bau.objekt("global.cpp", "global"))
    bau.linke("libteil.so", bau.objekt("nutzer.cpp", "nutzer"), glob, geteilt=True)
    bau.linke("programm", bau.objekt("ohne.cpp", "ohne"), "-Wl,--no-as-needed", "-lteil",
              "-Wl,--whole-archive", glob, "-Wl,--no-whole-archive", "-rdynamic")


# (case, how it is built, whether refused, what the refusal must name)
FAELLE = [
    ("an archive in a shared object and in the program", zweimal_im_archiv, True,
     ("zaehler", "je_faden", "datei_eigen", "global_zaehler")),
    ("the state in a shared library of its own", einmal_geteilt, False, ()),
    ("a copy in a module that nothing links", im_modul, True, ("zaehler", "je_faden", "datei_eigen")),
    ("one source compiled for each of two libraries", je_bibliothek, False, ()),
    ("a global variable exported by both", nur_global_exportiert, False, ()),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    fehler = []
    for name, baue, verweigert, genannt in FAELLE:
        with tempfile.TemporaryDirectory() as ordner:
            bau = Bau(sys.argv[1], ordner)
            baue(bau)
            status, ausgabe = bau.pruefe()
        if (status != 0) != verweigert:
            fehler.append(f"{name}: {'passed' if status == 0 else 'refused'}:\n{ausgabe}")
        fehlt = [n for n in genannt if n not in ausgabe]
        if fehlt:
            fehler.append(f"{name}: the refusal names not {', '.join(fehlt)}:\n{ausgabe}")
    # A folder without programs judges nothing, and must not pass.
    with tempfile.TemporaryDirectory() as ordner:
        status, ausgabe = Bau(sys.argv[1], ordner).pruefe()
        if status == 0:
            fehler.append("a build without programs passed")
    if fehler:
        sys.exit("\n".join(fehler))
    print(f"{len(FAELLE)} sample builds judged as they must be")


if __name__ == "__main__":
    main()
