"""The calls in the bodies of our headers' functions, templates included, as clang binds them.

A template's body is compiled only where a layer above instantiates it, so no lone link of its own
layer sees what it calls, however its header's inline functions are emitted. Its non-dependent names
are bound where the template is defined (two-phase lookup), so clang's AST of the header unit names
the function each such call reaches, with its symbol. `verweise` reads that unit through libclang's
C API (the library of the installed clang, by ctypes): a dump of the whole AST as text or JSON also
writes out every declaration of the toolkit's headers (half a gigabyte and more per unit), while the
API lets the walk step over every declaration outside our files.

Each reference found is one whose callee has no body in the unit: its symbol must be defined where
the unit's layer may reach it (tools/pruefe_vorlagen.py judges it).
Not read: a call whose callee depends on a template parameter (bound only where the template is
instantiated), a callee that is itself a template or a member of one (its symbol is its
instantiation's), a constant variable (its value is used, not its symbol), a virtual function with
no body (reached through its class's table), and what the compiler calls on its own (destructors).
"""

import ctypes
import hashlib
import json
import os
import shlex
import subprocess

# Cursor kinds of clang-c/Index.h.
FUNKTION, VARIABLE, METHODE, KONSTRUKTOR, UMWANDLUNG = 8, 9, 21, 24, 26
FUNKTIONSVORLAGE, KLASSENVORLAGE, TEILSPEZIALISIERUNG = 30, 31, 32
NAMENSVERWEIS, MITGLIEDSVERWEIS, AUFRUF = 101, 102, 103
EINHEIT = 300
AUSDRUECKE = (NAMENSVERWEIS, MITGLIEDSVERWEIS, AUFRUF)
AUFGERUFEN = (FUNKTION, VARIABLE, METHODE, KONSTRUKTOR, UMWANDLUNG)
VORLAGEN = (FUNKTIONSVORLAGE, KLASSENVORLAGE, TEILSPEZIALISIERUNG)
EXTERN = 4  # CXLinkage_External
FEHLER = 3  # CXDiagnostic_Error; 4 is fatal
WEITER, HINEIN = 1, 2  # what a visitor answers: the next sibling, or this cursor's children

# Options of the compile command that are no business of a parse: the output, gcc's own flags, and
# warnings, which clang words otherwise than the build's compiler.
OHNE_WERT = ("-c", "-fkeep-inline-functions", "-Werror", "-fno-fast-math", "-ffp-contract=off")
MIT_WERT = ("-o", "-MF", "-MT", "-MQ")


class Cursor(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int), ("xdata", ctypes.c_int), ("data", ctypes.c_void_p * 3)]


class Ort(ctypes.Structure):
    _fields_ = [("ptr_data", ctypes.c_void_p * 2), ("int_data", ctypes.c_uint)]


class Text(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("private_flags", ctypes.c_uint)]


class Typ(ctypes.Structure):
    _fields_ = [("kind", ctypes.c_int), ("data", ctypes.c_void_p * 2)]


class Texte(ctypes.Structure):
    _fields_ = [("strings", ctypes.POINTER(Text)), ("count", ctypes.c_uint)]


BESUCHER = ctypes.CFUNCTYPE(ctypes.c_int, Cursor, Cursor, ctypes.c_void_p)
EINBINDUNG = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.POINTER(Ort), ctypes.c_uint, ctypes.c_void_p)


def clang_bibliothek():
    """libclang of the clang++ on the path, found beside its resource folder, with the signatures
    used here; and that folder, which a parse through the library must be told."""
    ressourcen = subprocess.run(["clang++", "-print-resource-dir"], capture_output=True, text=True,
                                check=True).stdout.strip()
    lib = ctypes.CDLL(os.path.join(ressourcen, "..", "..", "libclang.so.1"))
    signaturen = {
        "clang_createIndex": (ctypes.c_void_p, [ctypes.c_int, ctypes.c_int]),
        "clang_disposeIndex": (None, [ctypes.c_void_p]),
        "clang_parseTranslationUnit2": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_char_p,
                                                       ctypes.POINTER(ctypes.c_char_p), ctypes.c_int,
                                                       ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint,
                                                       ctypes.POINTER(ctypes.c_void_p)]),
        "clang_disposeTranslationUnit": (None, [ctypes.c_void_p]),
        "clang_getNumDiagnostics": (ctypes.c_uint, [ctypes.c_void_p]),
        "clang_getDiagnostic": (ctypes.c_void_p, [ctypes.c_void_p, ctypes.c_uint]),
        "clang_getDiagnosticSeverity": (ctypes.c_int, [ctypes.c_void_p]),
        "clang_formatDiagnostic": (Text, [ctypes.c_void_p, ctypes.c_uint]),
        "clang_disposeDiagnostic": (None, [ctypes.c_void_p]),
        "clang_getTranslationUnitCursor": (Cursor, [ctypes.c_void_p]),
        "clang_visitChildren": (ctypes.c_uint, [Cursor, BESUCHER, ctypes.c_void_p]),
        "clang_getInclusions": (None, [ctypes.c_void_p, EINBINDUNG, ctypes.c_void_p]),
        "clang_getCursorLocation": (Ort, [Cursor]),
        "clang_getExpansionLocation": (None, [Ort, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint),
                                              ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]),
        "clang_getFileName": (Text, [ctypes.c_void_p]),
        "clang_getCString": (ctypes.c_char_p, [Text]),
        "clang_disposeString": (None, [Text]),
        "clang_getCursorReferenced": (Cursor, [Cursor]),
        "clang_getCursorDefinition": (Cursor, [Cursor]),
        "clang_getCanonicalCursor": (Cursor, [Cursor]),
        "clang_getCursorSemanticParent": (Cursor, [Cursor]),
        "clang_getSpecializedCursorTemplate": (Cursor, [Cursor]),
        "clang_Cursor_isNull": (ctypes.c_int, [Cursor]),
        "clang_getCursorLinkage": (ctypes.c_int, [Cursor]),
        "clang_CXXMethod_isVirtual": (ctypes.c_uint, [Cursor]),
        "clang_CXXMethod_isDefaulted": (ctypes.c_uint, [Cursor]),
        "clang_getCursorType": (Typ, [Cursor]),
        "clang_isConstQualifiedType": (ctypes.c_uint, [Typ]),
        "clang_Cursor_getMangling": (Text, [Cursor]),
        "clang_Cursor_getCXXManglings": (ctypes.POINTER(Texte), [Cursor]),
        "clang_disposeStringSet": (None, [ctypes.POINTER(Texte)]),
        "clang_getCursorDisplayName": (Text, [Cursor]),
    }
    for name, (rueckgabe, argumente) in signaturen.items():
        funktion = getattr(lib, name)
        funktion.restype, funktion.argtypes = rueckgabe, argumente
    return lib, ressourcen


def als_text(lib, text):
    wert = lib.clang_getCString(text)
    lib.clang_disposeString(text)
    return wert.decode(errors="replace") if wert else ""


def argumente_der_analyse(eintrag):
    """The compile command of compile_commands.json's `eintrag` as a parse's arguments: the compiler,
    the output and the source left out."""
    worte = eintrag["arguments"] if "arguments" in eintrag else shlex.split(eintrag["command"])
    argumente, ueberspringen = [], False
    for wort in worte[1:]:
        if ueberspringen:
            ueberspringen = False
        elif wort in MIT_WERT:
            ueberspringen = True
        elif wort not in OHNE_WERT and not wort.startswith("-W") and \
                os.path.normpath(os.path.join(eintrag["directory"], wort)) != os.path.normpath(eintrag["file"]):
            argumente.append(wort)
    return argumente


# What reads the units, this file, is part of each cache entry's key: a change to it reads them again.
with open(__file__, "rb") as _selbst:
    LESER_STAND = hashlib.sha256(_selbst.read()).hexdigest()


class Leser:
    """Reads header units with one libclang, each unit's references kept in the cache folder `ablage`
    under the hash of its command, its text and this reader, as long as no file it read has changed."""

    def __init__(self, wurzel, bau, ablage):
        self.wurzel, self.bau, self.ablage = os.path.realpath(wurzel) + os.sep, os.path.realpath(bau) + os.sep, ablage
        self.lib, self.ressourcen = None, None
        self.eigen = {}  # a file's name as clang gives it: whether it is a header of ours, in the tree

    def ist_eigen(self, datei):
        if datei not in self.eigen:
            echt = os.path.realpath(datei)
            self.eigen[datei] = echt.startswith(self.wurzel) and not echt.startswith(self.bau)
        return self.eigen[datei]

    def schluessel(self, eintrag):
        """The hash of a unit's text and its command, but for the name of the target it is built for
        (CMake defines TARGET_EXPORTS), so that units alike are read once."""
        argumente = [a for a in argumente_der_analyse(eintrag) if not (a.startswith("-D") and a.endswith("_EXPORTS"))]
        with open(eintrag["file"], "rb") as datei:
            text = datei.read()
        befehl = json.dumps([LESER_STAND, argumente, eintrag["directory"]]).encode()
        return hashlib.sha256(befehl + b"\0" + text).hexdigest()

    def verweise(self, eintrag):
        """The references of the unit of `eintrag` (an entry of compile_commands.json) whose callee it
        does not define: each as [header in the tree, line, the callee's symbols (a constructor has
        more than one), whether it is a variable]."""
        ablage = os.path.join(self.ablage, self.schluessel(eintrag) + ".json")
        try:
            with open(ablage, encoding="utf-8") as datei:
                gespeichert = json.load(datei)
            if all(stand(pfad) == alt for pfad, alt in gespeichert["dateien"].items()):
                return gespeichert["verweise"]
        except (OSError, ValueError, KeyError):
            pass
        dateien, verweise = self.lies(eintrag["file"], eintrag["directory"], argumente_der_analyse(eintrag))
        os.makedirs(self.ablage, exist_ok=True)
        with open(ablage + ".neu", "w", encoding="utf-8") as datei:
            json.dump({"dateien": {pfad: stand(pfad) for pfad in dateien}, "verweise": verweise}, datei)
        os.replace(ablage + ".neu", ablage)
        return verweise

    def lies(self, quelle, verzeichnis, argumente):
        if self.lib is None:
            self.lib, self.ressourcen = clang_bibliothek()
        lib = self.lib
        worte = [*argumente, "-resource-dir", self.ressourcen, "-w"]
        feld = (ctypes.c_char_p * len(worte))(*[w.encode() for w in worte])
        index = lib.clang_createIndex(0, 0)
        einheit = ctypes.c_void_p()
        alt = os.getcwd()
        os.chdir(verzeichnis)  # the command's relative paths are the build folder's
        try:
            status = lib.clang_parseTranslationUnit2(index, quelle.encode(), feld, len(worte), None, 0, 0,
                                                     ctypes.byref(einheit))
        finally:
            os.chdir(alt)
        try:
            if status != 0 or not einheit:
                raise RuntimeError(f"clang could not read {quelle} (error {status})")
            fehler = []
            for i in range(lib.clang_getNumDiagnostics(einheit)):
                diagnose = lib.clang_getDiagnostic(einheit, i)
                if lib.clang_getDiagnosticSeverity(diagnose) >= FEHLER:
                    fehler.append(als_text(lib, lib.clang_formatDiagnostic(diagnose, 1)))
                lib.clang_disposeDiagnostic(diagnose)
            if fehler:
                raise RuntimeError(f"clang could not read {quelle}, so its templates' calls are not judged:\n"
                                   + "\n".join(fehler))
            return self.eingebunden(einheit), self.durchlaufe(einheit)
        finally:
            lib.clang_disposeTranslationUnit(einheit)
            lib.clang_disposeIndex(index)

    def eingebunden(self, einheit):
        """Every file the parse read, so that the cache knows when it is stale."""
        dateien = []

        def merke(datei, _stapel, _tiefe, _daten):
            dateien.append(os.path.realpath(als_text(self.lib, self.lib.clang_getFileName(datei))))

        rueckruf = EINBINDUNG(merke)
        self.lib.clang_getInclusions(einheit, rueckruf, None)
        return sorted(set(dateien))

    def ort(self, cursor):
        datei, zeile = ctypes.c_void_p(), ctypes.c_uint()
        self.lib.clang_getExpansionLocation(self.lib.clang_getCursorLocation(cursor), ctypes.byref(datei),
                                            ctypes.byref(zeile), None, None)
        return (als_text(self.lib, self.lib.clang_getFileName(datei)) if datei else ""), zeile.value

    def durchlaufe(self, einheit):
        lib, verweise = self.lib, {}

        def oben(cursor, _eltern, _daten):
            # Only declarations of ours are walked into: the toolkit's and the toolchain's are theirs.
            datei, _ = self.ort(cursor)
            if datei and self.ist_eigen(datei):
                lib.clang_visitChildren(cursor, innen_rueckruf, None)
            return WEITER

        def innen(cursor, _eltern, _daten):
            if cursor.kind in AUSDRUECKE:
                gerufen = lib.clang_getCursorReferenced(cursor)
                if not lib.clang_Cursor_isNull(gerufen) and gerufen.kind in AUFGERUFEN and self.ungebunden(gerufen):
                    datei, zeile = self.ort(cursor)
                    if datei and self.ist_eigen(datei):
                        symbole = self.symbole(gerufen)
                        if symbole:
                            relativ = os.path.relpath(os.path.realpath(datei), self.wurzel)
                            verweise[(relativ, zeile, symbole[0])] = [relativ, zeile, symbole, gerufen.kind == VARIABLE]
            return HINEIN

        innen_rueckruf = BESUCHER(innen)
        lib.clang_visitChildren(lib.clang_getTranslationUnitCursor(einheit), BESUCHER(oben), None)
        return sorted(verweise.values())

    def ungebunden(self, gerufen):
        """Whether the unit leaves the symbol of `gerufen` to a link: no body of it is in the unit, and
        it is no template's, whose symbol would be an instantiation's."""
        lib = self.lib
        if not lib.clang_Cursor_isNull(lib.clang_getCursorDefinition(gerufen)):
            return False
        if lib.clang_getCursorLinkage(gerufen) != EXTERN:
            return False
        if gerufen.kind == VARIABLE and lib.clang_isConstQualifiedType(lib.clang_getCursorType(gerufen)):
            return False
        if gerufen.kind != FUNKTION and gerufen.kind != VARIABLE and \
                (lib.clang_CXXMethod_isVirtual(gerufen) or lib.clang_CXXMethod_isDefaulted(gerufen)):
            return False
        eltern = gerufen
        while not lib.clang_Cursor_isNull(eltern) and eltern.kind != EINHEIT:
            if eltern.kind in VORLAGEN or not lib.clang_Cursor_isNull(lib.clang_getSpecializedCursorTemplate(eltern)):
                return False
            oben = lib.clang_getCursorSemanticParent(eltern)
            if eltern.kind == FUNKTION and oben.kind in (FUNKTION, METHODE, FUNKTIONSVORLAGE):
                return True  # declared in a body, even a template's: it names its namespace's function
            eltern = oben
        return True

    def symbole(self, gerufen):
        lib = self.lib
        if gerufen.kind == KONSTRUKTOR:
            menge = lib.clang_Cursor_getCXXManglings(gerufen)
            if menge:
                namen = [lib.clang_getCString(menge.contents.strings[i]).decode()
                         for i in range(menge.contents.count)]
                lib.clang_disposeStringSet(menge)
                return namen
        name = als_text(lib, lib.clang_Cursor_getMangling(gerufen))
        if not name:
            # One declared in a template's body is in a context that clang does not mangle; its
            # first declaration, at namespace scope, where there is one, names the same function.
            name = als_text(lib, lib.clang_Cursor_getMangling(lib.clang_getCanonicalCursor(gerufen)))
        return [name] if name else []


def stand(pfad):
    """A file's size and time of change, or None where it is gone."""
    try:
        info = os.stat(pfad)
    except OSError:
        return None
    return [info.st_size, info.st_mtime_ns]
