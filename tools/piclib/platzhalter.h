#pragma once
// The picture of a key whose source is not written yet: the key itself in a small built-in pixel
// font inside a dashed frame, so it needs no font of the host and looks the same everywhere.

#include <string_view>

#include "tools/piclib/dib.h"

GrauBild platzhalter_bild(std::string_view schluessel, int min_breite, int min_hoehe);

// Writes text in the built-in font (lower-case letters, digits, '_', blank; others as a box) with
// its top left corner at (x, y), each font pixel as a square of `punkt` pixels of grey `grau`.
void schreibe_pixeltext(GrauBild& bild, int x, int y, std::string_view text, int punkt, std::uint8_t grau);
int pixeltext_breite(std::string_view text, int punkt);
constexpr int pixeltext_hoehe(int punkt) {
    return 7 * punkt;
}
