#pragma once
// The check that a drawing's shapes stand where their coordinates put them: the rules that judge its
// geometry (names, sides, right angles and their marks, dimension lines, dashes) read each shape's
// coordinates from its attributes, so a shape moved, turned or copied by a transform, a style's
// transform, a nested <svg>, a <use>, a <marker> or <pattern> or a CSS geometry property (cx, cy, r, x,
// y, width, height, d, ...) would be judged where it is not drawn, and so would every shape of a root
// whose viewBox does not scale alike across and down (stretched by preserveAspectRatio="none", or fitted
// into other proportions). A label may carry a transform: where it lands is measured
// (beschriftung_ausrichtung.h).

#include <string>

// One line per transform, nested viewport, <use>, marker, pattern or geometry property outside the
// labels and for such a root; empty when there is none.
std::string pruefe_unverschoben(const std::string& svg);
