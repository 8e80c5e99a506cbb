#include "formula_core/anbindung.h"

#include <cstdio>
#include <cstdlib>

#include "formula_core/eingabezeilen.h"
#include "formula_core/schritte.h"
#include "platform/wbitmap.h"

namespace {
Formelanbindung* aktuelle_anbindung = nullptr;
}  // namespace

void setze_formelanbindung(Formelanbindung* anbindung) {
    aktuelle_anbindung = anbindung;
}

Formelanbindung& formelanbindung() {
    if (aktuelle_anbindung == nullptr) {
        std::fputs("numarel: a formula step ran before the main form was made\n", stderr);
        std::abort();
    }
    return *aktuelle_anbindung;
}

WBitmap formelbild_aus_bibliothek(Form1_Numarel& f, int bildtyp, const WString& schluessel) {
    return formelanbindung().formelbild(f, bildtyp, schluessel);
}

void bei_aenderung_parameter(Form1_Numarel& f, int zeile) {
    formelanbindung().bei_aenderung_parameter(f, zeile);
}
