#pragma once
// A picture box: shows an icon or a bitmap, centred when the template says so. The picture it
// shows (the same image or a copy of it) is not set again, so it does not repaint. A bitmap of a
// module is shown in the form drawn for the screen's density, so that it is as sharp as the text.

#include "platform/wbitmap.h"
#include "platform/wwindow.h"

class WPictureBox : public WWindow {
  public:
    void SetIcon(const WIcon& symbol);
    void SetBitmap(const WBitmap& bild);
    // A shared copy of the bitmap shown; the empty bitmap when an icon or nothing is shown.
    WBitmap GetBitmap() const { return bild_; }
    WIcon GetIcon() const { return symbol_; }

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;

  private:
    bool zeigt(const QImage& bild) const;
    void zeige(const QImage& bild);
    WBitmap bild_;
    WIcon symbol_;
    qint64 gezeigt_ = 0;  // the cache key of the pixmap it gave the label last
};
