#pragma once
// The calculation history file "nmrl_log.log" as one main window holds it, without widgets: the
// catalogue's steps that record into it and browse in it read and write it through this.

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/kern/verlaufsspeicher.h"
#include "platform/kern/gehaltene_datei.h"

class IniArbeitskopie;

// The history file of one main window. A user action's reads and writes go into the window's copy
// of the file, a mirror of what it holds; what the action did (Verlaufsaktion) goes to the folder's
// writer (Speicherschreiber) when the action ends, which makes it on the file as it finds it under
// the lock, in one save with the actions that waited beside it, so a kill leaves the file as it
// was before an action or after it (see Verlaufsspeicher). The window waits neither for that save
// nor for the lock: the writer tells it what it saved (nimm_bericht, on the window's thread), so
// the mirror need not be read again. Only an action that needs what the file holds now (a step
// through the history) waits, for this process's own saves of the file only, and then looks at
// the file.
//
// The window's own entry is the one that holds exactly what the window last left there; the
// writer finds it again where another instance saved meanwhile and says where it is.
class Rechenverlauf {
  public:
    // What a window takes from the writer's report of the save of its last action, or of the
    // last one that opened an entry where that save failed.
    struct Korrektur {
        bool gespeichert = true;
        std::optional<int> vorher;         // the action opened an entry: the file's entries before it
        std::optional<int> eigene_nummer;  // after a good save: where the window's own entry stands
        // An update's save failed: the update is to be given once more, as a key's release gives it
        // where the key's own save failed.
        bool nochmal = false;
    };
    Rechenverlauf();
    ~Rechenverlauf();
    Rechenverlauf(const Rechenverlauf&) = delete;
    Rechenverlauf& operator=(const Rechenverlauf&) = delete;

    // Who takes the corrections, on the window's thread.
    void bei_korrektur(std::function<void(const Korrektur&)> nehmen) { nehmen_ = std::move(nehmen); }

    // A user action's start and end (Verlaufsvorgang). Scopes nest; the outermost one's end hands
    // what the action did to the writer.
    void beginne_vorgang();
    void beende_vorgang();
    // The window's copy as the action has left it so far; looked at first (one stat) while no
    // save of the window's is on its way.
    IniArbeitskopie& kopie();
    // The same, as the file holds it now with every save of this process made: for a step.
    IniArbeitskopie& kopie_wie_gespeichert();
    // Opens an entry in the copy (oeffne_verlaufseintrag), the window's own from now on.
    GeoeffneterVerlaufseintrag oeffne(int fachgebiet, const WString& titel, int option);
    // Writes the option and the boxes into the window's own entry and gives its number; 0 when the
    // copy holds no entry of the window's, or when the window's last update at entry `index`
    // wrote these already (then nothing is written).
    int aktualisiere(int index, int option, const Verlaufsboxen& boxen);
    // Whether the last update given wrote the option and the boxes into entry `index`.
    bool steht(int index, int option, const Verlaufsboxen& boxen) const;

  private:
    struct LetzterStand {
        int n;
        int option;
        Verlaufsboxen boxen;
    };
    // What one action holds, from its first scope's start to its end.
    struct Vorgang {
        int offen = 0;  // scopes open, nested ones included
        bool angesehen = false;
        Verlaufsaktion aktion;
        std::optional<LetzterStand> vorgemerkt;  // what the action's update wrote
    };
    // A report of the writer, on the window's thread: for action `nummer` of those given.
    void nimm_bericht(long long nummer, const Verlaufsbericht& bericht);

    GehalteneDatei datei_;
    Vorgang vorgang_;
    std::optional<LetzterStand> letzter_;  // what the last update given left in the copy
    EigenerVerlaufseintrag eigen_;         // the own entry in the copy
    long long gegeben_ = 0;                // actions given to the writer
    long long gemeldet_ = 0;               // of them reported back
    long long letzte_oeffnung_ = 0;        // the last given that opened an entry
    long long nochmal_gegeben_ = -1;       // the last given again after a failed save
    // Given the actions here; they are made on the writer's thread.
    std::shared_ptr<Verlaufsspeicher> speicher_ = std::make_shared<Verlaufsspeicher>();
    // The reports' way to the window's thread, and only while the window lives.
    QObject bote_;
    std::function<void(const Korrektur&)> nehmen_;
};
