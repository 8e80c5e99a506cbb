#pragma once
// Runs one case through the real main window, as a user would: a fresh window in a fresh working
// directory, the subject button, a double click on the title in its list, a click on the option
// button, the inputs typed key by key, then the text of the result box.

#include <string>
#include <utility>
#include <vector>

#include "tests/faelle/fall_datei.h"

class Form1_Numarel;

// A check of a display line that did not hold.
struct Abweichung {
    std::string was;  // the check's key as written ("zeile2", "bild")
    std::string erwartet;
    std::string gezeigt;
};

struct Fallergebnis {
    bool bestanden = false;
    std::string erhalten;                  // the text of the result box
    std::vector<Abweichung> abweichungen;  // display lines: each check that differs
    std::string hinweis;                   // why the case could not be run as written, empty when it could
};

Fallergebnis fuehre_fall_aus(const Fall& f);

// The settings file of a working folder that shows `stellen` decimals (parameters, result).
void schreibe_kommastellen(const std::pair<int, int>& stellen);
