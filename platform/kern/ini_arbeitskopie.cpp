#include "platform/kern/ini_arbeitskopie.h"

#include <utility>

#include "platform/kern/cp1252.h"

namespace {

QByteArrayView schluesselteil(QByteArrayView zeile) {
    const qsizetype pos = zeile.indexOf('=');
    return pos < 0 ? zeile : zeile.first(pos + 1);
}

}  // namespace

IniArbeitskopie::IniArbeitskopie(const WString& datei, GeleseneDatei gelesen) : datei_(datei) {
    if (gelesen.zustand == GeleseneDatei::Stand::unlesbar)
        unlesbar_ = Speicherergebnis{false, gelesen.fremd, gelesen.fehler};
    if (gelesen.zustand != GeleseneDatei::Stand::gelesen)
        return;
    vorhanden_ = true;
    gelesen_ = std::move(gelesen.bytes);
    puffer_.push_back(gelesen_);
    zeilen_.reset();
}

std::vector<IniArbeitskopie::Zeile> IniArbeitskopie::zerlege(std::uint32_t puffer) const {
    const QByteArray& bytes = puffer_[puffer];
    std::vector<Zeile> zeilen;
    zeilen.reserve(static_cast<std::size_t>(bytes.count('\n')) + 2);  // long lines' pieces may grow it
    // A line ends at LF or CR LF (a lone CR is part of it); after ini_zeilenstueck characters without a
    // break the piece ends (`abgeschnitten`), and a break right behind it is read as a line of its own.
    for (qsizetype pos = 0; pos < bytes.size();) {
        Zeile z{pos, 0, puffer, false};
        // One byte further: a CR LF whose CR is the piece's last character still ends it.
        const QByteArrayView stueck =
            QByteArrayView(bytes).sliced(pos, std::min<qsizetype>(bytes.size() - pos, ini_zeilenstueck + 1));
        const qsizetype k = stueck.indexOf('\n');
        const bool cr = k > 0 && stueck[k - 1] == '\r';
        if (k >= 0 && (cr || k < ini_zeilenstueck)) {
            z.laenge = cr ? k - 1 : k;
            pos += k + 1;
        } else {
            z.laenge = std::min<qsizetype>(stueck.size(), ini_zeilenstueck);
            z.abgeschnitten = z.laenge == ini_zeilenstueck;
            pos += z.laenge;
        }
        if (z.anfang != 0 || z.laenge != 0)  // an empty first line is dropped
            zeilen.push_back(z);
    }
    if (!bytes.isEmpty())
        zeilen.push_back({bytes.size(), 0, puffer, false});
    return zeilen;
}

QByteArray IniArbeitskopie::verbunden(std::size_t anzahl, QByteArray platz, qsizetype gleich) const {
    const std::vector<Zeile>& z = zeilen();
    // Lines unchanged since the save go in one piece: a key into a long history joins none of them.
    const std::size_t ab = wie_gespeichert_bis(anzahl);
    const qsizetype unveraendert = wie_gespeichert_vorn(anzahl);
    const QByteArrayView vorn =
        unveraendert == 0 ? QByteArrayView() : QByteArrayView(puffer_.front()).first(unveraendert);
    qsizetype groesse = vorn.size();
    for (std::size_t i = ab; i < anzahl; ++i) groesse += z[i].laenge + (bricht_um(i, anzahl) ? 2 : 0);
    QByteArray bytes;
    // A buffer shared still would be copied whole before it is changed: then a new one, as the first.
    if (platz.isDetached()) {
        bytes = std::move(platz);
        bytes.resize(std::min(gleich, vorn.size()));
    }
    // With room for a value typed longer, so that the buffer serves again two saves later.
    bytes.reserve(groesse + groesse / 64);
    bytes.append(vorn.sliced(bytes.size()));
    for (std::size_t i = ab; i < anzahl; ++i) {
        bytes.append(inhalt(z[i]));
        if (bricht_um(i, anzahl))
            bytes.append("\r\n", 2);
    }
    return bytes;
}

int IniArbeitskopie::finde_zeile(const WString& text) const {
    const std::optional<QByteArray> gesucht = cp1252::kodiere_umkehrbar(text.qt());
    if (!gesucht)
        return 0;
    const std::vector<Zeile>& z = zeilen();
    const auto gleich = [&](const Zeile& zeile) { return inhalt(zeile) == *gesucht; };
    if (!fund_ || *fund_ >= z.size() || !gleich(z[*fund_])) {
        const auto treffer = std::find_if(z.begin(), z.end(), gleich);
        if (treffer == z.end())
            return 0;
        fund_ = static_cast<std::size_t>(treffer - z.begin());
    }
    return static_cast<int>(*fund_) + 1;
}

void IniArbeitskopie::aendert_ab(std::size_t index) {
    if (fund_ && index <= *fund_)
        fund_.reset();
    unveraendert_ = std::min(unveraendert_, index);
}

int IniArbeitskopie::finde_schluessel(const WString& schluessel, int start) const {
    const std::optional<QByteArray> kodiert = cp1252::kodiere_umkehrbar(schluessel.qt());
    return kodiert ? finde_kodierten_schluessel(*kodiert, start) : 0;
}

int IniArbeitskopie::finde_kodierten_schluessel(QByteArrayView kodiert, int start) const {
    const QByteArrayView gesucht = schluesselteil(kodiert);
    for (int i = std::max(start, 1); i <= anzahl() && !zeile(i).isEmpty(); ++i)
        if (schluesselteil(zeile(i)) == gesucht)
            return i;
    return 0;
}

WString IniArbeitskopie::wert(const WString& sektion, const WString& schluessel) const {
    const int s = finde_zeile(sektion);
    const int k = s == 0 ? 0 : finde_schluessel(schluessel, s);
    const qsizetype pos = k == 0 ? -1 : zeile(k).indexOf('=');
    return WString(pos < 0 ? QString("")
                           : cp1252::dekodiere_verlustfrei(zeile(k).sliced(pos + 1).toByteArray()));
}

bool IniArbeitskopie::setze(std::size_t index, QByteArray bytes) {
    aendert_ab(index);
    const QByteArray& neu = puffer_.emplace_back(std::move(bytes));
    zeilen()[index] = {0, neu.size(), static_cast<std::uint32_t>(puffer_.size() - 1), false};
    return neu.size() < ini_zeilenstueck && !neu.contains('\n');
}

void IniArbeitskopie::ersetze_zeile(const WString& alt, const WString& neu) {
    if (const int k = finde_zeile(alt))
        setze_zeile(k, neu);
    else
        wie_neu_gelesen(true);
}

void IniArbeitskopie::setze_zeile(int nummer, const WString& neu) {
    setze_zeilenbytes(nummer, cp1252::kodiere_verlustfrei(neu.qt()));
}

void IniArbeitskopie::setze_zeilenbytes(int nummer, QByteArray neu) {
    wie_neu_gelesen(setze(static_cast<std::size_t>(nummer - 1), std::move(neu)));
}

void IniArbeitskopie::entferne_zeilen(int von, int bis) {
    if (von <= bis) {
        aendert_ab(static_cast<std::size_t>(von - 1));
        zeilen().erase(zeilen().begin() + (von - 1), zeilen().begin() + bis);
    }
    wie_neu_gelesen(true);
}

void IniArbeitskopie::schreibe_wert(const WString& sektion, const WString& schluesselzeile,
                                    bool nur_wenn_neu) {
    const int s = finde_zeile(sektion);
    // The line's bytes made once, for the key's search and for the line found: every key writes its
    // entry's lines so.
    std::optional<QByteArray> kodiert =
        s == 0 ? std::nullopt : cp1252::kodiere_umkehrbar(schluesselzeile.qt());
    const int k = kodiert ? finde_kodierten_schluessel(*kodiert, s) : 0;
    if (k != 0 && nur_wenn_neu && zeile(k) == *kodiert)
        return;
    if (s == 0) {
        const std::size_t n = zeilen().size();
        zeilen().resize(n + 2);
        const bool sektion_liest_zurueck = setze(n, cp1252::kodiere_verlustfrei(sektion.qt()));
        wie_neu_gelesen(setze(n + 1, cp1252::kodiere_verlustfrei(schluesselzeile.qt())) &&
                        sektion_liest_zurueck);
    } else {
        // Bytes that read back as the text are the ones the lossless form gives it.
        QByteArray bytes = kodiert ? *std::move(kodiert) : cp1252::kodiere_verlustfrei(schluesselzeile.qt());
        if (k == 0)
            zeilen().insert(zeilen().begin() + s, Zeile{});
        setze_zeilenbytes(k != 0 ? k : s + 1, std::move(bytes));
    }
}

// The lines as a save and a new read leave them. Lines from a read (a cut piece is saved without a
// break) and new ones setze vouches for read back as they are; a non-empty file ends with an empty
// line. Else (also an empty first line, a hand edit the reader drops) they are saved and read again.
void IniArbeitskopie::wie_neu_gelesen(bool neue_lesen_sich_zurueck) {
    speichern_ = Speichern::zeilen;
    if (!neue_lesen_sich_zurueck || (!zeilen().empty() && zeilen().front().laenge == 0)) {
        puffer_.assign(1, verbunden(zeilen().size()));
        aendert_ab(0);
        zeilen() = zerlege(0);
        speichern_ = Speichern::puffer;
    } else if (!zeilen().empty() && zeilen().back().laenge != 0) {
        zeilen().push_back({});
        speichern_ = Speichern::ohne_letzte;
    }
}

bool IniArbeitskopie::speichere(bool ersetzen) {
    ergebnis_ = {true, false, 0};
    ersetzen = ersetzen && vorhanden_ && !unlesbar_;
    if (speichern_ == Speichern::nichts && !ersetzen)
        return true;
    if (unlesbar_) {
        ergebnis_ = *unlesbar_;
        return false;
    }
    if (speichern_ == Speichern::nichts) {
        ergebnis_ = ersetze_datei_mit_ergebnis(datei_.qt(), gelesen_);
        return ergebnis_.gespeichert;
    }
    const qsizetype gleich =
        speichern_ == Speichern::puffer ? 0 : wie_gespeichert_vorn(gespeicherte_zeilen());
    QByteArray bytes = speichern_ == Speichern::puffer
                           ? puffer_.front()
                           : verbunden(gespeicherte_zeilen(), std::exchange(frueher_, {}), frueher_gleich_);
    if (!vorhanden_ || bytes != gelesen_ || ersetzen) {
        // Saved also where the folder's sync failed after the rename, and said so (ergebnis_).
        ergebnis_ = ersetze_datei_mit_ergebnis(datei_.qt(), bytes);
        if (!ergebnis_.gespeichert)
            return false;
        frueher_ = std::exchange(gelesen_, std::move(bytes));
        frueher_gleich_ = gleich;
        vorhanden_ = true;
    }
    if (speichern_ != Speichern::puffer)  // whose lines were split from the saved bytes already
        wie_gelesen(gespeicherte_zeilen());
    speichern_ = Speichern::nichts;
    return true;
}

// Whether a save would write `bytes`, line by line as verbunden joins them: joining them to compare
// cost more than splitting the bytes again.
bool IniArbeitskopie::speichert(QByteArrayView bytes) const {
    if (speichern_ == Speichern::nichts)
        return bytes == gelesen_;
    if (speichern_ == Speichern::puffer)
        return bytes == puffer_.front();
    const std::size_t anzahl = gespeicherte_zeilen();
    const std::vector<Zeile>& z = zeilen();
    const qsizetype unveraendert = wie_gespeichert_vorn(anzahl);
    if (bytes.size() < unveraendert ||
        bytes.first(unveraendert) != QByteArrayView(puffer_.front()).first(unveraendert))
        return false;
    QByteArrayView rest = bytes.sliced(unveraendert);
    for (std::size_t i = wie_gespeichert_bis(anzahl); i < anzahl; ++i) {
        const QByteArrayView zeile = inhalt(z[i]);
        const QByteArrayView umbruch = bricht_um(i, anzahl) ? QByteArrayView("\r\n", 2) : QByteArrayView();
        if (!rest.startsWith(zeile) || !rest.sliced(zeile.size()).startsWith(umbruch))
            return false;
        rest = rest.sliced(zeile.size() + umbruch.size());
    }
    return rest.isEmpty();
}

bool IniArbeitskopie::nimm_als_gelesen(const QByteArray& bytes) {
    if (unlesbar_ || !speichert(bytes))
        return false;
    // As a read of these bytes leaves it, its lines in them alone: changed lines are placed as a save
    // joins them, lines split from bytes as these stay where they are.
    gelesen_ = bytes;
    vorhanden_ = true;
    if (speichern_ == Speichern::nichts || speichern_ == Speichern::puffer)
        puffer_.assign(1, gelesen_);
    else
        wie_gelesen(gespeicherte_zeilen());
    frueher_.clear();
    frueher_gleich_ = 0;
    speichern_ = Speichern::nichts;
    return true;
}

QByteArray IniArbeitskopie::zu_speichern() const {
    if (speichern_ == Speichern::nichts)
        return gelesen_;
    return speichern_ == Speichern::puffer ? puffer_.front() : verbunden(gespeicherte_zeilen());
}

// The earlier buffers go: a copy held from one save to the next never splits the file again nor grows.
void IniArbeitskopie::wie_gelesen(std::size_t anzahl) {
    std::vector<Zeile>& z = zeilen();
    const std::size_t ab = wie_gespeichert_bis(anzahl);
    qsizetype stelle = ab == 0 ? 0 : z[ab].anfang;
    for (std::size_t i = ab; i < anzahl; ++i) {
        z[i].anfang = stelle;
        z[i].puffer = 0;
        stelle += z[i].laenge + (bricht_um(i, anzahl) ? 2 : 0);
    }
    if (anzahl < z.size())
        z.back() = Zeile{stelle, 0, 0, false};
    puffer_.assign(1, gelesen_);
    unveraendert_ = anzahl;
}
