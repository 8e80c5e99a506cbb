#include "formula_core/anbindung.h"

#include "formula_core/eingabezeilen.h"
#include "formula_core/formelbereich.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"

#include <utility>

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

void verlange_neuberechnung(Formelbereich& f, int zeile) {
    f.neuberechnung_nach_zeile = zeile;
}

void fuehre_routine_aus(Formelbereich& f, Routine routine) {
    routine(f);
    // The re-run comes after the routine has finished, so no run of a group starts inside another.
    if (const int zeile = std::exchange(f.neuberechnung_nach_zeile, 0); zeile != 0)
        anbindung_von(f).bei_aenderung_parameter(zeile);
}
