#pragma once
// The check that each label of a drawing names an element of its quantity's kind. The kind comes from
// the rows of the groups showing the drawing that name the label ("α - Winkel ( ° Grad )" names
// \alpha): a unit in degrees, "Grad" or radians makes an angle, which names an arc; an area unit a
// face; a length unit a line (straight or curved). A point (a dot or a corner's marker) is no
// quantity: a label naming one is named by no row of a kind, unless it carries data-punkt="1", which
// says that it names the point of that letter (the corner A beside the area A); that is open only to a
// label of one capital letter, primed or not.

#include <string>
#include <vector>

enum class GroessenArt { keine, winkel, flaeche, laenge };

// The symbols a row's label names: "A1 (A3) - ..." names A1 and A3, "e = f - ..." e and f, "α  1 - ..."
// α1 (the window leaves blanks for a Greek letter). Empty for a row without " - ".
std::vector<std::string> zeilen_symbole(const std::string& zeile);
// "an angle", "an area", "a length" or "no quantity", for messages.
const char* art_wort(GroessenArt art);
// The kind of the unit in a row label's last parentheses.
GroessenArt zeilen_art(const std::string& zeile);
// The symbols a label's TeX names, written as the rows write them: "h_a" h a, "\alpha" α, "g = c" g
// and c.
std::vector<std::string> beschriftungs_symbole(const std::string& tex);

// Returns one line per label that names an element of the wrong kind, or whose rows give it two
// kinds; empty when all are right. `zeilen` are the row labels of the groups showing the drawing.
std::string pruefe_arten(const std::string& svg, const std::vector<std::string>& zeilen);
