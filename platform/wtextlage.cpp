/*
 * Derives the baseline point from the line's advance width and the font's height; without a
 * matching alignment flag the text starts at the left or top edge.
 */
#include "platform/wtextlage.h"

QPointF textursprung(const QRect& flaeche, Qt::Alignment ausrichtung, const QFontMetricsF& masse,
                     const QString& text) {
    const qreal breite = masse.horizontalAdvance(text);
    qreal x = flaeche.left();
    if (ausrichtung & Qt::AlignRight)
        x = flaeche.left() + flaeche.width() - breite;
    else if (ausrichtung & Qt::AlignHCenter)
        x = flaeche.left() + (flaeche.width() - breite) / 2;
    qreal oben = flaeche.top();
    if (ausrichtung & Qt::AlignBottom)
        oben = flaeche.top() + flaeche.height() - masse.height();
    else if (ausrichtung & Qt::AlignVCenter)
        oben = flaeche.top() + (flaeche.height() - masse.height()) / 2;
    // Top 10, height 30, font height 20, ascent 15, centred: oben is 15, the baseline 30.
    return {x, oben + masse.ascent()};
}
