#include "platform/kern/ini_arbeitskopie.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/kern/cp1252.h"
#include "platform/kern/ganze_datei.h"

namespace {

// Reads one line from `pos` on; false when it met the end of the file before any character. A
// line ends at LF or at CR LF (a lone CR is part of the line); after ini_zeilenstueck characters
// without a break the piece ends (`abgeschnitten`), and a break right behind it is read as a line
// of its own. The piece is given as where it starts in `bytes` and its length.
bool lies_stueck(const QByteArray& bytes, qsizetype& pos, qsizetype& anfang, qsizetype& laenge,
                 bool& abgeschnitten) {
    abgeschnitten = false;
    anfang = pos;
    laenge = 0;
    const qsizetype rest = bytes.size() - pos;
    if (rest <= 0)
        return false;
    // A CR LF whose CR is the piece's last character still ends it: look one byte further.
    const qsizetype fenster = std::min<qsizetype>(rest, ini_zeilenstueck + 1);
    const char* start = bytes.constData() + pos;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(fenster)));
    if (lf != nullptr) {
        const qsizetype k = lf - start;
        if (k > 0 && start[k - 1] == '\r') {
            laenge = k - 1;
            pos += k + 1;
            return true;
        }
        if (k < ini_zeilenstueck) {
            laenge = k;
            pos += k + 1;
            return true;
        }
    }
    laenge = std::min<qsizetype>(rest, ini_zeilenstueck);
    abgeschnitten = laenge == ini_zeilenstueck;
    pos += laenge;
    return true;
}

// The bytes of a text when they decode to exactly that text; a text the code page cannot hold
// equals no line of a file.
std::optional<QByteArray> genau_kodiert(const WString& text) {
    return cp1252::kodiere_umkehrbar(text.qt());
}

QByteArrayView schluesselteil(QByteArrayView zeile) {
    const qsizetype pos = zeile.indexOf('=');
    return pos < 0 ? zeile : zeile.first(pos + 1);
}

// A line that reads back as itself when it is written with a break after it.
bool liest_sich_zurueck(QByteArrayView text) {
    return text.size() < ini_zeilenstueck && !text.contains('\n');
}

// Counted with memchr, which looks at many bytes at a time.
std::size_t zeilenumbrueche(const QByteArray& bytes) {
    std::size_t anzahl = 0;
    const char* p = bytes.constData();
    const char* const ende = p + bytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)))) !=
           nullptr) {
        ++anzahl;
        ++p;
    }
    return anzahl;
}

}  // namespace

std::vector<IniArbeitskopie::Zeile> IniArbeitskopie::zerlege(std::uint32_t puffer) const {
    const QByteArray& bytes = puffer_[puffer];
    std::vector<Zeile> zeilen;
    // A line per break and one more at the end; pieces of long lines make the list grow.
    zeilen.reserve(zeilenumbrueche(bytes) + 2);
    qsizetype pos = 0;
    Zeile z;
    z.puffer = puffer;
    bool gelesen = lies_stueck(bytes, pos, z.anfang, z.laenge, z.abgeschnitten);
    if (z.laenge != 0)
        zeilen.push_back(z);
    // Test before each read, append after it: the read that fails at the end appends one empty
    // line, so a non-empty file always ends with one.
    while (gelesen) {
        gelesen = lies_stueck(bytes, pos, z.anfang, z.laenge, z.abgeschnitten);
        zeilen.push_back(z);
    }
    return zeilen;
}

IniArbeitskopie::IniArbeitskopie(const WString& datei) : IniArbeitskopie(datei, lies_datei(datei.qt())) {}

IniArbeitskopie::IniArbeitskopie(const WString& datei, GeleseneDatei gelesen) : datei_(datei) {
    // A file that is there but cannot be read is never saved over.
    lesbar_ = gelesen.zustand != GeleseneDatei::Stand::unlesbar;
    fremd_ = gelesen.fremd;
    if (gelesen.zustand != GeleseneDatei::Stand::gelesen)
        return;
    vorhanden_ = true;
    gelesen_ = std::move(gelesen.bytes);
    puffer_.push_back(gelesen_);
    // Split at the first use of a line: a copy taken over from another holder's save (the
    // history's writer reports the bytes of every key's save) is mostly never read line by line.
    zerlegt_ = false;
}

std::vector<WString> IniArbeitskopie::als_texte() const {
    std::vector<WString> texte;
    texte.reserve(zeilen().size());
    for (const Zeile& z : zeilen())
        texte.emplace_back(cp1252::dekodiere_verlustfrei(inhalt(z).toByteArray()));
    return texte;
}

QByteArray IniArbeitskopie::verbunden(std::size_t anzahl) const {
    const std::vector<Zeile>& z = zeilen();
    const auto mit_umbruch = [&](std::size_t i) { return i + 1 < anzahl && !z[i].abgeschnitten; };
    // The lines before the last one unchanged since the save stand in its bytes as this joins
    // them: they go in one piece, so that a key into a long history does not join it line by line.
    const std::size_t vorn = std::min(unveraendert_, anzahl);
    const std::size_t ab = vorn >= 2 ? vorn - 1 : 0;
    const QByteArrayView wie_gespeichert =
        ab == 0 ? QByteArrayView()
                : QByteArrayView(puffer_.front()).sliced(z[0].anfang, z[ab].anfang - z[0].anfang);
    qsizetype groesse = wie_gespeichert.size();
    for (std::size_t i = ab; i < anzahl; ++i) groesse += z[i].laenge + (mit_umbruch(i) ? 2 : 0);
    // Copied into place: a file of thousands of lines is joined on every save.
    QByteArray bytes(groesse, Qt::Uninitialized);
    char* ziel = bytes.data();
    if (!wie_gespeichert.isEmpty()) {
        std::memcpy(ziel, wie_gespeichert.data(), static_cast<std::size_t>(wie_gespeichert.size()));
        ziel += wie_gespeichert.size();
    }
    for (std::size_t i = ab; i < anzahl; ++i) {
        const QByteArrayView zeile = inhalt(z[i]);
        if (!zeile.isEmpty()) {
            std::memcpy(ziel, zeile.data(), static_cast<std::size_t>(zeile.size()));
            ziel += zeile.size();
        }
        if (mit_umbruch(i)) {
            *ziel++ = '\r';
            *ziel++ = '\n';
        }
    }
    return bytes;
}

int IniArbeitskopie::finde_zeile(const WString& text) const {
    const std::optional<QByteArray> gesucht = genau_kodiert(text);
    if (!gesucht)
        return 0;
    const std::vector<Zeile>& z = zeilen();
    if (fund_ && fund_->text == *gesucht && fund_->index < z.size() && inhalt(z[fund_->index]) == *gesucht)
        return static_cast<int>(fund_->index) + 1;
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (inhalt(z[i]) == *gesucht) {
            fund_ = Fund{*gesucht, i};
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void IniArbeitskopie::aendert_ab(std::size_t index) {
    if (fund_ && index <= fund_->index)
        fund_.reset();
    unveraendert_ = std::min(unveraendert_, index);
}

int IniArbeitskopie::finde_schluessel(const WString& schluessel, int start) const {
    const std::optional<QByteArray> kodiert = genau_kodiert(schluessel);
    if (!kodiert)
        return 0;
    const QByteArrayView gesucht = schluesselteil(*kodiert);
    for (int i = std::max(start, 1); i <= anzahl(); ++i) {
        const QByteArrayView text = zeile(i);
        if (text.isEmpty())
            return 0;
        if (schluesselteil(text) == gesucht)
            return i;
    }
    return 0;
}

WString IniArbeitskopie::wert(const WString& sektion, const WString& schluessel) const {
    const int s = finde_zeile(sektion);
    const int k = s == 0 ? 0 : finde_schluessel(schluessel, s);
    if (k == 0)
        return WString("");
    const QByteArrayView text = zeile(k);
    const qsizetype pos = text.indexOf('=');
    return WString(pos < 0 ? QString("") : cp1252::dekodiere_verlustfrei(text.sliced(pos + 1).toByteArray()));
}

void IniArbeitskopie::setze(std::size_t index, const WString& text) {
    aendert_ab(index);
    puffer_.push_back(cp1252::kodiere_verlustfrei(text.qt()));
    zeilen()[index] = {0, puffer_.back().size(), static_cast<std::uint32_t>(puffer_.size() - 1), false};
}

void IniArbeitskopie::ersetze_zeile(const WString& alt, const WString& neu) {
    if (const int k = finde_zeile(alt))
        setze_zeile(k, neu);
    else
        wie_neu_gelesen({});
}

void IniArbeitskopie::setze_zeile(int nummer, const WString& neu) {
    setze(static_cast<std::size_t>(nummer - 1), neu);
    wie_neu_gelesen({static_cast<std::size_t>(nummer - 1)});
}

void IniArbeitskopie::loesche_zeilen_vor(const WString& zeile) {
    // Without such a line the original loop would run past the end of the list; the caller
    // expects the line, so nothing is changed.
    if (const int k = finde_zeile(zeile))
        entferne_zeilen(1, k - 1);
}

void IniArbeitskopie::entferne_zeilen(int von, int bis) {
    if (von <= bis) {
        aendert_ab(static_cast<std::size_t>(von - 1));
        zeilen().erase(zeilen().begin() + (von - 1), zeilen().begin() + bis);
    }
    wie_neu_gelesen({});
}

void IniArbeitskopie::schreibe_wert(const WString& sektion, const WString& schluesselzeile) {
    const int s = finde_zeile(sektion);
    schreibe_wert_bei(sektion, s, s == 0 ? 0 : finde_schluessel(schluesselzeile, s), schluesselzeile);
}

void IniArbeitskopie::schreibe_wert_wenn_neu(const WString& sektion, const WString& schluesselzeile) {
    const int s = finde_zeile(sektion);
    const int k = s == 0 ? 0 : finde_schluessel(schluesselzeile, s);
    if (k != 0) {
        const std::optional<QByteArray> gesucht = genau_kodiert(schluesselzeile);
        if (gesucht && zeile(k) == *gesucht)
            return;
    }
    schreibe_wert_bei(sektion, s, k, schluesselzeile);
}

void IniArbeitskopie::schreibe_wert_bei(const WString& sektion, int s, int k,
                                        const WString& schluesselzeile) {
    if (s == 0) {
        const std::size_t n = zeilen().size();
        zeilen().resize(n + 2);
        setze(n, sektion);
        setze(n + 1, schluesselzeile);
        wie_neu_gelesen({n, n + 1});
    } else if (k != 0) {
        setze(static_cast<std::size_t>(k - 1), schluesselzeile);
        wie_neu_gelesen({static_cast<std::size_t>(k - 1)});
    } else {
        aendert_ab(static_cast<std::size_t>(s));
        zeilen().insert(zeilen().begin() + s, Zeile{});
        setze(static_cast<std::size_t>(s), schluesselzeile);
        wie_neu_gelesen({static_cast<std::size_t>(s)});
    }
}

// What saving the lines and reading the file again makes of them. Lines that came from reading
// read back as they are (a cut piece is written without a break, so the next piece follows it on
// disk as before); a new line reads back as itself when it is shorter than a piece and holds no
// LF. Then the reader's two rules: an empty first line is dropped, and a non-empty file ends with
// an empty line. Anything else is saved and read again in memory. What the save itself wrote is
// kept, since it is what the file holds when no later operation saves.
void IniArbeitskopie::wie_neu_gelesen(std::initializer_list<std::size_t> neue) {
    gespeichert_ = true;
    gespeichert_als_.reset();
    vorne_leer_ = hinten_ergaenzt_ = false;
    const bool einfach = std::all_of(neue.begin(), neue.end(),
                                     [&](std::size_t i) { return liest_sich_zurueck(inhalt(zeilen()[i])); });
    if (!einfach) {
        gespeichert_als_ = verbunden(zeilen().size());
        puffer_.push_back(*gespeichert_als_);
        aendert_ab(0);
        zeilen() = zerlege(static_cast<std::uint32_t>(puffer_.size() - 1));
        return;
    }
    if (!zeilen().empty() && zeilen().front().laenge == 0) {
        aendert_ab(0);
        zeilen().erase(zeilen().begin());
        vorne_leer_ = true;
    }
    if (!zeilen().empty() && zeilen().back().laenge != 0) {
        zeilen().push_back({});
        hinten_ergaenzt_ = true;
    }
}

QByteArray IniArbeitskopie::wie_gespeichert() const {
    if (gespeichert_als_)
        return *gespeichert_als_;
    QByteArray bytes = verbunden(zeilen().size() - (hinten_ergaenzt_ ? 1 : 0));
    // The dropped empty first line began the file with a break, unless it was the only line.
    return vorne_leer_ && !zeilen().empty() ? "\r\n" + bytes : bytes;
}

bool IniArbeitskopie::speichere() {
    ergebnis_ = {true, false, 0};
    if (!gespeichert_)
        return true;
    if (!lesbar_) {
        ergebnis_ = {false, fremd_, EINVAL};
        return false;
    }
    QByteArray bytes = wie_gespeichert();
    if (vorhanden_ && bytes == gelesen_) {
        wie_gelesen();
        return true;
    }
    // A save that failed once its rename was done (the folder's sync) has left the new bytes in
    // the file: the copy then holds what the file holds, as after a good save.
    const Speicherergebnis ergebnis = ersetze_datei_mit_ergebnis(datei_.qt(), bytes);
    if (!ergebnis.gespeichert) {
        const GeleseneDatei jetzt = lies_datei(datei_.qt());
        if (jetzt.zustand != GeleseneDatei::Stand::gelesen || jetzt.bytes != bytes) {
            ergebnis_ = ergebnis;
            return false;
        }
    }
    gelesen_ = std::move(bytes);
    vorhanden_ = true;
    wie_gelesen();
    return true;
}

// The operations have left the lines as a read of the saved bytes splits them; only where they
// stand differs. Pointed into those bytes, they are what a read of the file gives, and the
// buffers of earlier lines go: a copy held from one save to the next never splits the file
// again, nor grows with every save.
void IniArbeitskopie::wie_gelesen() {
    if (gespeichert_als_) {
        // Read again from these bytes already.
        puffer_.erase(puffer_.begin(), puffer_.end() - 1);
        for (Zeile& z : zeilen()) z.puffer = 0;
    } else {
        std::vector<Zeile>& z = zeilen();
        const std::size_t anzahl = z.size() - (hinten_ergaenzt_ ? 1 : 0);
        // The lines that verbunden copied in one piece stand in the saved bytes as in the buffer
        // they came from, moved by where that piece began in it: a key into a long history moves
        // none of the lines in front of its entry.
        const std::size_t vorn = std::min(unveraendert_, anzahl);
        const std::size_t ab = vorn >= 2 ? vorn - 1 : 0;
        qsizetype stelle = vorne_leer_ && !z.empty() ? 2 : 0;
        if (ab > 0) {
            const qsizetype verschoben = z[0].anfang;
            if (verschoben != 0)
                for (std::size_t i = 0; i < ab; ++i) z[i].anfang -= verschoben;
            stelle = z[ab].anfang - verschoben;
        }
        for (std::size_t i = ab; i < anzahl; ++i) {
            z[i].anfang = stelle;
            z[i].puffer = 0;
            stelle += z[i].laenge + (i + 1 < anzahl && !z[i].abgeschnitten ? 2 : 0);
        }
        if (anzahl < z.size())
            z.back() = Zeile{stelle, 0, 0, false};
        puffer_.assign(1, gelesen_);
        // Laid out in the saved bytes as verbunden joined them.
        unveraendert_ = anzahl;
    }
    gespeichert_ = false;
    gespeichert_als_.reset();
    vorne_leer_ = hinten_ergaenzt_ = false;
}

std::vector<IniArbeitskopie::Zeile>& IniArbeitskopie::zeilen() const {
    if (!zerlegt_) {
        zeilen_ = zerlege(0);
        zerlegt_ = true;
    }
    return zeilen_;
}
