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
}  // namespace

DialogEinheiten::DialogEinheiten(const QString& face, int punkte) {
    QFontMetrics metrik(WFont(face.toUtf8().constData(), punkte).qt());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    basis_x_ = (metrik.horizontalAdvance(alphabet) / 26 + 1) / 2;
    basis_y_ = metrik.height();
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
