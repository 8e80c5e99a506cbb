#pragma once
// What the formula area shows, read as the user reads it, for the checks of a display line.

#include <QString>
#include <string>
#include <vector>

#include "tests/faelle/fall_datei.h"

class Form1_Numarel;

// The text the window shows for what the check asks about, in the check's own terms: a label as
// read with its Greek letter, a count, "ja"/"nein", a picture key. Where the row or option is not in
// the state the check implies (a label without its box, a constant in an editable box) the text
// says so in brackets, so it differs from any expected text. `verlangtes_bild` is the picture key the
// formula area last asked for (app/bedienung/bildmitschrift.h), which a picture check names when the
// bitmap shown is that key's.
std::string angezeigt(Form1_Numarel& f, const Pruefung& p, const QString& verlangtes_bild);

struct Schluesselzeile {
    int bibliothek;
    QString schluessel;
};
// The picture keys of the three libraries, from the key tables the libraries are built from.
const std::vector<Schluesselzeile>& alle_schluessel();
