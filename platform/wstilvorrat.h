#pragma once
// Fusion draws a line edit's rounded, antialiased frame and a group box's frame from its image
// anew on every paint. What it draws there depends only on what the option and the painter's font
// say, so the result is drawn once into a transparent pixmap kept in Qt's pixmap cache, and later
// paints blit it. It blends once more on its way, so an antialiased pixel may come out one level
// apart; nothing else changes.
//
// Only the border is kept: the rows in the middle of a frame are all alike, so a drawing is kept
// as its rows above them, a block of them and the rows below, and the block is put down as often
// as the middle takes. A group box costs the memory of its border, not of its area.
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

// What a kept drawing depends on, besides its size and the device pixel ratio (which the store
// adds itself): cheap to build on every paint.
class Vorratsschluessel {
  public:
    Vorratsschluessel& operator<<(long long zahl);
    Vorratsschluessel& operator<<(const QString& text);
    const QString& text() const { return text_; }

  private:
    QString text_;
};

// Draws `male` for `rechteck` through a pixmap kept under `schluessel`. `male` gets a painter on
// the pixmap, with the font, pen, brush and hints of `maler`, and the rectangle to draw in. A
// painter that would change a kept pixmap on its way (one that does not map the rectangle onto
// whole device pixels at the device's own ratio, a translucent one, another composition mode, one
// on a device of fewer than 8 bits a channel) gets `male` directly.
void male_mit_vorrat(QPainter* maler, const QRect& rechteck, const Vorratsschluessel& schluessel,
                     const std::function<void(QPainter*, const QRect&)>& male);
