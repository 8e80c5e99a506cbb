// The formula picture with its change effect, and the formula area as a whole.
#include "formula_core/anbindung.h"
#include "formula_core/effektbilder.h"
#include "formula_core/eingabezeilen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"
#include "platform/wmediaplayer.h"
#include "platform/wpause.h"

#include <cstdlib>

namespace {
constexpr int bildbreite = 528;
constexpr int bildhoehe = 135;
constexpr int pause_je_effektbild_ms = 10;

void setze_bildgroesse(Formelbereich& f) {
    f.pictb_1->SetHeight(bildhoehe, true);
    f.pictb_1->SetWidth(bildbreite, true);
}
}  // namespace

void spiele_bildwechsel(Formelbereich& f) {
    f.pictb_1->SetVisible(true);
    setze_bildgroesse(f);
    const bool geoeffnet = f.mediapl_1->Open(".\\camera.wav", false);
    if (f.sound_effekt != 0 && geoeffnet)
        f.mediapl_1->Play(-1, -2);
    // The shutter closes from white to black and opens again: 100 .. 107 .. 100.
    for (int schritt = 0; schritt < 2 * (letztes_effektbild - erstes_effektbild) + 1; ++schritt) {
        const int nummer = letztes_effektbild - std::abs(letztes_effektbild - erstes_effektbild - schritt);
        f.pictb_1->SetBitmap(effektbild(nummer));
        WPause(pause_je_effektbild_ms);
    }
    if (f.sound_effekt != 0)
        f.mediapl_1->Stop();
}

void zeige_formelbild(Formelbereich& f, int bildtyp, std::string_view schluessel) {
    if (!f.bild_neu)
        return;
    const bool aus_bibliothek = bildtyp >= 1 && bildtyp <= 3;
    const WBitmap bild = aus_bibliothek
                             ? formelbild_aus_bibliothek(f, bildtyp, WString(std::string(schluessel).c_str()))
                             : WBitmap();
    // Made for the screen while the rows are emptied and the shutter plays: on a screen of a density
    // the libraries store no form for, the picture is drawn from its source.
    f.pictb_1->bereite_vor(bild);
    leere_eingabezeilen(f);
    // The shutter shows the picture box before anything paints: hidden and shown again here, it
    // only cost a round trip to the X server for the pointer each time it was shown.
    spiele_bildwechsel(f);
    f.pictb_1->SetVisible(true);
    setze_bildgroesse(f);
    if (aus_bibliothek)
        f.pictb_1->SetBitmap(bild);
    f.bild_neu = false;
}

void zeige_formelbereich(Formelbereich& f) {
    f.label_formelname->SetVisible(true);
    f.label_formel_->SetVisible(true);
    f.label_parametereingabe->SetVisible(true);
    f.label_ergebnis_1->SetVisible(true);
    f.cb_reset->SetVisible(true);
    f.cb_drucken->SetVisible(true);
    f.cb_zurueck->SetVisible(true);
    f.cb_vor->SetVisible(true);
    f.frame_3->SetVisible(true);
    f.frame_4->SetVisible(true);
    zeige_formelname(f);
}

void verberge_formelbereich(Formelbereich& f) {
    f.label_formelname->SetVisible(false);
    f.cb_reset->SetVisible(false);
    f.cb_drucken->SetVisible(false);
    f.pictb_1->SetVisible(false);
    f.label_formel_->SetVisible(false);
    f.label_parametereingabe->SetVisible(false);
    f.label_ergebnis_1->SetVisible(false);
    f.cb_zurueck->SetVisible(false);
    f.cb_vor->SetVisible(false);
    f.frame_3->SetVisible(false);
    f.frame_4->SetVisible(false);
}

void zeige_formelname(Formelbereich& f) {
    f.label_formelname->SetText(f.aktueller_titel);
}
