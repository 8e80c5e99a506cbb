#include "app/kern/ini_datei.h"

#include <QFile>
#include <QSaveFile>

#include "platform/kern/cp1252.h"

namespace {

// Reads one line from `pos` on; false when it met the end of the file before any character.
bool lies_zeile(const QByteArray& bytes, qsizetype& pos, QByteArray& zeile) {
    zeile.clear();
    const qsizetype ende = bytes.size();
    while (zeile.size() < ini_zeilenstueck) {
        if (pos >= ende)
            return !zeile.isEmpty();
        char c = bytes[pos];
        if (c == '\n') {
            ++pos;
            return true;
        }
        if (c == '\r' && pos + 1 < ende && bytes[pos + 1] == '\n') {  // CR LF is one break
            pos += 2;
            return true;
        }
        zeile.append(c);
        ++pos;
    }
    return true;  // a full piece: a break right behind it is read as a line of its own
}

WString als_text(const QByteArray& bytes) {
    return WString(cp1252::dekodiere_verlustfrei(bytes));
}

bool gueltig(const ini_zeilen& zeilen, int nummer) {
    return nummer >= 1 && nummer <= static_cast<int>(zeilen.size());
}

}  // namespace

ini_zeilen lade_zeilen(const WString& datei) {
    ini_zeilen zeilen;
    QFile f(datei.qt());
    if (!f.open(QIODevice::ReadOnly))
        return zeilen;
    const QByteArray bytes = f.readAll();
    qsizetype pos = 0;
    QByteArray zeile;
    bool gelesen = lies_zeile(bytes, pos, zeile);
    if (!zeile.isEmpty())
        zeilen.push_back(als_text(zeile));
    // Test before each read, append after it: the read that fails at the end appends one
    // empty line, so a non-empty file always ends with one.
    while (gelesen) {
        gelesen = lies_zeile(bytes, pos, zeile);
        zeilen.push_back(als_text(zeile));
    }
    return zeilen;
}

bool speichere_zeilen(const WString& datei, const ini_zeilen& zeilen) {
    QByteArray bytes;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            bytes.append("\r\n");
        bytes.append(cp1252::kodiere_verlustfrei(zeilen[i].qt()));
    }
    QSaveFile f(datei.qt());
    // Where no temporary file can be made beside it, write in place as the original did.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

int finde_zeile(const ini_zeilen& zeilen, const WString& text) {
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i] == text)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

WString kuerze_nach_zeichen(const WString& text, char16_t zeichen) {
    int pos = text.Find(zeichen);
    return pos < 0 ? text : text.Substring(0, pos + 1);
}

int finde_schluessel(const ini_zeilen& zeilen, const WString& schluessel, int start) {
    const WString gesucht = kuerze_nach_zeichen(schluessel, u'=');
    for (int i = start < 1 ? 1 : start; i <= static_cast<int>(zeilen.size()); ++i) {
        const WString teil = kuerze_nach_zeichen(zeilen[static_cast<std::size_t>(i - 1)], u'=');
        if (teil.IsEmpty())
            return 0;
        if (teil == gesucht)
            return i;
    }
    return 0;
}

WString wert_der_zeile(const ini_zeilen& zeilen, int nummer) {
    if (!gueltig(zeilen, nummer))
        return WString("");
    const WString& zeile = zeilen[static_cast<std::size_t>(nummer - 1)];
    int pos = zeile.Find(u'=');
    return pos < 0 ? WString("") : zeile.Substring(pos + 1);
}

WString lies_ini_wert(const WString& datei, const WString& sektion, const WString& schluessel) {
    const ini_zeilen zeilen = lade_zeilen(datei);
    int s = finde_zeile(zeilen, sektion);
    if (s == 0)
        return WString("");
    int k = finde_schluessel(zeilen, schluessel, s);
    return k == 0 ? WString("") : wert_der_zeile(zeilen, k);
}

bool pruefe_ini_sektion(const WString& datei, const WString& sektion) {
    return finde_zeile(lade_zeilen(datei), sektion) != 0;
}

void ersetze_ini_zeile(const WString& datei, const WString& alt, const WString& neu) {
    ini_zeilen zeilen = lade_zeilen(datei);
    if (int k = finde_zeile(zeilen, alt))
        zeilen[static_cast<std::size_t>(k - 1)] = neu;
    speichere_zeilen(datei, zeilen);
}

void loesche_ini_zeilen_vor(const WString& datei, const WString& zeile) {
    ini_zeilen zeilen = lade_zeilen(datei);
    int k = finde_zeile(zeilen, zeile);
    // Without such a line the original loop would run past the end of the list; the caller
    // expects the line, so nothing is changed.
    if (k == 0)
        return;
    zeilen.erase(zeilen.begin(), zeilen.begin() + (k - 1));
    speichere_zeilen(datei, zeilen);
}

void schreibe_ini_wert(const WString& datei, const WString& sektion, const WString& schluesselzeile) {
    ini_zeilen zeilen = lade_zeilen(datei);
    int s = finde_zeile(zeilen, sektion);
    if (s == 0) {
        zeilen.push_back(sektion);
        zeilen.push_back(schluesselzeile);
    } else if (int k = finde_schluessel(zeilen, schluesselzeile, s)) {
        zeilen[static_cast<std::size_t>(k - 1)] = schluesselzeile;
    } else {
        zeilen.insert(zeilen.begin() + s, schluesselzeile);
    }
    speichere_zeilen(datei, zeilen);
}
