#pragma once
// The key=value line store as a plain model for the tests: every operation loads the whole file
// (held here as bytes), changes its lines one step at a time and saves them all, as the store's
// steps are written, with nothing shared between operations.
#include <QByteArray>
#include <vector>

class SchrittweiserSpeicher {
  public:
    QByteArray platte;  // the file's bytes
    bool vorhanden = false;

    using Zeilen = std::vector<QByteArray>;

    // Characters one by one into a buffer of 119: a break ends the line and is consumed, 119
    // characters end it without looking further, the end of the file ends it; a read fails when
    // it stored nothing and met the end.
    bool lies_zeile(qsizetype& pos, QByteArray& zeile) const {
        zeile.clear();
        while (zeile.size() < 119) {
            if (pos >= platte.size())
                return !zeile.isEmpty();
            if (platte[pos] == '\n') {
                pos += 1;
                return true;
            }
            if (platte[pos] == '\r' && pos + 1 < platte.size() && platte[pos + 1] == '\n') {
                pos += 2;
                return true;
            }
            zeile += platte[pos++];
        }
        return true;
    }
    Zeilen lade() const {
        Zeilen zeilen;
        if (!vorhanden)
            return zeilen;
        qsizetype pos = 0;
        QByteArray zeile;
        bool gelesen = lies_zeile(pos, zeile);
        if (!zeile.isEmpty())
            zeilen.push_back(zeile);
        while (gelesen) {
            gelesen = lies_zeile(pos, zeile);
            zeilen.push_back(zeile);
        }
        return zeilen;
    }
    void speichere(const Zeilen& zeilen) {
        platte.clear();
        for (std::size_t i = 0; i < zeilen.size(); ++i) platte += (i > 0 ? "\r\n" : "") + zeilen[i];
        vorhanden = true;
    }
    static int finde_zeile(const Zeilen& zeilen, const QByteArray& text) {
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i] == text)
                return static_cast<int>(i) + 1;
        return 0;
    }
    static QByteArray bis_gleich(const QByteArray& text) {
        const qsizetype p = text.indexOf('=');
        return p < 0 ? text : text.left(p + 1);
    }
    static int finde_schluessel(const Zeilen& zeilen, const QByteArray& schluessel, int s) {
        for (int i = s; i <= static_cast<int>(zeilen.size()); ++i) {
            const QByteArray teil = bis_gleich(zeilen[i - 1]);
            if (teil.isEmpty())
                return 0;
            if (teil == bis_gleich(schluessel))
                return i;
        }
        return 0;
    }

    bool pruefe_ini_sektion(const QByteArray& sektion) const { return finde_zeile(lade(), sektion) != 0; }
    QByteArray lies_ini_wert(const QByteArray& sektion, const QByteArray& schluessel) const {
        const Zeilen zeilen = lade();
        const int s = finde_zeile(zeilen, sektion);
        const int k = s == 0 ? 0 : finde_schluessel(zeilen, schluessel, s);
        const qsizetype p = k == 0 ? -1 : zeilen[k - 1].indexOf('=');
        return p < 0 ? QByteArray() : zeilen[k - 1].mid(p + 1);
    }
    void ersetze_ini_zeile(const QByteArray& alt, const QByteArray& neu) {
        Zeilen zeilen = lade();
        if (int k = finde_zeile(zeilen, alt))
            zeilen[k - 1] = neu;
        speichere(zeilen);
    }
    // Only called with such a line present: the steps would run past the end of the list.
    void loesche_ini_zeilen_vor(const QByteArray& zeile) {
        Zeilen zeilen = lade();
        while (zeilen.front() != zeile) {
            for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) zeilen[i] = zeilen[i + 1];
            zeilen.pop_back();
        }
        speichere(zeilen);
    }
    void schreibe_ini_wert(const QByteArray& sektion, const QByteArray& zeile) {
        Zeilen zeilen = lade();
        const int s = finde_zeile(zeilen, sektion);
        if (s == 0) {
            zeilen.push_back(sektion);
            zeilen.push_back(zeile);
        } else if (int k = finde_schluessel(zeilen, zeile, s)) {
            zeilen[k - 1] = zeile;
        } else {
            zeilen.push_back({});
            for (std::size_t i = zeilen.size() - 1; i > static_cast<std::size_t>(s); --i)
                zeilen[i] = zeilen[i - 1];
            zeilen[s] = zeile;
        }
        speichere(zeilen);
    }
};
