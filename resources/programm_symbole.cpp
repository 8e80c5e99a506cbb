#include "resources/programm_symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int groesse = 16;

QImage leer() {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

QImage haken() {
    QImage bild = leer();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 150, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath pfad;
    pfad.moveTo(2.5, 8.5);
    pfad.lineTo(6.5, 12.5);
    pfad.lineTo(13.5, 3.5);
    p.drawPath(pfad);
    return bild;
}

QImage kreuz() {
    QImage bild = leer();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return bild;
}

// A pocket calculator: body, display and keys.
QImage fenstersymbol() {
    QImage bild(32, 32, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 90), 1.5));
    p.setBrush(QColor(255, 255, 204));
    p.drawRoundedRect(QRectF(5.5, 2.5, 21, 27), 3, 3);
    p.setBrush(QColor(60, 110, 60));
    p.drawRect(QRectF(8.5, 5.5, 15, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 90));
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            p.drawRect(QRectF(9 + spalte * 5, 14.5 + zeile * 4.5, 3.5, 3));
    return bild;
}

}  // namespace

const WIcon& programm_symbol(int id) {
    // Kept as icons, handed out as they are: a key shows a row's icon twice, and each copy made
    // here would only be copied again by the box that takes it.
    static const std::array<WIcon, 4> symbole{WIcon(fenstersymbol()), WIcon(haken()), WIcon(kreuz()),
                                              WIcon(leer())};
    static const WIcon keines;
    return id >= 100 && id <= 103 ? symbole[static_cast<std::size_t>(id - 100)] : keines;
}
