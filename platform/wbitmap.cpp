#include "platform/wbitmap.h"

#include <QPainter>
#include <mutex>
#include <utility>
#include <vector>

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

// A picture shown again and again (the shutter's frames, on every title choice) costs its painting
// only once per density, and the label showing it gets the same image each time. The box's worker
// may ask from its own thread.
struct WBitmap::Gemalt {
    const Zeichnung zeichnung;
    std::mutex schutz;
    std::vector<std::pair<qreal, QImage>> formen;
};

WBitmap::WBitmap(QSize groesse, Zeichnung zeichnung)
    : WImageValue(male(groesse, 1, zeichnung)), zeichnung_(new Gemalt{std::move(zeichnung), {}, {}}) {}

QImage WBitmap::fuer_bildschirm(qreal dichte) const {
    if (zeichnung_ && dichte > 1.0) {
        const std::lock_guard<std::mutex> halt(zeichnung_->schutz);
        for (const auto& [gemalt_bei, form] : zeichnung_->formen)
            if (gemalt_bei == dichte)
                return form;
        return zeichnung_->formen.emplace_back(dichte, male(qt().size(), dichte, zeichnung_->zeichnung))
            .second;
    }
    return modul_ == nullptr || IsEmpty() ? qt() : w_lade_bild_fuer_bildschirm(modul_, id_, dichte);
}
