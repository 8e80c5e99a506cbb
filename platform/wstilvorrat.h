#pragma once
// Fusion draws a line edit's rounded, antialiased frame and a group box's frame from its image
// anew on every paint, and a key in a box repaints both behind the box. What it draws there
// depends only on what the option and the painter's font say, so the result is drawn once into a
// transparent pixmap and that pixmap is put down on the later paints, for a blit. It blends once
// more on its way, so an antialiased pixel may come out one level apart; nothing else changes.
#include <QByteArray>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

// What a kept drawing depends on, besides its size, the device pixel ratio and the painter's
// font (which the store adds itself), as bytes: cheap to build on every paint.
class Vorratsschluessel {
  public:
    Vorratsschluessel& operator<<(long long zahl);
    Vorratsschluessel& operator<<(const QString& text);
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

// Draws `male` for `rechteck` through a pixmap kept under `schluessel`. `male` gets a painter on
// the pixmap and the rectangle to draw in. `darunter`, where given, paints first what the kept
// pixmap is put down over. A painter that would change a kept pixmap on its way (scaled or
// rotated, translucent, another composition mode) gets `male` directly. Returns the kept pixmap,
// a null one where `male` drew directly.
QPixmap male_mit_vorrat(QPainter* maler, const QRect& rechteck, const Vorratsschluessel& schluessel,
                        const std::function<void(QPainter*, const QRect&)>& male,
                        const std::function<void(const QPixmap&)>& darunter = {});

// Puts `bild` down at `rechteck` as a kept drawing is put down: only the part inside the clip,
// and inside `nur` where that is given.
void lege_hin(QPainter* maler, const QRect& rechteck, const QPixmap& bild, const QRect& nur = QRect());
