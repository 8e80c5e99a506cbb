#!/usr/bin/env python3
"""Prints the size of the saving modules' code: lines, and characters with comments and whitespace
left out (whitespace inside string and character literals counts). Run from the repository's root,
or give it as the first argument."""
import sys
from pathlib import Path

MODULE = [
    "platform/kern/arbeitsfaden", "platform/kern/beiseite_datei", "platform/kern/eigene_dateien",
    "platform/kern/fehlschlagsgrund", "platform/kern/ganze_datei", "platform/kern/gehaltene_datei",
    "platform/kern/ini_arbeitskopie",
    "platform/kern/kanaldokument", "platform/kern/plattenstand", "platform/kern/programmende",
    "platform/kern/schreibarbeit", "platform/kern/schreiberuhr",
    "platform/kern/speicherauftrag", "platform/kern/speicherkanal", "platform/kern/speicherschreiber",
    "platform/kern/speichersperre", "platform/ende_auf_signal", "catalogue/kern/rechenverlauf",
    "catalogue/kern/verlauf_beiseite", "catalogue/kern/verlaufsdatei", "catalogue/kern/verlaufsspeicher",
    "catalogue/verlaufsschritte", "app/kern/einstellungen", "app/kern/notizablage", "app/notizen",
    "app/speichermeldung",
]


def ist_ziffertrenner(text, i):
    """Whether the quote at i separates digits of a number, as in 1'000: the word it stands in begins
    with a digit (u8'0' begins with a letter and stays a character literal)."""
    if i + 1 >= len(text) or not text[i + 1].isalnum():
        return False
    anfang = i
    while anfang > 0 and (text[anfang - 1].isalnum() or text[anfang - 1] in "'._"):
        anfang -= 1
    return anfang < i and text[anfang].isdigit()


def code_zeichen(text):
    """Characters of code: comments dropped, whitespace outside literals dropped."""
    n, i, laenge = 0, 0, len(text)
    while i < laenge:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = laenge if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = laenge if i < 0 else i + 2
        elif c == "'" and ist_ziffertrenner(text, i):
            n += 1
            i += 1
        elif c in "\"'":
            # A raw string R"(...)" is not used in these files; an escaped quote stays inside.
            j = i + 1
            while j < laenge and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            n += j + 1 - i
            i = j + 1
        else:
            n += 0 if c.isspace() else 1
            i += 1
    return n


def main():
    wurzel = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    dateien = [p for m in MODULE for p in (wurzel / (m + ".h"), wurzel / (m + ".cpp")) if p.exists()]
    zeilen = sum(p.read_text(encoding="utf-8").count("\n") for p in dateien)
    zeichen = sum(code_zeichen(p.read_text(encoding="utf-8")) for p in dateien)
    print(f"{len(dateien)} files, {zeilen} lines, {zeichen} characters of code")


if __name__ == "__main__":
    main()
