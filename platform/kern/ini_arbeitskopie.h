#pragma once
// One store file read once, changed by a run of operations and saved once. Each leaves the lines as a
// save and a new read would, so the run ends in the bytes single reads and saves would, a kill in the
// old file or the new. Lines stay cp1252 bytes, decoded only where a value is read; one longer than the
// reader's piece is searched piece by piece and written back without breaks: saving never grows it.

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/wstring.h"

inline constexpr int ini_zeilenstueck = 119;  // the longest piece a line is read in

class IniArbeitskopie {
  public:
    // Reads the file (or takes the caller's read): its lines in pieces, an empty first line dropped,
    // one empty line added at the end of a non-empty file; none for a missing file.
    explicit IniArbeitskopie(const WString& datei) : IniArbeitskopie(datei, lies_datei(datei.qt())) {}
    IniArbeitskopie(const WString& datei, GeleseneDatei gelesen);
    IniArbeitskopie(const IniArbeitskopie&) = delete;
    IniArbeitskopie& operator=(const IniArbeitskopie&) = delete;

    // Line `nummer` (1 is the first), valid as long as the copy; geht_weiter: cut, the file's line goes
    // on in the next. als_datei: a file that reads back as the lines.
    int anzahl() const { return static_cast<int>(zeilen().size()); }
    QByteArrayView zeile(int nummer) const { return inhalt(an(nummer)); }
    bool geht_weiter(int nummer) const { return an(nummer).abgeschnitten; }
    QByteArray als_datei() const { return verbunden(zeilen().size()); }

    // The first line equal to the text; the key line for `schluessel` (up to its first "=") from line
    // `start` on, before an empty line; 0 when none.
    int finde_zeile(const WString& text) const;
    int finde_schluessel(const WString& schluessel, int start) const;
    // The value of `schluessel` in `sektion`, "" when the section or the key is missing.
    WString wert(const WString& sektion, const WString& schluessel) const;

    void ersetze_zeile(const WString& alt, const WString& neu);
    void setze_zeile(int nummer, const WString& neu);
    // The same with the line's bytes as the file holds them: a line the program spells itself in
    // ASCII (a history's section "[n]") needs no text made and encoded first.
    void setze_zeilenbytes(int nummer, QByteArray neu);
    // An existing key line replaced in place, a new one right below the section line, a missing
    // section appended with the line; nur_wenn_neu: where it reads so already, nothing counts as saved.
    void schreibe_wert(const WString& sektion, const WString& schluesselzeile, bool nur_wenn_neu = false);
    void entferne_zeilen(int von, int bis);  // inclusive

    // The file's bytes as the copy last read or saved them; empty when the file was missing.
    const QByteArray& auf_der_platte() const { return gelesen_; }
    // Takes `bytes`, saved by another copy of the file, as this copy's read where they are the bytes it
    // would save itself: its lines stay as they are, which a read of those bytes gives again. Whether
    // it took them; where not, nothing changed.
    bool nimm_als_gelesen(const QByteArray& bytes);
    // Writes the file once when an operation saved and the bytes differ from those read (a missing file
    // is made), never over one unread. False when the file lacks the new bytes (speicherergebnis: why).
    // With `ersetzen`, a file there is replaced also where its bytes stay: a take-in's save, which the
    // running windows' writers must see as another's write to carry its receipt on.
    bool speichere(bool ersetzen = false);
    // The bytes speichere writes; the file's as read where it has nothing to write.
    QByteArray zu_speichern() const;
    const Speicherergebnis& speicherergebnis() const { return ergebnis_; }

  private:
    // finde_schluessel for the key line's bytes in the file's code page.
    int finde_kodierten_schluessel(QByteArrayView kodiert, int start) const;
    // Where a line stands in puffer_, not a pointer: after a save the lines in front of the first change
    // stand at the same places in the saved bytes, so only those after it are pointed anew.
    struct Zeile {
        qsizetype anfang = 0;
        qsizetype laenge = 0;
        std::uint32_t puffer = 0;
        bool abgeschnitten = false;
    };
    const Zeile& an(int nummer) const { return zeilen()[static_cast<std::size_t>(nummer - 1)]; }
    QByteArrayView inhalt(const Zeile& z) const {
        return QByteArrayView(puffer_[z.puffer].constData() + z.anfang, z.laenge);
    }
    std::vector<Zeile> zerlege(std::uint32_t puffer) const;
    bool speichert(QByteArrayView bytes) const;  // whether a save writes these bytes
    // The first `anzahl` lines as the file holds them. Built in `platz` where no one else holds it and
    // its first `gleich` bytes are gelesen_'s: those of them in front of the first change stay where
    // they stand.
    QByteArray verbunden(std::size_t anzahl, QByteArray platz = {}, qsizetype gleich = 0) const;
    // How many bytes of gelesen_ the first `anzahl` lines begin with as the last save laid them out.
    qsizetype wie_gespeichert_vorn(std::size_t anzahl) const {
        const std::size_t ab = wie_gespeichert_bis(anzahl);
        return ab == 0 ? 0 : zeilen()[ab].anfang;
    }
    bool bricht_um(std::size_t i, std::size_t anzahl) const {
        return i + 1 < anzahl && !zeilen()[i].abgeschnitten;
    }
    // How many of the first `anzahl` lines stand in gelesen_ as the last save laid them out: its last
    // unchanged line may have been the save's last, written without a break.
    std::size_t wie_gespeichert_bis(std::size_t anzahl) const {
        return std::max<std::size_t>(std::min(unveraendert_, anzahl), 1) - 1;
    }
    // Whether the new line reads back as it is: shorter than a piece and without LF.
    bool setze(std::size_t index, QByteArray bytes);
    void wie_neu_gelesen(bool neue_lesen_sich_zurueck);
    void wie_gelesen(std::size_t anzahl);  // after a save: the copy as a read of gelesen_ gives it
    void aendert_ab(std::size_t index);    // at line `index` one changes, comes or goes

    WString datei_;
    QByteArray gelesen_;
    std::vector<QByteArray> puffer_;  // what the lines point into: the read, new lines, a re-read
    bool vorhanden_ = false;
    std::optional<Speicherergebnis> unlesbar_;  // why a file there but unread is never saved over
    Speicherergebnis ergebnis_{true, false, 0};
    // What the coming save writes: nothing, the lines, the lines but the last (the empty one a read of
    // the saved bytes adds), or puffer_'s one buffer, which the lines were read again from whole.
    enum class Speichern { nichts, zeilen, ohne_letzte, puffer } speichern_ = Speichern::nichts;
    std::size_t gespeicherte_zeilen() const {  // of the lines, those the coming save writes
        return zeilen().size() - (speichern_ == Speichern::ohne_letzte ? 1 : 0);
    }
    // Split at first use: a copy taken from the writer's answer (the history's bytes on every key) is
    // mostly never read line by line. One thread at a time, also where const.
    const std::vector<Zeile>& zeilen() const { return zeilen_ ? *zeilen_ : *(zeilen_ = zerlege(0)); }
    std::vector<Zeile>& zeilen() { return const_cast<std::vector<Zeile>&>(std::as_const(*this).zeilen()); }
    mutable std::optional<std::vector<Zeile>> zeilen_{std::in_place};  // unset until split
    // The line finde_zeile found last: a history key writes its values into one entry's section, each
    // write looking for that section line again, in a file of thousands.
    mutable std::optional<std::size_t> fund_;
    // The first lines unchanged since the last save, as it laid them out in gelesen_; 0 after a read,
    // whose breaks may differ from a save's.
    std::size_t unveraendert_ = 0;
    // The bytes gelesen_ held before the last save, whose first `frueher_gleich_` bytes it shares: the
    // next save is built in them where no one else holds them any more (the copy a reader took of the
    // last save but one), so that a key into a long file copies what follows its line only, not the
    // whole file in front of it.
    QByteArray frueher_;
    qsizetype frueher_gleich_ = 0;
};
