#pragma once
// The check that a triangle's side labels stand on the sides their letters name: side a faces corner
// A, so its line runs between the two other corners. A side label is a label of a small letter whose
// capital labels a corner of a drawn triangle (a closed figure of three corners) and which names a
// straight line from one corner of that triangle to another. Its angles' and heights' labels stand at
// the corners of their letters: α's arc spans the angle at A, h_a runs from A onto the side facing it.

#include <string>

// One line per side label whose line is not the side opposite the corner of its letter (a label
// naming another side, two labels' texts swapped, a side's hidden line moved onto another side), and
// per angle's or height's label at another corner than its letter's; empty when all hold.
std::string pruefe_seiten(const std::string& svg);
