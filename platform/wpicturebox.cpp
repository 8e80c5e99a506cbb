#include "platform/wpicturebox.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cstring>

WPictureBox::WPictureBox() = default;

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
    if (!gleich) {
        gezeigt_dichte_ = dichte();
        zeige(bild.fuer_bildschirm(gezeigt_dichte_));
    }
}

bool WPictureBox::qt_ereignis(QObject* objekt, QEvent* ereignis) {
    if (objekt == widget_ && ereignis->type() == QEvent::Show)
        folge_bildschirm();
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
    // come from caches.
    auto* l = qobject_cast<QLabel*>(widget_.data());
    const QImage& vorher = bild_.IsEmpty() ? symbol_.qt() : bild_.qt();
    return l && l->pixmap().cacheKey() == gezeigt_ && vorher.isNull() == bild.isNull() &&
           (bild.isNull() || vorher.cacheKey() == bild.cacheKey());
}

void WPictureBox::zeige(const QImage& bild) {
    auto* l = qobject_cast<QLabel*>(widget_.data());
    if (!l)
        return;
    l->setPixmap(bild.isNull() ? QPixmap() : QPixmap::fromImage(bild));
    gezeigt_ = l->pixmap().cacheKey();
}
