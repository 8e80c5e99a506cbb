#pragma once
// The labels of a drawing and the shapes they may name, read from its SVG (before or after MathJax
// filled the labels): each label's data-tex and data-nennt, each shape with an id, and the shapes
// without one, which compete for nearness all the same.

#include <map>
#include <string>
#include <vector>

#include "tools/piclib/bogen_geometrie.h"
#include "tools/piclib/zeichnung_lesen.h"

// What a named element is, from its shape: a dot or a corner's marker (a circle of radius at most
// 2), a face (data-flaeche="1" on a closed shape), an arc (an open path of elliptical arcs, each of
// which bulges visibly from its chord), or any other line.
enum class ElementArt { punkt, flaeche, bogen, linie };

// How far an arc must bulge from its chord, in pixels of the drawing's own size, to read as an arc
// rather than a straight line.
constexpr double bogen_woelbung_px = 0.5;

struct Beschriftung {
    Tag oeffnend;
    std::size_t ende = 0;  // one past its closing tag
    std::string tex, nennt;
    bool hat_nennt = false;
};

struct Element {
    Tag oeffnend;
    std::string id;  // empty for a shape without one
    ElementArt art = ElementArt::linie;
    Pfad pfad;                   // of a <path>
    bool flaeche_offen = false;  // carries data-flaeche but is no closed shape
    std::string kein_bogen;      // why a path of arcs is no arc ("its arc of radius 0 is straight")
};

struct Benennungen {
    std::vector<Beschriftung> beschriftungen;
    std::map<std::string, Element> elemente;  // every shape with an id, by id
    std::vector<Element> unbenannt;           // the drawn shapes without an id
    std::string fehler;                       // ids that stand twice
    double massstab = 1;                      // pixels of the drawing's own size per user unit
    double ursprung_x = 0, ursprung_y = 0;    // the user point at the drawing's top left corner
};

// Shapes inside <defs>, markers, patterns, masks and clip paths are no shapes of the drawing, and
// neither is a hidden shape without an id, which draws nothing.
Benennungen lies_benennungen(const std::string& svg);

const char* art_name(ElementArt art);
// The element's kind for a message, with the reason where a path of arcs counts as a line.
std::string art_beschreibung(const Element& e);
