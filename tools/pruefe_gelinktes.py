"""Judges what each layer's link took, by the linker's own record (called by pruefe_schichten.py
after tools/pruefe_gebrauch.py, whose findings it shares).

For each linked target of a layer (its lone link X_allein, a shared library or module, a program):
- every archive, object and library on its link line as Ninja ran it (its record of the link
  commands, response files read, a -l found in the -L folders given to the driver or the linker)
  must be of a layer, the target's or one it may use, however CMake put it there: a target, a path,
  an alias, an imported target, a link option;
- so must every file its link map (-Wl,-Map, numarel_linkkarte in tools/schicht_allein.cmake) says
  the linker loaded, those a linker script named included, and every archive member it took: a
  member that its archive's own step did not put in (one that a later `ar q` added) counts as the
  object of the build it is by its bytes, and one that no compile of the build made is refused;
- a file of the build folder counts by what it is: the target's artifact or the object it is by
  its inode or its bytes (a copied archive), and one that is none of them is refused;
- no option may leave a symbol undefined (-z undefs after --no-undefined, --unresolved-symbols=
  ignore-..., --warn-unresolved-symbols, --noinhibit-exec, --ignore-unresolved-symbol but for a name
  of namespace std, in any spelling ld takes: one dash or two,
  a unique abbreviation, its value joined or apart), nor hide one (--gc-sections that no
  --no-gc-sections follows), and a shared library or module must ask for none (--no-undefined or
  -z defs);
- no object of a layer but platform/ refers to the functions that load a library or look a
  function up by name while the program runs (dlopen, dlsym, QLibrary's load and resolve);
- no object of a layer defines weakly a name that an object of a layer it may not use defines for
  good, and no link of a layer sets by --defsym a name that such an object defines: the lone link
  finds the call upward defined, and in the program it reaches the layer above;
- no header of a layer declares a function or variable that only an object of a layer it may not
  use defines (a function by its name and its parameters' types as the compiler reads them,
  tools/parametertypen.py; in a body, in a class or as a friend too): a template's body that calls
  it is compiled only where a layer above uses the template, so no lone link of the header's layer
  sees the call;
  all four by the objects' own symbol tables (nm);
- no call in a template's body of a header of ours reaches a symbol that its layer's links do not
  define (tools/pruefe_vorlagen.py, from clang's AST of the lone link's unit).
Each refusal names the CMake line that caused it, from CMake's file API: the word of the link that
gives the file (a link option that a library passes on at its target_link_options, which the file
API does not name, is found in the CMake files), the custom command that added to an archive after
it was made, the line that adds the source; else the line that makes the target.
"""

import json
import os
import re
import shlex
import subprocess

import linkkarte
from pruefe_gebrauch import ausgeschrieben, eingaben, ninja, ort, unter
from pruefe_schichtlinks import cmake_dateien, ohne_kommentare
from deklarationen import deklarationen, ueberall_deklariert, text_der_datei, woerter
from makros_aufgeloest import aufgeloest, makros_des_baums
from parametertypen import Parametertypen, parameterliste
from pruefe_vorlagen import Vorlagen
from schichtregeln import RAENGE, darf, name_der_schicht, schicht

# Linker options whose value is no input file.
MIT_WERT = ("-soname", "-h", "-rpath", "-rpath-link", "-z", "-Map", "--Map", "-y", "--trace-symbol")
# What only platform/ may call: loading a library and looking a function up in it by name.
LADEN = re.compile(r"(?:dlopen|dlmopen|dlsym|dlvsym|_ZNK?8QLibrary(?:7resolve|4load)\w*)(?:@.*)?")
# Of nm's letters: a reference, a definition that another may replace (weak), and one that holds.
VERWEIS, SCHWACH, FEST = ("U", "w", "v"), ("W", "V"), ("T", "D", "B", "R", "G", "S", "C", "i")


def linkbefehl(eintrag, ausgabe):
    """The linker driver's words of a link step (a check before it, a cd into the folder left out)."""
    befehle = [[]]
    for wort in shlex.split(eintrag["command"]):
        befehle.append([]) if wort == "&&" else befehle[-1].append(wort)
    return next((b for b in befehle if "-o" in b[:-1] and
                 os.path.realpath(os.path.join(eintrag["directory"], b[b.index("-o") + 1])) == ausgabe), [])


def stuecke(befehl, verzeichnis):
    """A link command's words in the order the linker gets them: each as (word, index of the
    command's word it comes from, the response file it stands in or None, whether the driver hands it
    to the linker as it is: a piece of -Wl, -Xlinker's next word, the driver's -z and its value)."""
    worte = ausgeschrieben(befehl[1:], verzeichnis)
    funde, n = [], 0
    while n < len(worte):
        wort, i, antwortdatei = worte[n]
        n += 1
        if wort in ("-Xlinker", "-z") and n < len(worte):
            teile = ([wort] if wort == "-z" else []) + [worte[n][0]]
            i = i if wort == "-z" else worte[n][1]
            n += 1
        elif wort.startswith("-Wl,"):
            teile = wort[4:].split(",")
        else:
            funde.append((wort, i, antwortdatei, False))
            continue
        # A response file given to the linker itself (-Wl,@FILE) is read where it stands too; the
        # driver's own were read above.
        funde += [(s, i, d or antwortdatei, True) for s, _, d in ausgeschrieben(teile, verzeichnis)]
    return funde


def gelinkte_dateien(befehl, teile, verzeichnis):
    """The files a link command gives the linker, as (the command's word that gives it, how it was
    given where that is not the file's own name, the file's path): each archive, object and library,
    a -l one found in the -L folders given to the driver or the linker, each file a linker option names."""
    ordner = [w[2:] or teile[k + 1][0] for k, (w, _, _, _) in enumerate(teile[:-1]) if w.startswith("-L")]

    def datei_von(stueck):
        if stueck.startswith("-l"):
            name = stueck[2:]
            namen = [name[1:]] if name.startswith(":") else [f"lib{name}.so", f"lib{name}.a"]
            return next((os.path.join(verzeichnis, o, n) for o in ordner for n in namen
                         if os.path.isfile(os.path.join(verzeichnis, o, n))), None)
        pfad = os.path.join(verzeichnis, stueck)
        return pfad if not stueck.startswith("-") and os.path.isfile(pfad) else None

    funde, wert_folgt = [], False
    for stueck, i, datei, an_den_linker in teile:
        # The value of an option that names no input (-o X, -L X, -soname X, -rpath X) is no file.
        if wert_folgt:
            wert_folgt = False
            continue
        wert_folgt = stueck in (("-L",) + MIT_WERT if an_den_linker else ("-o", "-L"))
        pfad = datei_von(stueck)
        if not pfad:
            continue
        geschrieben = befehl[1 + i]
        if datei:
            gegeben = f" (in the response file {datei})"
        elif os.path.basename(geschrieben) != os.path.basename(pfad):
            gegeben = f" (given as {geschrieben.replace(verzeichnis + os.sep, '').replace(verzeichnis, '.')})"
        else:
            gegeben = ""
        funde.append((geschrieben, gegeben, pfad))
    return funde


def langoptionen(treiber):
    """The names of the long options of the linker that the driver `treiber` runs, from its own help
    (without their dashes): ld takes each by any unique abbreviation, after one dash or two."""
    if treiber not in LANGOPTIONEN:
        linker = subprocess.run([treiber, "-print-prog-name=ld"], capture_output=True, text=True).stdout.strip()
        hilfe = subprocess.run([linker or "ld", "--help"], capture_output=True, text=True).stdout
        namen = set()
        for zeile in hilfe.splitlines():
            optionen = re.match(r"^\s{2}(-\S.*?)(?:\s{2,}|$)", zeile)
            for option in optionen.group(1).split(", ") if optionen else []:
                wort = re.split(r"[=\[<\s]", option)[0]
                if wort.startswith("--"):
                    namen.add(wort[2:])
                elif len(wort) > 2:
                    namen.add(wort[1:])
        LANGOPTIONEN[treiber] = namen
    return LANGOPTIONEN[treiber]


LANGOPTIONEN = {}


def als_langoption(stueck, namen):
    """A word given to the linker as the long option ld reads it, (its full name, its value or None),
    ld's way: after one dash or two, its name in full or by a prefix that only one of `namen` has;
    else (None, None)."""
    if not stueck.startswith("-") or len(stueck) < 3 or stueck.startswith("-z"):
        return None, None
    name, gleich, wert = stueck[2 if stueck.startswith("--") else 1:].partition("=")
    if name not in namen:
        passend = [n for n in namen if n.startswith(name)]
        name = passend[0] if len(passend) == 1 else None
    return name, (wert if gleich else None)


def offene_symbole(befehl, teile, namen):
    """The options of a link that let it leave a symbol undefined, as (the command's word that gives
    it, the option as the linker reads it), in any spelling ld takes (`namen`, langoptionen); a shared
    object's link that never refuses one gives (None, None). Of --no-undefined, -z defs and -z undefs
    (or --unresolved-symbols) the last holds. --gc-sections, where --no-gc-sections does not follow
    it, counts too: the linker drops an unused section with the undefined reference in it unseen."""
    geteilt = any(w in ("-shared", "-Bshareable") for w, _, _, an_den_linker in teile if not an_den_linker)
    offen, zuletzt, funde, verworfen = geteilt, (None, None), [], None
    for k, (stueck, i, _, an_den_linker) in enumerate(teile):
        if not an_den_linker:
            continue
        folgt = teile[k + 1][0] if k + 1 < len(teile) else ""
        name, wert = als_langoption(stueck, namen)
        if stueck.startswith("-z") and not stueck.startswith("-z-"):
            wert = stueck[2:] or folgt
            if wert in ("defs", "undefs"):
                offen, zuletzt = wert == "undefs", (befehl[1 + i], f"-z {wert}")
        elif name == "no-undefined":
            offen, zuletzt = False, (None, None)
        elif name == "unresolved-symbols":
            wert = wert if wert is not None else folgt
            offen, zuletzt = wert in ("ignore-all", "ignore-in-object-files"), (befehl[1 + i], f"--{name}={wert}")
        elif name in ("warn-unresolved-symbols", "noinhibit-exec"):
            funde.append((befehl[1 + i], f"--{name}"))
        elif name == "ignore-unresolved-symbol":
            # Only a name of the toolchain's own namespace std may stay unresolved: no layer defines one.
            wert = wert if wert is not None else folgt
            if not wert.startswith(("_ZNSt", "_ZNKSt", "_ZSt")):
                funde.append((befehl[1 + i], f"--{name}={wert}"))
        elif name in ("gc-sections", "no-gc-sections"):
            verworfen = (befehl[1 + i], "--gc-sections") if name == "gc-sections" else None
    if offen:
        funde.append(zuletzt)
    if verworfen:
        funde.append(verworfen)
    return funde


def karte_des_links(teile, verzeichnis):
    """The link map a link writes (-Map=FILE or -Map FILE, given to the linker), or None."""
    for k, (stueck, _, _, an_den_linker) in enumerate(teile):
        name, _, wert = stueck.partition("=")
        if an_den_linker and name in ("-Map", "--Map"):
            wert = wert or (teile[k + 1][0] if k + 1 < len(teile) else "")
            return os.path.normpath(os.path.join(verzeichnis, wert))
    return None


class Gelinktes:
    def __init__(self, gebrauch):
        self.g = gebrauch
        self.nm = "nm"
        with open(os.path.join(gebrauch.bau, "CMakeCache.txt"), encoding="utf-8") as cache:
            for zeile in cache:
                if zeile.startswith("CMAKE_NM:"):
                    self.nm = zeile.split("=", 1)[1].strip() or "nm"
        self.artefakte = {os.path.realpath(os.path.join(gebrauch.bau, a["path"])): ziel
                          for ziel in gebrauch.ziele for a in ziel.get("artifacts", [])}
        self.gleiche_artefakte = linkkarte.Gleiche(self.artefakte)
        self.gleiche_objekte = linkkarte.Gleiche({pfad: pfad for pfad in gebrauch.objekte})
        self.fremde = {}
        self.sammlung = {}
        self.objekte_der_schichten, self.symboltabelle = None, None
        self.vorlagen = Vorlagen(self, FEST)

    def melde(self, ziel, spur, text, wo=None):
        """A refusal of the link of `ziel`, at a place found in the CMake files (file, line, "") or at a
        backtrace of the file API's answer for `wo` (the target itself where not given)."""
        datei, zeile, aufrufer = spur if isinstance(spur, tuple) else ort(wo or ziel, spur)
        self.sammlung.setdefault((datei, zeile, text + aufrufer), []).append(ziel["name"])

    def pruefe(self):
        regeln = [r for r in ninja(self.g.bau, "rules").split() if "_LINKER__" in r and "STATIC_LIBRARY" not in r]
        for eintrag in json.loads(ninja(self.g.bau, "compdb", "-x", *regeln)) if regeln else []:
            ausgabe = os.path.realpath(os.path.join(eintrag["directory"], eintrag["output"]))
            ziel = self.artefakte.get(ausgabe)
            von = ziel and self.g.schicht_des_links(ziel)
            if von:
                self.pruefe_link(eintrag, ausgabe, ziel, von)
        # One line of CMake that several links take (a library's usage requirement) is named once.
        for (datei, zeile, text), namen in self.sammlung.items():
            namen = sorted(set(namen))
            weitere = f" (and in the links of {', '.join(namen[1:])})" if len(namen) > 1 else ""
            self.g.funde.add((datei, zeile, f"the link of {namen[0]} {text}{weitere}"))
        self.pruefe_laden()
        self.pruefe_schwache_definitionen()
        self.pruefe_deklariertes()
        self.vorlagen.pruefe()

    def pruefe_link(self, eintrag, ausgabe, ziel, von):
        verzeichnis = eintrag["directory"]
        befehl = linkbefehl(eintrag, ausgabe)
        teile = stuecke(befehl, verzeichnis)
        spuren, optionen_von = {}, set()
        for fragment in ziel.get("link", {}).get("commandFragments", []):
            for wort in shlex.split(fragment["fragment"]):
                spuren.setdefault(wort, fragment.get("backtrace"))
                if fragment["role"] == "flags":
                    optionen_von.add(wort)
        quellen = {self.g.absolut(q["path"]): q.get("backtrace") for q in ziel.get("sources", [])}

        def spur_von(wort):
            # The backtrace of the word that gave it: a link option that a library passes on is named
            # at its target_link_options, an object given as a source where it was added.
            if wort in optionen_von:
                gefunden = self.ort_der_option(ziel, wort)
                if gefunden:
                    return gefunden
            pfad = os.path.normpath(os.path.join(verzeichnis, wort))
            spur = spuren.get(wort, quellen.get(pfad, ziel.get("backtrace")))
            if wort in spuren and spur is None:
                # A fragment of no command's (a target's LINK_FLAGS, a variable's flags): named where
                # a CMake file spells it.
                return self.ort_des_worts(wort) or spur
            return spur

        for wort, option in offene_symbole(befehl, teile, langoptionen(befehl[0])):
            wie = "with no --no-undefined" if wort is None else f"with {option}"
            if wort is not None and wort != option:
                wie += f" (given as {wort})"
            if option == "--gc-sections":
                self.melde(ziel, spur_von(wort), f"drops unused sections {wie}, and an undefined reference in one "
                           "unseen: a link of a layer keeps them all, so that a call upward fails it")
                continue
            self.melde(ziel, spur_von(wort) if wort else ziel.get("backtrace"),
                       f"allows undefined symbols {wie}: a link of a layer leaves none, so that a call upward fails it")
        for wort, wert, name, datei in self.gesetzte_symbole(befehl, teile, von):
            gegeben = f" (given as {wort})" if wort != f"--defsym={wert}" else ""
            self.melde(ziel, spur_von(wort), f"defines {lesbar(name)} itself by --defsym {wert}{gegeben}, a name that "
                       f"{self.das_objekt(datei)} defines: layer {von} may not use "
                       f"{name_der_schicht(self.schichtobjekte()[datei][3])}")
        genannt = {}
        for wort, gegeben, pfad in gelinkte_dateien(befehl, teile, verzeichnis):
            genannt.setdefault(os.path.realpath(pfad), (wort, gegeben))
            self.urteile(ziel, von, pfad, ausgabe, spur_von(wort), gegeben)
        karte = karte_des_links(teile, verzeichnis)
        if karte is None or not os.path.isfile(karte):
            fehlt = ("keeps no link map (numarel_linkkarte)" if karte is None
                     else f"has no link map {karte}: build it again")
            self.melde(ziel, ziel.get("backtrace"), f"{fehlt}, so what its linker took is not judged")
            return
        geladen, genommen = linkkarte.lies_karte(karte, verzeichnis)
        self.vorlagen.merke(ziel, von, geladen)
        skript = None
        for pfad in geladen:
            echt = os.path.realpath(pfad)
            if echt in genannt:
                # The files a linker script names follow it in the map.
                skript = (*genannt[echt], echt) if linkkarte.art(echt) == "skript" else None
                continue
            if not os.path.isfile(echt) or linkkarte.art(echt) == "skript":
                continue
            if skript:
                # Named by its file, however the link found it (-l, a response file).
                wort, gegeben, datei = skript
                name = os.path.relpath(datei, verzeichnis) if unter(datei, verzeichnis) else datei
                antwort = gegeben if gegeben.startswith(" (in the response file") else ""
                self.urteile(ziel, von, pfad, ausgabe, spur_von(wort), f" (through the linker script {name}{antwort})")
            else:
                self.urteile(ziel, von, pfad, ausgabe, ziel.get("backtrace"), " (which no word of its link names)")
        for archiv, namen in sorted(genommen.items()):
            self.urteile_mitglieder(ziel, von, archiv, namen)

    def was_ist(self, pfad):
        """What a linked file is: (the target whose artifact it is, or None; the object of the build
        it is, or None; how it is named)."""
        echt = os.path.realpath(pfad)
        kurz = os.path.relpath(echt, self.g.bau) if unter(echt, self.g.bau) else echt
        if os.path.normpath(pfad) in self.g.objekte:
            return self.g.ziel_des_objekts.get(os.path.normpath(pfad)), os.path.normpath(pfad), kurz
        if echt in self.artefakte:
            return self.artefakte[echt], None, kurz
        gleich = self.gleiche_artefakte.von(echt)
        if gleich:
            original = os.path.relpath(os.path.realpath(os.path.join(self.g.bau, gleich[0]["artifacts"][0]["path"])),
                                       self.g.bau)
            wie = "a hard link to" if gleich[1] == "link" else "a copy of"
            return gleich[0], None, f"{kurz}, {wie} {original}"
        gleich = self.gleiche_objekte.von(echt) if linkkarte.art(echt) == "elf" else None
        if gleich:
            wie = "a hard link to" if gleich[1] == "link" else "a copy of"
            original = os.path.relpath(gleich[0], self.g.bau)
            return self.g.ziel_des_objekts.get(gleich[0]), gleich[0], f"{kurz}, {wie} {original}"
        return None, None, kurz

    def urteile(self, ziel, von, pfad, ausgabe, spur, gegeben):
        echt = os.path.realpath(pfad)
        if echt == ausgabe:
            return
        herkunft, objekt, kurz = self.was_ist(pfad)
        if herkunft is ziel:
            return
        if objekt is not None:
            # An object another target compiled: a layer's own link's are its members.
            if ziel["id"] in self.g.schichten and os.path.normpath(pfad) == objekt:
                return
            # By what it is made of: its source of ours, or what a source the build wrote includes.
            quelle = self.g.objekte[objekt][0]
            teile = self.g.herkunft(quelle)
            teil, nach = next(((t, n) for t, n in teile if not darf(von, n)), (None, None))
            was = self.g.das_objekt(quelle, teil) if teil else None
            if was and kurz != os.path.relpath(objekt, self.g.bau):
                was = f"{kurz}, {was}"
        elif herkunft is not None:
            nach = self.g.schichten.get(herkunft["id"])
            was = f"{kurz} of {herkunft['name']}"
            if nach is None:
                self.melde(ziel, spur, f"takes {was}, a target of no layer{gegeben}: layer {von} links only layers")
                return
        else:
            eigen = self.g.eigene(echt)
            nach, was = eigen and self.g.schicht_von(eigen), eigen
            if eigen is None and self.g.baum.im_bau(echt) is not None and linkkarte.art(echt) == "elf":
                self.melde(ziel, spur, f"takes {kurz}{gegeben}, a file of the build folder that no target and no "
                              f"compile of the build made: layer {von} links only what the build made of layers")
                return
        if nach and not darf(von, nach):
            self.melde(ziel, spur, f"takes {was}{gegeben}: layer {von} may not use {name_der_schicht(nach)}")

    def fremde_mitglieder(self, archiv, herkunft):
        """The members of an archive that are none of the objects its own step put in, each as (name,
        the object of the build it is, or None)."""
        if archiv not in self.fremde:
            if herkunft is not None:
                artefakt = os.path.normpath(os.path.join(self.g.bau, herkunft["artifacts"][0]["path"]))
                if artefakt not in self.g.archiv_eingaben:
                    self.g.archiv_eingaben.update(eingaben(self.g.bau, [os.path.relpath(artefakt, self.g.bau)]))
                eigene = self.g.archiv_eingaben.get(artefakt, [])
            else:
                eigene = []
            nach_namen = {}
            for objekt in eigene:
                nach_namen.setdefault(os.path.basename(objekt), []).append(objekt)
            funde = []
            for mitglied in linkkarte.mitglieder(archiv):
                name, _, groesse = mitglied
                inhalt = None
                for objekt in nach_namen.get(name, []):
                    if os.path.getsize(objekt) == groesse:
                        inhalt = inhalt if inhalt is not None else linkkarte.mitglied_bytes(archiv, mitglied)
                        with open(objekt, "rb") as datei:
                            if datei.read() == inhalt:
                                break
                else:
                    inhalt = inhalt if inhalt is not None else linkkarte.mitglied_bytes(archiv, mitglied)
                    gleich = self.gleiche_objekte.von(None, inhalt)
                    funde.append((name, gleich and gleich[0]))
            self.fremde[archiv] = funde
        return self.fremde[archiv]

    def urteile_mitglieder(self, ziel, von, archiv, namen):
        """The members the linker took of an archive that is no other layer's (that one is refused
        whole): each must be one its step put in, or an object of a layer `von` may use."""
        echt = os.path.realpath(archiv)
        herkunft, _, kurz = self.was_ist(archiv)
        von_uns = self.g.baum.im_bau(echt) is not None or self.g.baum.relativ(echt) is not None
        if herkunft is None and not von_uns:
            return  # the toolchain's or the system's
        if herkunft is not None and not darf(von, self.g.schichten.get(herkunft["id"]) or "/"):
            return
        for name, objekt in self.fremde_mitglieder(echt, herkunft):
            if name not in namen:
                continue
            von_wem = f" of {herkunft['name']}" if herkunft is not None else ""
            spur = self.ort_nach_dem_bau(herkunft) if herkunft is not None else None
            spur = spur or (herkunft or ziel).get("backtrace")
            wo = ziel if herkunft is None else herkunft
            if objekt is None:
                self.melde(ziel, spur, f"takes the member {name} of {kurz}{von_wem}, which no compile of the build "
                           f"made: layer {von} links only what the build made of layers", wo)
                continue
            quelle = self.g.objekte[objekt][0]
            for teil, nach in self.g.herkunft(quelle):
                if darf(von, nach):
                    continue
                gemacht = self.g.ziel_des_objekts.get(objekt)
                fuer = f" of {gemacht['name']}" if gemacht else ""
                objekt_text = self.g.das_objekt(quelle, teil, fuer)
                self.melde(ziel, spur, f"takes the member {name} of {kurz}{von_wem}, {objekt_text}, "
                           f"which its archive step did not put in: layer {von} may not use "
                           f"{name_der_schicht(nach)}", wo)

    def ort_nach_dem_bau(self, ziel):
        """Where a custom command runs on `ziel` once it is made (add_custom_command(TARGET ...)), which
        the file API does not name, as (file, line, ""), or None."""
        muster = re.compile(r"\badd_custom_command\s*\(\s*TARGET\s+" + re.escape(ziel["name"]) + r"(?=[\s)])", re.I)
        for datei in cmake_dateien(self.g.quelle):
            with open(datei, encoding="utf-8", errors="replace") as f:
                text = f.read()
            treffer = muster.search(text)
            if treffer:
                return os.path.relpath(datei, self.g.quelle), text.count("\n", 0, treffer.start()) + 1, ""
        return None

    def ort_des_worts(self, wort):
        """The first place in the CMake files whose argument, its variables read as anything and a
        quoted one split at its blanks, spells the link's word `wort`: as (file, line, "") or None."""
        for datei in cmake_dateien(self.g.quelle):
            with open(datei, encoding="utf-8", errors="replace") as f:
                text = ohne_kommentare(f.read())
            for argument in re.finditer(r'[^\s"()]+', text):
                muster = "".join(".*" if t.startswith("${") else re.escape(t)
                                 for t in re.split(r"(\$\{[^}]*\})", argument.group(0)))
                if re.fullmatch(muster, wort) and muster != ".*":
                    return os.path.relpath(datei, self.g.quelle), text.count("\n", 0, argument.start()) + 1, ""
        return None

    def ort_der_option(self, ziel, wort):
        """Where a link option that `ziel` takes from a library it links was set: CMake's file API
        gives such an option only the line of the link, so the CMake files are read for the
        target_link_options of a library the target depends on whose argument, its variables read as
        anything, spells the option; as (file, line, "") or None."""
        abhaengig = {z["name"] for z in self.g.ziele if z["id"] in {d["id"] for d in ziel.get("dependencies", [])}}
        for datei in cmake_dateien(self.g.quelle):
            with open(datei, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for aufruf in re.finditer(r"\btarget_link_options\s*\(\s*([\w.+-]+)([^)]*)\)", text, re.I):
                if aufruf.group(1) not in abhaengig:
                    continue
                for argument in re.finditer(r'"[^"]*"|[^\s"]+', aufruf.group(2)):
                    muster = "".join(".*" if t.startswith("${") else re.escape(t)
                                     for t in re.split(r"(\$\{[^}]*\})", argument.group(0).strip('"')))
                    if re.fullmatch(muster, wort):
                        zeile = text.count("\n", 0, aufruf.start(2) + argument.start()) + 1
                        return os.path.relpath(datei, self.g.quelle), zeile, ""
        return None

    def schichtobjekte(self):
        """Each object that a layer's library compiled, by its path: (target, source, the source's file
        of ours or None, layer)."""
        if self.objekte_der_schichten is None:
            self.objekte_der_schichten = {}
            for ausgabe, (quelle, _, _) in self.g.objekte.items():
                ziel = self.g.ziel_des_objekts.get(ausgabe)
                eigen = self.g.eigene(quelle)
                schicht = (eigen and self.g.schicht_von(eigen)) or (ziel and self.g.schichten.get(ziel["id"]))
                if ziel and schicht and ziel["id"] in self.g.schichten and os.path.isfile(ausgabe) \
                        and linkkarte.art(ausgabe) == "elf":
                    self.objekte_der_schichten[ausgabe] = (ziel, quelle, eigen, schicht)
        return self.objekte_der_schichten

    def symbole(self):
        """The global symbols of the layers' objects, by their own symbol tables (nm): the names each
        object refers to, and each name's definitions as (object, nm's letter)."""
        if self.symboltabelle is None:
            verweise, definitionen = {}, {}
            objekte = self.schichtobjekte()
            lauf = subprocess.run([self.nm, "-A", "-P", "-g", *sorted(objekte)], capture_output=True,
                                  text=True) if objekte else None
            if lauf is not None and lauf.returncode != 0:
                raise RuntimeError(f"{self.nm} could not read the objects:\n{lauf.stderr}")
            for zeile in lauf.stdout.splitlines() if lauf else []:
                datei, _, rest = zeile.rpartition(": ")
                teile = rest.split()
                if len(teile) < 2 or datei not in objekte:
                    continue
                if teile[1] in VERWEIS:
                    verweise.setdefault(datei, []).append(teile[0])
                elif teile[1] in SCHWACH or teile[1] in FEST:
                    definitionen.setdefault(teile[0], []).append((datei, teile[1]))
            self.symboltabelle = verweise, definitionen
        return self.symboltabelle

    def das_objekt(self, datei):
        ziel, quelle, eigen, _ = self.schichtobjekte()[datei]
        return f"the object of {eigen or os.path.relpath(quelle, self.g.bau) + ' of the build folder'}"

    def spur_des_objekts(self, datei):
        ziel, quelle, _, _ = self.schichtobjekte()[datei]
        spur = next((q.get("backtrace") for q in ziel.get("sources", []) if self.g.absolut(q["path"]) == quelle),
                    ziel.get("backtrace"))
        return ort(ziel, spur)

    def gesetzte_symbole(self, befehl, teile, von):
        """The symbols a link sets by --defsym (SYMBOL=EXPRESSION) that an object of a layer `von` may
        not use defines: the lone link finds a call upward defined. Each as (the command's word, the
        option's value, the symbol, that object)."""
        for k, (stueck, i, _, an_den_linker) in enumerate(teile):
            option, gleich, wert = stueck.partition("=")
            if not an_den_linker or option not in ("--defsym", "-defsym"):
                continue
            wert = wert if gleich else (teile[k + 1][0] if k + 1 < len(teile) else "")
            name = wert.split("=")[0].strip()
            datei = next((d for d, _ in self.symbole()[1].get(name, []) if not darf(von, self.schichtobjekte()[d][3])),
                         None)
            if datei is not None:
                yield befehl[1 + i], wert, name, datei

    def pruefe_laden(self):
        """No object of a layer but platform/ refers to dlopen, dlsym or QLibrary's load and resolve."""
        objekte = self.schichtobjekte()
        for datei, namen in sorted(self.symbole()[0].items()):
            ziel, quelle, eigen, schicht = objekte[datei]
            if schicht.split("/")[0] == "platform":
                continue
            for name in namen:
                if not LADEN.fullmatch(name):
                    continue
                datei_, zeile_, aufrufer = self.spur_des_objekts(datei)
                self.g.funde.add((datei_, zeile_, f"{self.das_objekt(datei)} calls {lesbar(name)}: layer {schicht} "
                                  f"loads no library and looks no function up by name, only platform/ does{aufrufer}"))

    def pruefe_schwache_definitionen(self):
        """No object of a layer defines weakly a name that an object of a layer it may not use defines
        for good: the lone link takes its own, the program's link the other in its place, so that its
        calls go upward."""
        objekte = self.schichtobjekte()
        for name, orte in self.symbole()[1].items():
            feste = [datei for datei, art in orte if art in FEST]
            if not feste or len(feste) == len(orte):
                continue
            for datei, art in orte:
                schicht = objekte[datei][3]
                oben = next((f for f in feste if art in SCHWACH and not darf(schicht, objekte[f][3])), None)
                if oben is None:
                    continue
                datei_, zeile_, aufrufer = self.spur_des_objekts(datei)
                self.g.funde.add((datei_, zeile_, f"{self.das_objekt(datei)} defines {lesbar(name)} weakly, which "
                                  f"{self.das_objekt(oben)} defines: the link of the program takes that one in its "
                                  f"place; layer {schicht} may not use {name_der_schicht(objekte[oben][3])}{aufrufer}"))

    def pruefe_deklariertes(self):
        """No header of a layer declares a function or a variable that only objects of layers it may
        not use define, at namespace scope, in a function's body or as a class's member or friend, a
        function by its name and its parameters' types as the compiler reads them (an overload that
        the layer itself defines under the same name is another function). Its call in an inline
        function fails the lone link, but one in a template's body is compiled only where a layer
        above instantiates the template."""
        objekte = self.schichtobjekte()
        feste = sorted({name for name, orte in self.symbole()[1].items() if any(art in FEST for _, art in orte)})
        lauf = subprocess.run(["c++filt"], input="\n".join(feste), capture_output=True, text=True) if feste else None
        definiert = {}  # a name: its parameters (none for a variable): each layer that defines it, by one object
        for name, gezeigt in zip(feste, lauf.stdout.splitlines() if lauf else []):
            for datei, art in self.symbole()[1][name]:
                if art in FEST:
                    definiert.setdefault(funktionsname(gezeigt), {}).setdefault(parameterliste(gezeigt), {}) \
                        .setdefault(objekte[datei][3], datei)
        typen = Parametertypen(self.g)
        koepfe = list(kopfdateien(self.g.quelle))
        makros = makros_des_baums([os.path.join(self.g.quelle, kopf) for kopf, _ in koepfe], deklarationen)
        for kopf, von in koepfe:
            pfad = os.path.join(self.g.quelle, kopf)
            # A header that uses a macro of ours is read as the preprocessor writes it out.
            text = None
            if any(wort in makros for wort, _, _ in woerter(text_der_datei(pfad))) and typen.befehl(kopf, von):
                text = aufgeloest(typen.befehl(kopf, von), pfad)
            eintraege = [e for e in ueberall_deklariert(pfad, text)
                         if any(not darf(von, s) for orte in definiert.get(e[0][1], {}).values() for s in orte)]
            gelesen = typen.lesen(kopf, von, [(namensraum, klasse_des_namens(schluessel[1], namensraum),
                                              schluessel[2].removesuffix(" const"))
                                             if schluessel[0] == "funktion" else None
                                             for schluessel, _, _, _, namensraum, _ in eintraege])
            for (schluessel, gezeigt, zeile, _, _, fraglich), parameter in zip(eintraege, gelesen):
                je_parameter = definiert[schluessel[1]]
                if schluessel[0] == "funktion" and parameter is not None:
                    # A function of C linkage has its plain name for its symbol: its parameters none.
                    schichten = {**je_parameter.get("", {}), **je_parameter.get(
                        parameter + (" const" if schluessel[2].endswith(" const") else ""), {})}
                elif fraglich:
                    continue  # words that are no types: a variable that its parentheses construct
                else:
                    # A variable (or a function declared through its type's alias, which reads as
                    # one), and parameters the compiler cannot read outside their scope: judged by
                    # the name, which no other variable or function of its namespace has.
                    schichten = {s: d for orte in je_parameter.values() for s, d in orte.items()}
                if not schichten or any(darf(von, s) for s in schichten):
                    continue
                oben, datei = min(schichten.items())
                gebrauch = "a call to it" if schluessel[0] == "funktion" else "a use of it"
                self.g.funde.add((kopf, zeile, f"declares {gezeigt}, which only {self.das_objekt(datei)} defines: "
                                  f"{gebrauch} in a template's body links only where a layer above instantiates "
                                  f"the template; layer {von} may not use {name_der_schicht(oben)}"))


def klasse_des_namens(name, namensraum):
    """The class of a qualified name declared in the namespace `namensraum` ("K" of "a::K::f" in "a"),
    or "" for a name of the namespace itself."""
    innen = name[len(namensraum) + 2:] if namensraum else name
    return innen.rpartition("::")[0]


def kopfdateien(quelle):
    """The headers of the layers' folders below the tree `quelle`, each as (path in the tree, layer)."""
    for ordner in sorted(RAENGE):
        for wurzel, unter, dateien in os.walk(os.path.join(quelle, ordner)):
            unter.sort()
            for datei in sorted(dateien):
                if datei.endswith(".h"):
                    relativ = os.path.relpath(os.path.join(wurzel, datei), quelle)
                    yield relativ, schicht(relativ)


def funktionsname(gezeigt):
    """A demangled function's qualified name, without its return type, template arguments, ABI tags
    and parameters: "int ns::f<int>(int)" is ns::f, as a header declares it. Empty for an operator
    and for what the compiler makes of a class ("vtable for ns::K"), whose names a header spells
    otherwise."""
    if "operator" in gezeigt or " for " in gezeigt:
        return ""
    gezeigt = re.sub(r"\[abi:[^]]*\]", "", gezeigt)
    tiefe, name = 0, ""
    for zeichen in gezeigt:
        if zeichen == "(" and tiefe == 0:
            break
        tiefe += (zeichen == "<") - (zeichen == ">")
        if tiefe == 0 and zeichen != ">":
            name = "" if zeichen == " " else name + zeichen
    return name


def lesbar(name):
    """A symbol's name as the source spells it, its version left out."""
    return subprocess.run(["c++filt", name.split("@")[0]], capture_output=True, text=True).stdout.strip()


def pruefe(gebrauch):
    """Adds the refusals of the layers' links to the use check's (`gebrauch.funde`)."""
    Gelinktes(gebrauch).pruefe()
