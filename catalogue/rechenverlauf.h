#pragma once
// The calculation history of the main window: recording into "nmrl_log.log" and browsing it with
// "<<" and ">>". Recording is on from the start and after every list choice or option click;
// browsing turns it off, so nothing done while browsing changes the file.

#include <QByteArray>
#include <memory>
#include <optional>

#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/gehaltene_datei.h"

class Katalogbereich;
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

// One user action on the form's history. Scopes nest: an inner one (the opening and the update
// inside an option click) joins the outer one's copy, and the outer one saves. When that save
// fails and the action opened an entry, the entry is not the program's own: recording goes off,
// so no later update writes into whatever entry the file holds under its number, and browsing
// starts from the newest entry that the file does hold.
class Verlaufsvorgang {
  public:
    explicit Verlaufsvorgang(Katalogbereich& f);
    ~Verlaufsvorgang();
    Verlaufsvorgang(const Verlaufsvorgang&) = delete;
    Verlaufsvorgang& operator=(const Verlaufsvorgang&) = delete;
    // The file as the action has left it so far.
    IniArbeitskopie& kopie();
    // The action opened an entry: from now on the window's own.
    void eintrag_geoeffnet(const GeoeffneterVerlaufseintrag& neu);

  private:
    Katalogbereich& f_;
};

// Opens a new entry from fachgebiet, aktueller_titel and aktuelle_option (or `option`) and turns
// recording on; with 20 entries the oldest is dropped first. Sets the enabled states of "<<" and
// ">>".
void beginne_verlaufseintrag(Katalogbereich& f);
void beginne_verlaufseintrag(Katalogbereich& f, int option);
// Writes the option and the texts of the visible parameter boxes into the entry being recorded;
// nothing while recording is off. Only into the entry that holds what this window last left
// there, also when a shortening has renumbered it (verlauf_index follows it); into none when the
// file holds no such entry (changed or removed by someone else).
void aktualisiere_verlaufseintrag(Katalogbereich& f);
// Whether the last saved update wrote the option and the texts of the visible boxes as they are
// now, so that an update now would write nothing; false after a failed save or an update that
// found no entry of this window's.
bool verlaufseintrag_steht(Katalogbereich& f);

// Unchecks all 15 option buttons.
void waehle_keine_option(Katalogbereich& f);

// "<<" and ">>": clear the formula area, turn recording off, step to the entry before or after
// and set the enabled states of both buttons; the entry stepped to, read in the action's
// `vorgang`, for the driver to restore (rechne_nach_verlaufsschritt).
Verlaufseintrag schritt_zurueck(Katalogbereich& f, Verlaufsvorgang& vorgang);
Verlaufseintrag schritt_vor(Katalogbereich& f, Verlaufsvorgang& vorgang);
