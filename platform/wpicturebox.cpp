#include "platform/wpicturebox.h"

#include <QLabel>
#include <QPixmap>
#include <cstring>

bool WPictureBox::anbinden(QWidget* widget, const char* klasse) {
    return qobject_cast<QLabel*>(widget) && std::strcmp(klasse, "WPictureBox") == 0;
}

void WPictureBox::SetIcon(const WIcon& symbol) {
    symbol_ = symbol;
    bild_ = WBitmap();
    if (auto* l = qobject_cast<QLabel*>(widget_.data()))
        l->setPixmap(symbol.IsEmpty() ? QPixmap() : QPixmap::fromImage(symbol.qt()));
}

void WPictureBox::SetBitmap(const WBitmap& bild) {
    bild_ = bild;
    symbol_ = WIcon();
    if (auto* l = qobject_cast<QLabel*>(widget_.data()))
        l->setPixmap(bild.IsEmpty() ? QPixmap() : QPixmap::fromImage(bild.qt()));
}
