#pragma once
// The check that each label of a lettered figure names the corner, side, section, height or angle that
// the drawing's table of figures (figuren/<key>.figur, beside the drawing) gives its letter. The table
// says which letter stands at which corner; the rest follows by the textbook rules, and the table names
// only where the drawing departs from them (format in resources/piclib/README.md):
//
//   triangle ABC: side a between B and C, h_a from A at right angles onto the line of a, α's arc at A,
//                 p and q the sections of c that the foot of h_c cuts off, p at B's end and q at A's;
//   quadrilateral ABCD: a = AB, b = BC, c = CD, d = DA, the diagonals e = AC and f = BD, α to δ at A
//                 to D, h_a at right angles between a and the side opposite it.
//
// A side or section counts where it is drawn along the figure or beside it as a dimension line: a
// straight line parallel to it whose ends, seen at right angles, stand at its two ends.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One line per label whose element is another element of a figure than its letter's, per drawn
// triangle or quadrilateral with a corner label that the table has no figure for, per figure of the
// table that the drawing does not draw and per line of the table that cannot be read; empty when all
// hold. `tabelle` is the table's text, empty where the drawing has none.
std::string pruefe_figuren(const std::string& svg, const std::string& tabelle);

// The text of the table beside a drawing's file (the same name ending in .figur); empty where there is
// none.
std::string figurentabelle(const std::filesystem::path& zeichnung);

// What the table's figures measure, figure by figure and symbol by symbol, at each element the symbol
// names: a line's, height's or section's length in user units, an angle in degrees (a corner measures
// nothing), and under "Fläche" the figure's area. Their tests evaluate the titles' formulas on them. Throws where a line cannot be read.
std::vector<std::map<std::string, std::vector<double>>> figuren_masse(const std::string& tabelle);

// An element of a figure as points of the drawing, for the rules that measure what a label names:
//   strecke: its two ends; abschnitt: the foot of the height and the section's end on the side;
//   hoehe: the corner it starts from and the two ends of its base (of a quadrilateral: the base's two
//          ends and the two ends of the side opposite it);
//   winkel: the corner and the far ends of its two sides.
struct SollElement {
    enum class Art { strecke, abschnitt, hoehe, winkel } art;
    std::vector<std::pair<double, double>> punkte;
    std::string beschreibung;  // "the height from C of the figure ABC"
};

// A label whose symbol the table of figures gives elements of a figure, and those elements.
struct BenannteStelle {
    std::string tex, nennt;
    std::vector<SollElement> soll;
};

// Every label of svg whose symbol a figure of the table names a line, section, height or angle.
// Lines of the table that cannot be read are left to pruefe_figuren.
std::vector<BenannteStelle> benannte_stellen(const std::string& svg, const std::string& tabelle);
