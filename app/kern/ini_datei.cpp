#include "app/kern/ini_datei.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "platform/kern/cp1252.h"
#include "platform/kern/ganze_datei.h"

namespace {

// Reads one line from `pos` on; false when it met the end of the file before any character. A
// line ends at LF or at CR LF (a lone CR is part of the line); after ini_zeilenstueck characters
// without a break the piece ends, and a break right behind it is read as a line of its own. The
// break is searched in one pass over the piece, so a large file costs one scan.
bool lies_zeile(const QByteArray& bytes, qsizetype& pos, QByteArray& zeile) {
    const qsizetype ende = bytes.size();
    const qsizetype rest = ende - pos;
    if (rest <= 0) {
        zeile.clear();
        return false;
    }
    // A CR LF whose CR is the piece's last character still ends it: look one byte further.
    const qsizetype fenster = std::min<qsizetype>(rest, ini_zeilenstueck + 1);
    const char* anfang = bytes.constData() + pos;
    const auto* lf = static_cast<const char*>(std::memchr(anfang, '\n', static_cast<size_t>(fenster)));
    if (lf != nullptr) {
        const qsizetype k = lf - anfang;
        if (k > 0 && anfang[k - 1] == '\r') {
            zeile = QByteArray(anfang, k - 1);
            pos += k + 1;
            return true;
        }
        if (k < ini_zeilenstueck) {
            zeile = QByteArray(anfang, k);
            pos += k + 1;
            return true;
        }
    }
    const qsizetype laenge = std::min<qsizetype>(rest, ini_zeilenstueck);
    zeile = QByteArray(anfang, laenge);
    pos += laenge;
    return true;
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
    return ersetze_datei(datei.qt(), bytes);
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
    return wert_in_sektion(lade_zeilen(datei), sektion, schluessel);
}

WString wert_in_sektion(const ini_zeilen& zeilen, const WString& sektion, const WString& schluessel) {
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
