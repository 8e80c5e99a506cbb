#pragma once
// A case table: one formula case per line, tab-separated (UTF-8):
//   subject  title  option  inputs  expected  [decimals]
// subject 1-6 as fachgebiet; title exact; option 1-15, or 0 for a title without an option row;
// inputs "row=text" pairs joined by "|" (empty for none), typed in that order; expected the exact
// text of the result box after the last key; decimals "parameter/ergebnis" for nmrl.ini (none:
// no settings file). Lines starting with "#" and empty lines are skipped.

#include <optional>
#include <string>
#include <vector>

struct eingabe {
    int zeile;  // 1..7
    std::string text;
};

struct fall {
    int zeilennummer = 0;  // line in the file, from 1
    int fachgebiet = 0;
    std::string titel;
    int option = 0;
    std::vector<eingabe> eingaben;
    std::string erwartet;
    std::optional<std::pair<int, int>> kommastellen;  // parameter, ergebnis
};

struct fehlerhafte_zeile {
    int zeilennummer;
    std::string grund;
};

struct falldatei {
    std::vector<fall> faelle;
    std::vector<fehlerhafte_zeile> fehler;
};

// Reads the cases of a whole file text; a line that is not a case is reported, never skipped silently.
falldatei lies_faelle(const std::string& inhalt);
