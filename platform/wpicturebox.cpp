#include "platform/wpicturebox.h"

#include "platform/geaenderte_zeilen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace {
// The one thread that makes the boxes' pictures ahead, kept while the application lives: a thread
// started for each picture cost a tenth of a millisecond before it began, and librsvg set itself up
// on every new thread again, which together was a third of the drawing. It ends with the application,
// after the picture it is making.
QThreadPool* vorarbeiter() {
    static QPointer<QThreadPool> pool;
    if (!pool && QCoreApplication::instance()) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
        pool->setExpiryTimeout(-1);
    }
    return pool;
}

std::shared_future<QImage> im_voraus(const WBitmap& bild, qreal dichte) {
    // The worker only reads the bitmap's own shared copy and the picture caches, which lock.
    auto auftrag = std::make_shared<std::packaged_task<QImage()>>(
        [bild, dichte] { return bild.fuer_bildschirm(dichte); });
    std::shared_future<QImage> form = auftrag->get_future().share();
    if (QThreadPool* pool = vorarbeiter())
        pool->start([auftrag] { (*auftrag)(); });
    else
        (*auftrag)();
    return form;
}
}  // namespace

WPictureBox::WPictureBox() : bote_(std::make_unique<QObject>()) {}

WPictureBox::~WPictureBox() = default;

bool WPictureBox::anbinden(QWidget* widget, const char* klasse) {
    return qobject_cast<QLabel*>(widget) && std::strcmp(klasse, "WPictureBox") == 0;
}

void WPictureBox::SetIcon(const WIcon& symbol) {
    const bool gleich = zeigt(symbol.qt());
    symbol_ = symbol;
    bild_ = WBitmap();
    if (!gleich)
        zeige(symbol.qt());
}

void WPictureBox::SetBitmap(const WBitmap& bild) {
    const bool gleich = zeigt(bild.qt());
    bild_ = bild;
    symbol_ = WIcon();
    if (gleich)
        return;
    // Counted at once: a picture still being drawn is shown later.
    vermerke_aenderung();
    gezeigt_dichte_ = dichte();
    if (vorbereitet_ && vorbereitet_->bild == bild.qt().cacheKey() &&
        vorbereitet_->dichte == gezeigt_dichte_ &&
        vorbereitet_->form.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // Still being drawn: it goes on beside the rest of the caller's action. The box takes it at
        // the label's next paint where that comes first (a pause's, a grab's), and else by a call
        // the event loop makes once the action has ended, posted before the window's repaint, which
        // waits at a lower priority: so it never hangs on a paint that may not come.
        zeigt_vorbereitetes_ = true;
        widget_->update();
        QMetaObject::invokeMethod(
            bote_.get(), [this] { zeige_vorbereitetes_wenn_fertig(); }, Qt::QueuedConnection);
        return;
    }
    zeige(form_fuer(bild, gezeigt_dichte_));
}

void WPictureBox::bereite_vor(const WBitmap& bild) {
    // A picture still to be taken is the one the box holds: it is shown before another is begun.
    zeige_vorbereitetes();
    const qreal jetzt = dichte();
    if (bild.IsEmpty() || jetzt == 1.0 || schon_gemacht(bild, jetzt))
        return;
    vorbereitet_ = Vorbereitet{bild.qt().cacheKey(), jetzt, im_voraus(bild, jetzt)};
}

const QImage* WPictureBox::schon_gemacht(const WBitmap& bild, qreal dichte) const {
    const qint64 schluessel = bild.qt().cacheKey();
    const Gemacht* gemacht = gemacht_.finde(
        [&](const Gemacht& g) { return g.bild == schluessel && g.dichte == dichte && !g.form.isNull(); });
    return gemacht ? &gemacht->form : nullptr;
}

QImage WPictureBox::nimm_vorbereitetes() {
    const QImage form = vorbereitet_->form.get();
    gemacht_.merke({vorbereitet_->bild, vorbereitet_->dichte, form});
    return form;
}

QImage WPictureBox::form_fuer(const WBitmap& bild, qreal dichte) {
    if (const QImage* form = schon_gemacht(bild, dichte))
        return *form;
    if (vorbereitet_ && vorbereitet_->bild == bild.qt().cacheKey() && vorbereitet_->dichte == dichte) {
        const QImage form = nimm_vorbereitetes();
        vorbereitet_.reset();
        return form;
    }
    return bild.fuer_bildschirm(dichte);
}

void WPictureBox::zeige_vorbereitetes() {
    // Anything shown since took its place (zeige drops it), and a call made for an earlier one
    // finds nothing left.
    if (!zeigt_vorbereitetes_)
        return;
    zeige(nimm_vorbereitetes());
}

void WPictureBox::zeige_vorbereitetes_wenn_fertig() {
    if (!zeigt_vorbereitetes_)
        return;
    // Not drawn yet: waiting here would hold the window's other paints until it is, where they
    // can go on beside the drawing; the box looks again shortly, unless its paint takes it first.
    if (vorbereitet_->form.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        QTimer::singleShot(1, bote_.get(), [this] { zeige_vorbereitetes_wenn_fertig(); });
        return;
    }
    zeige_vorbereitetes();
}

bool WPictureBox::qt_ereignis(QObject* objekt, QEvent* ereignis) {
    if (objekt == widget_ && ereignis->type() == QEvent::Show)
        folge_bildschirm();
    // The label paints with the pixmap it is given here; the update that its change asks for inside
    // the paint comes after it and paints the same.
    if (objekt == widget_ && ereignis->type() == QEvent::Paint) {
        ganz_zu_malen_ = false;
        zeige_vorbereitetes();
    }
    return WWindow::qt_ereignis(objekt, ereignis);
}

qreal WPictureBox::dichte() const {
    return widget_ ? widget_->devicePixelRatio() : 1.0;
}

void WPictureBox::folge_bildschirm() {
    QWindow* fenster = widget_ ? widget_->window()->windowHandle() : nullptr;
    if (!fenster || fenster == gefolgt_)
        return;
    // A new receiver drops what the old one followed: a box moved into another window follows that one.
    wache_ = std::make_unique<QObject>();
    gefolgt_ = fenster;
    QObject::connect(fenster, &QWindow::screenChanged, wache_.get(), [this] { bildschirm_gewechselt(); });
    // The window may have changed its screen while the box was hidden.
    bildschirm_gewechselt();
}

void WPictureBox::bildschirm_gewechselt() {
    const qreal jetzt = dichte();
    if (bild_.IsEmpty() || jetzt == gezeigt_dichte_)
        return;
    gezeigt_dichte_ = jetzt;
    zeige(bild_.fuer_bildschirm(jetzt));
}

bool WPictureBox::zeigt(const QImage& bild) const {
    // The label still holds the pixmap made last, and that was made of this very image (a copy
    // shares its data and key): comparing pixels would cost more than it saves, as the pictures
    // come from caches. The keys are compared first: each of the shutter's frames is another
    // picture, and asking the label for its pixmap costs more than that.
    const QImage& vorher = bild_.IsEmpty() ? symbol_.qt() : bild_.qt();
    if (vorher.isNull() != bild.isNull() || (!bild.isNull() && vorher.cacheKey() != bild.cacheKey()))
        return false;
    auto* l = qobject_cast<QLabel*>(widget_.data());
    return l && l->pixmap().cacheKey() == gezeigt_;
}

void WPictureBox::zeige(const QImage& bild) {
    vermerke_aenderung();
    // Whatever is shown now replaces a picture still being drawn for the label.
    if (zeigt_vorbereitetes_) {
        zeigt_vorbereitetes_ = false;
        vorbereitet_.reset();
    }
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l)
        return;
    // While all of the label waits to be painted, no rows of it need be found: with the pauses off
    // the shutter's frames follow each other with no paint between them, the first of them (or the
    // picture before) having asked for all of the label.
    const std::optional<QRegion> teil = ganz_zu_malen_ ? std::nullopt : neu_zu_malen(bild);
    const QPixmap neu = bild.isNull() ? QPixmap() : pixmap_fuer(bild);
    if (teil) {
        // A new pixmap makes the label repaint all of itself, and the group box above it with it:
        // fifteen times a choice for the shutter, whose frames differ from each other in a few rows.
        // So the label takes the pixmap with its updates held, then repaints the rows that changed.
        // setUpdatesEnabled(true) cannot be used to let them go again: it repaints the whole label.
        l->setAttribute(Qt::WA_UpdatesDisabled, true);
        l->setPixmap(neu);
        l->setAttribute(Qt::WA_UpdatesDisabled, false);
        l->update(*teil);
    } else {
        l->setPixmap(neu);
        // A label that is shown paints all of itself next, up to its next paint event (a hidden
        // one when it is shown again).
        ganz_zu_malen_ = true;
    }
    gezeigt_ = l->pixmap().cacheKey();
    gezeigtes_bild_ = bild;
}

QPixmap WPictureBox::pixmap_fuer(const QImage& bild) {
    const qint64 schluessel = bild.cacheKey();
    const auto von_diesem = [schluessel](const Umgewandelt& u) { return u.bild == schluessel; };
    if (const Umgewandelt* u = umgewandelt_.finde(von_diesem))
        return u->pixmap;
    if (const Umgewandelt* g = geteilt_.finde(von_diesem))
        return g->pixmap;
    QPixmap pixmap = QPixmap::fromImage(bild);
    if (std::as_const(pixmap).toImage().constBits() != bild.constBits())
        umgewandelt_.merke({schluessel, pixmap});
    else
        geteilt_.merke({schluessel, pixmap});
    return pixmap;
}

std::optional<QRegion> WPictureBox::neu_zu_malen(const QImage& neu) const {
    auto* l = qobject_cast<QLabel*>(widget_.data());
    // Only what the box itself showed last is known to be on the screen, and only a label that shows
    // a plain pixmap at its size paints it where alignedRect says.
    if (!l || !l->isVisible() || !l->updatesEnabled() || l->pixmap().cacheKey() != gezeigt_ ||
        l->hasScaledContents() || !l->text().isEmpty())
        return std::nullopt;
    const std::optional<Zeilenlaeufe>& zeilen = zeilenvergleiche_.zwischen(gezeigtes_bild_, neu);
    if (!zeilen)
        return std::nullopt;
    const qreal dichte = neu.devicePixelRatio();
    const QSize groesse = (QSizeF(neu.size()) / dichte).toSize();
    const QRect ort = QStyle::alignedRect(l->layoutDirection(),
                                          QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                          groesse, l->contentsRect());
    QRegion teil;
    for (const auto& [erste, hinter_letzter] : *zeilen) {
        // A row of device pixels lies within these logical rows, one more on each side where the
        // pixmap's place falls between device pixels.
        const int oben = ort.top() + static_cast<int>(std::floor(erste / dichte)) - 1;
        const int unten = ort.top() + static_cast<int>(std::ceil(hinter_letzter / dichte)) + 1;
        teil += QRect(0, oben, l->width(), unten - oben) & l->rect();
    }
    return teil;
}
