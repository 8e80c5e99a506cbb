#pragma once
// The history file as the folder's writer (Speicherschreiber) saves it for one main window: each
// of the window's actions arrives as what it did to the history (Verlaufsaktion) and is made on the
// file as the writer finds it under the lock, with the rules the window's own reads follow: the
// entry opened, and the update written only into the window's own entry, found again where
// another instance has saved since.
//
// The actions that wait while a save runs or while another instance holds the lock are made
// together, in their order, on one read of the file and with one save: on a slow disk a save
// then carries every key typed meanwhile, instead of each key queueing a save of its own. The
// file holds the same bytes as after one save per action, since nothing but these actions
// changes it while the lock is held.

#include <QByteArray>
#include <QString>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "catalogue/kern/verlaufsaktion.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/gehaltene_datei.h"

// What the save of an action left, for the window.
struct Verlaufsbericht {
    bool gespeichert = false;
    // The file's after a good save, and its state then: in the report of the last action of
    // those made together only, since the file never held what an action before it left.
    QByteArray bytes;
    std::optional<Plattenstand> stand;
    bool zuletzt = false;                 // the last action of those made together
    int eigene_nummer = 0;                // the window's own entry after the action; 0 none found
    std::optional<int> vorher_geoeffnet;  // where the action opened an entry: the entries before it
    Speicherergebnis fehlschlag;          // after a failed save: why
};

// Where a window's own entry stands: where the last opening or update left it while the copy it
// was left in is still held, else looked for (finde_eigenen_eintrag) from the bytes the last save
// of it left.
class EigenerVerlaufseintrag {
  public:
    // The entry stands at `nummer` in the copy of `fassung` (GehalteneDatei::fassung); the file
    // held `gespeichert` after its save, empty where it is not saved yet.
    void merke(int nummer, int fassung, QByteArray gespeichert = {});
    void vergiss() { nummer_ = 0; }
    // Where it stands in `kopie`, of `fassung`; 0 when the file holds none.
    int finde(const IniArbeitskopie& kopie, int fassung);
    int nummer() const { return nummer_; }
    const QByteArray& gespeichert() const { return gespeichert_; }

  private:
    int nummer_ = 0;
    int fassung_ = 0;
    QByteArray gespeichert_;
    // Made from `gespeichert_` the first time someone else's save makes the entry looked for.
    std::optional<Verlaufskennung> kennung_;
};

// The actions' changes made on `verlauf` (of `fassung`, GehalteneDatei::fassung) one after another,
// the window's own entry found through `eigen` as it stood before them: each opening opens its
// entry, each update writes into the own entry as the actions so far leave it, and into none where
// the file holds no entry of the window's. A report for each action, not yet saved. The one rule
// for the writer's save and for the window's look at what the file will hold.
struct GemachteVerlaufsaktionen {
    std::vector<Verlaufsbericht> berichte;
    std::optional<int> eigene;  // the own entry as the last action that found one left it
};
GemachteVerlaufsaktionen mache_verlaufsaktionen(IniArbeitskopie& verlauf, int fassung,
                                                EigenerVerlaufseintrag& eigen,
                                                const std::vector<Verlaufsaktion>& aktionen);

class Verlaufsspeicher {
  public:
    // Takes an action's report, on the thread that makes the action.
    using Berichtet = std::function<void(const Verlaufsbericht& bericht)>;

    // From any thread: the action is made by the next mache_gegebene for `pfad`.
    void gib(const QString& pfad, Verlaufsaktion aktion, Berichtet berichtet);
    // The caller holds the Speichersperre of the folder of `pfad`: every action given for `pfad`
    // and not made yet, together (mache); then each one's report to its taker, in their order.
    // Nothing when none waits and nothing is kept beside the file (verlauf_beiseite.h).
    void mache_gegebene(const QString& pfad);
    // The end of the process could not make them under the lock: the actions given for `pfad`
    // and not made go beside the file, with the own entry as the last save left it. Their takers
    // learn nothing: their window is closed. Returns the file that holds them now; empty where none
    // was left or they could not be kept (said on stderr).
    QString lege_beiseite(const QString& pfad);

    // The caller holds the folder's Speichersperre: a read where the held copy is not the file's,
    // what is kept beside the file, the actions' changes one after another
    // (mache_verlaufsaktionen), one save, and once it has succeeded the file beside taken in is
    // removed (BeiseiteAufnahme); a report for each action. The same as one call per action would leave, but for the bytes of the reports
    // before the last.
    std::vector<Verlaufsbericht> mache(const QString& pfad, const std::vector<Verlaufsaktion>& aktionen);

  private:
    struct Gegeben {
        QString pfad;
        Verlaufsaktion aktion;
        Berichtet berichtet;
    };

    std::mutex gegeben_schutz_;
    std::deque<Gegeben> gegeben_;
    // Held while the file is made: a window whose working folder changed gives its actions to
    // another folder's writer, whose thread must not use the held copy at the same time.
    std::mutex arbeit_;
    std::optional<GehalteneDatei> datei_;
    EigenerVerlaufseintrag eigen_;  // as the last saved opening or update left it
    QString beiseite_gesehen_;      // the file whose file beside was taken in or not found
};
