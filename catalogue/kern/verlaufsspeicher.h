#pragma once
// The history file as the folder's writer (Speicherschreiber) saves it for one main window: each
// of the window's actions arrives as what it did to the history (Verlaufsaktion) and is made on the
// file as the writer finds it under the lock, with the rules the window's own reads follow: the
// entry opened, and the update written only into the window's own entry, found again where
// another instance has saved since. Used on the writer's thread only, one action after another.

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/gehaltene_datei.h"

// A list choice or an option click: a new entry.
struct Eintragsoeffnung {
    int fachgebiet;
    WString titel;
    int option;
};
// An update of the window's own entry, with the entry the window took for it (`index`).
struct Eintragsstand {
    int index;
    int option;
    Verlaufsboxen boxen;
};
// What one user action did to the history, in its order.
using Verlaufsaktion = std::vector<std::variant<Eintragsoeffnung, Eintragsstand>>;

// What the save of an action left, for the window.
struct Verlaufsbericht {
    bool gespeichert = false;
    QByteArray bytes;                     // the file's after a good save
    std::optional<Plattenstand> stand;    // of the file after that save
    int eigene_nummer = 0;                // the window's own entry after the action; 0 none found
    std::optional<int> vorher_geoeffnet;  // where the action opened an entry: the entries before it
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

  private:
    int nummer_ = 0;
    int fassung_ = 0;
    QByteArray gespeichert_;
    // Made from `gespeichert_` the first time someone else's save makes the entry looked for.
    std::optional<Verlaufskennung> kennung_;
};

class Verlaufsspeicher {
  public:
    // The caller holds the folder's Speichersperre: a read where the held copy is not the file's,
    // the action's changes, one save.
    Verlaufsbericht mache(const QString& pfad, const Verlaufsaktion& aktion);

  private:
    // An update: its entry, option and boxes.
    struct LetzterStand {
        int n;
        int option;
        Verlaufsboxen boxen;
    };

    std::optional<GehalteneDatei> datei_;
    std::optional<LetzterStand> letzter_;  // what the last saved update left in the file
    EigenerVerlaufseintrag eigen_;         // as the last saved opening or update left it
};
