#pragma once
// The check that a dimension line's arrowheads point outwards, to the extension lines at its ends: an
// arrowhead drawn on a labelled straight line (a small filled triangle along it, within the line's span)
// whose tip points back towards the line's middle reads as a measure of something else.

#include <string>

// One line per arrowhead on a labelled straight line that points inwards; empty when all point out.
std::string pruefe_pfeilrichtung(const std::string& svg);
