#pragma once
// The check that a triangle's side labels stand on the sides their letters name: side a faces corner
// A, so its line runs between the two other corners. A side label is a label of a small letter whose
// capital labels a corner of a drawn triangle (a <polygon> of three points) and which names a straight
// line from one corner of that triangle to another.

#include <string>

// One line per side label whose line is not the side opposite the corner of its letter (a label
// naming another side, two labels' texts swapped, a side's hidden line moved onto another side);
// empty when all hold.
std::string pruefe_seiten(const std::string& svg);
