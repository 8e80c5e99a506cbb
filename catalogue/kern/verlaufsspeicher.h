#pragma once
// The history file as the folder's writer (Speicherschreiber) saves it for one main window: each
// action is made on the file as the writer finds it under the lock, the update written only into
// the window's own entry, found again where another instance has saved since. The actions that
// wait while a save runs or while another instance holds the lock are made together, in their
// order, with one save: on a slow disk a save then carries every key typed meanwhile, and the file
// holds the same bytes as after one save per action, since nothing else changes it under the lock.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/speicherkanal.h"

// What the save of an action left, for the window.
struct Verlaufsbericht {
    bool gespeichert = false;
    // The file's bytes after a good save, and its state then: in the report of the last action of
    // those made together only, since the file never held what an action before it left.
    QByteArray bytes;
    std::optional<Plattenstand> stand;
    int eigene_nummer = 0;                // the window's own entry after the action; 0 none found
    std::optional<int> vorher_geoeffnet;  // where the action opened an entry: the entries before it
};

// Where a window's own entry stands: where the last opening or update left it while the copy it
// was left in (of `fassung`, GehalteneDatei::fassung) is still held, else looked for
// (finde_eigenen_eintrag) from the bytes `gespeichert` the last save of it left; 0 for none.
class EigenerVerlaufseintrag {
  public:
    void merke(int nummer, int fassung, QByteArray gespeichert = {});
    void vergiss() { nummer_ = 0; }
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

// The one function of application, for the writer's save and for the window's model: the actions'
// changes made on `verlauf` (of `fassung`) one after another, the window's own entry found through
// `eigen` as it stood before them. Each opening opens its entry, each update writes into the own
// entry as the actions so far leave it, and into none where the file holds no entry of the
// window's. A report for each action, not yet saved.
struct GemachteVerlaufsaktionen {
    std::vector<Verlaufsbericht> berichte;
    std::optional<int> eigene;  // the own entry as the last action that found one left it
};
GemachteVerlaufsaktionen mache_verlaufsaktionen(IniArbeitskopie& verlauf, int fassung,
                                                EigenerVerlaufseintrag& eigen,
                                                const std::vector<Verlaufsaktion>& aktionen);

// One user action as the window gives it, numbered as the window's channel counts it.
struct Verlaufsgabe {
    long long nummer = 0;
    Verlaufsaktion aktion;
};
// What a save of actions made together tells the window beside the file's bytes.
struct Verlaufszustand {
    Verlaufsbericht zuletzt;  // the last action's report
    // The last of the actions that opened an entry, and its report: where its save failed, the
    // window's entry is the one the file held before it.
    long long oeffnung = 0;
    Verlaufsbericht oeffnung_bericht;
    bool beiseite = false;  // kept beside at the end, nothing saved: no one is told
};

// The history on the writer's side of the window's channel (Speicherkanal).
class Verlaufsspeicher {
  public:
    using Aenderung = Verlaufsgabe;
    using Zustand = Verlaufszustand;
    using Antwort = Speicherantwort<Zustand>;

    // Under the Speichersperre of the folder of `pfad`: mache, and what the save left.
    Antwort wende_an(const QString& pfad, std::vector<Verlaufsgabe>& gaben);
    // The end of the process could not make them under the lock: the actions go beside the file,
    // with the own entry as the last save left it.
    std::optional<Antwort> lege_beiseite(const QString& pfad, std::vector<Verlaufsgabe>& gaben);

    // The caller holds the folder's Speichersperre: a read where the held copy is not the file's,
    // what is kept beside the file, the actions' changes (mache_verlaufsaktionen), one save, and once
    // it has succeeded the file beside taken in is removed, `unlesbar` naming the file that keeps
    // what of it could not be read. A report for each action.
    std::vector<Verlaufsbericht> mache(const QString& pfad, const std::vector<Verlaufsaktion>& aktionen,
                                       QString* unlesbar = nullptr);

  private:
    std::optional<GehalteneDatei> datei_;
    EigenerVerlaufseintrag eigen_;  // as the last saved opening or update left it
    QString beiseite_gesehen_;      // the file whose file beside was taken in or not found
};
