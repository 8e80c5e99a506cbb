#pragma once
// Bitmaps and icons as plain values (shared, copy-on-write images). The empty one has width
// and height 0 and shows no picture. Loading from a module's embedded resources lives with
// the resource ids.

#include <QImage>
#include <functional>
#include <memory>

class QPainter;

class WResourceID;
struct WModul;
using HINSTANCE = const WModul*;

// What bitmaps and icons share; they stay two types, as a picture box takes either.
class WImageValue {
  public:
    WImageValue() = default;
    explicit WImageValue(QImage bild) : bild_(std::move(bild)) {}

    int GetWidth() const { return bild_.width(); }
    int GetHeight() const { return bild_.height(); }
    bool IsEmpty() const { return bild_.isNull(); }
    const QImage& qt() const { return bild_; }

  private:
    QImage bild_;
};

class WBitmap : public WImageValue {
  public:
    using WImageValue::WImageValue;
    // The bitmap resource of that number in the module (wresource.cpp); empty when it has none.
    WBitmap(const WResourceID& id, HINSTANCE modul);
    // A picture of `groesse` pixels that code paints (wbitmap.cpp): the bitmap is its painting at 1,
    // and a denser screen gets it painted again with as many more pixels, once per density: the
    // copies share the forms made.
    using Zeichnung = std::function<void(QPainter&)>;
    WBitmap(QSize groesse, Zeichnung zeichnung);
    // The picture to paint on a device of that pixel ratio: the resource drawn for that density where
    // the module carries one (with its device pixel ratio set), the bitmap itself where not.
    QImage fuer_dichte(qreal dichte) const;
    // The picture to show on a screen of that device pixel ratio, as sharp as the screen's text: a
    // resource as w_lade_bild_fuer_bildschirm gives it, a painted bitmap painted at that density, any
    // other the bitmap itself.
    QImage fuer_bildschirm(qreal dichte) const;
    // The picture's source (W_RT_VEKTOR) where the module carries one, else empty.
    QByteArray vektor() const;

  private:
    HINSTANCE modul_ = nullptr;  // where a resource came from, for its denser forms
    int id_ = 0;
    struct Gemalt;
    std::shared_ptr<Gemalt> zeichnung_;  // what paints it, for a denser screen, and its forms
};

class WIcon : public WImageValue {
  public:
    using WImageValue::WImageValue;
    // The icon resource of that number in the module (wresource.cpp); empty when it has none.
    WIcon(const WResourceID& id, HINSTANCE modul);
};
