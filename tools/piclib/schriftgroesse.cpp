/*
 * Holds the smallest glyph of formula pictures against a bound in pixels per ex. The constructor
 * loads the relative sizes, erfasse joins them with the scale a picture was drawn at, and pruefe
 * writes the report and throws if a picture fails. Only pictures noted through erfasse are judged,
 * so those calls must come before pruefe.
 */
#include "tools/piclib/schriftgroesse.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/piclib/tabellen.h"

namespace {

// MathJax prints scales with three digits, so a plain subscript may come out a hair below the bound.
constexpr double toleranz_px = 0.005;

// std::stod stops at the first character it cannot use, so the count read is compared with the
// length: "0.7x" is refused instead of read as 0.7.
double zahl(const std::string& text) {
    std::size_t gelesen = 0;
    const double wert = std::stod(text, &gelesen);
    if (gelesen != text.size())
        throw std::invalid_argument(text);
    return wert;
}

}  // namespace

SchriftBericht::SchriftBericht(const std::filesystem::path& gerendert_ordner) {
    const std::string datei = (gerendert_ordner / "schrift.tsv").string();
    for (const auto& [nummer, text] : datenzeilen(datei)) {
        const auto f = felder(text);
        Eintrag e;
        try {
            if (f.size() != 3 || (f[2] != "0" && f[2] != "1"))
                throw std::invalid_argument(text);
            e.relativ = zahl(f[1]);
            e.bruch_in_textgroesse = f[2] == "1";
        } catch (const std::exception&) {
            // Zero sends parse failures into the same error as sizes that are not positive, which
            // adds the file and line number.
            e.relativ = 0;
        }
        if (!(e.relativ > 0))
            throw std::runtime_error(datei + ":" + std::to_string(nummer) + ": malformed");
        // A key that occurs twice keeps its last line.
        gelesen_[f[0]] = e;
    }
}

void SchriftBericht::erfasse(const std::string& schluessel, double massstab) {
    if (const auto g = gelesen_.find(schluessel); g != gelesen_.end()) {
        // The scale goes into a copy, leaving the entry read from the file as it was; noting a key
        // again replaces its scale.
        erfasst_[schluessel] = g->second;
        erfasst_[schluessel].massstab = massstab;
    }
}

void SchriftBericht::pruefe(const std::filesystem::path& ordner) const {
    std::vector<std::pair<double, std::string>> reihe;
    // Pairs sort by size and then by key, so equal sizes keep a fixed order in the report.
    for (const auto& [schluessel, e] : erfasst_) reihe.emplace_back(e.px_pro_ex(), schluessel);
    std::sort(reihe.begin(), reihe.end());
    std::string fehler;
    std::size_t zahl_fehler = 0;
    const std::filesystem::path bericht = ordner / "schriftgroessen.txt";
    std::ofstream aus(bericht);
    aus << "# Smallest glyph of each formula picture in pixels per ex as the window shows it, smallest "
           "first,\n"
        << "# and the scale the picture was shrunk to. Below " << kleinste_glyphe_px_pro_ex
        << " px per ex, or with a fraction in text style, a picture stops the build.\n"
        << "# key\tpx per ex\tscale\n";
    for (const auto& [px, schluessel] : reihe) {
        const Eintrag& e = erfasst_.at(schluessel);
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, "%s\t%.2f\t%.3f", schluessel.c_str(), px, e.massstab);
        aus << zeile << '\n';
        // The bound is 0.707 * 9 = 6.363, or 6.358 with the tolerance. A glyph of 0.707 passes at
        // scale 1, but at scale 0.9 it gives 5.73 and fails.
        const bool zu_klein = px < kleinste_glyphe_px_pro_ex - toleranz_px;
        if (zu_klein || e.bruch_in_textgroesse) {
            fehler += std::string("\n  ") + zeile;
            if (zu_klein)
                fehler += "\tglyphs too small";
            if (e.bruch_in_textgroesse)
                fehler += "\tfraction in text style";
            ++zahl_fehler;
        }
    }
    // One test after the writing also catches a file that could not be opened.
    if (!aus)
        throw std::runtime_error("cannot write " + bericht.string());
    // With no pictures there is no front element to print; the report then holds only its header.
    if (!reihe.empty())
        std::printf(
            "piclib: smallest glyph %.2f px per ex (%s), bound %.2f; %zu of %zu formula pictures fail; "
            "sizes listed in %s\n",
            reihe.front().first, reihe.front().second.c_str(), kleinste_glyphe_px_pro_ex, zahl_fehler,
            reihe.size(), bericht.string().c_str());
    // Thrown last, so the full list and the summary are out before the build stops.
    if (zahl_fehler > 0)
        throw std::runtime_error(
            "formula pictures not legible in the window (key, px per ex, scale, fault). Set no script inside "
            "a "
            "script, break a formula too wide for the box over two lines instead of letting it shrink, and "
            "write "
            "a fraction inside a fraction or root as \\dfrac or on the main line:" +
            fehler);
}
