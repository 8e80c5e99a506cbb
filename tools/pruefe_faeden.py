#!/usr/bin/env python3
"""Which of the saving modules a key enters on the window's thread and on the writers'.

The window's thread hands each save to a writer's thread and takes the answer back; between them
only the calls handed to the writers' thread (platform/kern/arbeitsfaden) and Qt's queued events
may pass, so that no state of ours is shared by the two. This check types
keys into the real program under callgrind, one profile per thread, and counts for each module of
saving, and of every other module of the program's sources, what the keys ran of it on the window's
thread and on the others. A module that holds state fails where it runs on both: every module of
saving named below, and every module of those sources that holds state beyond any object's (a
variable of the process or of a thread, a function's static one too), found in the build's objects,
so that none is left out for being missing from a list. The document's own steps of application and
the value types that each side runs on its own copy (the window applies the pending changes again on its
model with the writer's function) are named below, with why, and only reported.

    tools/pruefe_faeden.py BUILD/bin/numarel BUILD
Needs valgrind, xdotool and Xvfb; starts an X server of its own through tests/auf_x_server.sh. A
program built without debug information (a Release build) names no source to judge by: the check
then builds it again from BUILD's CMake cache with the same flags and -g added, in a folder of its
own below BUILD, and judges that one. Where a tool is missing, or there is no cache to build from,
it says why it cannot judge and ends as skipped.
"""

import collections
import concurrent.futures
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TITEL = "Numarel 1.0 - Mit uns können Sie Rechnen !"

# The modules that serve saving, by their sources.
SPEICHERN = [
    "platform/kern/speicherauftrag.h",
    "platform/kern/speicherkanal.h",
    "platform/kern/kanaldokument.h",
    "platform/kern/speicherschreiber.h",
    "platform/kern/speicherschreiber.cpp",
    "platform/kern/schreibarbeit.h",
    "platform/kern/schreibarbeit.cpp",
    "platform/kern/speichersperre.h",
    "platform/kern/speichersperre.cpp",
    "platform/kern/ganze_datei.h",
    "platform/kern/ganze_datei.cpp",
    "platform/kern/gehaltene_datei.h",
    "platform/kern/gehaltene_datei.cpp",
    "platform/kern/plattenstand.h",
    "platform/kern/plattenstand.cpp",
    "platform/kern/beiseite_datei.h",
    "platform/kern/beiseite_datei.cpp",
    "platform/kern/fehlschlagsgrund.h",
    "platform/kern/fehlschlagsgrund.cpp",
    "platform/kern/ini_arbeitskopie.h",
    "platform/kern/ini_arbeitskopie.cpp",
    "app/kern/einstellungen.h",
    "app/kern/einstellungen.cpp",
    "catalogue/kern/verlaufsdatei.h",
    "catalogue/kern/verlaufsdatei.cpp",
    "catalogue/kern/verlaufsspeicher.h",
    "catalogue/kern/verlaufsspeicher.cpp",
    "catalogue/kern/verlauf_beiseite.h",
    "catalogue/kern/verlauf_beiseite.cpp",
    "catalogue/kern/rechenverlauf.h",
    "catalogue/kern/rechenverlauf.cpp",
    "app/speichermeldung.h",
    "app/speichermeldung.cpp",
    "app/notizen.cpp",
    "app/kern/notizablage.h",
    "app/kern/notizablage.cpp",
]

# Run on both threads by design, each side on its own copy, with no state shared between them.
AUF_BEIDEN = {
    "platform/kern/speicherauftrag.h": "the one order and the one result, values handed from one side to the other",
    "catalogue/kern/verlaufsspeicher.h": "the history's one function of application and its value types",
    "catalogue/kern/verlaufsspeicher.cpp": "the history's one function of application",
    "catalogue/kern/verlaufsdatei.h": "the history file's reading and writing, on each side's copy",
    "catalogue/kern/verlaufsdatei.cpp": "the history file's reading and writing, on each side's copy",
    "platform/kern/ini_arbeitskopie.h": "the key=value file each side holds a copy of",
    "platform/kern/ini_arbeitskopie.cpp": "the key=value file each side holds a copy of",
    "platform/kern/gehaltene_datei.h": "a file's copy with its state, one per side",
    "platform/kern/gehaltene_datei.cpp": "a file's copy with its state, one per side",
    "platform/kern/plattenstand.h": "a file's state as a value",
    "platform/kern/plattenstand.cpp": "a file's state as a value",
    "platform/kern/fehlschlagsgrund.h": "the reason an errno gives, a text, for the window's line and stderr",
    "platform/kern/fehlschlagsgrund.cpp": "the reason an errno gives, a text, for the window's line and stderr",
}



# The folders of the tree whose modules are not the program's: no key runs them.
NICHT_DES_PROGRAMMS = {"tests", "tools", "docs", "build"}
# The folders whose modules are judged by the state they hold, found in their objects: every folder of
# the program's sources, so that a module is judged wherever it lies, a new folder's too.
QUELLORDNER = frozenset(d for d in os.listdir(WURZEL) if os.path.isdir(os.path.join(WURZEL, d))
                        and not d.startswith(".") and d not in NICHT_DES_PROGRAMMS)

# The state of the process or of a thread that modules running on both threads hold by design, by
# the names the objects give it, with why; only reported. State beyond it fails as any other.
ANONYM = "(anonymous namespace)::"
STAND_AUF_BEIDEN = {
    "platform/kern/eigene_dateien": (
        {ANONYM + "fork_generation", ANONYM + "benutzer_des_prozesses", ANONYM + "fremder_ordner_gesetzt",
         ANONYM + "fremder_ordner()::pfad", "sage_fremd(QString const&)::gesagt",
         "sage_fremd(QString const&)::schutz", ANONYM + "speicherungsumstand"},
        "the fork count, the process's user as last asked (asked anew in a forked child) and the working "
        "folder reached through another's link, set once and read through atomics; what was said of "
        "another's files, under its mutex; the save's one-shot look, a thread's own, set only where a "
        "lock stands, which the window's thread never takes"),
    "platform/kern/ganze_datei": (
        {ANONYM + "prozess_umask()::maske", ANONYM + "ordner_zum_speichern(QByteArray const&)::zuletzt",
         ANONYM + "uebergabe()::u"},
        "the process's umask, read once at the first use; the folder last opened under a lock, held in an "
        "atomic; the hand-off between a save's rename and the end at a second signal, under its mutex"),
    "platform/kern/wstring": (
        {ANONYM + "c_locale()::locale"}, "the C locale, made once at its first use and only read"),
    "platform/wpicturebox": (
        {ANONYM + "vorarbeiter()::pool"},
        "the pool of the one worker that makes the pictures ahead, made and reached on the window's "
        "thread alone; the worker runs only the job handed to it, on the bitmap's own copy, through "
        "Qt's thread pool, which locks"),
    "platform/ende_auf_signal": (
        {ANONYM + "schreibende"},
        "the pipe's end that a signal's handler, on whichever thread the signal comes, writes to, set once "
        "before any signal is let in"),
    "platform/kern/programmende": (
        {ANONYM + "stand"},
        "how far the end has come, which a signal's handler, the end and a writer waiting for the lock "
        "share: one lock-free atomic"),
}

# The exit code by which ctest shows the check as skipped, where the build gives it nothing to judge.
NICHT_ZU_BEURTEILEN = 77

# The tools the check runs, with what it needs each for: without one it cannot judge.
WERKZEUGE = {
    "valgrind": "the profile per thread, under callgrind",
    "callgrind_control": "starting and dumping the profile while the keys are typed",
    "callgrind_annotate": "the instructions of each source in a profile",
    "Xvfb": "the X server of its own the program runs on",
    "xdotool": "typing the keys",
    "xwininfo": "finding the program's window",
    "nm": "where each variable of an object is defined",
    "objdump": "the sections of the program and of its objects",
    "c++filt": "the variables' names as the source writes them",
}

# The folder below a build without debug information where the check builds the program again with
# them. Its objects are of no module of the build's own (quelle_des_objekts puts them below this
# folder, which is no folder of the program's sources), so that a judge of the build leaves them out.
MIT_FEHLERSUCHDATEN = "faeden_mit_fehlersuchdaten"

# Sections of an object that hold what a run changes: the variables of the process and of a thread.
# The ones written once at the load (.data.rel.ro: vtables, constant tables of pointers) are no state.
VERAENDERLICH = re.compile(r"^\.(bss|tbss|tdata|data(?!\.rel\.ro))(\.|$)")
ZUSTAND_NICHT = ("_ZGV", "_ZTV", "_ZTI", "_ZTS", "_ZTT", "DW.ref.")  # guards and what the compiler adds


def modul(datei):
    """The module a source or header of the program belongs to (its path in the tree without the
    ending), where it is judged; None for one of the system, the tests' or one made by the build."""
    datei = os.path.normpath(datei)
    if datei.startswith(WURZEL + os.sep):
        teile = os.path.relpath(datei, WURZEL).split(os.sep)
    elif os.path.isabs(datei):
        # A tree elsewhere (a sample's): from its first folder of the program's sources on.
        teile = datei.split(os.sep)
        if teile[1] == "usr":
            return None
        teile = teile[next((i for i, t in enumerate(teile) if t in QUELLORDNER), len(teile)):]
    else:
        teile = datei.split(os.sep)
    if not teile or teile[0] not in QUELLORDNER:
        return None
    return os.path.splitext("/".join(teile))[0]


def quelle_des_objekts(objekt, bauordner):
    """The source an object of the build was made from: the build's folder of its CMakeLists, then
    the path below the target's folder, in which CMake writes a step up as `__`."""
    teile = os.path.relpath(objekt[:-2], bauordner).split(os.sep)
    if "CMakeFiles" in teile:
        i = teile.index("CMakeFiles")
        teile = teile[:i] + [".." if t == "__" else t for t in teile[i + 2:]]
    return os.path.normpath(os.path.join(WURZEL, *teile))


def zustand_im_objekt(objekt, quelle):
    """{module: {variable}} of the state an object defines, each where its declaration stands
    (an inline variable in its header), else in the object's own source."""
    orte = {}
    for z in subprocess.run(["nm", "-l", "--defined-only", objekt], capture_output=True, text=True,
                            check=True).stdout.splitlines():
        teile = z.split("\t")
        if len(teile) == 2:
            orte[teile[0].split()[-1]] = teile[1].rsplit(":", 1)[0]
    je = collections.defaultdict(set)
    for z in subprocess.run(["objdump", "-t", objekt], capture_output=True, text=True,
                            check=True).stdout.splitlines():
        # VALUE FLAGS SECTION SIZE NAME, the flags in a column of fixed width; no section's own symbol
        teile = z[17:].split()
        if len(teile) < 3 or not VERAENDERLICH.match(teile[-3]) or teile[-1] == teile[-3]:
            continue
        name = teile[-1]
        if name.startswith(ZUSTAND_NICHT):
            continue
        m = modul(orte.get(name, quelle))
        if m:
            je[m].add(name)
    namen = [n for v in je.values() for n in v]
    lesbar = subprocess.run(["c++filt"], input="\n".join(namen), capture_output=True, text=True,
                            check=True).stdout.splitlines()
    klar = dict(zip(namen, lesbar))
    return {m: {klar[n] for n in v} for m, v in je.items()}


def zustaende(bauordner):
    """{module: {variable}} for every module of the judged folders whose objects hold state."""
    objekte = {}
    for objekt in glob.glob(os.path.join(bauordner, "**", "*.o"), recursive=True):
        quelle = quelle_des_objekts(objekt, bauordner)
        if modul(quelle) is not None:
            objekte[objekt] = quelle
    # A folder of no build would judge no module by its state, and pass.
    if not objekte:
        sys.exit(f"pruefe_faeden: {bauordner} holds no object of the program's sources "
                 f"({', '.join(sorted(QUELLORDNER))})")
    je = collections.defaultdict(set)
    # Some hundred objects, each read on its own: side by side, as many as the machine has cores.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as faeden:
        for stand in faeden.map(lambda paar: zustand_im_objekt(*paar), objekte.items()):
            for m, namen in stand.items():
                je[m] |= namen
    return je


def fehlendes_werkzeug():
    """Why the check cannot judge on this machine, naming each tool missing and what it is for, else None."""
    fehlend = [w for w in WERKZEUGE if shutil.which(w) is None]
    if not fehlend:
        return None
    return "pruefe_faeden: cannot judge: " + "; ".join(f"{w} is missing ({WERKZEUGE[w]})" for w in fehlend)


def ohne_fehlersuchdaten(programm):
    """Why the check cannot judge a program built without debug information, else None: callgrind's
    profiles then name no source, and the objects' symbols no place of definition, so that no
    instruction and no state could be given to a module."""
    kopf = subprocess.run(["objdump", "-h", programm], capture_output=True, text=True, check=True).stdout
    if re.search(r"\s\.debug_info\s", kopf):
        return None
    return (f"pruefe_faeden: {programm} holds no debug information, so that neither callgrind's "
            "profiles nor the objects' symbols name the source they come from")


def cmake_cache(bauordner):
    """{name: (type, value)} of a CMake build's cache, None where the folder is no CMake build."""
    try:
        with open(os.path.join(bauordner, "CMakeCache.txt"), encoding="utf-8") as f:
            zeilen = f.read().splitlines()
    except FileNotFoundError:
        return None
    eintraege = {}
    for z in zeilen:
        t = re.match(r"^([^#/][^:=]*):([A-Z]+)=(.*)$", z)
        if t:
            eintraege[t.group(1)] = (t.group(2), t.group(3))
    return eintraege


def einstellungen_mit_fehlersuchdaten(cache):
    """The cache settings of a build of the same program as the cache's, with debug information: every
    setting of the compilers, the linker and the project's options as given, -g after the build type's
    flags of each language the build compiles, the last of the flags (so that a -g0 among them does not
    win), the tests left out, since only the program is built."""
    art = cache.get("CMAKE_BUILD_TYPE", ("STRING", ""))[1]
    mit_g = {f"CMAKE_{sprache}_FLAGS" + (f"_{art.upper()}" if art else "") for sprache in ("C", "CXX")}
    einstellungen = []
    for name, (typ, wert) in sorted(cache.items()):
        if typ in ("INTERNAL", "STATIC") or not name.startswith(("CMAKE_", "NUMAREL_")):
            continue
        if name in mit_g:
            wert = (wert + " -g").strip()
        elif name == "NUMAREL_TESTS":
            wert = "OFF"
        einstellungen.append(f"-D{name}:{typ}={wert}")
    return einstellungen


def mit_fehlersuchdaten_gebaut(programm, bauordner, quellen=WURZEL):
    """(program, build folder) of the program built again with debug information below `bauordner`,
    from the sources `quellen`, with the same settings; ends as skipped, saying why, where no build can
    be made. Built again at every run, so that a change of a source since is in it too; ccache or the
    folder kept from the last run makes that quick."""
    cache = cmake_cache(bauordner)
    if cache is None:
        print(f"pruefe_faeden: cannot judge: {bauordner} is no CMake build to build {programm} again "
              "from with debug information")
        sys.exit(NICHT_ZU_BEURTEILEN)
    cmake = cache.get("CMAKE_COMMAND", ("", ""))[1]
    if not os.access(cmake, os.X_OK):
        cmake = shutil.which("cmake")
    if not cmake:
        print("pruefe_faeden: cannot judge: cmake is missing (building the program again with debug information)")
        sys.exit(NICHT_ZU_BEURTEILEN)
    ordner = os.path.join(bauordner, MIT_FEHLERSUCHDATEN)
    ziel = os.path.splitext(os.path.basename(programm))[0]
    print(f"pruefe_faeden: building {ziel} again with debug information in {ordner}", flush=True)
    beginn = time.time()
    generator = ["-G", cache["CMAKE_GENERATOR"][1]] if "CMAKE_GENERATOR" in cache else []
    # Beside the other tests that ctest runs at once: a third of the cores, unless the caller says.
    parallel = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(max(1, (os.cpu_count() or 3) // 3))
    for schritt in ([cmake, "-S", quellen, "-B", ordner, *generator, *einstellungen_mit_fehlersuchdaten(cache)],
                    [cmake, "--build", ordner, "--target", ziel, "--parallel", parallel]):
        gelaufen = subprocess.run(schritt, capture_output=True, text=True)
        if gelaufen.returncode != 0:
            sys.exit(f"pruefe_faeden: building {ziel} with debug information failed: {' '.join(schritt)}\n"
                     f"{(gelaufen.stdout + gelaufen.stderr)[-4000:]}")
    neu = os.path.join(ordner, os.path.relpath(programm, bauordner))
    if not os.path.exists(neu):
        sys.exit(f"pruefe_faeden: the build with debug information made no {neu}")
    if warum := ohne_fehlersuchdaten(neu):
        print(f"pruefe_faeden: cannot judge: built again with -g, {warum[len('pruefe_faeden: '):]} "
              "(a setting of the build strips it)")
        sys.exit(NICHT_ZU_BEURTEILEN)
    print(f"pruefe_faeden: built in {time.time() - beginn:.1f} s", flush=True)
    return neu, ordner


def nach_faeden(profile_zaehlungen):
    """The counts of each thread's profile summed for the window's thread and for the others."""
    fenster, andere = {}, {}
    for p, zaehlung in profile_zaehlungen:
        ziel = fenster if p.endswith("-01") else andere
        for m, n in zaehlung.items():
            ziel[m] = ziel.get(m, 0) + n
    return fenster, andere


def urteil(fenster, andere, mit_zustand):
    """Rows (module, window, others, note) and the modules that fail: a module that holds state,
    of an object (the saving's) or of the process (`mit_zustand`), and runs on both threads."""
    zeilen, falsch = [], []
    gespeichert = {os.path.splitext(m)[0] for m in SPEICHERN}
    auf_beiden = {os.path.splitext(m)[0]: grund for m, grund in AUF_BEIDEN.items()}
    for m in sorted(set(fenster) | set(andere)):
        f, a = fenster.get(m, 0), andere.get(m, 0)
        vermerk = ""
        if f > 0 and a > 0:
            gewollt, grund = STAND_AUF_BEIDEN.get(m, (set(), ""))
            stand = sorted(set(mit_zustand.get(m, ())) - gewollt)
            if stand:
                vermerk = "  BOTH, with state: " + ", ".join(stand)
                falsch.append(m)
            elif m in mit_zustand:
                vermerk = "  both, by design: " + grund
            elif m in gespeichert and m not in auf_beiden:
                vermerk = "  BOTH"
                falsch.append(m)
            elif m in auf_beiden:
                vermerk = "  both, by design: " + auf_beiden[m]
            else:
                vermerk = "  both, no state of its own"
        zeilen.append((m, f, a, vermerk))
    return zeilen, falsch


def zaehle(profil):
    """Instructions per saving module in one thread's profile."""
    ausgabe = subprocess.run(
        ["callgrind_annotate", "--inclusive=no", "--threshold=100", "--auto=no", profil],
        capture_output=True, text=True, check=True).stdout
    je = {}
    zeile = re.compile(r"^\s*([\d,]+)\s+\([^)]*\)\s+(.+?):")
    for z in ausgabe.splitlines():
        t = zeile.match(z)
        if not t:
            continue
        m = modul(t.group(2))
        if m:
            je[m] = je.get(m, 0) + int(t.group(1).replace(",", ""))
    return je


def xdo(*argumente):
    subprocess.run(["xdotool", *argumente], check=True)


def warte_auf_fenster(bis, programm):
    while time.time() < bis and programm.poll() is None:
        baum = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        for z in baum.splitlines():
            if f'"{TITEL}":' in z:
                fid = z.split()[0]
                info = subprocess.run(["xwininfo", "-id", fid], capture_output=True, text=True).stdout
                if "IsViewable" in info:
                    return fid
        time.sleep(0.5)
    return None


def lauf(numarel, ordner):
    profil = os.path.join(ordner, "cg")
    # The pipes callgrind_control talks through, in the run's own folder: the run ends the program
    # with a kill, which leaves them behind wherever they are.
    vgdb_praefix = os.path.join(ordner, "vgdb")
    umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb")
    fehler = os.path.join(ordner, "err")
    # A server under load may refuse the first connection; the program then starts itself anew
    # through /proc/self/exe, which under valgrind is valgrind's own tool and refuses to run. That
    # start alone is made again here, a few times.
    for versuch in range(3):
        programm = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--separate-threads=yes", "--instr-atstart=no",
             f"--vgdb-prefix={vgdb_praefix}", f"--callgrind-out-file={profil}", numarel],
            cwd=ordner, env=umgebung, stdout=subprocess.DEVNULL, stderr=open(fehler, "w"))
        fenster = warte_auf_fenster(time.time() + 300, programm)
        if fenster or programm.poll() is None:
            break
        with open(fehler, errors="replace") as f:
            if "You cannot run" not in f.read():
                break
        print(f"pruefe_faeden: the display refused start {versuch + 1}")
    try:
        if not fenster:
            zustand = "running" if programm.poll() is None else f"ended with {programm.returncode}"
            with open(fehler, errors="replace") as f:
                sys.exit(f"pruefe_faeden: no main window; the program {zustand}; "
                         f"its stderr:\n{f.read()[-4000:]}")
        time.sleep(3)
        # A title with boxes, chosen before the profile starts; its save is not a key's.
        xdo("mousemove", "--window", fenster, "100", "354", "click", "--repeat", "2", "--delay", "200", "1")
        time.sleep(8)
        subprocess.run(["callgrind_control", f"--vgdb-prefix={vgdb_praefix}", "-i", "on", str(programm.pid)], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["callgrind_control", f"--vgdb-prefix={vgdb_praefix}", "-z", str(programm.pid)], check=True, stdout=subprocess.DEVNULL)
        verlauf = os.path.join(ordner, "nmrl_log.log")
        vorher = os.stat(verlauf).st_mtime_ns if os.path.exists(verlauf) else 0
        for taste in ["1", "2", "comma", "5", "BackSpace", "7", "BackSpace", "BackSpace"]:
            xdo("windowfocus", "--sync", fenster, "key", taste)
            time.sleep(1.5)
        # Until the keys' saves have reached the disk, however slow the machine runs valgrind.
        bis = time.time() + 120
        while time.time() < bis and (not os.path.exists(verlauf) or os.stat(verlauf).st_mtime_ns == vorher):
            time.sleep(0.5)
        time.sleep(5)
        subprocess.run(["callgrind_control", f"--vgdb-prefix={vgdb_praefix}", "-d", str(programm.pid)], check=True, stdout=subprocess.DEVNULL)
        time.sleep(2)
    finally:
        programm.kill()
        programm.wait()
    # The dump's profiles, one per thread: NAME.1-TT (TT the thread, 01 the window's).
    return sorted(glob.glob(profil + ".1-*")) or sorted(glob.glob(profil + "*-*"))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    numarel, bauordner = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if warum := fehlendes_werkzeug():
        print(warum)
        sys.exit(NICHT_ZU_BEURTEILEN)
    if warum := ohne_fehlersuchdaten(numarel):
        print(warum)
        numarel, bauordner = mit_fehlersuchdaten_gebaut(numarel, bauordner)
    if not os.environ.get("NUMAREL_FAEDEN_IM_XVFB"):
        os.environ["NUMAREL_FAEDEN_IM_XVFB"] = "1"
        os.execv(os.path.join(WURZEL, "tests/auf_x_server.sh"),
                 [os.path.join(WURZEL, "tests/auf_x_server.sh"), "1280x1024x24", sys.executable,
                  os.path.abspath(__file__), numarel, bauordner])
    mit_zustand = zustaende(bauordner)
    with tempfile.TemporaryDirectory() as ordner:
        profile = lauf(numarel, ordner)
        if not profile:
            sys.exit("pruefe_faeden: callgrind wrote no profile")
        fenster, andere = nach_faeden((p, zaehle(p)) for p in profile)
    print(f"{'module':42} {'window thread':>14} {'other threads':>14}")
    zeilen, falsch = urteil(fenster, andere, mit_zustand)
    for m, f, a, vermerk in zeilen:
        print(f"{m:42} {f:14,} {a:14,}{vermerk}")
    if andere.get("platform/kern/ganze_datei", 0) == 0:
        sys.exit("pruefe_faeden: the keys saved nothing on a thread of their own")
    if falsch:
        print("entered on both threads by a key: " + ", ".join(falsch))
        sys.exit(1)
    print("no module with state entered on both threads by a key")


if __name__ == "__main__":
    main()
