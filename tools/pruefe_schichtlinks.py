#!/usr/bin/env python3
"""Checks at configure time that every layer's library links only the layers below it.

./tools/pruefe_schichtlinks.py ZIELE SOURCE_DIR BUILD_DIR   (ZIELE as tools/schicht_allein.cmake writes it)

A target's layer is the layer of its sources (tools/schichten.txt, the folders as the include check
takes them), the lowest of them where they lie in several layers; a target with a source in no
layer's folder, or in tests/ or tools/ beside others, is of no layer. Every library a layer's target
links, privately or for its users, in whatever spelling (a generator expression, an interface
library that brings others), must be of its own layer or one it may use; a target of ours of no
layer is refused too. Every static library of a layer is linked alone as well
(numarel_schicht_allein in tools/schicht_allein.cmake). Each refusal names the CMake file and line
of the link (a target_link_libraries, a link property set, a link_libraries), or where the library
is made.
"""

import os
import re
import sys

from schichtregeln import DARUEBER, benennung, erlaubt, schicht, unterste

NAME = re.compile(r"[A-Za-z0-9_.+-]+(?:::[A-Za-z0-9_.+-]+)*")


def lies_ziele(pfad):
    ziele, ziel = {}, None
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            art, _, wert = zeile.rstrip("\n").partition(" ")
            if art == "ziel":
                ziel = ziele[wert] = {"typ": "", "ordner": "", "quellen": [], "links": []}
            elif art in ("typ", "ordner"):
                ziel[art] = wert
            elif art == "quelle":
                ziel["quellen"].append(wert)
            elif art in ("link", "schnittstelle"):
                ziel["links"].append(wert)
    return ziele


def schicht_des_ziels(ziel, wurzel, bau):
    schichten = set()
    for quelle in ziel["quellen"]:
        if "$<" in quelle:
            continue
        pfad = os.path.realpath(os.path.join(ziel["ordner"], quelle))
        if pfad.startswith(bau + os.sep) or not pfad.startswith(wurzel + os.sep):
            continue
        schichten.add(schicht(os.path.relpath(pfad, wurzel)))
    if schichten and not schichten & {None, *DARUEBER}:
        # Sources of several layers: the target is of the lowest, and the use check refuses the
        # others where they were added (pruefe_gebrauch.py); its links are judged as that layer's.
        return unterste(schichten)
    return schichten.pop() if len(schichten) == 1 else None


def cmake_dateien(wurzel):
    for ordner, unter, dateien in os.walk(wurzel):
        if "CMakeCache.txt" in dateien:
            unter[:] = []
            continue
        unter[:] = sorted(u for u in unter if not u.startswith("."))
        for datei in sorted(dateien):
            if datei == "CMakeLists.txt" or datei.endswith(".cmake"):
                yield os.path.join(ordner, datei)


AUFRUF = re.compile(r"\b(target_link_libraries|link_libraries|add_library|add_executable|set_property|"
                    r"set_target_properties)\s*\(([^)]*)\)", re.I)
# The properties that hold a target's links, which set_property and set_target_properties may set.
LINKEIGENSCHAFTEN = ("LINK_LIBRARIES", "INTERFACE_LINK_LIBRARIES")


def gesetzte_links(art, worte):
    """Of a set_property or set_target_properties call's words, the targets it sets a link property
    of and the words of the values it gives them."""
    namen = [w.group(0) for w in worte]
    if art == "set_property":
        if namen[:1] != ["TARGET"] or "PROPERTY" not in namen:
            return [], []
        stelle = namen.index("PROPERTY")
        if stelle + 1 >= len(namen) or namen[stelle + 1] not in LINKEIGENSCHAFTEN:
            return [], []
        return [n for n in namen[1:stelle] if n not in ("APPEND", "APPEND_STRING")], worte[stelle + 2:]
    if "PROPERTIES" not in namen:
        return [], []
    # The values from the first link property on: the words of a property set after it count too.
    stelle = namen.index("PROPERTIES")
    eigenschaft = next((k for k in range(stelle + 1, len(namen)) if namen[k] in LINKEIGENSCHAFTEN), None)
    return namen[:stelle], worte[eigenschaft + 1:] if eigenschaft is not None else []


def ohne_kommentare(text):
    # A # outside a quoted argument starts a comment to the line's end; kept as blanks, so that
    # offsets keep their lines.
    return re.sub(r'"(?:[^"\\]|\\.)*"|#[^\n]*', lambda t: t.group(0) if t.group(0)[0] == '"' else " " * len(t.group(0)),
                  text)


def ort(ziel, name, wurzel, ordner=None):
    """Where `ziel` links `name`: the first target_link_libraries of it that names it (or the first
    set_property or set_target_properties that names it in a link property of it), else a
    link_libraries naming it in the CMake file of the target's folder, or of a folder above it, that
    comes before the target is made (it links every target made after it in that folder and below);
    else where the target is made; as (file, line)."""
    gemacht, fuer_alle = None, None
    for datei in cmake_dateien(wurzel):
        with open(datei, encoding="utf-8", errors="replace") as f:
            text = ohne_kommentare(f.read())
        for aufruf in AUFRUF.finditer(text):
            worte = list(NAME.finditer(aufruf.group(2)))
            relativ = os.path.relpath(datei, wurzel)
            if aufruf.group(1).lower() == "link_libraries":
                darueber = ordner and (ordner + os.sep).startswith(os.path.dirname(datei) + os.sep)
                if darueber and fuer_alle is None and not (gemacht and gemacht[0] == relativ):
                    for wort in worte:
                        if wort.group(0) == name:
                            fuer_alle = (relativ, text.count("\n", 0, aufruf.start(2) + wort.start()) + 1)
                continue
            if aufruf.group(1).lower() in ("set_property", "set_target_properties"):
                # A link set as a property, maybe long after the target was made: named at its value.
                gesetzt, werte = gesetzte_links(aufruf.group(1).lower(), worte)
                for wort in werte if ziel in gesetzt else []:
                    if wort.group(0) == name:
                        return relativ, text.count("\n", 0, aufruf.start(2) + wort.start()) + 1
                continue
            if not worte or worte[0].group(0) != ziel:
                continue
            if aufruf.group(1).lower() != "target_link_libraries":
                gemacht = gemacht or (relativ, text.count("\n", 0, aufruf.start()) + 1)
                continue
            for wort in worte[1:]:
                if wort.group(0) == name:
                    return relativ, text.count("\n", 0, aufruf.start(2) + wort.start()) + 1
    return fuer_alle or gemacht or ("CMakeLists.txt", 0)


def main():
    if len(sys.argv) != 4:
        print("usage: pruefe_schichtlinks.py ZIELE SOURCE_DIR BUILD_DIR", file=sys.stderr)
        return 2
    ziele = lies_ziele(sys.argv[1])
    wurzel, bau = os.path.realpath(sys.argv[2]), os.path.realpath(sys.argv[3])
    schichten = {name: schicht_des_ziels(ziel, wurzel, bau) for name, ziel in ziele.items()}

    def genannt(eintrag):
        return [n for n in NAME.findall(eintrag) if n in ziele]

    def erreicht(name, gesehen):
        # The layers a link of `name` brings: its own, or an interface library's, what it links.
        if name in gesehen:
            return set()
        gesehen.add(name)
        if schichten[name] is not None:
            return {(schichten[name], name)}
        if ziele[name]["typ"] == "INTERFACE_LIBRARY":
            return {e for eintrag in ziele[name]["links"] for n in genannt(eintrag) for e in erreicht(n, gesehen)}
        return {(None, name)}

    funde = set()
    for name, ziel in ziele.items():
        von = schichten[name]
        if von is None or von in ("tests", "tools"):
            continue
        if ziel["typ"] == "STATIC_LIBRARY" and name + "_allein" not in ziele:
            datei, zeile = ort(name, None, wurzel)
            funde.add(f"{datei}:{zeile}: {name} of layer {von} is not linked alone (numarel_schicht_allein), so a "
                      "call upward from it would link")
        for eintrag in ziel["links"]:
            for gelinkt in genannt(eintrag):
                for nach, durch in sorted(erreicht(gelinkt, set()), key=str):
                    ueber = f" (through {gelinkt})" if durch != gelinkt else ""
                    if nach is None:
                        grund = f"{durch}, a target of no layer{ueber}: layer {von} links only layers"
                    elif not erlaubt(von, nach):
                        grund = f"{durch} of layer {nach}{ueber}: layer {von} may not use {benennung(nach)}"
                    else:
                        continue
                    datei, zeile = ort(name, gelinkt, wurzel, os.path.realpath(ziel["ordner"]))
                    funde.add(f"{datei}:{zeile}: {name} links {grund}")
    for fund in sorted(funde):
        print(fund)
    if funde:
        print(f"pruefe_schichtlinks: {len(funde)} links of a layer go up or sideways", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
