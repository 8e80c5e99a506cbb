#pragma once
// A picture box: shows an icon or a bitmap, centred when the template says so. The picture it
// shows (the same image or a copy of it) is not set again, so it does not repaint. A bitmap is shown
// in the form made for the screen's density, so that it is as sharp as the text, and made again when
// the window moves to a screen of another density.

#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <future>
#include <memory>
#include <optional>

#include "platform/geaenderte_zeilen.h"
#include "platform/wbitmap.h"
#include "platform/wwindow.h"
#include "platform/zuletzt_gemerkt.h"

class QWindow;

class WPictureBox : public WWindow {
  public:
    WPictureBox();
    ~WPictureBox() override;

    void SetIcon(const WIcon& symbol);
    void SetBitmap(const WBitmap& bild);
    // Starts making the form of `bild` for the box's screen on a thread of its own, so that a SetBitmap
    // of that bitmap soon after finds it made: a picture drawn from its source costs about a
    // millisecond, which the caller's work meanwhile (a shutter effect, the rest of its action) hides;
    // one still being drawn then is shown once that action has ended.
    void bereite_vor(const WBitmap& bild);
    // A shared copy of the bitmap shown; the empty bitmap when an icon or nothing is shown.
    WBitmap GetBitmap() const { return bild_; }
    WIcon GetIcon() const { return symbol_; }

    bool qt_ereignis(QObject* objekt, QEvent* ereignis) override;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;

  private:
    bool zeigt(const QImage& bild) const;
    void zeige(const QImage& bild);
    // The part of the label that must be painted again where it shows `neu` instead of the picture it
    // shows now: the rows in which they differ, across the label; none for the whole label.
    std::optional<QRegion> neu_zu_malen(const QImage& neu) const;
    qreal dichte() const;
    // The pixmap that shows `bild`: a picture that a pixmap would convert pixel by pixel (a library's,
    // kept with a colour table) is converted once for the last few shown, so that choosing one of
    // them again does not convert it again.
    QPixmap pixmap_fuer(const QImage& bild);
    // The form of `bild` for a screen of `dichte`: the one made ahead where it was, else made now.
    QImage form_fuer(const WBitmap& bild, qreal dichte);
    // Follows the screen changes of the window the box is shown in, from its first show on.
    void folge_bildschirm();
    void bildschirm_gewechselt();
    void zeige_vorbereitetes();
    // The same by the event loop's call: once the picture is drawn, never waiting for it.
    void zeige_vorbereitetes_wenn_fertig();

    WBitmap bild_;
    WIcon symbol_;
    qint64 gezeigt_ = 0;              // the cache key of the pixmap it gave the label last
    QImage gezeigtes_bild_;           // the picture that pixmap was made of
    qreal gezeigt_dichte_ = 1.0;      // the density the bitmap shown was made for
    bool ganz_zu_malen_ = false;      // all of the label asked to be painted since its last paint
    QPointer<QWindow> gefolgt_;       // the window whose screen changes it follows
    std::unique_ptr<QObject> wache_;  // the receiver of those changes, which dies with the box
    // The pixmaps converted lately, by the cache key of the image each was made of.
    struct Umgewandelt {
        qint64 bild = 0;
        QPixmap pixmap;
    };
    ZuletztGemerkt<Umgewandelt, 3> umgewandelt_;
    // The pixmaps made lately that share their image's pixels, which hold no pixels of their own:
    // making one anew, and asking whether it shares them, took a platform pixmap and two image
    // copies on each of the shutter's fifteen frames. Room for the shutter's eight frames and the
    // pictures shown between them.
    ZuletztGemerkt<Umgewandelt, 10> geteilt_;
    // The pictures that neu_zu_malen compared lately, and the rows in which they differ.
    mutable Zeilenvergleiche zeilenvergleiche_;
    struct Vorbereitet {
        qint64 bild;  // the cache key of the bitmap
        qreal dichte;
        std::shared_future<QImage> form;
    };
    std::optional<Vorbereitet> vorbereitet_;
    // The forms the worker made lately, by the bitmap's cache key and the density: a title chosen
    // again finds its form here, where asking the worker for it again woke its thread on every choice
    // only to take the form from the picture caches. A bitmap changed since is another key.
    struct Gemacht {
        qint64 bild = 0;
        qreal dichte = 0;
        QImage form;
    };
    ZuletztGemerkt<Gemacht, 3> gemacht_;
    const QImage* schon_gemacht(const WBitmap& bild, qreal dichte) const;
    // The form the worker made for the bitmap of `vorbereitet_`, kept among those made lately.
    QImage nimm_vorbereitetes();
    // SetBitmap took the form made ahead while it was still being drawn: the box shows it by
    // zeige_vorbereitetes, at the label's next paint or by the call that the event loop makes
    // through `bote_` once the caller's action has ended, whichever comes first.
    bool zeigt_vorbereitetes_ = false;
    std::unique_ptr<QObject> bote_;  // the receiver of that call, which dies with the box
};
