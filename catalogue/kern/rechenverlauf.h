#pragma once
// The calculation history file "nmrl_log.log" as one main window holds it, without widgets: the
// catalogue's steps that record into it and browse in it read and write it through this.

#include <QByteArray>
#include <memory>
#include <optional>

#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/gehaltene_datei.h"

class IniArbeitskopie;
class Speichersperre;

// The history file of one main window. A user action's reads and writes go into one working copy,
// saved once when the action ends, so a kill leaves the file as it was before the action or after
// it. The copy is held from one action to the next (GehalteneDatei) and read again only when the
// file's state on disk shows that someone else (a second window, another program) has changed it
// since this window read or saved it; so each action sees the file as it is then, and a key reads
// nothing of an unchanged file. From the action's first look at the file to its save the window
// holds the folder's Speichersperre, so that a second instance's save never falls between the two.
//
// The window's own entry is the one that holds exactly what the window last left there. While the
// file is as the window's last save left it, the entry stands where that save left it; only where
// someone else has saved since is it looked for (finde_eigenen_eintrag).
class Rechenverlauf {
  public:
    Rechenverlauf();
    ~Rechenverlauf();
    Rechenverlauf(const Rechenverlauf&) = delete;
    Rechenverlauf& operator=(const Rechenverlauf&) = delete;

    // A user action's start and end (Verlaufsvorgang). Scopes nest; the outermost one's end saves
    // the copy when the action read or changed it, and releases the lock however the save went.
    // The end of an action whose save failed after it opened an entry gives the entries the file
    // holds (those before the opening); any other end gives nothing.
    void beginne_vorgang();
    std::optional<int> beende_vorgang();
    // The file as the action has left it so far, read first where the held copy is not the file's;
    // from then on the action saves it.
    IniArbeitskopie& kopie();
    // The action opened entry neu.nummer in the copy: the window's own once the action has saved.
    void eintrag_geoeffnet(const GeoeffneterVerlaufseintrag& neu);
    // Writes the option and the boxes into the window's own entry and gives its number; 0 when the
    // file holds no entry of the window's, or when it holds these already from the last saved
    // update at entry `index` (then nothing is read or written).
    int aktualisiere(int index, int option, const Verlaufsboxen& boxen);
    // Whether the last saved update wrote the option and the boxes into entry `index`.
    bool steht(int index, int option, const Verlaufsboxen& boxen) const;

  private:
    // An update: its entry, option and boxes.
    struct LetzterStand {
        int n;
        int option;
        Verlaufsboxen boxen;
    };
    // What one action holds, from its first scope's start to its end.
    struct Vorgang {
        int offen = 0;                           // scopes open, nested ones included
        std::unique_ptr<Speichersperre> sperre;  // taken before the first look, released after the save
        bool angesehen = false;                  // the action has looked at the file's state
        bool unveraendert = false;               // and found the held copy the file's
        bool benutzt = false;                    // the action has read or changed the copy
        int vorher_geoeffnet = -1;  // entries the file held before the action opened one; -1 when none
        int eigene_nummer = 0;      // the own entry as the action's opening or update left it, 0 none
        std::optional<LetzterStand> vorgemerkt;  // what the action's update wrote
    };
    // The window's own entry as the last saved opening or update left it.
    struct EigenerEintrag {
        int nummer = 0;
        QByteArray gespeichert;  // the file's bytes after that save
        int fassung = 0;         // of the held copy after that save
        // Made from `gespeichert` the first time someone else's save makes the entry looked for.
        std::optional<Verlaufskennung> kennung;
    };

    // This action's look at the file, the lock taken first: whether the held copy is the file's.
    bool sieh_nach();
    // Where the window's own entry stands in the action's copy; 0 when the file holds none.
    int eigene_nummer(const IniArbeitskopie& kopie);

    GehalteneDatei datei_;
    Vorgang vorgang_;
    std::optional<LetzterStand> letzter_;  // what the last saved update left in the file
    std::optional<EigenerEintrag> eigen_;
};
