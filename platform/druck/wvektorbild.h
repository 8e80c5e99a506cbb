#pragma once
// A picture's source drawn at a printer's resolution: the print module draws it with librsvg, which
// renders what the picture build rendered (Qt's own SVG renderer drops the nested pictures of formulas).

class QByteArray;
class QPainter;
class QRect;

// The source of a W_RT_VEKTOR resource (platform/wresource.h) drawn as its bitmap shows it, filling
// `ziel` (device pixels): white, the drawing in its frame, black turned to the ink grey. It is drawn
// in bands, so that a picture at a printer's resolution never needs all its pixels at once. False,
// with nothing drawn, when the source cannot be read.
bool zeichne_vektorbild(QPainter& maler, const QRect& ziel, const QByteArray& quelle);
