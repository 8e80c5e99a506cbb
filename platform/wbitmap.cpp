#include "platform/wbitmap.h"

#include <QPainter>

#include "platform/wresource.h"

namespace {
QImage male(QSize groesse, qreal dichte, const WBitmap::Zeichnung& zeichnung) {
    QImage bild(qRound(groesse.width() * dichte), qRound(groesse.height() * dichte), QImage::Format_RGB32);
    bild.setDevicePixelRatio(dichte);
    QPainter maler(&bild);
    zeichnung(maler);
    return bild;
}
}  // namespace

WBitmap::WBitmap(QSize groesse, Zeichnung zeichnung)
    : WImageValue(male(groesse, 1, zeichnung)),
      zeichnung_(std::make_shared<const Zeichnung>(std::move(zeichnung))) {}

QImage WBitmap::fuer_bildschirm(qreal dichte) const {
    if (zeichnung_ && dichte > 1.0)
        return male(qt().size(), dichte, *zeichnung_);
    return modul_ == nullptr || IsEmpty() ? qt() : w_lade_bild_fuer_bildschirm(modul_, id_, dichte);
}
