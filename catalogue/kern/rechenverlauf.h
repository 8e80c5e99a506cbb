#pragma once
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/kern/verlaufsspeicher.h"

// The history file of one main window, without widgets: each action goes as it ends through the
// window's channel to the folder's writer (Verlaufsspeicher), so a kill leaves the file as before or
// after it. The model is the file as the last answer (or, with nothing on its way, one stat) left it,
// with the actions since made on it by the writer's rule: it waits for no save and no lock.
class Rechenverlauf {
  public:
    Rechenverlauf();
    ~Rechenverlauf();
    Rechenverlauf(const Rechenverlauf&) = delete;
    Rechenverlauf& operator=(const Rechenverlauf&) = delete;

    // On the window's thread: who takes the report of the last action saved; who is told of every
    // answer, and of a take-in that kept what it could not read.
    bool nimmt() const { return static_cast<bool>(nehmen_); }
    void bei_bericht(std::function<void(const Verlaufsbericht&)> nehmen) { nehmen_ = std::move(nehmen); }
    using Gespeichert = std::function<void(const Verlaufsspeicher::Antwort& antwort)>;
    void bei_speicherung(Gespeichert gespeichert) { gespeichert_ = std::move(gespeichert); }

    // The actions a failed save left on their way handed over again, as "Wiederholen" asks.
    void wiederhole();
    // Where the file is another's: the user's own files that keep actions beside it, which no take-in
    // saves there (beiseite_neben_fremder_datei).
    QStringList beiseite_neben_fremder_datei() const;
    // A user action's start and end; scopes nest, the outermost end hands the action over.
    void beginne_vorgang() { ++offen_; }
    void beende_vorgang();
    // The file as it will be once every action handed over is made; looked at once per action.
    const IniArbeitskopie& kopie();
    // Opens an entry (oeffne_verlaufseintrag): what the file will hold after it.
    GeoeffneterVerlaufseintrag oeffne(int fachgebiet, const WString& titel, int option);
    // Hands the option and the boxes to the own entry; nothing where they already stand (steht).
    void aktualisiere(int index, int option, const Verlaufsboxen& boxen);
    // Whether the last update since the last opening wrote these into `index`.
    bool steht(int index, int option, const Verlaufsboxen& boxen) const {
        return letzter_ && letzter_->index == index && letzter_->option == option && letzter_->boxen == boxen;
    }

  private:
    void nimm(const Verlaufsspeicher::Antwort& antwort);  // the writer's answer, on the window's thread
    using Schritt = Verlaufsaktion::value_type;
    void baue_neu();  // the steps on their way and the current one's, to be made again on the model

    GehalteneDatei datei_;                  // the model: the file as last answered or looked at
    EigenerVerlaufseintrag eigen_;          // the own entry in the file as the last answer left it
    EigenerVerlaufseintrag im_modell_;      // the own entry as the steps made on the model leave it
    std::vector<Schritt> noch_;             // given and not yet made on the model
    int offen_ = 0;                         // the current action's scopes open, nested ones included
    bool angesehen_ = false;                // the file looked at in the current action
    Verlaufsaktion aktion_;                 // what the current action did so far
    std::optional<Eintragsstand> letzter_;  // what the last update handed over wrote
    std::shared_ptr<Speicherkanal<Verlaufsspeicher>> kanal_;
    std::function<void(const Verlaufsbericht&)> nehmen_;
    Gespeichert gespeichert_;
};
