#pragma once
// Which of a drawing's shapes show in the finished drawing. The geometric checks read a shape where its
// coordinates put it, but a right-angle mark, a dimension line's tick or an arrowhead says something
// only where its ink shows: a group's visibility, display or opacity, a white colour or a style sheet's
// class can keep it from showing as well as its own attribute.

#include <map>
#include <string>

#include "tools/piclib/zeichnung_lesen.h"

// How much of its ink a shape must show to count as drawn, against the same shape stroked solid at
// the standard width (user units): a mark, tick or arrowhead of at least half that width shows.
constexpr double form_gezeigt_anteil = 0.5;
constexpr double form_regelbreite = 1.0;

class GezeigteFormen {
  public:
    explicit GezeigteFormen(const std::string& svg) : svg_(svg) {}
    // The share of the ink that the shape (by its opening tag in svg) draws shown whole, opaque, in
    // black and stroked solid at the standard width, that the finished drawing without its labels shows; 0 where it draws nothing. The drawing
    // is drawn the first time a shape is asked for, so a drawing without marks or ticks costs nothing.
    double anteil(const Tag& form);
    bool zeigt(const Tag& form) { return anteil(form) >= form_gezeigt_anteil; }

  private:
    void zeichne();

    const std::string& svg_;
    std::map<std::size_t, std::string> ids_;  // every shape's id, by its tag's offset in svg
    std::map<std::size_t, double> anteile_;
    FeinesRaster raster_;
    GrauBild ganz_;
    RsvgDokument schwarz_{nullptr, g_object_unref};
};
