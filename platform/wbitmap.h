#pragma once
// Bitmaps and icons as plain values (shared, copy-on-write images). The empty bitmap has
// width and height 0 and shows no picture. Loading from a module's embedded resources lives
// with the resource ids (wresource.h).

#include <QImage>

class WResourceID;
struct WModul;
using HINSTANCE = const WModul*;

class WBitmap {
  public:
    WBitmap() = default;
    explicit WBitmap(QImage bild) : bild_(std::move(bild)) {}
    // The bitmap resource of that number in the module (wresource.cpp); empty when it has none.
    WBitmap(const WResourceID& id, HINSTANCE modul);

    int GetWidth() const { return bild_.width(); }
    int GetHeight() const { return bild_.height(); }
    bool IsEmpty() const { return bild_.isNull(); }
    const QImage& qt() const { return bild_; }

  private:
    QImage bild_;
};

class WIcon {
  public:
    WIcon() = default;
    explicit WIcon(QImage bild) : bild_(std::move(bild)) {}
    // The icon resource of that number in the module (wresource.cpp); empty when it has none.
    WIcon(const WResourceID& id, HINSTANCE modul);

    int GetWidth() const { return bild_.width(); }
    int GetHeight() const { return bild_.height(); }
    bool IsEmpty() const { return bild_.isNull(); }
    const QImage& qt() const { return bild_; }

  private:
    QImage bild_;
};
