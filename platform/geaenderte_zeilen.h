#pragma once
// The rows in which one picture differs from another of the same form: where a picture box shows a
// picture that differs from the one before in a few rows only (a frame of the shutter from the next),
// those rows are all that must be painted again.
#include <QImage>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/zuletzt_gemerkt.h"

using Zeilenlaeufe = std::vector<std::pair<int, int>>;

// The runs of rows [first, last) of `neu` whose pixels differ from those of `alt`, top to bottom;
// none when the pictures cannot be compared row by row (another size, pixel ratio or format, a
// palette, or one of them null), where the whole picture counts as changed.
std::optional<Zeilenlaeufe> geaenderte_zeilen(const QImage& alt, const QImage& neu);

// The same, kept for the pairs of pictures compared lately: the shutter shows the same frames after
// each other on every title choice, and comparing two of them reads every byte of both, more than
// painting the few rows that differ costs. A pair is known by the images' cache keys, which change
// with every change of their pixels. The answer is the one kept, valid until the next question: a
// copy of it cost an allocation on each of the shutter's frames.
class Zeilenvergleiche {
  public:
    const std::optional<Zeilenlaeufe>& zwischen(const QImage& alt, const QImage& neu);

  private:
    struct Verglichen {
        qint64 alt = 0, neu = 0;
        std::optional<Zeilenlaeufe> zeilen;
    };
    // Room for the shutter's fourteen steps at a few densities, and the pictures between them.
    ZuletztGemerkt<Verglichen, 64> verglichen_;
};
