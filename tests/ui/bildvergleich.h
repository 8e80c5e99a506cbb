#pragma once
// What an offscreen window shows, painted again from nothing, and how two pictures differ.
#include <QApplication>
#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace bildvergleich {

// What the offscreen window shows: its backing store's image.
inline QImage& gezeigt(QWidget& fenster) {
    auto* bild =
        fenster.backingStore() ? dynamic_cast<QImage*>(fenster.backingStore()->paintDevice()) : nullptr;
    static QImage leer;
    return bild ? *bild : leer;
}

// The window's picture wiped, then the whole window painted again as Qt paints it.
inline void neu_gemalt(QWidget& fenster) {
    gezeigt(fenster).fill(Qt::magenta);
    fenster.update();
    for (QWidget* kind : fenster.findChildren<QWidget*>()) kind->update();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The largest difference of one colour channel between two pictures of one size, 256 for sizes
// that differ.
inline int groesster_unterschied(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int groesster = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            groesster = std::max({groesster, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
        }
    return groesster;
}

// Where two pictures of one size differ by more than `spielraum` levels in a channel: the count
// of pixels and the first of them.
inline std::string unterschiede(const QImage& a, const QImage& b, int spielraum = 0) {
    if (a.size() != b.size())
        return "sizes differ";
    int anzahl = 0;
    QPoint erste;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int weit = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            if (weit > spielraum && anzahl++ == 0)
                erste = QPoint(x, y);
        }
    if (anzahl == 0)
        return "";
    return std::to_string(anzahl) + " pixels, the first at " + std::to_string(erste.x()) + "," +
           std::to_string(erste.y()) + ": " + QColor(a.pixel(erste)).name().toStdString() + " against " +
           QColor(b.pixel(erste)).name().toStdString();
}

}  // namespace bildvergleich
