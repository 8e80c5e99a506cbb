#pragma once
// How a drawing's labels stand once every transform above their glyphs is applied, as librsvg draws
// them: the groups around a label, its own transform, a style sheet's, a nested viewport. A label reads
// upright and unmirrored, and is set at the size that this frame gives its glyphs.

#include <string>
#include <vector>

#include "tools/piclib/zeichnung_lesen.h"

// Where a label's own unit axes land, in pixels of the drawing's own size: the linear part of the
// transform from the label's user space to the drawing. Not `gemessen` where librsvg draws nothing there
// (a label inside <defs> and its kin).
struct Ausrichtung {
    double xx = 1, xy = 0, yx = 0, yy = 1;  // the images of (1,0) and (0,1)
    bool gemessen = false;
    // The smaller of the two axes' scales: how much the frame enlarges the label's glyphs at the least.
    double massstab() const;
};

// How far a label may turn or slant and still read as upright, in degrees.
constexpr double aufrecht_toleranz_grad = 1.0;

// The frame of each label of svg, in the order of its <g data-tex> groups. Measured on probes put into
// each label, which librsvg places as it would place the label's glyphs. Throws std::runtime_error when
// librsvg cannot read the drawing.
std::vector<Ausrichtung> miss_ausrichtungen(const std::string& svg, const FeinesRaster& raster);

// Empty where the label stands upright and unmirrored, else what is wrong ("is mirrored ...").
std::string ausrichtungs_fehler(const Ausrichtung& a);
