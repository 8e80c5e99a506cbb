#include "app/kern/einstellungen.h"

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

IniArbeitskopie einstellungsdatei() {
    return IniArbeitskopie(globale_texte(text::einstellungsdatei));
}

}  // namespace

int lies_einstellung(const Einstellung& e) {
    return wert_von(einstellungsdatei(), e);
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    return wert_von(datei, e);
}

GehalteneEinstellungen::GehalteneEinstellungen() = default;
GehalteneEinstellungen::~GehalteneEinstellungen() = default;

const IniArbeitskopie& GehalteneEinstellungen::datei() {
    // The state is taken before the read: a change during the read shows as a change next time.
    const Plattenstand jetzt = plattenstand(globale_texte(text::einstellungsdatei).qt());
    // A state taken just after a change proves nothing of a second one: then the file is read.
    if (!datei_ || !jetzt.gleich(stand_) || stand_.unsicher) {
        datei_ = std::make_unique<IniArbeitskopie>(globale_texte(text::einstellungsdatei));
        stand_ = jetzt;
    }
    return *datei_;
}

Kommastellen lies_kommastellen_aus_datei() {
    const IniArbeitskopie datei = einstellungsdatei();
    return {wert_von(datei, einstellungen::parameter), wert_von(datei, einstellungen::ergebnis)};
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? farbdesign_gelb : WColor(WColor::AktiverRahmen);
}
