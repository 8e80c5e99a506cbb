#include "platform/kern/ini_datei.h"

#include "platform/kern/cp1252.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"

ini_zeilen lade_zeilen(const WString& datei) {
    return ini_arbeitskopie(datei).als_texte();
}

bool speichere_zeilen(const WString& datei, const ini_zeilen& zeilen) {
    QByteArray bytes;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            bytes.append("\r\n");
        bytes.append(cp1252::kodiere_verlustfrei(zeilen[i].qt()));
    }
    return ersetze_datei(datei.qt(), bytes);
}

WString lies_ini_wert(const WString& datei, const WString& sektion, const WString& schluessel) {
    return ini_arbeitskopie(datei).wert(sektion, schluessel);
}

bool pruefe_ini_sektion(const WString& datei, const WString& sektion) {
    return ini_arbeitskopie(datei).finde_zeile(sektion) != 0;
}

void ersetze_ini_zeile(const WString& datei, const WString& alt, const WString& neu) {
    ini_arbeitskopie kopie(datei);
    kopie.ersetze_zeile(alt, neu);
    kopie.speichere();
}

void loesche_ini_zeilen_vor(const WString& datei, const WString& zeile) {
    ini_arbeitskopie kopie(datei);
    kopie.loesche_zeilen_vor(zeile);
    kopie.speichere();
}

void schreibe_ini_wert(const WString& datei, const WString& sektion, const WString& schluesselzeile) {
    ini_arbeitskopie kopie(datei);
    kopie.schreibe_wert(sektion, schluesselzeile);
    kopie.speichere();
}
