#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/kern/verlaufsspeicher.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/speicherkanal.h"

// The history file of one main window, without widgets, for the catalogue's steps that record into
// it and browse in it. The folder's writer owns the file: a user action's
// opening and updates (Verlaufsaktion) go to it through the window's channel (Speicherkanal) when
// the action ends, and it makes them on the file as it finds it under the lock, so a kill leaves
// the file as it was before an action or after it. The window keeps one copy, its model: the file
// as the writer's last answer (or, while nothing of the window's is on its way, one look, a stat)
// left it, with the actions given since and the current one made on it by the writer's own rule
// (mache_verlaufsaktionen). It waits neither for a save nor for the lock: what it needs of the
// file (the entries before an opening, the entries a step goes through) it has at once.
class Rechenverlauf {
  public:
    Rechenverlauf();
    Rechenverlauf(const Rechenverlauf&) = delete;
    Rechenverlauf& operator=(const Rechenverlauf&) = delete;

    // Who takes the writer's reports, on the window's thread: for the window's last action, and
    // for its last opening where that one's save failed.
    using Nehmen = std::function<void(const Verlaufsbericht& bericht)>;
    bool nimmt() const { return static_cast<bool>(nehmen_); }
    void bei_bericht(Nehmen nehmen) { nehmen_ = std::move(nehmen); }
    // Who is told, on the window's thread, of every answer to the window's actions (a failure with
    // why, so that it is said and its message goes once a save succeeds), and of a take-in that
    // kept what it could not read (`unlesbar`).
    using Gespeichert = std::function<void(const Verlaufsspeicher::Antwort& antwort)>;
    void bei_speicherung(Gespeichert gespeichert) { gespeichert_ = std::move(gespeichert); }

    // A user action's start and end. Scopes nest; the outermost one's end hands what the action
    // did to the writer.
    void beginne_vorgang() { ++offen_; }
    void beende_vorgang();
    // The file as it will be once the writer has made every action handed over so far: for a
    // step to read. Looked at once per action.
    const IniArbeitskopie& kopie() { return modell(); }
    // Opens an entry (oeffne_verlaufseintrag): what the file will hold after it.
    GeoeffneterVerlaufseintrag oeffne(int fachgebiet, const WString& titel, int option);
    // Hands the option and the boxes to the window's own entry; nothing when they are what the
    // last update handed over wrote (steht).
    void aktualisiere(int index, int option, const Verlaufsboxen& boxen);
    // Whether the last update handed over since the last opening wrote the option and the boxes
    // into entry `index`, and its save has not failed: an update now would change nothing.
    bool steht(int index, int option, const Verlaufsboxen& boxen) const {
        return letzter_ && letzter_->n == index && letzter_->option == option && letzter_->boxen == boxen;
    }

    // The writer's answer, on the window's thread (also a test's, for the window's view).
    void nimm(const Verlaufsspeicher::Antwort& antwort);

  private:
    using Schritt = Verlaufsaktion::value_type;
    struct LetzterStand {
        int n;
        int option;
        Verlaufsboxen boxen;
    };
    IniArbeitskopie& modell();  // with the steps not yet made on it made
    Verlaufsbericht mache(IniArbeitskopie& modell, const Schritt& schritt);
    // The steps of the actions on their way and of the current one, to be made again on the model.
    void baue_neu();

    GehalteneDatei datei_;                 // the model: the file as last answered or looked at
    EigenerVerlaufseintrag eigen_;         // the own entry in the file as the last answer left it
    EigenerVerlaufseintrag im_modell_;     // the own entry as the steps made on the model leave it
    std::vector<Schritt> noch_;            // given and not yet made on the model
    long long letzte_oeffnung_ = 0;        // the last handed over that opened an entry
    int offen_ = 0;                        // the current action's scopes open, nested ones included
    bool angesehen_ = false;               // the file looked at in the current action
    Verlaufsaktion aktion_;                // what the current action did so far
    std::optional<int> vorher_;            // the entries before the current action's first opening
    std::optional<LetzterStand> letzter_;  // what the last update handed over wrote
    std::shared_ptr<Speicherkanal<Verlaufsspeicher>> kanal_;
    Nehmen nehmen_;
    Gespeichert gespeichert_;
};
