#pragma once
// Rasterizes a rendered picture (SVG) into a grey image within a library's size bounds.

#include <string>

#include "tools/piclib/dib.h"
#include "tools/piclib/tabellen.h"

// librsvg's document, declared as librsvg does: its header must not meet Qt's in a test.
typedef struct _RsvgHandle RsvgHandle;

// Pixels per ex of MathJax's TeX fonts: formulas come out at the size of the originals.
constexpr double pixel_pro_ex = 9.0;
// Pictures that would need to shrink below this to fit are refused: they would become illegible.
constexpr double kleinster_massstab = 0.6;
constexpr int bild_rand = 6;

struct BildGroesse {
    double breite = 0;  // in pixels at scale 1
    double hoehe = 0;
};

// The scale at which a picture of that size fits the bounds with its margins: at most 1.
double einpass_massstab(BildGroesse groesse, const GroessenGrenzen& grenzen);

struct BildRahmen {
    double x = 0, y = 0, breite = 0, hoehe = 0;  // where the picture's viewport lands, in pixels
};

// Where a picture of that size stands in its bitmap at density 1: the bitmap's size and the frame its
// drawing fills. Throws std::runtime_error when the picture does not fit.
struct BildAufbau {
    int breite = 0, hoehe = 0;
    BildRahmen rahmen;
};
BildAufbau bild_aufbau(BildGroesse groesse, const GroessenGrenzen& grenzen);

// The screen densities besides 1 at which every picture is stored as well, in percent: the window
// shows the one of its screen (or the next above), so that a picture is as sharp as the text beside it.
// These are the scales desktops offer (175 among them): a screen of one of them decodes its form on a
// title choice instead of drawing the picture from its source, eight times the cost. The densest also
// serves the printout.
constexpr int bild_dichten_prozent[] = {125, 150, 175, 200, 300};

// Renders svg (its drawing scaled to fill `groesse`) centred on white, shrunk to fit the bounds and
// padded to their least size, with ink grey applied. At a density above 1 (`dichte`, device pixels per
// pixel) it is the same picture drawn with that many more pixels: the layout is the one at density 1,
// each length times the density, the origin on a whole device pixel. Throws std::runtime_error when
// the SVG cannot be read or the picture does not fit.
GrauBild rastere_svg(const std::string& svg, BildGroesse groesse, const GroessenGrenzen& grenzen,
                     double dichte = 1.0);

// Draws svg into `rahmen` of a white breite x hoehe grey image, without ink grey; with `ebene` ("#id")
// only that element, where the whole drawing puts it. Throws std::runtime_error when the SVG cannot be
// read or drawn.
GrauBild zeichne_svg(const std::string& svg, int breite, int hoehe, BildRahmen rahmen,
                     const std::string& ebene = {});
// The same for a drawing librsvg has read already, which spares reading it again for each element.
GrauBild zeichne_dokument(RsvgHandle* dokument, int breite, int hoehe, BildRahmen rahmen,
                          const std::string& ebene = {});

// Maps black to the library's ink grey, keeping white white.
void tinte_anwenden(GrauBild& bild, int tinte);
