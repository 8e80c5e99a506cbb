// librsvg's headers come first: Qt's keyword macros would break GLib's.
#include "platform/druck/rsvg_besitz.h"

#include "platform/druck/wvektorbild.h"

#include <QByteArrayList>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <memory>

namespace {

constexpr int bandhoehe = 256;

// The first line: the bitmap's width and height, the frame (x, y, width, height) its drawing fills,
// the ink grey. False when it is not that.
bool lies_kopf(const QByteArray& zeile, double (&wert)[7]) {
    const QByteArrayList teile = zeile.split(' ');
    // Two spaces in a row give an empty part and so a wrong count.
    if (teile.size() != 7)
        return false;
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        wert[i] = teile[i].toDouble(&ok);
        if (!ok)
            return false;
    }
    // A nan width, height or ink fails these comparisons too; the frame values pass unchecked.
    return wert[0] > 0 && wert[1] > 0 && wert[6] >= 0 && wert[6] <= 255;
}

}  // namespace

bool zeichne_vektorbild(QPainter& maler, const QRect& ziel, const QByteArray& quelle) {
    const qsizetype zeilenende = quelle.indexOf('\n');
    double wert[7];
    if (zeilenende < 0 || ziel.isEmpty() || !lies_kopf(quelle.left(zeilenende), wert))
        return false;
    const QByteArray svg = quelle.mid(zeilenende + 1);
    RsvgDokument dokument(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()),
                                                    gsize(svg.size()), nullptr));
    if (!dokument)
        return false;
    // Bitmap units to target pixels, each axis on its own: a bitmap 200 wide on a target of 600
    // gives sx = 3, and a frame x of 10 lands at 30.
    const double sx = ziel.width() / wert[0], sy = ziel.height() / wert[1];
    const int tinte = int(wert[6]);
    // One strip is reused for the whole height, which bounds the memory at printer resolution. A
    // target 600 high takes strips at 0, 256 and 512, the last using 88 rows.
    QImage band(ziel.width(), std::min(bandhoehe, ziel.height()), QImage::Format_RGB32);
    for (int oben = 0; oben < ziel.height(); oben += band.height()) {
        const int hoehe = std::min(band.height(), ziel.height() - oben);
        band.fill(Qt::white);
        // The surface draws straight into the strip's pixels. bits() is asked anew for each strip,
        // since QImage may detach when its data is still shared.
        CairoFlaeche flaeche(cairo_image_surface_create_for_data(
            band.bits(), CAIRO_FORMAT_RGB24, band.width(), hoehe, int(band.bytesPerLine())));
        CairoZeichner zeichner(cairo_create(flaeche.get()));
        // The full frame is rendered each time, moved up by oben; cairo clips what falls outside
        // the strip.
        const RsvgRectangle rahmen{wert[2] * sx, wert[3] * sy - oben, wert[4] * sx, wert[5] * sy};
        if (!rsvg_handle_render_document(dokument.get(), zeichner.get(), &rahmen, nullptr))
            return false;
        // Pending drawing must reach the memory before the pixels are read directly.
        cairo_surface_flush(flaeche.get());
        // Black becomes the library's ink grey, as in its bitmaps.
        for (int y = 0; y < hoehe; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(band.scanLine(y));
            for (int x = 0; x < band.width(); ++x) {
                // With tinte 51, black 0 becomes 51, grey 128 becomes 154 and white stays 255.
                const int g = 255 - (255 - qGray(zeile[x])) * (255 - tinte) / 255;
                zeile[x] = qRgb(g, g, g);
            }
        }
        maler.drawImage(QPoint(ziel.x(), ziel.y() + oben), band, QRect(0, 0, band.width(), hoehe));
    }
    return true;
}
