#include "app/kern/einstellungen.h"

#include "app/kern/globale_texte.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"

namespace {

int wert_von(const IniArbeitskopie& datei, const Einstellung& e) {
    const WString wert = datei.wert(e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

IniArbeitskopie einstellungsdatei() {
    const WString& datei = globale_texte(text::einstellungsdatei);
    Speicherschreiber::warte_auf(datei.qt());
    return IniArbeitskopie(datei);
}

}  // namespace

int lies_einstellung(const Einstellung& e) {
    return wert_von(einstellungsdatei(), e);
}

int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e) {
    return wert_von(datei, e);
}

GehalteneEinstellungen::GehalteneEinstellungen() : datei_(globale_texte(text::einstellungsdatei).qt()) {}

const IniArbeitskopie& GehalteneEinstellungen::datei() {
    // The options window's save is made by the writer: read once it is on disk.
    Speicherschreiber::warte_auf(globale_texte(text::einstellungsdatei).qt());
    datei_.sieh_nach();
    return datei_.kopie();
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? farbdesign_gelb : WColor(WColor::AktiverRahmen);
}
