#pragma once
// The history as the folder's writer saves it for a main window: each action made on the file as found
// under the lock, an update only into the window's own entry, found again after another's save. Actions
// waiting for a save or the lock go, in order, into one save: on a slow disk it carries every key typed.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/kern/verlauf_beiseite.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/speicherkanal.h"

struct Verlaufsbericht {  // what the save of an action left, for the window
    bool gespeichert = false;
    int eigene_nummer = 0;                // the window's own entry after the action; 0 none found
    std::optional<int> vorher_geoeffnet;  // where the action opened: the entries before its first opening
};

// Where a window's own entry stands: where the last opening or update left it while that copy (of
// `fassung`) is held, else found from the bytes its last save left, the copy then cleaned; 0 for none.
struct EigenerVerlaufseintrag {
    int nummer = 0;
    int fassung = 0;
    QByteArray gespeichert;
    // What the last update wrote into it in that copy, none since an opening: the next writes what changed.
    std::optional<Eintragsstand> geschrieben = std::nullopt;

    int finde(IniArbeitskopie& kopie, int jetzt);
};

// The one function of application, for the writer's save and the window's model: the actions made on
// the copy of `datei` in turn, an update into the own entry as the actions so far leave it (kept in
// `eigen`), into none where the file holds none. A report each, not yet saved.
std::vector<Verlaufsbericht> mache_verlaufsaktionen(GehalteneDatei& datei, EigenerVerlaufseintrag& eigen,
                                                    const std::vector<Verlaufsaktion>& aktionen);

class Verlaufsspeicher {  // the history on the writer's side of the window's channel
  public:
    using Aenderung = Verlaufsaktion;  // one user action
    struct Zustand {              // what a save of actions made together tells the window beside the bytes
        Verlaufsbericht zuletzt;  // the last action's report
        bool beiseite = false;    // kept beside at the end, nothing saved: no one is told
    };
    using Antwort = Speicherantwort<Zustand>;

    Antwort wende_an(const QString& pfad, const std::vector<Aenderung>& aktionen);  // mache, and what it left
    // At the end, with no lock: the actions kept beside, with the own entry as last saved.
    std::optional<Antwort> lege_beiseite(const QString& pfad, const std::vector<Aenderung>& aktionen);
    // The same at an end that waits for no writer, while the writer's save, renamed over the file, may
    // hang after: the actions after it kept with the own entry as that save left it, the file's bytes.
    std::optional<Antwort> lege_nach_laufendem_beiseite(const QString& pfad,
                                                        const std::vector<Aenderung>& aktionen);
    // The same where that save's rename is not through: all actions kept, the own entry as last saved,
    // and what the running save renames for its first ones (`vorn`).
    std::optional<Antwort> lege_mit_laufendem_beiseite(const QString& pfad,
                                                       const std::vector<Aenderung>& aktionen,
                                                       const Laufender& vorn);

    // Under the folder's lock: a read where the held copy is not the file's, what is kept beside, the
    // actions, one save (told in `gesagt`); then what was taken in goes.
    std::vector<Verlaufsbericht> mache(const QString& pfad, const std::vector<Verlaufsaktion>& aktionen,
                                       Antwort& gesagt);

  private:
    AufnehmendeDatei datei_;
    EigenerVerlaufseintrag eigen_;       // as the last saved opening or update left it
    std::atomic<int> laufend_eigen_{0};  // the own entry as the running save leaves it
    QString beiseite_gesehen_;           // the file whose file beside was taken in or not found
};
