#include "formula_core/anbindung.h"

#include "formula_core/eingabezeilen.h"
#include "formula_core/formelbereich.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"

namespace {
class KeineAnbindung final : public Formelanbindung {
  public:
    WBitmap formelbild(int, const WString&) override { return WBitmap(); }
    void lies_kommastellen() override {}
    void lies_soundeffekt() override {}
    void bei_aenderung_parameter(int) override {}
};
}  // namespace

Formelanbindung& anbindung_von(Formelbereich& f) {
    static KeineAnbindung keine;
    return f.anbindung != nullptr ? *f.anbindung : keine;
}

WBitmap formelbild_aus_bibliothek(Formelbereich& f, int bildtyp, const WString& schluessel) {
    return anbindung_von(f).formelbild(bildtyp, schluessel);
}

void bei_aenderung_parameter(Formelbereich& f, int zeile) {
    anbindung_von(f).bei_aenderung_parameter(zeile);
}
