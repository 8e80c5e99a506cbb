#include "platform/wstilvorrat.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <cmath>

namespace {
// A kept pixmap lands pixel for pixel only where the painter moves by whole pixels and blends it
// as it would blend the drawing itself.
bool setzt_pixmap_unveraendert(const QPainter* maler) {
    if (!maler->isActive() || maler->device() == nullptr)
        return false;
    const QTransform lage = maler->deviceTransform();
    return lage.type() <= QTransform::TxTranslate && std::floor(lage.dx()) == lage.dx() &&
           std::floor(lage.dy()) == lage.dy() && maler->opacity() == 1.0 &&
           maler->compositionMode() == QPainter::CompositionMode_SourceOver;
}

struct Gemalt {
    QFont schrift;  // the key holds only its hash
    QPixmap bild;
};

// The drawings of a few controls in a few states: far below this, unless a window is resized
// through many sizes, and then the store simply starts again.
constexpr qsizetype hoechstens_bytes = 16 * 1024 * 1024;

QHash<QByteArray, Gemalt>& vorrat() {
    static QHash<QByteArray, Gemalt> gemalt;
    return gemalt;
}

qsizetype& belegte_bytes() {
    static qsizetype bytes = 0;
    return bytes;
}

qsizetype bytes_von(const QPixmap& bild) {
    return static_cast<qsizetype>(bild.width()) * bild.height() * 4;
}
}  // namespace

Vorratsschluessel& Vorratsschluessel::operator<<(long long zahl) {
    bytes_.append(reinterpret_cast<const char*>(&zahl), sizeof zahl);
    return *this;
}

Vorratsschluessel& Vorratsschluessel::operator<<(const QString& text) {
    *this << static_cast<long long>(text.size());
    bytes_.append(reinterpret_cast<const char*>(text.constData()),
                  text.size() * static_cast<qsizetype>(sizeof(QChar)));
    return *this;
}

namespace {
// The pixmap kept under `schluessel` for `rechteck` on this painter's device, drawn by `male` when
// it is not kept yet; a null pixmap for a painter that would change a kept pixmap on its way.
QPixmap vorrat_bild(const QPainter* maler, const QRect& rechteck, const Vorratsschluessel& schluessel,
                    const std::function<void(QPainter*, const QRect&)>& male) {
    if (rechteck.isEmpty() || !setzt_pixmap_unveraendert(maler))
        return {};
    const qreal faktor = maler->device()->devicePixelRatio();
    const QFont& schrift = maler->font();
    Vorratsschluessel ganz = schluessel;
    ganz << rechteck.width() << rechteck.height() << qRound64(faktor * 1000)
         << static_cast<long long>(qHash(schrift));
    auto& gemalt = vorrat();
    auto treffer = gemalt.constFind(ganz.bytes());
    if (treffer == gemalt.constEnd() || treffer->schrift != schrift) {
        QPixmap bild(rechteck.size() * faktor);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::transparent);
        QPainter auf_bild(&bild);
        auf_bild.setFont(schrift);
        auf_bild.setPen(maler->pen());
        auf_bild.setBrush(maler->brush());
        auf_bild.setRenderHints(maler->renderHints());
        auf_bild.setLayoutDirection(maler->layoutDirection());
        male(&auf_bild, QRect(QPoint(0, 0), rechteck.size()));
        auf_bild.end();
        if (belegte_bytes() + bytes_von(bild) > hoechstens_bytes) {
            gemalt.clear();
            belegte_bytes() = 0;
        } else if (treffer != gemalt.constEnd()) {
            belegte_bytes() -= bytes_von(treffer->bild);
        }
        belegte_bytes() += bytes_von(bild);
        treffer = gemalt.insert(ganz.bytes(), Gemalt{schrift, bild});
    }
    return treffer->bild;
}
}  // namespace

QPixmap male_mit_vorrat(QPainter* maler, const QRect& rechteck, const Vorratsschluessel& schluessel,
                        const std::function<void(QPainter*, const QRect&)>& male,
                        const std::function<void(const QPixmap&)>& darunter) {
    const QPixmap bild = vorrat_bild(maler, rechteck, schluessel, male);
    if (bild.isNull()) {
        male(maler, rechteck);
        return bild;
    }
    if (darunter)
        darunter(bild);
    lege_hin(maler, rechteck, bild);
    return bild;
}

void lege_hin(QPainter* maler, const QRect& rechteck, const QPixmap& bild, const QRect& nur) {
    // Only the part that the paint asks for: the raster engine would otherwise walk the whole
    // pixmap through the clip, a group box's for a caret.
    QRect teil = rechteck;
    if (!nur.isNull())
        teil &= nur;
    if (maler->hasClipping())
        teil &= maler->clipBoundingRect().toAlignedRect();
    if (teil.isEmpty())
        return;
    const qreal faktor = bild.devicePixelRatio();
    const QRectF aus_dem_bild(QPointF(teil.topLeft() - rechteck.topLeft()) * faktor,
                              QSizeF(teil.size()) * faktor);
    maler->drawPixmap(QRectF(teil), bild, aus_dem_bild);
}
