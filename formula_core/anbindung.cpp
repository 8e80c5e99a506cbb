#include "formula_core/anbindung.h"

#include "formula_core/formelbereich.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"

namespace {
class KeineAnbindung final : public Formelanbindung {
  public:
    WBitmap formelbild(int, const WString&) override { return WBitmap(); }
    Rechenvorgaben vorgaben(Vorgabenblick) override { return {}; }
};
}  // namespace

Formelanbindung& anbindung_von(Formelbereich& f) {
    static KeineAnbindung keine;
    return f.anbindung != nullptr ? *f.anbindung : keine;
}

WBitmap formelbild_aus_bibliothek(Formelbereich& f, int bildtyp, const WString& schluessel) {
    return anbindung_von(f).formelbild(bildtyp, schluessel);
}

void lies_vorgaben(Formelbereich& f, Vorgabenblick blick) {
    if (f.anbindung == nullptr)
        return;
    const Rechenvorgaben v = f.anbindung->vorgaben(blick);
    f.nachkomma_parameter = v.nachkomma_parameter;
    f.nachkomma_ergebnis = v.nachkomma_ergebnis;
    f.sound_effekt = v.sound_effekt;
}
