#include "catalogue/kern/verlaufsdatei.h"

#include "app/kern/atoi_gesaettigt.h"
#include "app/kern/ini_datei.h"

#include <QSet>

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

// Whether the entry's key line already reads exactly `zeile`. Rewriting it would leave a file the
// program wrote byte for byte as it is, and every write of the store is a whole-file save that the
// disk must confirm; an update runs on every keystroke, so lines that did not change are skipped.
bool steht_schon(const WString& datei, const WString& sektion, const WString& zeile) {
    const ini_zeilen zeilen = lade_zeilen(datei);
    const int s = finde_zeile(zeilen, sektion);
    if (s == 0)
        return false;
    const int k = finde_schluessel(zeilen, zeile, s);
    return k != 0 && zeilen[k - 1] == zeile;
}

void schreibe_wenn_neu(const WString& datei, const WString& sektion, const WString& zeile) {
    if (!steht_schon(datei, sektion, zeile))
        schreibe_ini_wert(datei, sektion, zeile);
}

WString parameter_schluessel(int k) {
    WString schluessel;
    schluessel.Sprintf("Parameter%d=", k);
    return schluessel;
}

}  // namespace

int zaehle_verlaufseintraege(const WString& datei) {
    // One read of the file, then "[1]", "[2]", ... looked up among its lines: a file grown by hand
    // to thousands of entries is counted as fast as it is read.
    QSet<QString> zeilen;
    for (const WString& zeile : lade_zeilen(datei)) zeilen.insert(zeile.qt());
    int n = 0;
    // The history never holds more entries than the file has lines, so the count ends.
    while (zeilen.contains(verlaufssektion(n + 1).qt())) ++n;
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
    schreibe_wenn_neu(datei, verlaufssektion(n), "OButton=" + zahl_text(option));
}

void schreibe_verlaufsparameter(const WString& datei, int n, int k, const WString& text) {
    schreibe_wenn_neu(datei, verlaufssektion(n), parameter_schluessel(k) + text);
}

verlaufseintrag lies_verlaufseintrag(const WString& datei, int n) {
    // One read of the file for the whole entry; each key is looked up as lies_ini_wert does.
    const ini_zeilen zeilen = lade_zeilen(datei);
    const WString sektion = verlaufssektion(n);
    const auto wert = [&](const WString& schluessel) { return wert_in_sektion(zeilen, sektion, schluessel); };
    verlaufseintrag eintrag;
    eintrag.titel = wert("Name=");
    eintrag.fachgebiet = atoi_gesaettigt(wert("Gruppe="));
    eintrag.option = atoi_gesaettigt(wert("OButton="));
    for (int k = 1; k <= 7; ++k) eintrag.parameter[k - 1] = wert(parameter_schluessel(k));
    return eintrag;
}
