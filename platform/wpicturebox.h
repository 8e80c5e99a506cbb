#pragma once
// A picture box: shows an icon or a bitmap, centred when the template says so. The picture it
// shows (the same image or a copy of it) is not set again, so it does not repaint. A bitmap is shown
// in the form made for the screen's density, so that it is as sharp as the text, and made again when
// the window moves to a screen of another density.

#include <QPointer>
#include <memory>

#include "platform/wbitmap.h"
#include "platform/wwindow.h"

class QWindow;

class WPictureBox : public WWindow {
  public:
    WPictureBox();
    ~WPictureBox() override;

    void SetIcon(const WIcon& symbol);
    void SetBitmap(const WBitmap& bild);
    // A shared copy of the bitmap shown; the empty bitmap when an icon or nothing is shown.
    WBitmap GetBitmap() const { return bild_; }
    WIcon GetIcon() const { return symbol_; }

    bool qt_ereignis(QObject* objekt, QEvent* ereignis) override;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;

  private:
    bool zeigt(const QImage& bild) const;
    void zeige(const QImage& bild);
    qreal dichte() const;
    // Follows the screen changes of the window the box is shown in, from its first show on.
    void folge_bildschirm();
    void bildschirm_gewechselt();

    WBitmap bild_;
    WIcon symbol_;
    qint64 gezeigt_ = 0;              // the cache key of the pixmap it gave the label last
    qreal gezeigt_dichte_ = 1.0;      // the density the bitmap shown was made for
    QPointer<QWindow> gefolgt_;       // the window whose screen changes it follows
    std::unique_ptr<QObject> wache_;  // the receiver of those changes, which dies with the box
};
