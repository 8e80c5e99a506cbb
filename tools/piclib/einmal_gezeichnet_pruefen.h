#pragma once
// The check that each label of a drawing is drawn once, where it stands: none inside what SVG draws
// only by reference (<defs>, <symbol>, a clip path, mask, pattern or marker), none drawn again by a
// <use>, and no two labels of one TeX naming one element.

#include <string>

// One line per label drawn elsewhere, again or twice; empty when each is drawn once.
std::string pruefe_einmal_gezeichnet(const std::string& svg);
