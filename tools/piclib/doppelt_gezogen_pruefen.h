#pragma once
// The check that each straight line is drawn once: no two solid straight pieces of one width run along
// one another. A side that a second line draws again over part of its length looks thicker
// there, and reads as two lines where the figure has one.

#include <string>

// One line per pair of shown, solid straight pieces of one stroke width that lie on one line and
// overlap over more than 10 units; empty when none do.
std::string pruefe_doppelt_gezogen(const std::string& svg);
