#include "formula_core/effektbilder.h"

#include <QPainter>
#include <array>

namespace {
constexpr int breite = 528;
constexpr int hoehe = 135;
// White rows left open by frames 100 to 107.
constexpr int bandhoehe[] = {hoehe, 118, 82, 64, 45, 27, 10, 0};

// Frame `nummer`, painted: on a denser screen with as many more pixels, once for each density, so
// that each of the shutter's paints shows it as it is, never scaled.
WBitmap zeichne(int nummer) {
    const int band = bandhoehe[nummer - erstes_effektbild];
    return WBitmap(QSize(breite, hoehe), [band](QPainter& maler) {
        maler.fillRect(QRect(0, 0, breite, hoehe), Qt::black);
        maler.fillRect(QRect(0, (hoehe - band) / 2, breite, band), Qt::white);
    });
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
