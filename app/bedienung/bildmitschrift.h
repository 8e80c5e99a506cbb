#pragma once
// Which picture key the formula area was last asked to show: it keeps only the bitmap, and
// several keys can share one bitmap. It stands between the area and what its form supplies, and
// passes everything on.

#include <QString>

#include "formula_core/anbindung.h"
#include "platform/wbitmap.h"

class Bildmitschrift final : public Formelanbindung {
  public:
    // Sets itself on the area for its life, in place of the area's own supply.
    explicit Bildmitschrift(Formelbereich& f);
    ~Bildmitschrift() override;
    Bildmitschrift(const Bildmitschrift&) = delete;
    Bildmitschrift& operator=(const Bildmitschrift&) = delete;

    // The key of the last picture the area asked for, empty before the first.
    const QString& letzter_schluessel() const { return letzter_schluessel_; }
    // The bitmap the area got for it, empty before the first.
    const WBitmap& letztes_bild() const { return letztes_bild_; }

    WBitmap formelbild(int bildtyp, const WString& schluessel) override;
    Rechenvorgaben vorgaben(Vorgabenblick blick) override;

  private:
    Formelbereich& f_;
    Formelanbindung* vorher_;
    Formelanbindung& weiter_;
    QString letzter_schluessel_;
    WBitmap letztes_bild_;
};
