#pragma once
// The check that what a label names measures what the table of figures gives its letter: a side's or
// section's line (on the figure or beside it as a dimension line) as long as the side or section and
// with its ends at the section's ends, a height at right angles to its base from the line through its
// corner, and an angle's arc spanning the corner's two sides and no more. The figure rule finds which
// element of a figure a label stands at; this one measures the element the label's letter names.

#include <string>

// One line per label whose element does not measure what the table gives its letter; empty when all
// hold or the drawing has no table.
std::string pruefe_benannte_geometrie(const std::string& svg, const std::string& tabelle);
