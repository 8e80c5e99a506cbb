/*
 * Draws a key as pixel text, centred in a dashed frame on a white grey-scale picture. The text's
 * size is computed first and fixes the picture's size, then the buffer is filled with white, and
 * only then are frame and text drawn into it. Frame and glyphs go through one clipped pixel
 * setter, so text may run past the border without writing outside the buffer. The glyphs come from
 * a constant table, with a box standing in for characters it lacks.
 */
#include "tools/piclib/platzhalter.h"

#include <algorithm>
#include <array>

namespace {

// Each row holds five characters from left to right, where '#' is ink and a blank leaves the
// picture as it is. The drawing loop reads exactly five columns of seven rows, so a shorter string
// in a new glyph would be read past its end.
struct Glyphe {
    char zeichen;
    std::array<const char*, 7> zeilen;
};

// 5 x 7 pixels per character.
constexpr Glyphe schrift[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
    {'a', {"     ", "     ", " ### ", "    #", " ####", "#   #", " ####"}},
    {'b', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#### "}},
    {'c', {"     ", "     ", " ### ", "#    ", "#    ", "#   #", " ### "}},
    {'d', {"    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####"}},
    {'e', {"     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "}},
    {'f', {"  ## ", " #  #", " #   ", "###  ", " #   ", " #   ", " #   "}},
    {'g', {"     ", " ####", "#   #", "#   #", " ####", "    #", " ### "}},
    {'h', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #"}},
    {'i', {"  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'j', {"   # ", "     ", "  ## ", "   # ", "   # ", "#  # ", " ##  "}},
    {'k', {"#    ", "#    ", "#  # ", "# #  ", "##   ", "# #  ", "#  # "}},
    {'l', {" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'m', {"     ", "     ", "## # ", "# # #", "# # #", "#   #", "#   #"}},
    {'n', {"     ", "     ", "# ## ", "##  #", "#   #", "#   #", "#   #"}},
    {'o', {"     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "}},
    {'p', {"     ", "     ", "#### ", "#   #", "#### ", "#    ", "#    "}},
    {'q', {"     ", "     ", " ## #", "#  ##", " ####", "    #", "    #"}},
    {'r', {"     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    "}},
    {'s', {"     ", "     ", " ### ", "#    ", " ### ", "    #", "#### "}},
    {'t', {" #   ", " #   ", "###  ", " #   ", " #   ", " #  #", "  ## "}},
    {'u', {"     ", "     ", "#   #", "#   #", "#   #", "#  ##", " ## #"}},
    {'v', {"     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'w', {"     ", "     ", "#   #", "#   #", "# # #", "# # #", " # # "}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'y', {"     ", "     ", "#   #", "#   #", " ####", "    #", " ### "}},
    {'z', {"     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"}},
};

// Kept outside the table and returned when the search fails; its own character is never compared.
// A '?' in a text gets this box too, because the table has no entry for it.
constexpr Glyphe unbekannt{'?', {"#####", "#   #", "#   #", "#   #", "#   #", "#   #", "#####"}};

// A capital letter is not folded to its lower-case form but ends at the box. The reference stays
// valid because table and box are constants at namespace scope.
const Glyphe& glyphe_fuer(char zeichen) {
    for (const Glyphe& g : schrift)
        if (g.zeichen == zeichen)
            return g;
    return unbekannt;
}

// Coordinates outside the picture are dropped silently, which lets callers draw without checking
// bounds themselves.
void setze(GrauBild& bild, int x, int y, std::uint8_t grau) {
    if (x >= 0 && y >= 0 && x < bild.breite && y < bild.hoehe)
        bild.at(x, y) = grau;
}

}  // namespace

// Each character takes six columns, five of glyph and one of gap, and the gap after the last one
// is taken off again. Three characters at `punkt` 2 give 3 * 12 - 2 = 34 pixels. An empty text
// must be caught apart, or it would come out as a negative width.
int pixeltext_breite(std::string_view text, int punkt) {
    return text.empty() ? 0 : int(text.size()) * 6 * punkt - punkt;
}

void schreibe_pixeltext(GrauBild& bild, int x, int y, std::string_view text, int punkt, std::uint8_t grau) {
    for (std::size_t n = 0; n < text.size(); ++n) {
        const Glyphe& g = glyphe_fuer(text[n]);
        // The same step of six columns as in the width calculation; the two must change together
        // or centred text drifts.
        const int links = x + int(n) * 6 * punkt;
        for (int zeile = 0; zeile < 7; ++zeile)
            for (int spalte = 0; spalte < 5; ++spalte)
                if (g.zeilen[std::size_t(zeile)][spalte] == '#')
                    for (int dy = 0; dy < punkt; ++dy)
                        for (int dx = 0; dx < punkt; ++dx)
                            setze(bild, links + spalte * punkt + dx, y + zeile * punkt + dy, grau);
    }
}

GrauBild platzhalter_bild(std::string_view schluessel, int min_breite, int min_hoehe) {
    constexpr int punkt = 2;
    constexpr int rand = 12;
    GrauBild bild;
    // The minimum only widens the picture: a two-letter key needs 22 + 24 = 46 pixels, and a
    // longer key grows it further.
    bild.breite = std::max(min_breite, pixeltext_breite(schluessel, punkt) + 2 * rand);
    bild.hoehe = std::max(min_hoehe, pixeltext_hoehe(punkt) + 2 * rand);
    bild.grau.assign(std::size_t(bild.breite) * std::size_t(bild.hoehe), 255);
    // A dashed frame, two pixels inside the border, tells a placeholder from a finished picture.
    for (int x = 2; x < bild.breite - 2; ++x) {
        // Runs of four pixels alternate, counted from x = 0 rather than from the frame's corner: 2
        // and 3 are drawn, 4 to 7 left out, 8 to 11 drawn.
        if ((x / 4) % 2 == 0) {
            setze(bild, x, 2, 128);
            setze(bild, x, bild.hoehe - 3, 128);
        }
    }
    for (int y = 2; y < bild.hoehe - 2; ++y) {
        if ((y / 4) % 2 == 0) {
            setze(bild, 2, y, 128);
            setze(bild, bild.breite - 3, y, 128);
        }
    }
    // The size above leaves at least twelve pixels on each side, so the text cannot touch the
    // frame, which lies two pixels in.
    schreibe_pixeltext(bild, (bild.breite - pixeltext_breite(schluessel, punkt)) / 2,
                       (bild.hoehe - pixeltext_hoehe(punkt)) / 2, schluessel, punkt, 0);
    return bild;
}
