#pragma once
// A picture's source drawn with librsvg, which renders what the picture build rendered: at a screen's
// density for the window, at a printer's resolution for a printout.

class QByteArray;
class QImage;
class QPainter;
class QRect;

// The source of a W_RT_VEKTOR resource (platform/wresource.h) with `dichte` device pixels per pixel:
// laid out as the picture build lays out its denser forms (each length of the bitmap's layout times the
// density, the frame's origin on a whole device pixel), white, black turned to the ink grey, as a grey
// image of that device pixel ratio. A null image when the source cannot be read or the density is not
// above 0 and at most 16.
QImage rastere_vektorbild(const QByteArray& quelle, double dichte);

// The same source drawn as its bitmap shows it, filling `ziel` (device pixels): white, the drawing in its
// frame, black turned to the ink grey. It is drawn in bands, so that a picture at a printer's resolution
// never needs all its pixels at once. False, with nothing drawn, when the source cannot be read.
bool zeichne_vektorbild(QPainter& maler, const QRect& ziel, const QByteArray& quelle);
