#pragma once
// Kept beside a saved file: what the end could not save under the lock (appended) and notes that could not
// reach their file (a new file each). In a class folder another user may have put anything there first, so
// only the user's own regular file of one link takes them, else the row's next free or own name (_2, _3 ...),
// said on stderr; the row has no last name, so none planted can use it up. Appends and take-ins flock the
// file itself, so no part goes into a file already read.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/speicherauftrag.h"

// `pfad` with `zusatz` between its name and its extension, `vorne` before its name.
QString mit_zusatz(const QString& pfad, const QString& zusatz, const QString& vorne = {});
// The file kept beside the document saved at `datei` ("nmrl.ini": "nmrl_beiseite.ini"), where the end
// appends what it could not save and the next save takes it in.
QString beiseite_von(const QString& datei);
// The names of the row of `pfad`: 1 is `pfad` itself, then "name_2.ext", "name_3.ext" ...
QString name_in_reihe(const QString& pfad, int nummer);
// Appends `bytes` to the file kept beside at `pfad` (or the next of its row), synced, at the end, which
// has no window to tell: a failure is said on stderr with its reason, but where the end at once took the
// bytes over, which says where it keeps them. The file that holds them, empty where none could.
// `bytes` is asked for once the file is held, so that a part's number (naechste_folge) is one above
// each part another window appended before.
QString lege_zum_ende_beiseite(const QString& pfad, const std::function<QByteArray()>& bytes);
QString lege_zum_ende_beiseite(const QString& pfad, const QByteArray& bytes);
// A new file of `bytes` (lege_datei_an) under the first free name of the row, named in `genommen`;
// empty where none took it.
Speicherergebnis lege_beiseite_an(const QString& pfad, const QByteArray& bytes, QString& genommen);

// The user's own regular files of the row of `pfad`, by number (one look at the folder); whether any,
// or an earlier take-in's copy or receipt, waits to be taken in.
QMap<int, QString> eigene_beiseite_dateien(const QString& pfad);
bool liegt_beiseite(const QString& pfad);
// Where `datei` is another's, which no take-in saves into: the user's own files that keep parts beside
// it (the row of `pfad`, and the copies of a take-in cut short before it became another's), for the
// window to name; none where `datei` is the user's or free.
QStringList beiseite_neben_fremder_datei(const QString& pfad, const QString& datei);

QByteArray abdruck(const QByteArray& bytes);  // SHA-256, in hex: a receipt's line names bytes so

// A part's number line, after a line's end: its place in the order of the parts of several files. One
// above every part kept beside `pfad` now (its row and the copies a take-in has not removed), so that
// no clock set wrong on one machine can turn two parts round. Parts of earlier programs carry the
// time they were kept instead, or nothing: they come first.
inline constexpr char folge_schluessel[] = "Folge=";
long long naechste_folge(const QString& pfad);

// One file kept beside as a take-in read it: where an earlier take-in's save holds its parts already (it
// was killed before the copy went), only what it could not read counts; nothing, its bytes none, where
// that take-in kept that too.
struct BeiseiteText {
    QByteArray bytes;
    bool schon_aufgenommen = false;
};

// The parts of `texte`, files kept beside, as they were made. Each text is cut before each of `anfaenge`
// (also mid-line, after a part cut short; what precedes the first is a piece too, where there is any),
// and each piece handed in order to `lies` with the parts of its file so far, `erste` to begin with:
// `lies` adds what it reads and keeps what it cannot. A text an earlier save took in gives no part. Each
// file's parts in its order, merged by their `folge`, then `zeit`, those of the earlier file first where
// alike. A part (from the first of `anfaenge` to the next) with its number that stands in two files is
// read once: the end at once keeps the bytes of an append that hangs at a fresh name, and the append may
// land after all. No two other numbered parts are alike: each number is one above every part kept.
template <class Teil, class Lesen>
std::vector<Teil> lies_beiseite(const std::vector<BeiseiteText>& texte,
                                const std::vector<QByteArray>& anfaenge, const std::vector<Teil>& erste,
                                Lesen lies) {
    std::vector<Teil> teile;
    std::set<QByteArray> nummerierte;
    for (const BeiseiteText& text : texte) {
        std::set<qsizetype> schnitte{0, text.bytes.size()};
        std::set<qsizetype> koepfe{text.bytes.size()};
        for (const QByteArray& anfang : anfaenge)
            for (qsizetype bei = text.bytes.indexOf(anfang); bei >= 0;
                 bei = text.bytes.indexOf(anfang, bei + 1)) {
                schnitte.insert(bei);
                if (&anfang == &anfaenge.front())
                    koepfe.insert(bei);
            }
        std::vector<Teil> datei = erste;
        bool doppelt = false;
        for (auto bei = schnitte.begin(); *bei < text.bytes.size(); ++bei) {
            if (koepfe.contains(*bei)) {
                const QByteArray teil = text.bytes.mid(*bei, *koepfe.upper_bound(*bei) - *bei);
                doppelt = teil.sliced(anfaenge.front().size()).startsWith(folge_schluessel) &&
                          !nummerierte.insert(teil).second;
            }
            if (!doppelt)
                lies(text.bytes.mid(*bei, *std::next(bei) - *bei), datei);
        }
        if (text.schon_aufgenommen)
            continue;
        std::vector<Teil> davor = std::exchange(teile, {});
        auto frueher = davor.begin();
        for (Teil& teil : datei) {
            for (; frueher != davor.end() &&
                   std::pair{frueher->folge, frueher->zeit} <= std::pair{teil.folge, teil.zeit};
                 ++frueher)
                teile.push_back(std::move(*frueher));
            teile.push_back(std::move(teil));
        }
        std::move(frueher, davor.end(), std::back_inserter(teile));
    }
    return teile;
}

// The names a take-in of the files kept beside `pfad` works with, built once per file: a writer that
// keeps them builds no name on a save of a key.
struct BeiseiteNamen {
    BeiseiteNamen(const QString& pfad);  // NOLINT: a take-in is given the path or the names built of it
    QString pfad;
    QString privat;               // the first name of the row of private copies
    QString quittung;             // the first name of the receipts' row
    QByteArray quittung_kodiert;  // as the system spells it, for the look at it
    // The first names of the rows that keep what a take-in could not: every save asks for them.
    QString unlesbar;
    QString ueberholt;
};

// The files kept beside `pfad`, taken in by the next start's save of `datei` under the folder's lock.
// Before that save a receipt names the copies and the bytes the save writes, so that a kill at any step
// takes nothing in twice: a later take-in that finds `datei` holding those bytes knows the copies in.
class BeiseiteAufnahme {
  public:
    // With `aufnehmen`, moves each own file of the row to a private name (the first free after the own
    // copies), so that a later append makes a new file, and reads it, after an earlier failed take-in's
    // copies; one an append holds past 5 s stays. Their parts carry the time they were made by:
    // lies_beiseite. Without, it takes nothing in and only carries the receipts on. Where `datei` is
    // another's, it takes nothing in either: the files stay at the names the end gave the user.
    BeiseiteAufnahme(BeiseiteNamen namen, const QString& datei, bool aufnehmen = true);
    // Each copy's bytes, in the order they were kept.
    const std::vector<BeiseiteText>& texte() const { return texte_; }
    // Just before the save, with the bytes it writes and what erledigt then keeps beside (`unlesbar` and
    // `ueberholt`, as it is given there): the receipt for them, which also names the overtaken values an
    // earlier take-in killed after its save had yet to keep. Without a take-in, a receipt for the bytes
    // `datei` holds (a take-in killed after its save) is made to hold for those too, so that the copies
    // it names stay known as taken in, and the overtaken values it has yet to keep are not taken for kept
    // by this save's keeping of `ueberholt`; `gespeichert` is asked only then, and where there is no
    // receipt one look at a name is all. Without `nach_fremdem`, nothing is looked for: the caller saw no
    // other's write since its own last save or read, and no receipt stood then (see AufnehmendeDatei).
    // Whether a receipt stood.
    bool vor_dem_speichern(const std::function<QByteArray()>& gespeichert, bool nach_fremdem,
                           const QByteArray& unlesbar, const QByteArray& ueberholt);
    // Their parts are saved: `unlesbar`, what no part could be read from, is kept as
    // nmrl_x_unlesbar.ext (its row), the parts not taken in as another window saved their file after
    // theirs saw it as nmrl_x_ueberholt.ext, each said on stderr: those an earlier take-in killed after
    // its save had yet to keep, then `ueberholt`. Then the copies go, then the receipts. The files that
    // keep them, or empty.
    std::pair<QString, QString> erledigt(const QByteArray& unlesbar, const QByteArray& ueberholt = {});
    // After erledigt: whether there were overtaken values and no file could keep them.
    bool ueberholtes_verloren() const { return ueberholtes_verloren_; }

  private:
    void nimm_auf();  // the copies made and read, the receipts found

    BeiseiteNamen namen_;
    QString datei_;
    bool aufnehmen_;
    QStringList gelesen_;     // the private copies read
    QStringList quittungen_;  // the receipts found and written
    std::vector<BeiseiteText> texte_;
    // The overtaken values a take-in whose save the file holds had yet to keep when it was killed: its
    // copies are in, so no judgement finds them again.
    QByteArray ueberholt_offen_;
    bool ueberholtes_verloren_ = false;
};

// A file the folder's writer holds whose saves take in what earlier processes kept beside it: one
// sequence for every document that keeps parts beside, as a settings store's save is. Under the lock: a
// look whether another wrote the file, the kept parts read (where asked), the document's own step
// applying them and its changes to the held copy, the take-in's receipt, one save that replaces the file
// also where its bytes stay (where parts were read), and what could not be taken in kept beside. Each
// document gives only what a part holds and how it goes in.
class AufnehmendeDatei {
  public:
    // What the document's step could not take in: bytes no part could be read from, and parts not taken
    // in as another window saved the file after theirs saw it (BeiseiteAufnahme::erledigt keeps both).
    struct Rest {
        QByteArray unlesbar;
        QByteArray ueberholt;
    };

    // Holds `pfad`, with the names beside it, where it held another file or none (another working folder
    // is another file): then true.
    bool halte(const QString& pfad) {
        if (gehalten(pfad))
            return false;
        datei_.emplace(pfad);
        beiseite_.emplace(beiseite_von(pfad));
        quittung_stand_ = false;
        return true;
    }
    GehalteneDatei& datei() { return *datei_; }  // only after halte
    // The held file where it is `pfad`, else none.
    GehalteneDatei* gehalten(const QString& pfad) {
        return datei_ && datei_->pfad() == pfad ? &*datei_ : nullptr;
    }

    // One save of the held file under the folder's lock, with a take-in of what is kept beside where
    // `aufnehmen`: `wende_an` applies the copies' bytes read (none where nothing is taken in), with the
    // document's own changes, to the held copy, and gives the Rest. The save's outcome and the files that
    // keep the Rest go into `antwort`. The bytes saved, none where the save failed: then the file holds
    // what it held before, and the copies stay for the next save.
    template <class Zustand, class WendeAn>
    std::optional<QByteArray> speichere(bool aufnehmen, WendeAn wende_an, Speicherantwort<Zustand>& antwort) {
        // Under the lock nobody else saves. A receipt only another's take-in writes, before its save,
        // which replaces the file also where its bytes stay: this look sees it as another's write. One
        // that stood at this writer's last save is carried on by each: only then is one looked for. A
        // first look, with no copy held, counts as another's write.
        const bool nach_fremdem = !datei_->sieh_nach() || quittung_stand_;
        BeiseiteAufnahme aufnahme(*beiseite_, datei_->pfad(), aufnehmen);
        const Rest rest = wende_an(aufnahme.texte());
        quittung_stand_ = aufnahme.vor_dem_speichern([this] { return datei_->kopie().zu_speichern(); },
                                                     nach_fremdem, rest.unlesbar, rest.ueberholt);
        std::optional<QByteArray> gespeichert = datei_->speichere(!aufnahme.texte().empty());
        antwort.ergebnis = datei_->speicherergebnis();
        if (gespeichert) {
            std::tie(antwort.unlesbar, antwort.ueberholt) = aufnahme.erledigt(rest.unlesbar, rest.ueberholt);
            antwort.ueberholt_verloren = aufnahme.ueberholtes_verloren();
        }
        return gespeichert;
    }

  private:
    // The file as this writer last read or saved it, looked at before each save, and the names beside
    // it, built with it.
    std::optional<GehalteneDatei> datei_;
    std::optional<BeiseiteNamen> beiseite_;
    // Whether a take-in's receipt stood at the last save, which carried it on: each save carries it on.
    bool quittung_stand_ = false;
};
