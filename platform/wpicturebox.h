#pragma once
// A picture box: shows an icon or a bitmap, centred when the template says so.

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
    WBitmap bild_;
    WIcon symbol_;
};
