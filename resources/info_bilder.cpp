/*
 * The id picks one of two palettes, and one shared routine paints the same shapes with it, from
 * the background up, inside a WBitmap of fixed size.
 */
#include "resources/info_bilder.h"

#include <QFont>
#include <QPainter>

namespace {

// info_bild fills this by position, so reordering the fields would swap colours there without a
// compile error.
struct Farben {
    QColor grund, blatt, linie, tinte, akzent, rechner, anzeige;
};

constexpr QSize groesse(200, 98);

// A sheet of formulas beside a pocket calculator: what the program is about, in its two designs. Painted
// in pixels of the picture, so that a denser screen gets it painted with as many more.
void zeichne(QPainter& p, const Farben& f) {
    p.fillRect(QRect(QPoint(0, 0), groesse), f.grund);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(f.linie, 1));
    p.setBrush(f.blatt);
    p.drawRect(QRectF(8.5, 8.5, 118, 80));
    // The rules lie at 30.5, 46.5, 62.5 and 78.5, each 3.5 below a formula's baseline (27 to 75 in
    // steps of 16), so both must move together.
    for (int zeile = 0; zeile < 4; ++zeile)
        p.drawLine(QPointF(14, 30.5 + zeile * 16), QPointF(120, 30.5 + zeile * 16));

    QFont schrift(QStringLiteral("DejaVu Serif"));
    schrift.setPixelSize(13);
    schrift.setItalic(true);
    p.setFont(schrift);
    p.setPen(f.tinte);
    p.drawText(QPointF(16, 27), QStringLiteral("F = m · a"));
    p.drawText(QPointF(16, 43), QStringLiteral("c² = a² + b²"));
    p.setPen(f.akzent);
    p.drawText(QPointF(16, 59), QStringLiteral("K = K₀ · qⁿ"));
    p.setPen(f.tinte);
    p.drawText(QPointF(16, 75), QStringLiteral("A = π · r²"));

    p.setPen(QPen(f.linie, 1.5));
    p.setBrush(f.rechner);
    p.drawRoundedRect(QRectF(138.5, 10.5, 52, 77), 5, 5);
    p.setBrush(f.anzeige);
    p.drawRect(QRectF(145.5, 17.5, 38, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(f.blatt);
    // The last key spans x 172 to 182 and y 74 to 82, inside the body's edges at 190.5 and 87.5.
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            p.drawRoundedRect(QRectF(146 + spalte * 13, 38 + zeile * 12, 10, 8), 1.5, 1.5);
}

WBitmap gemalt(const Farben& f) {
    // Captured by copy: f refers to a temporary in info_bild that is gone once that function
    // returns.
    return WBitmap(groesse, [f](QPainter& p) { zeichne(p, f); });
}

}  // namespace

WBitmap info_bild(int id) {
    if (id == 108)
        return gemalt({QColor(255, 255, 204), QColor(255, 255, 255), QColor(0, 0, 128), QColor(0, 0, 255),
                       QColor(255, 0, 0), QColor(60, 90, 160), QColor(170, 210, 150)});
    if (id == 109)
        return gemalt({QColor(212, 208, 200), QColor(255, 255, 255), QColor(64, 64, 64), QColor(0, 0, 0),
                       QColor(96, 96, 96), QColor(128, 128, 128), QColor(192, 192, 192)});
    return WBitmap();
}
