#pragma once
// Where a style draws a single line of text in an area: the point on its baseline where the text
// begins, as QStyle::drawItemText places it. Lets one control be lined up with another's text.

#include <QFontMetricsF>
#include <QPointF>
#include <QRect>
#include <QString>

QPointF textursprung(const QRect& flaeche, Qt::Alignment ausrichtung, const QFontMetricsF& masse,
                     const QString& text);
