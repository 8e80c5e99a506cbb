#pragma once
// The labels of a drawing and the shapes they may name, read from its SVG (before or after MathJax
// filled the labels): each label's data-tex and data-nennt, each shape with an id, and the shapes
// without one, which compete for nearness all the same.

#include <map>
#include <string>
#include <vector>

#include "tools/piclib/zeichnung_lesen.h"

// What a named element is, from its shape: a dot or a corner's marker (a circle of radius at most
// 2), a face (data-flaeche="1"), an arc (a path of one or more elliptical arcs, open), or any other
// line.
enum class ElementArt { punkt, flaeche, bogen, linie };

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
};

struct Benennungen {
    std::vector<Beschriftung> beschriftungen;
    std::map<std::string, Element> elemente;  // every shape with an id, by id
    std::vector<Element> unbenannt;           // the drawn shapes without an id
    std::string fehler;                       // ids that stand twice
};

// Shapes inside <defs>, markers, patterns, masks and clip paths are no shapes of the drawing, and
// neither is a hidden shape without an id, which draws nothing.
Benennungen lies_benennungen(const std::string& svg);

const char* art_name(ElementArt art);
