#include "formula_core/effektbilder.h"

#include <QColor>
#include <algorithm>

namespace {
constexpr int breite = 528;
constexpr int hoehe = 135;
// White rows left open by frames 100 to 107.
constexpr int bandhoehe[] = {hoehe, 118, 82, 64, 45, 27, 10, 0};
}  // namespace

WBitmap effektbild(int nummer) {
    if (nummer < erstes_effektbild || nummer > letztes_effektbild)
        return WBitmap();
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::black);
    const int band = bandhoehe[nummer - erstes_effektbild];
    const int oben = (hoehe - band) / 2;
    for (int zeile = oben; zeile < oben + band; ++zeile) {
        auto* pixel = reinterpret_cast<QRgb*>(bild.scanLine(zeile));
        std::fill(pixel, pixel + breite, qRgb(255, 255, 255));
    }
    return WBitmap(bild);
}
