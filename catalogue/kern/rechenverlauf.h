#pragma once
// The calculation history file "nmrl_log.log" as one main window holds it, without widgets: the
// catalogue's steps that record into it and browse in it read and write it through this.

#include <QByteArray>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/kern/verlaufsspeicher.h"
#include "platform/kern/gehaltene_datei.h"

class IniArbeitskopie;

// The history file of one main window. The folder's writer (Speicherschreiber, with its
// Verlaufsspeicher) owns the file: a user action's opening and updates (Verlaufsaktion) go to it
// when the action ends, and it makes them on the file as it finds it under the lock, in one save
// with the actions that waited beside it, so a kill leaves the file as it was before an action or
// after it. The window keeps what it shows and what it handed over, and waits neither for that
// save nor for the lock: what it needs of the file (the entries before an opening, the entries a
// step goes through) it has at once, from the writer's last report and the actions handed over
// since, made on a copy by the writer's own rule (mache_verlaufsaktionen). While nothing of the
// window's is on its way, that copy is the file as one look (a stat) finds it, so another
// instance's saves show.
class Rechenverlauf {
  public:
    Rechenverlauf();
    ~Rechenverlauf();
    Rechenverlauf(const Rechenverlauf&) = delete;
    Rechenverlauf& operator=(const Rechenverlauf&) = delete;

    // Who takes the writer's reports, on the window's thread: for the window's last action, and
    // for its last opening where that one's save failed.
    using Nehmen = std::function<void(const Verlaufsbericht& bericht)>;
    bool nimmt() const { return static_cast<bool>(nehmen_); }
    void bei_bericht(Nehmen nehmen) { nehmen_ = std::move(nehmen); }
    // Who is told, on the window's thread, of every save that failed (with why) and of every one
    // that brought the file, so that a failure is said and its message goes once a save succeeds.
    using Gespeichert = std::function<void(const Speicherergebnis& ergebnis)>;
    void bei_speicherung(Gespeichert gespeichert) { gespeichert_ = std::move(gespeichert); }

    // A user action's start and end (Verlaufsvorgang). Scopes nest; the outermost one's end hands
    // what the action did to the writer.
    void beginne_vorgang();
    void beende_vorgang();
    // The file as it will be once the writer has made every action handed over so far: for a
    // step to read. Made once per action.
    const IniArbeitskopie& kopie();
    // Opens an entry (oeffne_verlaufseintrag): what the file will hold after it.
    GeoeffneterVerlaufseintrag oeffne(int fachgebiet, const WString& titel, int option);
    // Hands the option and the boxes to the window's own entry; nothing when they are what the
    // last update handed over wrote (steht).
    void aktualisiere(int index, int option, const Verlaufsboxen& boxen);
    // Whether the last update handed over since the last opening wrote the option and the boxes
    // into entry `index`, and its save has not failed: an update now would change nothing.
    bool steht(int index, int option, const Verlaufsboxen& boxen) const;

  private:
    struct LetzterStand {
        int n;
        int option;
        Verlaufsboxen boxen;
    };
    struct Gegeben {
        long long nummer;
        Verlaufsaktion aktion;
    };
    // A report of the writer, on the window's thread: for action `nummer` of those given.
    void nimm_bericht(long long nummer, const Verlaufsbericht& bericht);
    // The writer's order that makes what is given for the history at `pfad`, and keeps it beside
    // the file where the end of the process cannot make it.
    void gib_dem_schreiber(const QString& pfad);
    // Makes the look ahead (vorschau_) where none is held, and gives what the actions did to it;
    // nothing where it was held.
    GemachteVerlaufsaktionen sieh_voraus();

    // The file as the writer's last report or the last look left it, and the own entry in it.
    GehalteneDatei datei_;
    EigenerVerlaufseintrag eigen_;
    std::deque<Gegeben> unterwegs_;  // handed over and not yet reported, in their order
    long long gegeben_ = 0;          // actions handed over
    long long letzte_oeffnung_ = 0;  // the last handed over that opened an entry
    int offen_ = 0;                  // the current action's scopes open, nested ones included
    bool angesehen_ = false;         // the file looked at in the current action
    Verlaufsaktion aktion_;          // what the current action did so far
    // The file as it will be after `unterwegs_` and `aktion_`, while neither changes.
    std::unique_ptr<IniArbeitskopie> vorschau_;
    // The file as it will be after the actions on their way up to `bis`, with the own entry as
    // they leave it: each action on its way is made here once, not again at every look ahead,
    // so a writer that reports late (a held lock, a slow disk) costs a look ahead no more.
    struct Grundlage {
        std::unique_ptr<IniArbeitskopie> kopie;
        EigenerVerlaufseintrag eigen;
        long long bis = 0;
    };
    std::optional<Grundlage> grundlage_;
    std::optional<LetzterStand> letzter_;  // what the last update handed over wrote
    // Given the actions here; they are made on the writer's thread.
    std::shared_ptr<Verlaufsspeicher> speicher_ = std::make_shared<Verlaufsspeicher>();
    // The reports' way to the window's thread, and only while the window lives.
    QObject bote_;
    Nehmen nehmen_;
    Gespeichert gespeichert_;
};
