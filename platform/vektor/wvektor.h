#pragma once
// The vector module's entry: the only part of the layer that links librsvg, which renders the
// pictures' sources as the picture build rendered them (Qt's own SVG renderer drops the nested
// pictures of formulas). Loaded with QLibrary (platform/wmodul.h) the first time a picture is drawn
// from its source: on a screen of a density the libraries store no form for, and on a printout.

#include "platform/wmodul.h"

class QByteArray;
class QImage;
class QPainter;
class QRect;

struct WVektorSchnittstelle {
    static constexpr WModuldatei MODUL{"libwvektor.so", "wvektor_schnittstelle"};

    // A picture's source (a W_RT_VEKTOR resource, platform/wresource.h) drawn as its bitmap shows it,
    // with `dichte` device pixels per pixel and that device pixel ratio: laid out as the picture build
    // lays out a denser form, in greys. A null image when the source cannot be read or the density is
    // not one a screen has.
    QImage (*rastere)(const QByteArray& quelle, double dichte);
    // The same source drawn into `ziel` (device pixels of the painter's device) as its bitmap shows
    // it, in bands; false, with nothing drawn, when it cannot be read.
    bool (*zeichne)(QPainter& maler, const QRect& ziel, const QByteArray& quelle);
};

// The module's one exported function, looked up by the name MODUL.eintritt.
extern "C" const WVektorSchnittstelle* wvektor_schnittstelle();
