#include "platform/wdialogunits.h"

#include <QFontMetrics>

#include "platform/wfont.h"

namespace {
// MulDiv: the product divided with rounding to the nearest, halves away from zero.
int mul_div(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int>(q);
}

// The original desktop gives 8-point Arial a cell of 14 pixels: Arial records the extremes of its
// hinted glyphs size by size, and at 11 pixels its accents and descenders reach past the plainly
// scaled ascender and descender. Liberation Sans shares Arial's advance widths but carries no such
// record, so Qt scales it to 10 + 2. The main window was laid out on 14: with 12 every vertical
// unit is a seventh short, the 135-pixel picture reaches into the buttons below it and the group
// boxes end inside the notes box that the set-up places in pixels.
struct Zelle {
    const char* face;
    int punkte;
    int hoehe;
};
constexpr Zelle urspruengliche_zellen[] = {{"arial", 8, 14}};

// The cell height (ascent plus descent, pixels at 96 DPI) the original desktop reports, where the
// substitute's differs; 0 for any other face and size.
int urspruengliche_zellenhoehe(const QString& face, int punkte) {
    for (const Zelle& z : urspruengliche_zellen)
        if (punkte == z.punkte && face.compare(QLatin1String(z.face), Qt::CaseInsensitive) == 0)
            return z.hoehe;
    return 0;
}
}  // namespace

DialogEinheiten::DialogEinheiten(const QString& face, int punkte) {
    QFontMetrics metrik(WFont(face.toUtf8().constData(), punkte).qt());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    basis_x_ = (metrik.horizontalAdvance(alphabet) / 26 + 1) / 2;
    // The substitutes' advance widths are the originals', so the width is measured; the height
    // is the original's where the substitute's differs.
    const int zelle = urspruengliche_zellenhoehe(face, punkte);
    basis_y_ = zelle > 0 ? zelle : metrik.height();
    if (basis_x_ < 1)
        basis_x_ = 1;
    if (basis_y_ < 1)
        basis_y_ = 1;
}

int DialogEinheiten::x(int einheiten) const {
    return mul_div(einheiten, basis_x_, 4);
}
int DialogEinheiten::y(int einheiten) const {
    return mul_div(einheiten, basis_y_, 8);
}

QRect DialogEinheiten::rechteck(int links, int oben, int breite, int hoehe) const {
    return QRect(x(links), y(oben), x(breite), y(hoehe));
}
