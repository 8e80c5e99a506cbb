"""What a link really took, from the linker's own record, and what a file of the build is.

Used by tools/pruefe_gebrauch.py, which judges it:
- `lies_karte`: a GNU ld link map (-Wl,-Map, asked for by numarel_linkkarte in
  tools/schicht_allein.cmake): every file the linker loaded, those a linker script named included,
  and every archive member it took, by a reference or whole;
- `mitglieder`: the members of an ar archive, as they stand in it;
- `Gleiche`: a file by what it is, its inode or its bytes, against a set of known files, so that a
  hard link or a copy counts as the file it is, wherever it lies.
"""

import os
import re

LADEN = re.compile(rb"^LOAD (.+)$", re.M)
# The section that lists the archive members the linker took; the next section ends it.
MITGLIEDER_ANFANG = b"Archive member included to satisfy reference by file (symbol)\n"
ABSCHNITTE = (b"\nMerging program properties", b"\nAs-needed library included", b"\nDiscarded input sections",
              b"\nMemory Configuration", b"\nLinker script and memory map")


def lies_karte(pfad, verzeichnis):
    """The files loaded (normalized paths) and the members taken, as {archive path: {member names}},
    from the link map at `pfad`; paths as the map gives them are relative to the link's folder."""
    with open(pfad, "rb") as datei:
        text = datei.read()
    voll = lambda p: os.path.normpath(os.path.join(verzeichnis, p.decode(errors="replace").strip()))
    geladen = [voll(p) for p in LADEN.findall(text)]
    genommen = {}
    anfang = text.find(MITGLIEDER_ANFANG)
    if anfang >= 0:
        anfang += len(MITGLIEDER_ANFANG)
        ende = min((e for e in (text.find(a, anfang) for a in ABSCHNITTE) if e >= 0), default=len(text))
        for zeile in text[anfang:ende].split(b"\n"):
            # An entry begins at the line's start: archive(member), then what it was taken for, on the
            # same line or, for a long name, the next one, indented.
            if not zeile or zeile[:1].isspace():
                continue
            eintrag = zeile.split()[0].decode(errors="replace")
            klammer = eintrag.find("(")
            if klammer > 0 and eintrag.endswith(")"):
                genommen.setdefault(voll(eintrag[:klammer].encode()), set()).add(eintrag[klammer + 1:-1])
    return geladen, genommen


def art(pfad):
    """"elf", "archiv", "duenn" (a thin archive) or "skript" (anything else the linker reads as a
    linker script), by the file's first bytes."""
    with open(pfad, "rb") as datei:
        kopf = datei.read(8)
    if kopf.startswith(b"\x7fELF"):
        return "elf"
    return {b"!<arch>\n": "archiv", b"!<thin>\n": "duenn"}.get(kopf, "skript")


def mitglieder(pfad):
    """The members of an archive as (name, offset of its bytes, size); a thin archive's members as
    (name, None, size), their bytes in the files the names give beside the archive."""
    funde = []
    with open(pfad, "rb") as datei:
        duenn = datei.read(8) == b"!<thin>\n"
        lange_namen = b""
        while True:
            kopf = datei.read(60)
            if len(kopf) < 60:
                break
            name, groesse = kopf[:16].rstrip(), int(kopf[48:58])
            stelle = datei.tell()
            if name == b"//":
                lange_namen = datei.read(groesse)
            elif name not in (b"/", b"/SYM64/"):
                if name.startswith(b"/") and name[1:].isdigit():
                    anfang = int(name[1:])
                    name = lange_namen[anfang:lange_namen.index(b"/\n", anfang)]
                else:
                    name = name[:-1] if name.endswith(b"/") else name
                funde.append((name.decode(errors="replace"), None if duenn else stelle, groesse))
            # A thin archive holds only its tables; members are padded to an even size.
            if not duenn or name in (b"/", b"//", b"/SYM64/"):
                datei.seek(stelle + groesse + (groesse & 1))
    return funde


def mitglied_bytes(archiv, mitglied):
    name, stelle, groesse = mitglied
    if stelle is None:
        with open(os.path.join(os.path.dirname(archiv), name), "rb") as datei:
            return datei.read()
    with open(archiv, "rb") as datei:
        datei.seek(stelle)
        return datei.read(groesse)


class Gleiche:
    """Known files, each with what it stands for, found again by inode or by bytes."""

    def __init__(self, bekannte):
        # bekannte: {path: what it is}; files that are not there are left out.
        self.bekannt, self.knoten, self.groessen = {}, {}, {}
        for pfad, was in bekannte.items():
            try:
                stand = os.stat(pfad)
            except OSError:
                continue
            self.bekannt[pfad] = was
            self.knoten[(stand.st_dev, stand.st_ino)] = was
            if stand.st_size:
                self.groessen.setdefault(stand.st_size, []).append(pfad)

    def von(self, pfad, inhalt=None):
        """What the file at `pfad` (or the bytes `inhalt`) is, as (what, "link" or "copy"), or None."""
        if inhalt is None:
            try:
                stand = os.stat(pfad)
            except OSError:
                return None
            if (stand.st_dev, stand.st_ino) in self.knoten:
                return self.knoten[(stand.st_dev, stand.st_ino)], "link"
            groesse = stand.st_size
        else:
            groesse = len(inhalt)
        for kandidat in self.groessen.get(groesse, []):
            if inhalt is None:
                with open(pfad, "rb") as datei:
                    inhalt = datei.read()
            with open(kandidat, "rb") as datei:
                if datei.read() == inhalt:
                    return self.bekannt[kandidat], "copy"
        return None
