#include "formula_core/effektbilder.h"

#include <QColor>
#include <algorithm>
#include <array>

namespace {
constexpr int breite = 528;
constexpr int hoehe = 135;
// White rows left open by frames 100 to 107.
constexpr int bandhoehe[] = {hoehe, 118, 82, 64, 45, 27, 10, 0};

// Frame `nummer`, drawn.
WBitmap zeichne(int nummer) {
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

}  // namespace

WBitmap effektbild(int nummer) {
    if (nummer < erstes_effektbild || nummer > letztes_effektbild)
        return WBitmap();
    // A picture change shows fifteen frames, on every choice; the eight never change, so each is
    // drawn once and then shared (a bitmap is a copy-on-write value).
    static const std::array<WBitmap, letztes_effektbild - erstes_effektbild + 1> bilder = [] {
        std::array<WBitmap, letztes_effektbild - erstes_effektbild + 1> alle;
        for (int n = erstes_effektbild; n <= letztes_effektbild; ++n)
            alle[static_cast<std::size_t>(n - erstes_effektbild)] = zeichne(n);
        return alle;
    }();
    return bilder[static_cast<std::size_t>(nummer - erstes_effektbild)];
}
