#pragma once
// The rows in which one picture differs from another of the same form: where a picture box shows a
// picture that differs from the one before in a few rows only (a frame of the shutter from the next),
// those rows are all that must be painted again.
#include <QImage>
#include <optional>
#include <utility>
#include <vector>

// The runs of rows [first, last) of `neu` whose pixels differ from those of `alt`, top to bottom;
// none when the pictures cannot be compared row by row (another size, pixel ratio or format, a
// palette, or one of them null), where the whole picture counts as changed.
std::optional<std::vector<std::pair<int, int>>> geaenderte_zeilen(const QImage& alt, const QImage& neu);
