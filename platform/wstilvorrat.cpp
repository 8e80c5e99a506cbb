#include "platform/wstilvorrat.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Where `rechteck` lies on the device, in device pixels, when the painter puts a pixmap of the
// device's pixel ratio down there pixel for pixel: scaled by just that ratio, onto whole device
// pixels, opaque and blending as it would blend the drawing itself. On a device of fewer than 8
// bits a channel (a 16-bit screen) each stroke of the drawing is rounded to the device's steps as
// it lands, the kept pixmap only once, a step apart: such a device gets the drawing itself.
std::optional<QRect> auf_ganzen_pixeln(const QPainter* maler, const QRect& rechteck) {
    if (!maler->isActive() || maler->device() == nullptr || maler->device()->depth() < 24 ||
        maler->opacity() != 1.0 || maler->compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const qreal faktor = maler->device()->devicePixelRatio();
    const QTransform lage = maler->deviceTransform();
    if (lage.type() > QTransform::TxScale || lage.m11() != faktor || lage.m22() != faktor)
        return std::nullopt;
    const QRectF dort = lage.mapRect(QRectF(rechteck));
    const QRect ganz(qRound(dort.x()), qRound(dort.y()), qRound(dort.width()), qRound(dort.height()));
    if (QRectF(ganz) != dort || ganz.isEmpty())
        return std::nullopt;
    return ganz;
}

// A kept drawing: its rows above the alike rows in the middle, a block of those, and the rows
// below them. Each part has a row at least.
struct Gemalt {
    QPixmap oben, mitte, unten;
};

// A block of alike rows tiled over a frame's middle: a taller one tiles in fewer steps, and it
// stays small beside the frame.
constexpr int BLOCKZEILEN = 32;

// The rows [von, von + zeilen) of the drawing, in device pixels, drawn alone: a frame is never
// drawn whole, so it never takes the memory of its area, not even for a moment.
QImage male_zeilen(const QPainter* maler, const QRect& rechteck, int breite, int von, int zeilen,
                   const std::function<void(QPainter*, const QRect&)>& male) {
    const qreal faktor = maler->device()->devicePixelRatio();
    QImage bild(breite, zeilen, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::transparent);
    QPainter auf_bild(&bild);
    auf_bild.setFont(maler->font());
    auf_bild.setPen(maler->pen());
    auf_bild.setBrush(maler->brush());
    auf_bild.setRenderHints(maler->renderHints());
    auf_bild.setLayoutDirection(maler->layoutDirection());
    auf_bild.translate(0, -von / faktor);
    male(&auf_bild, QRect(QPoint(0, 0), rechteck.size()));
    auf_bild.end();
    return bild;
}

// The drawing of `pixel` device pixels, drawn band by band to find the rows alike its middle row
// around it; then its three parts.
Gemalt neu_gemalt(const QPainter* maler, const QRect& rechteck, QSize pixel,
                  const std::function<void(QPainter*, const QRect&)>& male) {
    const int breite = pixel.width(), hoehe = pixel.height(), mitte = hoehe / 2;
    const auto band = [&](int von, int zeilen) {
        return male_zeilen(maler, rechteck, breite, von, zeilen, male);
    };
    const int mitte_band = mitte - mitte % BLOCKZEILEN;
    const QImage mittlere = band(mitte_band, std::min(BLOCKZEILEN, hoehe - mitte_band));
    const uchar* mittlere_zeile = mittlere.constScanLine(mitte - mitte_band);
    const auto wie_die_mitte = [&](const QImage& bild, int zeile) {
        return std::memcmp(bild.constScanLine(zeile), mittlere_zeile, static_cast<std::size_t>(breite) * 4) ==
               0;
    };
    // Each part keeps a row at least: the rows from `anfang` to `ende` are all alike the middle one.
    int anfang = 1, ende = hoehe - 1;
    for (int von = 0; von < hoehe; von += BLOCKZEILEN) {
        const QImage bild = von == mitte_band ? mittlere : band(von, std::min(BLOCKZEILEN, hoehe - von));
        for (int zeile = 0; zeile < bild.height(); ++zeile) {
            const int hier = von + zeile;
            if (hier < mitte && !wie_die_mitte(bild, zeile))
                anfang = std::max(anfang, hier + 1);
            else if (hier > mitte && hier < ende && !wie_die_mitte(bild, zeile))
                ende = hier;
        }
    }
    const auto teil = [](const QImage& bild) {
        QPixmap pixmap = QPixmap::fromImage(bild);
        pixmap.setDevicePixelRatio(bild.devicePixelRatio());
        return pixmap;
    };
    return {teil(band(0, anfang)), teil(band(anfang, std::min(ende - anfang, BLOCKZEILEN))),
            teil(band(ende, hoehe - ende))};
}

// Rows of one drawing call at most: Qt splits a call of more spans (rows) across its thread pool
// and waits for it, and for a frame's part handing the work over costs more than the blending.
constexpr int ZEILEN_JE_AUFRUF = 64;

// The pieces of `teil` (in device pixels) that are drawn, one call each. At a whole pixel ratio,
// the pieces of the region being painted (the paint event's and the painter's clip), in bands of
// ZEILEN_JE_AUFRUF rows: the raster engine would otherwise walk the whole part through the clip,
// a group box's for a caret, and hand it to its threads. At a fractional ratio a piece cut at a
// device pixel starts at a fractional logical position, which Qt's scaled blit rounds: there the
// part is drawn in one call, cut to the painter's clip alone.
std::vector<QRect> stuecke(const QPainter* maler, const QRect& teil) {
    QRect frei = teil;
    if (maler->hasClipping())
        frei &= maler->deviceTransform().mapRect(maler->clipBoundingRect()).toAlignedRect();
    const qreal faktor = maler->device()->devicePixelRatio();
    if (faktor != std::round(faktor))
        return frei.isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{frei};
    QRegion gemalt(frei);
    if (const QPaintEngine* geraet = maler->paintEngine();
        geraet != nullptr && !geraet->systemClip().isEmpty())
        gemalt &= geraet->systemClip();
    std::vector<QRect> ergebnis;
    for (const QRect& stueck : gemalt)
        for (int y = stueck.top(); y <= stueck.bottom(); y += ZEILEN_JE_AUFRUF)
            ergebnis.emplace_back(stueck.left(), y, stueck.width(),
                                  std::min(ZEILEN_JE_AUFRUF, stueck.bottom() + 1 - y));
    return ergebnis;
}

// Puts `gemalt` down at `dort` (in device pixels), the block of middle rows tiled over the middle.
void lege_hin(QPainter* maler, const QRect& dort, const Gemalt& gemalt) {
    const QTransform zurueck = maler->deviceTransform().inverted();
    const int ende = dort.bottom() + 1 - gemalt.unten.height();
    const QRect teile[] = {
        {dort.x(), dort.y(), dort.width(), gemalt.oben.height()},
        {dort.x(), dort.y() + gemalt.oben.height(), dort.width(), ende - dort.y() - gemalt.oben.height()},
        {dort.x(), ende, dort.width(), gemalt.unten.height()},
    };
    for (int i = 0; i < 3; ++i)
        for (const QRect& ziel : stuecke(maler, teile[i])) {
            const QPoint im_teil = ziel.topLeft() - teile[i].topLeft();
            const QRectF logisch = zurueck.mapRect(QRectF(ziel));
            if (i == 1) {
                const qreal faktor = gemalt.mitte.devicePixelRatio();
                maler->drawTiledPixmap(logisch, gemalt.mitte,
                                       QPointF(im_teil.x(), im_teil.y() % gemalt.mitte.height()) / faktor);
            } else {
                maler->drawPixmap(logisch, i == 0 ? gemalt.oben : gemalt.unten,
                                  QRectF(QPointF(im_teil), QSizeF(ziel.size())));
            }
        }
}

}  // namespace

Vorratsschluessel& Vorratsschluessel::operator<<(long long zahl) {
    text_.append(reinterpret_cast<const QChar*>(&zahl), sizeof zahl / sizeof(QChar));
    return *this;
}

Vorratsschluessel& Vorratsschluessel::operator<<(const QString& text) {
    *this << static_cast<long long>(text.size());
    text_.append(text);
    return *this;
}

void male_mit_vorrat(QPainter* maler, const QRect& rechteck, const Vorratsschluessel& schluessel,
                     const std::function<void(QPainter*, const QRect&)>& male) {
    const std::optional<QRect> dort = auf_ganzen_pixeln(maler, rechteck);
    // Each of the three parts has a row.
    if (!dort || dort->height() < 3) {
        male(maler, rechteck);
        return;
    }
    Vorratsschluessel ganz = schluessel;
    ganz << dort->width() << dort->height() << qRound64(maler->device()->devicePixelRatio() * 1000);
    const QString name = ganz.text();
    const QString namen[] = {name + u'o', name + u'm', name + u'u'};
    Gemalt gemalt;
    QPixmap* teile[] = {&gemalt.oben, &gemalt.mitte, &gemalt.unten};
    if (!QPixmapCache::find(namen[0], teile[0]) || !QPixmapCache::find(namen[1], teile[1]) ||
        !QPixmapCache::find(namen[2], teile[2])) {
        gemalt = neu_gemalt(maler, rechteck, dort->size(), male);
        for (int i = 0; i < 3; ++i) QPixmapCache::insert(namen[i], *teile[i]);
    }
    lege_hin(maler, *dort, gemalt);
}
