#pragma once
// The check that a visible line is drawn in one stroke: a run of short solid pieces along one line with
// short gaps between them draws a dashed line without a dash pattern, which reads as a hidden edge
// and escapes the rules on dashes.

#include <string>

// One line per run of at least three solid pieces of one width along one line, each at most 8 units
// long, with gaps of at most 6 units between them; empty when there is none.
std::string pruefe_stueckweise(const std::string& svg);
