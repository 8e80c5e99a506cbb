#include "catalogue/kern/verlaufsdatei.h"

#include "app/kern/atoi_gesaettigt.h"
#include "app/kern/ini_datei.h"

WString verlaufssektion(int n) {
    WString sektion;
    sektion.Sprintf("[%d]", n);
    return sektion;
}

namespace {

WString zahl_text(int wert) {
    WString text;
    text.Sprintf("%d", wert);
    return text;
}

WString parameter_schluessel(int k) {
    WString schluessel;
    schluessel.Sprintf("Parameter%d=", k);
    return schluessel;
}

}  // namespace

int zaehle_verlaufseintraege(const WString& datei) {
    int n = 0;
    // The history never holds more entries than the file has lines, so the count ends.
    while (pruefe_ini_sektion(datei, verlaufssektion(n + 1))) ++n;
    return n;
}

void kuerze_rechenverlauf(const WString& datei) {
    loesche_ini_zeilen_vor(datei, verlaufssektion(2));
    for (int i = 1; i < hoechstzahl_verlaufseintraege; ++i)
        ersetze_ini_zeile(datei, verlaufssektion(i + 1), verlaufssektion(i));
}

void schreibe_verlaufsanfang(const WString& datei, int n, int fachgebiet, const WString& titel, int option) {
    const WString sektion = verlaufssektion(n);
    schreibe_ini_wert(datei, sektion, "Gruppe=" + zahl_text(fachgebiet));
    schreibe_ini_wert(datei, sektion, "Name=" + titel);
    schreibe_ini_wert(datei, sektion, "OButton=" + zahl_text(option));
}

void schreibe_verlaufsoption(const WString& datei, int n, int option) {
    schreibe_ini_wert(datei, verlaufssektion(n), "OButton=" + zahl_text(option));
}

void schreibe_verlaufsparameter(const WString& datei, int n, int k, const WString& text) {
    schreibe_ini_wert(datei, verlaufssektion(n), parameter_schluessel(k) + text);
}

verlaufseintrag lies_verlaufseintrag(const WString& datei, int n) {
    const WString sektion = verlaufssektion(n);
    verlaufseintrag eintrag;
    eintrag.titel = lies_ini_wert(datei, sektion, "Name=");
    eintrag.fachgebiet = atoi_gesaettigt(lies_ini_wert(datei, sektion, "Gruppe="));
    eintrag.option = atoi_gesaettigt(lies_ini_wert(datei, sektion, "OButton="));
    for (int k = 1; k <= 7; ++k)
        eintrag.parameter[k - 1] = lies_ini_wert(datei, sektion, parameter_schluessel(k));
    return eintrag;
}
