#!/usr/bin/env python3
"""The thread check on samples: the state it finds in an object built here, the threads it sums
the profiles into, and the modules it refuses.

    tests/faeden/pruefe_beispiel.py CXX CMAKE
"""

import contextlib
import io
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import pruefe_faeden  # noqa: E402

# A module with every kind of state, beside what holds none: a constant table of pointers and a
# vtable (both written at the load only), a constant, a function's guard. The header's inline
# variable and the static of its inline function belong to the header's module.
KOPF = """#pragma once
inline int geteilt_zaehler = 0;
inline int& im_kopf_einmal() { static int z = 0; return z; }
"""
QUELLE = """#include "KOPF"
#include <atomic>
namespace {
std::atomic<int> prozessweit{0};
thread_local int je_faden = 0;
const char* const namen[] = {"a", "b"};
constexpr int fest = 3;
}
struct Form { virtual ~Form(); virtual int n() const { return fest; } };
Form::~Form() = default;
int& einmal() { static int e = prozessweit.load(); return e; }
const char* nimm(int i) { ++je_faden; ++geteilt_zaehler; ++im_kopf_einmal(); return namen[i]; }
"""

# (the source's folder, the header's folder): the cores' and any other of the program's sources.
ORTE = [("platform/kern", "platform/kern"), ("platform/probe", "formula_core")]


def baue(cxx, quelle, objekt, ordner, *schalter):
    os.makedirs(os.path.dirname(objekt), exist_ok=True)
    subprocess.run([cxx, "-std=c++20", "-O2", *schalter, "-fPIC", "-I", ordner, "-c", quelle, "-o", objekt],
                   check=True)


def pruefe_zustand(cxx, fehler):
    for quellordner, kopfordner in ORTE:
        with tempfile.TemporaryDirectory() as ordner:
            os.makedirs(os.path.join(ordner, quellordner), exist_ok=True)
            os.makedirs(os.path.join(ordner, kopfordner), exist_ok=True)
            with open(os.path.join(ordner, kopfordner, "geteilt.h"), "w") as f:
                f.write(KOPF)
            quelle = os.path.join(ordner, quellordner, "probe.cpp")
            with open(quelle, "w") as f:
                f.write(QUELLE.replace("KOPF", kopfordner + "/geteilt.h"))
            # Sources without objects: no build, so no module is taken for one without state.
            try:
                pruefe_faeden.zustaende(ordner)
                fehler.append("a folder of no build taken as one whose modules hold no state")
            except SystemExit:
                pass
            baue(cxx, quelle, os.path.join(ordner, "bau", quellordner, "probe.cpp.o"), ordner, "-g")
            gefunden = pruefe_faeden.zustaende(os.path.join(ordner, "bau"))
        erwartet = {
            quellordner + "/probe": {"(anonymous namespace)::prozessweit", "(anonymous namespace)::je_faden",
                                     "einmal()::e"},
            kopfordner + "/geteilt": {"geteilt_zaehler", "im_kopf_einmal()::z"},
        }
        if gefunden != erwartet:
            fehler.append(f"state found {gefunden}, expected {erwartet}")


def ende_des_laufs(programm, bauordner, **ersetzt):
    """(exit code, what it printed, the runs it started) of the check on `programm`, already on its
    X server, with the functions named in `ersetzt` given in place of its own; no run of the program
    and no state found, unless `ersetzt` says otherwise."""
    gesichert = {n: getattr(pruefe_faeden, n) for n in ("lauf", "zustaende", *ersetzt)}
    gelaufen = []
    pruefe_faeden.lauf = lambda *a: gelaufen.append(a) or []
    pruefe_faeden.zustaende = lambda bauordner: {}
    for n, f in ersetzt.items():
        setattr(pruefe_faeden, n, f)
    argv, xvfb = sys.argv, os.environ.get("NUMAREL_FAEDEN_IM_XVFB")
    # Already on its X server, so that a check that judged the program would not start one.
    os.environ["NUMAREL_FAEDEN_IM_XVFB"] = "1"
    sys.argv = ["pruefe_faeden.py", programm, bauordner]
    ausgabe = io.StringIO()
    try:
        with contextlib.redirect_stdout(ausgabe):
            pruefe_faeden.main()
        ende = None
    except SystemExit as e:
        ende = e.code
    finally:
        for n, f in gesichert.items():
            setattr(pruefe_faeden, n, f)
        sys.argv = argv
        if xvfb is None:
            del os.environ["NUMAREL_FAEDEN_IM_XVFB"]
    return ende, ausgabe.getvalue(), gelaufen


def pruefe_nicht_zu_beurteilen(cxx, fehler):
    """Where the check cannot judge, it says why, as skipped, before it runs the program: a tool
    missing, a program without debug information in a folder that is no build to make it again from.
    A program with debug information it judges."""
    with tempfile.TemporaryDirectory() as ordner:
        quelle = os.path.join(ordner, "p.cpp")
        with open(quelle, "w") as f:
            f.write("int main() { return 0; }\n")
        for schalter in ((), ("-g",)):
            subprocess.run([cxx, *schalter, quelle, "-o", os.path.join(ordner, "p" + "".join(schalter))],
                           check=True)
        if pruefe_faeden.ohne_fehlersuchdaten(os.path.join(ordner, "p-g")) is not None:
            fehler.append("a program with debug information taken as one without")
        leer = os.path.join(ordner, "leer")
        os.makedirs(leer)
        pfad = os.environ["PATH"]
        # (what it shows, the program, PATH while the check looks for its tools, what it must say)
        for was, programm, suchpfad, gesagt in [
                ("no tools", "p-g", leer, ["valgrind is missing", "xdotool is missing"]),
                ("no debug information, no build", "p", pfad, ["no debug information", "no CMake build"])]:
            os.environ["PATH"] = suchpfad
            try:
                ende, ausgabe, gelaufen = ende_des_laufs(os.path.join(ordner, programm), ordner)
            finally:
                os.environ["PATH"] = pfad
            if ende != pruefe_faeden.NICHT_ZU_BEURTEILEN or gelaufen or not all(w in ausgabe for w in gesagt):
                fehler.append(f"{was}: the check ended with {ende!r} after {len(gelaufen)} runs, "
                              f"saying {ausgabe!r}")


# A project of one program, built as a Release build without debug information is, which the check
# builds again with them: its program compiles only where the build type's flags and the project's
# option came along.
PROJEKT = """cmake_minimum_required(VERSION 3.25)
project(Probe LANGUAGES CXX)
option(NUMAREL_PROBE "a project's option" OFF)
if(NUMAREL_PROBE)
  add_compile_definitions(OPTION_GESETZT)
endif()
add_executable(numarel main.cpp)
set_target_properties(numarel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
"""
PROGRAMM = """#if !defined(OPTION_GESETZT) || !defined(FLAGGE_DER_ART)
#error the build's settings were not carried over
#endif
int main() { return 0; }
"""

# (what it shows, the build's settings, whether the check then judges a program with debug information)
BAUTEN = [
    ("Release, -g0 among the general flags and the type's",
     {"CMAKE_BUILD_TYPE": "Release", "CMAKE_CXX_FLAGS": "-g0", "CMAKE_CXX_FLAGS_RELEASE": "-O2 -g0 -DFLAGGE_DER_ART"},
     True),
    ("no build type", {"CMAKE_BUILD_TYPE": "", "CMAKE_CXX_FLAGS": "-DFLAGGE_DER_ART"}, True),
    ("a linker setting that strips the program",
     {"CMAKE_BUILD_TYPE": "Release", "CMAKE_CXX_FLAGS_RELEASE": "-O2 -DFLAGGE_DER_ART", "CMAKE_EXE_LINKER_FLAGS": "-s"},
     False),
]


def pruefe_mit_fehlersuchdaten_gebaut(cxx, cmake, fehler):
    for was, einstellungen, beurteilt in BAUTEN:
        with tempfile.TemporaryDirectory() as ordner:
            quellen, bau = os.path.join(ordner, "quellen"), os.path.join(ordner, "bau")
            os.makedirs(quellen)
            for name, text in (("CMakeLists.txt", PROJEKT), ("main.cpp", PROGRAMM)):
                with open(os.path.join(quellen, name), "w") as f:
                    f.write(text)
            subprocess.run([cmake, "-S", quellen, "-B", bau, f"-DCMAKE_CXX_COMPILER={cxx}", "-DNUMAREL_PROBE=ON",
                            *(f"-D{n}={w}" for n, w in einstellungen.items())], check=True, capture_output=True)
            ausgabe = io.StringIO()
            try:
                with contextlib.redirect_stdout(ausgabe):
                    programm, ordner_des_baus = pruefe_faeden.mit_fehlersuchdaten_gebaut(
                        os.path.join(bau, "bin", "numarel"), bau, quellen)
                ende = None
            except SystemExit as e:
                ende = e.code
            if not beurteilt:
                if ende != pruefe_faeden.NICHT_ZU_BEURTEILEN or "strips" not in ausgabe.getvalue():
                    fehler.append(f"{was}: the check ended with {ende!r}, saying {ausgabe.getvalue()!r}")
                continue
            if ende is not None:
                fehler.append(f"{was}: not built again with debug information: {ende!r} {ausgabe.getvalue()!r}")
            elif (ordner_des_baus != os.path.join(bau, pruefe_faeden.MIT_FEHLERSUCHDATEN)
                  or programm != os.path.join(ordner_des_baus, "bin", "numarel")
                  or pruefe_faeden.ohne_fehlersuchdaten(programm) is not None):
                fehler.append(f"{was}: built again as {programm} in {ordner_des_baus}, "
                              f"debug information: {pruefe_faeden.ohne_fehlersuchdaten(programm) is None}")


def pruefe_summen(fehler):
    profile = [("cg.1-01", {"a": 5, "b": 1}), ("cg.1-02", {"a": 2}), ("cg.1-03", {"a": 1, "c": 4})]
    fenster, andere = pruefe_faeden.nach_faeden(profile)
    if (fenster, andere) != ({"a": 5, "b": 1}, {"a": 3, "c": 4}):
        fehler.append(f"threads summed as {fenster} and {andere}")


# (what it shows, window's counts, others' counts, state found, state exempted with why, refused)
URTEILE = [
    ("state on both threads", {"platform/kern/m": 3}, {"platform/kern/m": 1}, {"platform/kern/m": {"x"}}, {},
     ["platform/kern/m"]),
    ("state on the window's thread alone", {"platform/kern/m": 3}, {}, {"platform/kern/m": {"x"}}, {}, []),
    ("state on the writers' alone", {}, {"platform/kern/m": 3}, {"platform/kern/m": {"x"}}, {}, []),
    ("no state on both", {"platform/kern/m": 3}, {"platform/kern/m": 1}, {}, {}, []),
    ("state exempted with its reason", {"platform/kern/m": 3}, {"platform/kern/m": 1},
     {"platform/kern/m": {"x", "y"}}, {"platform/kern/m": ({"x", "y"}, "why")}, []),
    ("state beyond the exempted", {"platform/kern/m": 3}, {"platform/kern/m": 1},
     {"platform/kern/m": {"x", "y"}}, {"platform/kern/m": ({"x"}, "why")}, ["platform/kern/m"]),
    ("another module's exemption", {"platform/kern/m": 3}, {"platform/kern/m": 1},
     {"platform/kern/m": {"x"}}, {"platform/kern/n": ({"x"}, "why")}, ["platform/kern/m"]),
    ("a saving module on both", {"platform/kern/speicherschreiber": 1},
     {"platform/kern/speicherschreiber": 1}, {}, {}, ["platform/kern/speicherschreiber"]),
    ("a value type of saving on both, by design", {"platform/kern/gehaltene_datei": 1},
     {"platform/kern/gehaltene_datei": 1}, {}, {}, []),
    ("a value type of saving that gained state", {"platform/kern/gehaltene_datei": 1},
     {"platform/kern/gehaltene_datei": 1}, {"platform/kern/gehaltene_datei": {"x"}}, {},
     ["platform/kern/gehaltene_datei"]),
]


def pruefe_urteile(fehler):
    for was, fenster, andere, stand, ausgenommen, erwartet in URTEILE:
        pruefe_faeden.STAND_AUF_BEIDEN.clear()
        pruefe_faeden.STAND_AUF_BEIDEN.update(ausgenommen)
        _, falsch = pruefe_faeden.urteil(fenster, andere, stand)
        if falsch != erwartet:
            fehler.append(f"{was}: refused {falsch}, expected {erwartet}")


def pruefe_module(fehler):
    wurzel = pruefe_faeden.WURZEL
    for datei, erwartet in [("/bau/app/kern/einstellungen.cpp", "app/kern/einstellungen"),
                            ("catalogue/kern/rechenverlauf.h", "catalogue/kern/rechenverlauf"),
                            ("/w/app/speichermeldung.cpp", "app/speichermeldung"),
                            ("/w/app/fenster.cpp", "app/fenster"),
                            (wurzel + "/platform/ende_auf_signal.cpp", "platform/ende_auf_signal"),
                            (wurzel + "/resources/piclib/a.h", "resources/piclib/a"),
                            (wurzel + "/tests/platform/test_a.cpp", None),
                            (wurzel + "/build/default/erzeugt/platform/a.h", None),
                            ("/usr/include/x86_64-linux-gnu/qt6/QtGui/qpa/platform/a.h", None)]:
        if pruefe_faeden.modul(datei) != erwartet:
            fehler.append(f"{datei} taken as module {pruefe_faeden.modul(datei)}, expected {erwartet}")
    for objekt, erwartet in [("CMakeFiles/wplatform.dir/platform/wpicturebox.cpp.o", "platform/wpicturebox.cpp"),
                             ("app/bedienung/CMakeFiles/b.dir/bedienung.cpp.o", "app/bedienung/bedienung.cpp"),
                             ("tests/leer/CMakeFiles/l.dir/__/__/resources/menue.cpp.o", "resources/menue.cpp"),
                             ("platform/kern/probe.cpp.o", "platform/kern/probe.cpp")]:
        quelle = pruefe_faeden.quelle_des_objekts(os.path.join("/bau", objekt), "/bau")
        if quelle != os.path.join(wurzel, erwartet):
            fehler.append(f"{objekt} taken as made from {quelle}, expected {erwartet}")


# (what it shows, the profiles' counts by thread, what the check ends with: None where it passes,
# else its exit code or the words its message begins with)
LAEUFE = [
    ("the keys saved on a writer's thread", {"cg.1-01": {"platform/kern/speicherkanal": 5},
                                              "cg.1-02": {"platform/kern/ganze_datei": 7}}, None),
    ("the keys saved on the window's thread alone", {"cg.1-01": {"platform/kern/ganze_datei": 7},
                                                     "cg.1-02": {"platform/kern/arbeitsfaden": 3}},
     "pruefe_faeden: the keys saved nothing on a thread of their own"),
    ("a saving module on both", {"cg.1-01": {"platform/kern/speicherschreiber": 1},
                                 "cg.1-02": {"platform/kern/speicherschreiber": 1,
                                             "platform/kern/ganze_datei": 7}}, 1),
    ("no profile", {}, "pruefe_faeden: callgrind wrote no profile"),
]


def pruefe_laeufe(fehler):
    """The check's end on a run of the program, its profiles given here in place of valgrind's."""
    pruefe_faeden.STAND_AUF_BEIDEN.clear()
    for was, profile, erwartet in LAEUFE:
        ende, _, _ = ende_des_laufs("numarel", "bau", ohne_fehlersuchdaten=lambda programm: None,
                                    fehlendes_werkzeug=lambda: None,
                                    lauf=lambda numarel, ordner, profile=profile: sorted(profile),
                                    zaehle=lambda profil, profile=profile: profile[profil])
        if ende != erwartet and not (isinstance(ende, str) and isinstance(erwartet, str)
                                     and ende.startswith(erwartet)):
            fehler.append(f"{was}: the check ended with {ende!r}, expected {erwartet!r}")


def main():
    fehler = []
    pruefe_zustand(sys.argv[1], fehler)
    pruefe_nicht_zu_beurteilen(sys.argv[1], fehler)
    pruefe_mit_fehlersuchdaten_gebaut(sys.argv[1], sys.argv[2], fehler)
    pruefe_summen(fehler)
    pruefe_urteile(fehler)
    pruefe_module(fehler)
    pruefe_laeufe(fehler)
    if fehler:
        print("\n".join(fehler))
        sys.exit(1)
    print("the thread check finds each kind of state, sums the threads and refuses what it must")


if __name__ == "__main__":
    main()
