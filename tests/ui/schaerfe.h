#pragma once
// How sharp the ink edges of a picture are: of the steps between neighbouring pixels (a change of at
// least 8 grey levels), the share that crosses at least half of the full contrast at once. A crisp
// glyph edge does that at any resolution; a bitmap enlarged with smoothing spreads each edge over two
// pixels or more and has next to none.
#include <QImage>
#include <cstdlib>

inline double schaerfe(const QImage& bild) {
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    long stufen = 0, steile = 0;
    const auto zaehle = [&](int a, int b) {
        const int sprung = std::abs(a - b);
        if (sprung >= 8) {
            ++stufen;
            steile += sprung >= 128 ? 1 : 0;
        }
    };
    for (int y = 0; y < grau.height(); ++y) {
        const uchar* zeile = grau.constScanLine(y);
        for (int x = 0; x < grau.width(); ++x) {
            if (x + 1 < grau.width())
                zaehle(zeile[x], zeile[x + 1]);
            if (y + 1 < grau.height())
                zaehle(zeile[x], grau.constScanLine(y + 1)[x]);
        }
    }
    return stufen == 0 ? 0.0 : double(steile) / double(stufen);
}
