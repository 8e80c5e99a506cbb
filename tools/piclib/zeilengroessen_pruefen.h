#pragma once
// The check that a drawing shows what the rows of its groups name: each quantity of a kind a drawing
// can show (a length, an angle, an area; arten_pruefen.h) that a row of a title showing the drawing names
// is named by one of its labels, or the exception table says why the drawing does not draw it (a half
// perimeter, the whole surface of a body). A segment named by its two end points ("ZA'") is shown where
// both points are labelled.

#include <map>
#include <string>
#include <utility>
#include <vector>

// The exception table, resources/piclib/ungezeichnet.tsv: drawing key, symbol as the rows write it,
// the kind of quantity that no drawing can show, and why this one does not; tab-separated, '#' starts
// a comment line.
struct Ausnahme {
    std::string schluessel, symbol, art, grund;
    int zeile = 0;
};

// The kinds an exception may give, each with what the row of its symbol (its symbol and text before
// the unit) must hold: a half perimeter, a perimeter, a lateral surface, a whole surface, a whole area
// of several faces, the square of a side.
struct AusnahmeArt {
    const char* art;
    const char* zeilenwort;
};
const std::vector<AusnahmeArt>& ausnahme_arten();
// Throws std::runtime_error naming the line of a malformed row or of one that stands twice.
std::vector<Ausnahme> lies_ausnahmen(const std::string& datei);

// A title and one of its row labels.
using TitelZeile = std::pair<std::string, std::string>;

// One line per quantity the rows name that no label names and no exception lists, and per exception of
// this drawing that lists a symbol a label names or no row of a kind names, or gives a kind that is
// none of ausnahme_arten() or that its symbol's row does not name; empty when all hold.
std::string pruefe_zeilengroessen(const std::string& svg, const std::vector<TitelZeile>& zeilen,
                                  const std::vector<const Ausnahme*>& ausnahmen);
