#pragma once
// The glyph sizes of the formula pictures: each picture's smallest glyph as it will show in the window,
// reported for review and held against one bound.

#include <filesystem>
#include <map>
#include <string>

#include "tools/piclib/raster.h"

// MathJax's first script level (1/sqrt(2), which it writes as 0.707) at the window's scale: the window
// shows pictures unscaled, so no glyph of a formula may be smaller than a plain subscript.
constexpr double kleinste_glyphe_px_pro_ex = 0.707 * pixel_pro_ex;

class SchriftBericht {
  public:
    // Reads <rendered folder>/schrift.tsv: key, smallest glyph relative to the formula's main line, and 1
    // when the picture holds a fraction in text style (its parts at script size beside the main line).
    explicit SchriftBericht(const std::filesystem::path& gerendert_ordner);

    // Notes the scale at which a picture was rasterized; keys without glyphs are ignored.
    void erfasse(const std::string& schluessel, double massstab);

    // Writes <folder>/schriftgroessen.txt (every picture, smallest first) and prints a summary line;
    // throws std::runtime_error listing the pictures below the bound or with a fraction in text style.
    void pruefe(const std::filesystem::path& ordner) const;

  private:
    struct Eintrag {
        double relativ = 1;
        bool bruch_in_textgroesse = false;
        double massstab = 1;
        double px_pro_ex() const { return relativ * massstab * pixel_pro_ex; }
    };
    std::map<std::string, Eintrag> gelesen_;
    std::map<std::string, Eintrag> erfasst_;
};
