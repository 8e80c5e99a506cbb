"""The layer rules that the layer checks share: the layers from the ground up (tools/schichten.txt),
the layer of a path, and which layer may use which.

Imported by tools/pruefe_schichten.py, tools/pruefe_gebrauch.py and tools/pruefe_schichtlinks.py,
and importing none of them.
"""

import os


def lies_schichtfolge(pfad=os.path.join(os.path.dirname(os.path.abspath(__file__)), "schichten.txt")):
    """The layers from the ground up, each a list of folders side by side (tools/schichten.txt)."""
    with open(pfad, encoding="utf-8") as datei:
        return [zeile.split() for zeile in datei if zeile.strip() and not zeile.startswith("#")]


SCHICHTFOLGE = lies_schichtfolge()
RAENGE = {ordner: rang for rang, zeile in enumerate(SCHICHTFOLGE) for ordner in zeile}
# Folders of ours that are no layer and that no layer may use.
DARUEBER = ("tests", "tools")


def schicht(relativ):
    """The layer of a path below the tree (platform, app/kern, ...), the folder of one above all
    layers (tests), or None for a file in no layer's folder."""
    teile = relativ.split("/")
    if teile[0] in RAENGE:
        return teile[0] + "/kern" if len(teile) > 2 and teile[1] == "kern" else teile[0]
    return teile[0] if teile[0] in DARUEBER and len(teile) > 1 else None


def erlaubt(von, nach):
    if von == nach or nach == von + "/kern":
        return True
    if nach in DARUEBER or (von.endswith("/kern") and not nach.endswith("/kern")):
        return False
    return RAENGE[nach.split("/")[0]] < RAENGE[von.split("/")[0]]


def benennung(nach):
    return nach if nach in DARUEBER else "layer " + nach


def darf(von, nach):
    """Whether layer `von` may use `nach` (a layer, tests/tools, or a folder of no layer as "x/")."""
    return von == nach or not nach.endswith("/") and erlaubt(von, nach)


def unterste(schichten):
    """A target's layer from its sources' layers (no tests/, tools/ or folder of no layer among
    them): the lowest, a folder's kern/ below the folder; of two side by side, or two that may not
    use each other, the lower folder, so that the other is refused beside it."""
    return min(schichten, key=lambda s: (RAENGE[s.split("/")[0]], not s.endswith("/kern"), s))


def name_der_schicht(s):
    return f"{s}, a folder of no layer" if s.endswith("/") else benennung(s)
