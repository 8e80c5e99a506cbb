#pragma once
// How sharp the ink edges of a picture are: of the steps between neighbouring pixels (a change of at
// least 8 grey levels), the share that crosses at least half of the picture's full contrast (its
// darkest grey to its lightest) at once. A crisp glyph edge does that at any resolution, in black ink
// or grey; a bitmap enlarged with smoothing spreads each edge over two pixels or more and has next to
// none.
#include <QByteArrayView>
#include <QImage>
#include <algorithm>
#include <cstdlib>

// The steps of one picture or of several together, so that many pictures give one share.
struct Stufen {
    long alle = 0;
    long steile = 0;

    double anteil() const { return alle == 0 ? 0.0 : double(steile) / double(alle); }
    Stufen& operator+=(const Stufen& andere) {
        alle += andere.alle;
        steile += andere.steile;
        return *this;
    }
};

inline Stufen stufen(const QImage& bild) {
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    int dunkelste = 255, hellste = 0;
    for (int y = 0; y < grau.height(); ++y)
        for (const uchar g : QByteArrayView(grau.constScanLine(y), grau.width())) {
            dunkelste = std::min<int>(dunkelste, g);
            hellste = std::max<int>(hellste, g);
        }
    const int steil = (hellste - dunkelste + 1) / 2;
    Stufen s;
    const auto zaehle = [&](int a, int b) {
        const int sprung = std::abs(a - b);
        if (sprung >= 8) {
            ++s.alle;
            s.steile += sprung >= steil ? 1 : 0;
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
    return s;
}

inline double schaerfe(const QImage& bild) {
    return stufen(bild).anteil();
}
