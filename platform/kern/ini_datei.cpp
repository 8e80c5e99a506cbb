/*
 * Gives the key=value store its free functions, with no state kept between calls. Readers query a
 * temporary IniArbeitskopie without a lock, while the three writers take the Speichersperre, then
 * read, change and save one copy. speichere_zeilen uses neither and replaces the file directly.
 */
#include "platform/kern/ini_datei.h"

#include "platform/kern/cp1252.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speichersperre.h"

IniZeilen lade_zeilen(const WString& datei) {
    return IniArbeitskopie(datei).als_texte();
}

bool speichere_zeilen(const WString& datei, const IniZeilen& zeilen) {
    QByteArray bytes;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // A break goes between lines only: "[3]", "a=1", "" become "[3]\r\na=1\r\n", and no lines
        // an empty file.
        if (i > 0)
            bytes.append("\r\n");
        bytes.append(cp1252::kodiere_verlustfrei(zeilen[i].qt()));
    }
    return ersetze_datei(datei.qt(), bytes);
}

WString lies_ini_wert(const WString& datei, const WString& sektion, const WString& schluessel) {
    return IniArbeitskopie(datei).wert(sektion, schluessel);
}

bool pruefe_ini_sektion(const WString& datei, const WString& sektion) {
    // Line numbers start at 1, so 0 can only mean not found.
    return IniArbeitskopie(datei).finde_zeile(sektion) != 0;
}

void ersetze_ini_zeile(const WString& datei, const WString& alt, const WString& neu) {
    const Speichersperre sperre(datei.qt());
    if (!sperre.gehalten())
        return;
    // Read only under the lock: an earlier copy could miss another instance's save and overwrite
    // it.
    IniArbeitskopie kopie(datei);
    kopie.ersetze_zeile(alt, neu);
    kopie.speichere();
}

void loesche_ini_zeilen_vor(const WString& datei, const WString& zeile) {
    const Speichersperre sperre(datei.qt());
    if (!sperre.gehalten())
        return;
    IniArbeitskopie kopie(datei);
    kopie.loesche_zeilen_vor(zeile);
    kopie.speichere();
}

void schreibe_ini_wert(const WString& datei, const WString& sektion, const WString& schluesselzeile) {
    // Lives until the function returns, so reading, changing and saving share one hold of the
    // lock.
    const Speichersperre sperre(datei.qt());
    if (!sperre.gehalten())
        return;
    IniArbeitskopie kopie(datei);
    kopie.schreibe_wert(sektion, schluesselzeile);
    kopie.speichere();
}
