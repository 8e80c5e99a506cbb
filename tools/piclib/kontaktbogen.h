#pragma once
// A contact sheet: pictures side by side, each with its key beneath, as one PNG for review.

#include <string>
#include <vector>

#include "tools/piclib/dib.h"

struct BogenBild {
    std::string schluessel;
    GrauBild bild;  // as stored: the grey of each pixel's colour table entry
};

// Throws std::runtime_error when the PNG cannot be written.
void schreibe_kontaktbogen(const std::string& datei, const std::string& titel,
                           const std::vector<BogenBild>& bilder);
