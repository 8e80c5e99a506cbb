// librsvg's headers come first: Qt's keyword macros would break GLib's.
#include "platform/vektor/rsvg_besitz.h"

#include "platform/vektor/wvektorbild.h"

#include <QByteArrayList>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int bandhoehe = 256;
constexpr double hoechste_dichte = 16;

// The first line of a source: the bitmap's size, the frame its drawing fills, the ink grey.
struct Kopf {
    double breite, hoehe, x, y, rahmen_breite, rahmen_hoehe;
    int tinte;
};

// Owns the parsed document, so one parse serves all bands of a printout.
struct Quelle {
    Kopf kopf;
    RsvgDokument dokument;
};

// Exactly seven numbers parted by single blanks; a doubled blank adds an empty part and the line
// is refused.
std::optional<Kopf> lies_kopf(const QByteArray& zeile) {
    const QByteArrayList teile = zeile.split(' ');
    if (teile.size() != 7)
        return std::nullopt;
    double wert[7];
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        wert[i] = teile[i].toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Stated as what must hold and then negated, so a NaN, which fails every comparison, is
    // refused too.
    if (!(wert[0] > 0 && wert[1] > 0 && wert[6] >= 0 && wert[6] <= 255))
        return std::nullopt;
    return Kopf{wert[0], wert[1], wert[2], wert[3], wert[4], wert[5], int(wert[6])};
}

// Splits at the first line feed: the head line before it, the SVG document after it. A source
// without a line feed is refused.
std::optional<Quelle> lies_quelle(const QByteArray& quelle) {
    const qsizetype zeilenende = quelle.indexOf('\n');
    if (zeilenende < 0)
        return std::nullopt;
    const std::optional<Kopf> kopf = lies_kopf(quelle.left(zeilenende));
    if (!kopf)
        return std::nullopt;
    const QByteArray svg = quelle.mid(zeilenende + 1);
    RsvgDokument dokument(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.constData()),
                                                    gsize(svg.size()), nullptr));
    if (!dokument)
        return std::nullopt;
    return Quelle{*kopf, std::move(dokument)};
}

// The document drawn on white into the top `hoehe` rows of `band` (RGB32), its frame at `rahmen`, then
// turned into `grau` (Grayscale8, as wide) as the picture build turns it: its greys, black the ink grey.
bool male(RsvgHandle* dokument, QImage& band, int hoehe, const RsvgRectangle& rahmen, int tinte,
          QImage& grau) {
    // Clears what the previous band left, since the caller reuses the same image.
    band.fill(Qt::white);
    {
        // Cairo draws straight into the image's memory: RGB24 and RGB32 share the same 32-bit
        // pixel layout. Passing `hoehe` instead of the image's height keeps a short last band to
        // its own rows.
        CairoFlaeche flaeche(cairo_image_surface_create_for_data(
            band.bits(), CAIRO_FORMAT_RGB24, band.width(), hoehe, int(band.bytesPerLine())));
        CairoZeichner zeichner(cairo_create(flaeche.get()));
        if (!rsvg_handle_render_document(dokument, zeichner.get(), &rahmen, nullptr))
            return false;
        // Drawing still pending in cairo must reach the memory before the loop below reads it.
        cairo_surface_flush(flaeche.get());
    }
    // Each grey once through the ink, not each pixel: the picture's pixels are many, its greys 256.
    uchar in_tinte[256];
    // Maps black to the ink and leaves white white. With ink 55, grey 0 gives 55, 128 gives 255 -
    // 127 * 200 / 255 = 156, and 255 stays 255.
    for (int g = 0; g < 256; ++g) in_tinte[g] = uchar(255 - (255 - g) * (255 - tinte) / 255);
    const int breite = band.width();
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        uchar* ziel = grau.scanLine(y);
        for (int x = 0; x < breite; ++x) {
            const QRgb p = zeile[x];
            // The weights add up to 1000 and the 500 rounds, so the index stays within 0 to 255;
            // pure red gives 76745 / 1000 = 76.
            ziel[x] = in_tinte[(qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114 + 500) / 1000];
        }
    }
    return true;
}

}  // namespace

QImage rastere_vektorbild(const QByteArray& quelle, double dichte) {
    if (!(dichte > 0 && dichte <= hoechste_dichte))
        return {};
    const std::optional<Quelle> q = lies_quelle(quelle);
    if (!q)
        return {};
    const Kopf& k = q->kopf;
    // A width of 101 at density 1.5 is 151.5 and becomes 152. A tiny size can round to 0, which is
    // refused below.
    const int breite = int(std::lround(k.breite * dichte)), hoehe = int(std::lround(k.hoehe * dichte));
    if (breite <= 0 || hoehe <= 0)
        return {};
    QImage band(breite, hoehe, QImage::Format_RGB32);
    QImage grau(breite, hoehe, QImage::Format_Grayscale8);
    // Only the origin is rounded down: x = 2.5 at density 1.5 is 3.75 and becomes 3, while the
    // frame's size keeps its fraction.
    const RsvgRectangle rahmen{std::floor(k.x * dichte), std::floor(k.y * dichte), k.rahmen_breite * dichte,
                               k.rahmen_hoehe * dichte};
    if (band.isNull() || grau.isNull() || !male(q->dokument.get(), band, hoehe, rahmen, k.tinte, grau))
        return {};
    grau.setDevicePixelRatio(dichte);
    return grau;
}

bool zeichne_vektorbild(QPainter& maler, const QRect& ziel, const QByteArray& quelle) {
    // An empty target is refused before the source is parsed.
    const std::optional<Quelle> q = ziel.isEmpty() ? std::nullopt : lies_quelle(quelle);
    if (!q)
        return false;
    const Kopf& k = q->kopf;
    // Width and height scale separately, so the target's proportions win over the bitmap's.
    const double sx = ziel.width() / k.breite, sy = ziel.height() / k.hoehe;
    QImage band(ziel.width(), std::min(bandhoehe, ziel.height()), QImage::Format_RGB32);
    QImage grau(band.width(), band.height(), QImage::Format_Grayscale8);
    // A target 600 rows high is drawn in bands starting at 0, 256 and 512, the last one 88 rows
    // high.
    for (int oben = 0; oben < ziel.height(); oben += band.height()) {
        const int hoehe = std::min(band.height(), ziel.height() - oben);
        // The whole drawing is placed anew for each band, moved up by the rows already done; cairo
        // clips what falls outside the band.
        const RsvgRectangle rahmen{k.x * sx, k.y * sy - oben, k.rahmen_breite * sx, k.rahmen_hoehe * sy};
        if (!male(q->dokument.get(), band, hoehe, rahmen, k.tinte, grau))
            return false;
        maler.drawImage(QPoint(ziel.x(), ziel.y() + oben), grau, QRect(0, 0, grau.width(), hoehe));
    }
    return true;
}
