#pragma once
// The check of a drawing's dashed strokes: a dash pattern restarts on every subpath, so each piece
// between two gaps (where a label breaks a line) and each end of a dashed line cuts a dash where it
// falls. A piece shorter than one dash of its pattern draws a stub, and a dash cut below 2 px a dot;
// either reads as a mark of its own.

#include <cstddef>
#include <map>
#include <string>

// The shortest a dash may be cut to, in pixels of the drawing's own size; a dash the pattern itself
// sets shorter (the dot of a dash-dot line) is whole and passes.
constexpr double kleinster_strich_px = 2.0;

// One line per subpath of a dashed shape shorter than its pattern's first dash, and per dash cut
// below kleinster_strich_px; each names the shape and where the piece starts. Empty when all hold.
std::string pruefe_striche(const std::string& svg);

// For every drawn shape with a dashed stroke (its own pattern or a group's), by its opening tag's
// offset in svg: the share of its length that the dashes draw.
std::map<std::size_t, double> strich_anteile(const std::string& svg);
// The same shapes' pattern lengths: how far along a dash and its gap repeat.
std::map<std::size_t, double> strich_perioden(const std::string& svg);
