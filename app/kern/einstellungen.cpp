#include "app/kern/einstellungen.h"

#include "app/kern/atoi_gesaettigt.h"
#include "app/kern/globale_texte.h"
#include "app/kern/ini_datei.h"

int lies_einstellung(const einstellung& e) {
    WString wert = lies_ini_wert(globale_texte(text::einstellungsdatei), e.sektion, e.schluessel);
    return wert.IsEmpty() ? e.vorgabe : atoi_gesaettigt(wert);
}

WColor farbe_des_designs(int farb_design) {
    return farb_design == 1 ? farbdesign_gelb : WColor(WColor::AktiverRahmen);
}
