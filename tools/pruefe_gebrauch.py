"""Judges what the build used, whatever CMake wrote to get there (called by pruefe_schichten.py).

The include check follows the include directives; this part reads what the compiler and the
archiver or linker were really given, from the Ninja build of a configured and built tree:
- every header that the compiler opened for an object (Ninja's record of the dependency files, with
  a precompiled header's own, since an object that uses one lists none of the headers it holds)
  must be of the object's layer or below: of the layer of its source and of its target's;
- every source of a layer's target (headers too, by their real path) and every object that its
  archive or link takes (Ninja's explicit inputs of that step) must be of the target's layer or below,
  an object of a source the build wrote by the files of ours that source includes;
- every archive, object and library on the link line of a layer's linked target, its lone link
  (X_allein) too, as Ninja ran it (its record of the link commands, response files read), must be
  of a layer, the target's or one it may use, however CMake put it there: a target, a path, an
  alias, an imported target, a link option.
A target's layer is the lowest of its own sources' layers, so that a source of a higher layer added
to a lower library is refused where it was added, and not at the link of the layer above.

Each refusal names the CMake file and line that caused it, from CMake's file API (codemodel-v2 with
backtraces, asked for by tools/schicht_allein.cmake): the option that forces a header in, the
precompiled header, the include path that leads into a higher layer, the line that adds the source
or the object. A header that an include directive brings in is the include check's, which names
that directive; it is named here only where the include check did not see it.
"""

import glob
import json
import os
import shlex
import subprocess

from schichtregeln import DARUEBER, darf, name_der_schicht, schicht, unterste

KLIENT = "client-numarel"
# The options that make the compiler read a file before the source, and those that add a folder
# to search for headers.
VORAB = ("-include", "-imacros")
SUCHPFAD = ("-I", "-iquote", "-isystem", "-idirafter")


def antwort(bau):
    """The source tree and the targets of the file API's latest reply to our query."""
    indizes = sorted(glob.glob(os.path.join(bau, ".cmake", "api", "v1", "reply", "index-*.json")))
    try:
        with open(indizes[-1], encoding="utf-8") as datei:
            modell_datei = json.load(datei)["reply"][KLIENT]["codemodel-v2"]["jsonFile"]
    except (IndexError, KeyError):
        raise RuntimeError(f"CMake's file API in {bau} has not answered our query: configure it again (cmake {bau})")
    verzeichnis = os.path.dirname(indizes[-1])
    with open(os.path.join(verzeichnis, modell_datei), encoding="utf-8") as datei:
        modell = json.load(datei)
    ziele = []
    for eintrag in modell["configurations"][0]["targets"]:
        with open(os.path.join(verzeichnis, eintrag["jsonFile"]), encoding="utf-8") as datei:
            ziele.append(json.load(datei))
    return modell["paths"]["source"], ziele


def ort(ziel, spur):
    """A backtrace as (file, line, caller): the innermost call, and where a function holds it, the
    outermost caller, as a text to put after the refusal."""
    graph, zeilen = ziel["backtraceGraph"], []
    while spur is not None:
        knoten = graph["nodes"][spur]
        if "line" in knoten:
            zeilen.append((graph["files"][knoten["file"]], knoten["line"]))
        spur = knoten.get("parent")
    if not zeilen:
        return "CMakeLists.txt", 0, ""
    aufrufer = f" (in a function called from {zeilen[-1][0]}:{zeilen[-1][1]})" if len(zeilen) > 1 else ""
    return zeilen[0][0], zeilen[0][1], aufrufer


def ninja(bau, *werkzeug):
    lauf = subprocess.run(["ninja", "-C", bau, "-t", *werkzeug], capture_output=True, text=True)
    if lauf.returncode != 0:
        raise RuntimeError(f"ninja -t {werkzeug[0]} in {bau} failed:\n{lauf.stderr}")
    return lauf.stdout


def abhaengigkeiten(bau):
    """Every output's recorded dependencies (the files the compiler opened), by absolute path."""
    funde, aktuell = {}, None
    for zeile in ninja(bau, "deps").splitlines():
        if not zeile.strip():
            aktuell = None
        elif not zeile.startswith(" "):
            aktuell = funde.setdefault(os.path.normpath(os.path.join(bau, zeile.split(": #deps")[0])), [])
        elif aktuell is not None:
            aktuell.append(os.path.normpath(os.path.join(bau, zeile.strip())))
    return funde


def eingaben(bau, ausgaben):
    """The explicit inputs of the steps that make `ausgaben` (an archive's or a link's members)."""
    funde, aktuell, explizit = {}, None, False
    for zeile in ninja(bau, "query", *ausgaben).splitlines() if ausgaben else []:
        if not zeile.startswith(" "):
            aktuell = funde.setdefault(os.path.normpath(os.path.join(bau, zeile.rstrip(":"))), [])
        elif zeile.startswith("  ") and not zeile.startswith("    "):
            explizit = zeile.strip().startswith("input:")
        elif explizit and zeile.strip().startswith("|"):
            explizit = False  # implicit and order-only inputs follow
        elif explizit:
            aktuell.append(os.path.normpath(os.path.join(bau, zeile.strip())))
    return funde


def ausgeschrieben(worte, verzeichnis, tiefe=0):
    """A command's words with each response file (@file) read in its place, as the compiler and the
    linker read it: each word as (word, index of the command's word it came from, the response file
    it stands in or None). A response file that is not there stays a word, as the compiler keeps it."""
    funde = []
    for i, wort in enumerate(worte):
        datei = os.path.normpath(os.path.join(verzeichnis, wort[1:])) if wort.startswith("@") else None
        if datei is None or tiefe > 8 or not os.path.isfile(datei):
            funde.append((wort, i, None))
            continue
        with open(datei, encoding="utf-8", errors="replace") as rsp:
            innen = shlex.split(rsp.read())
        kurz = os.path.relpath(datei, verzeichnis) if unter(datei, verzeichnis) else datei
        funde += [(w, i, d or kurz) for w, _, d in ausgeschrieben(innen, verzeichnis, tiefe + 1)]
    return funde


def objekte(bau):
    """Each object of the compile commands: (source, directory, the command's words)."""
    with open(os.path.join(bau, "compile_commands.json"), encoding="utf-8") as datei:
        eintraege = json.load(datei)
    funde = {}
    for eintrag in eintraege:
        worte = eintrag["arguments"] if "arguments" in eintrag else shlex.split(eintrag["command"])
        if "-o" in worte[:-1]:
            ausgabe = os.path.normpath(os.path.join(eintrag["directory"], worte[worte.index("-o") + 1]))
            funde[ausgabe] = (os.path.normpath(os.path.join(eintrag["directory"], eintrag["file"])),
                              eintrag["directory"], [w for w, _, _ in ausgeschrieben(worte, eintrag["directory"])])
    return funde


def optionen(worte, namen=VORAB):
    """The options `namen` of a command's words, each as (option, its value, index of the word that
    holds the value), the value joined or the next word, the long spelling (--include) too."""
    for i, wort in enumerate(worte):
        for option in namen:
            if wort in (option, "-" + option) and i + 1 < len(worte):
                yield option, worte[i + 1], i + 1
            elif wort.startswith("-" + option + "="):
                yield option, wort[len(option) + 2:], i
            elif wort.startswith(option) and len(wort) > len(option) and not wort.startswith(option + "-"):
                yield option, wort[len(option):], i


def unter(pfad, ordner):
    return pfad.startswith(ordner.rstrip(os.sep) + os.sep)


class Gebrauch:
    def __init__(self, bau, baum, erklaert, ursprung):
        self.bau, self.baum, self.erklaert, self.ursprung = bau, baum, erklaert, ursprung
        self.quelle, self.ziele = antwort(bau)
        self.objekte = objekte(bau)
        self.funde = set()
        self.eigen = {}
        self.schichten = {}
        for ziel in self.ziele:
            schichten = [self.schicht_von(e) for e in map(self.eigene, self.quellen(ziel)) if e is not None]
            # A target of tests/ or tools/ may use every layer; one of layers only has the lowest.
            if schichten and not any(s in DARUEBER for s in schichten) and any(not s.endswith("/") for s in schichten):
                self.schichten[ziel["id"]] = unterste(s for s in schichten if not s.endswith("/"))
        # The target whose compile made each object.
        self.ziel_des_objekts = {}
        for ziel in self.ziele:
            ordner = os.path.join(bau, ziel["paths"]["build"], "CMakeFiles", ziel["name"] + ".dir")
            for ausgabe in self.objekte:
                if unter(ausgabe, os.path.normpath(ordner)):
                    self.ziel_des_objekts[ausgabe] = ziel

    def quellen(self, ziel):
        return [self.absolut(q["path"]) for q in ziel.get("sources", [])]

    def absolut(self, pfad):
        return os.path.normpath(os.path.join(self.quelle, pfad))

    def eigene(self, pfad):
        """A file of ours by its real path (below the tree, outside the build folder), or by what it
        is (a file of the build folder that is one of the tree, its hard link or copy), or None."""
        # Asked for every header of every object: the same few hundred paths many thousand times.
        if pfad not in self.eigen:
            self.eigen[pfad] = self.baum.eigen(os.path.realpath(pfad))
        return self.eigen[pfad]

    def herkunft(self, quelle):
        """What the object of `quelle` is made of: the file of ours it is, or for a source the build
        wrote, the files of ours it includes (found by the include check), each with its layer."""
        eigen = self.eigene(quelle)
        teile = [eigen] if eigen is not None else self.ursprung.get(quelle, [])
        return [(teil, self.schicht_von(teil)) for teil in teile]

    def das_objekt(self, quelle, teil, von_wem=""):
        """An object as a refusal names it, by its source `quelle` and the file of ours `teil` that it
        is made of (herkunft): a file of ours, or one the build wrote and what it includes."""
        if teil == self.eigene(quelle):
            return f"the object of {teil}{von_wem}"
        return f"the object of {os.path.relpath(quelle, self.bau)} of the build folder{von_wem}, which includes {teil}"

    @staticmethod
    def schicht_von(relativ):
        return schicht(relativ) or relativ.split("/")[0] + "/"

    def benannt(self, pfad):
        # A file as written and, for a link, the file it stands for.
        genannt, echt = self.baum.relativ(os.path.normpath(pfad)), self.eigene(pfad)
        return echt if genannt in (None, echt) else f"{genannt}, a link to {echt}"

    def refuse(self, ziel, spur, text, von, nach):
        datei, zeile, aufrufer = ort(ziel, spur)
        self.funde.add((datei, zeile, f"{text}: layer {von} may not use {name_der_schicht(nach)}{aufrufer}"))

    def pruefe_quellen(self):
        """Each source of a layer's target, where it was added."""
        for ziel in self.ziele:
            von = self.schichten.get(ziel["id"])
            for q in ziel.get("sources", []) if von else []:
                eigen = self.eigene(self.absolut(q["path"]))
                if eigen is not None and not darf(von, self.schicht_von(eigen)):
                    self.refuse(ziel, q.get("backtrace"), f"{ziel['name']} of layer {von} takes "
                                f"{self.benannt(self.absolut(q['path']))}", von, self.schicht_von(eigen))

    def pruefe_mitglieder(self):
        """Each object that a layer's archive or link takes, compiled for another target."""
        artefakte = {}
        for ziel in self.ziele:
            if ziel["id"] in self.schichten and ziel.get("artifacts") and ziel["type"] != "OBJECT_LIBRARY":
                artefakte[os.path.normpath(os.path.join(self.bau, ziel["artifacts"][0]["path"]))] = ziel
        auftrag = sorted(os.path.relpath(a, self.bau) for a in artefakte)
        # Artifacts are no objects: a versioned shared library is the input of the step that links its name.
        gemachte = {os.path.realpath(os.path.join(self.bau, a["path"]))
                    for z in self.ziele for a in z.get("artifacts", [])}
        # Kept for the link check, which compares each archive's members with them.
        self.archiv_eingaben = eingaben(self.bau, auftrag)
        for artefakt, mitglieder in self.archiv_eingaben.items():
            ziel = artefakte[artefakt]
            von = self.schichten[ziel["id"]]
            for mitglied in mitglieder:
                herkunft = self.ziel_des_objekts.get(mitglied)
                if herkunft is ziel:
                    continue  # made from its own sources, judged with them
                gemacht = self.objekte.get(mitglied)
                eigen = self.eigene(gemacht[0] if gemacht else mitglied)
                # Where it came in: the source entry that names the object, or the link of the
                # object library that made it.
                spur = next((q.get("backtrace") for q in ziel.get("sources", [])
                             if self.absolut(q["path"]) == mitglied), None)
                if gemacht is None and eigen is None and self.baum.im_bau(mitglied) is not None and \
                        os.path.realpath(mitglied) not in gemachte:
                    # An object that a custom command made: what it holds no compile command shows.
                    datei, zeile, aufrufer = ort(ziel, spur or ziel.get("backtrace"))
                    gemacht_von = os.path.relpath(mitglied, self.bau)
                    self.funde.add((datei, zeile, f"{ziel['name']} of layer {von} takes {gemacht_von}, "
                                    "an object of the build folder that no compile of the build made: a library of a "
                                    f"layer holds only what the compiles of layers made{aufrufer}"))
                    continue
                teile = self.herkunft(gemacht[0]) if gemacht else [(eigen, self.schicht_von(eigen))] if eigen else []
                verboten = [(teil, nach) for teil, nach in teile if not darf(von, nach)]
                if not verboten:
                    continue
                if spur is None and herkunft is not None:
                    spur = next((d.get("backtrace") for d in ziel.get("dependencies", [])
                                 if d["id"] == herkunft["id"]), ziel.get("backtrace"))
                von_wem = f" of {herkunft['name']}" if herkunft is not None else ""
                for teil, nach in verboten:
                    objekt = self.das_objekt(gemacht[0], teil, von_wem) if gemacht else f"the object of {teil}{von_wem}"
                    self.refuse(ziel, spur, f"{ziel['name']} of layer {von} takes {objekt}", von, nach)

    def schicht_des_links(self, ziel):
        """The layer of a linked target: its sources' layer; a layer's lone link (X_allein,
        tools/schicht_allein.cmake) and the link of a shared library's headers beside it (X_koepfe),
        whose one source the build writes, are of the layer of X."""
        endung = next((e for e in ("_allein", "_koepfe") if ziel["name"].endswith(e)), None)
        if ziel["id"] in self.schichten or endung is None:
            return self.schichten.get(ziel["id"])
        schicht_ziel = next((z for z in self.ziele if z["name"] == ziel["name"][:-len(endung)]), None)
        return schicht_ziel and self.schichten.get(schicht_ziel["id"])

    def pruefe_koepfe(self):
        """The headers each object's compile opened, judged by the layers of its source and target."""
        deps = abhaengigkeiten(self.bau)
        gruppen = {}
        for ziel in self.ziele:
            for q in ziel.get("sources", []):
                if "compileGroupIndex" in q:
                    gruppen[(ziel["id"], self.absolut(q["path"]))] = ziel["compileGroups"][q["compileGroupIndex"]]
        sammlung = {}
        for ausgabe, (quelle, verzeichnis, worte) in self.objekte.items():
            ziel = self.ziel_des_objekts.get(ausgabe)
            gruppe = gruppen.get((ziel["id"], quelle)) if ziel else None
            # A precompiled header is judged in each object that uses it.
            if gruppe is None or ausgabe not in deps or ausgabe.endswith(".gch"):
                continue
            eigen = self.eigene(quelle)
            grenzen = {self.schichten.get(ziel["id"])}
            if eigen is not None and schicht(eigen) not in DARUEBER:
                grenzen.add(schicht(eigen))
            grenzen.discard(None)
            erzwungen = [(o, os.path.realpath(os.path.join(verzeichnis, f))) for o, f, _ in optionen(worte)]
            geoeffnet = [(k, False) for k in deps[ausgabe]]
            for _, datei in erzwungen:
                # An object that uses a precompiled header lists none of the headers it holds.
                geoeffnet += [(k, True) for k in deps.get(datei + ".gch", [])]
            ungeklaert = []
            for kopf, vorkompiliert in geoeffnet:
                kopf_eigen = self.eigene(kopf) if kopf != quelle else None  # the source itself is no header
                nach = kopf_eigen and self.schicht_von(kopf_eigen)
                verboten = sorted(g for g in grenzen if nach and not darf(g, nach))
                if not verboten:
                    continue
                ursache = self.ursache(ziel, gruppe, os.path.realpath(kopf), vorkompiliert, verzeichnis)
                if ursache is None:
                    ungeklaert.append((kopf, verboten[0], nach))
                    continue
                sammlung.setdefault((ursache[0], ursache[1].format(kopf=kopf_eigen), verboten[0], nach, ziel["id"]),
                                    []).append(eigen or os.path.relpath(quelle, self.bau))
            # A header that an include brought in is the include check's, and one that a forced
            # header brought in goes with it.
            if any(self.eigene(d) is not None and not all(darf(g, self.schicht_von(self.eigene(d))) for g in grenzen)
                   for _, d in erzwungen):
                continue
            for kopf, von, nach in ungeklaert:
                if os.path.realpath(kopf) not in self.erklaert.get(quelle, set()):
                    spur = next((q.get("backtrace") for q in ziel["sources"] if self.absolut(q["path"]) == quelle), None)
                    woher = eigen or f"{os.path.relpath(quelle, self.bau)} of the build folder"
                    sammlung.setdefault((spur, f"the object of {woher} opens {self.eigene(kopf)}, which no include "
                                         "the include check follows names", von, nach, ziel["id"]), []).append(eigen)
        ziele = {ziel["id"]: ziel for ziel in self.ziele}
        for (spur, was, von, nach, ziel_id), woher in sammlung.items():
            woher = sorted(w for w in woher if w)
            wofuer = f" (in {len(woher)} objects of layer {von}, first {woher[0]})" if len(woher) > 1 else ""
            self.refuse(ziele[ziel_id], spur, was + wofuer, von, nach)

    def ursache(self, ziel, gruppe, kopf, vorkompiliert, verzeichnis):
        """What CMake wrote that brought `kopf` into the object, as (backtrace, text with {kopf}), or
        None where nothing but an include directive did."""
        worte, spuren, dateien = [], [], []
        for fragment in gruppe.get("compileCommandFragments", []):
            for wort, _, datei in ausgeschrieben(shlex.split(fragment["fragment"]), verzeichnis):
                worte.append(wort)
                spuren.append(fragment.get("backtrace"))
                dateien.append(f" (in the response file {datei})" if datei else "")
        for option, datei, i in optionen(worte):
            if os.path.realpath(os.path.join(verzeichnis, datei)) == kopf:
                return spuren[i], f"the option {option}{dateien[i]} puts {{kopf}} into the compile of {ziel['name']}"
        if vorkompiliert or any(self.baum.im_bau(os.path.realpath(os.path.join(verzeichnis, d)))
                                for _, d, _ in optionen(worte)):
            kandidaten = gruppe.get("precompileHeaders", [])
            genau = [v for v in kandidaten if os.path.realpath(v["header"]) == kopf]
            if genau or kandidaten:
                return (genau or kandidaten)[0].get("backtrace"), \
                    f"the precompiled header of {ziel['name']} holds {{kopf}}"
        # An include path of ours besides the tree's root, which leads into the layer of the header,
        # set as one or written as an option.
        ordner = [(o["path"], o.get("backtrace")) for o in gruppe.get("includes", [])]
        ordner += [(os.path.join(verzeichnis, pfad), spuren[i]) for _, pfad, i in optionen(worte, SUCHPFAD)]
        for pfad, spur in sorted(ordner, key=lambda o: -len(o[0])):
            echt = os.path.realpath(pfad)
            relativ = self.baum.relativ(echt)
            if relativ and self.baum.im_bau(echt) is None and unter(kopf, echt):
                return spur, f"the include path {relativ} of {ziel['name']} leads to {{kopf}}"
        return None


def pruefe(bau, baum, erklaert, ursprung):
    """The check, its refusals in `funde` as (file, line, text). `baum` is the include check's tree;
    `erklaert` holds, for each translation unit, the real paths of the headers whose include the
    include check refused, `ursprung` for each one the build wrote the files of ours it includes."""
    gebrauch = Gebrauch(bau, baum, erklaert, ursprung)
    gebrauch.pruefe_quellen()
    gebrauch.pruefe_mitglieder()
    gebrauch.pruefe_koepfe()
    return gebrauch
