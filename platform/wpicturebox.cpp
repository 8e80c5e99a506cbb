#include "platform/wpicturebox.h"

#include <QLabel>
#include <QPixmap>
#include <cstring>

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
    if (!gleich)
        zeige(bild.fuer_dichte(widget_ ? widget_->devicePixelRatio() : 1.0));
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
