#pragma once
// A line edit's frame leaves its rounded corners see-through, so Qt repainted the window, the
// client area and the group box behind a box before every change in it: three paint events of
// nothing new for each key. Where all that lies behind a box is the window's own colour and the
// kept frames of group boxes, the box paints those layers into its see-through pixels itself, the
// same steps on the same pixels, and is then marked opaque: a change in it repaints it alone.
// Anything else behind it (another widget, a frame line, a styled or translucent background)
// leaves the box as Qt paints it.
#include <QPixmap>
#include <QPoint>

class QPainter;
class QWidget;

namespace feldecken {

// A group box has just put down its kept frame `bild` at `lage`.
void merke_gruppe(const QWidget* gruppe, const QPixmap& bild, QPoint lage);

// Called as the line edit `feld` paints its panel, the kept `panel` at the widget's origin: paints
// what lies behind its see-through pixels where Qt left that to the box, and marks the box opaque
// or not for its next paints.
void male_hinter_ecken(QPainter* maler, const QWidget* feld, const QPixmap& panel);

}  // namespace feldecken
