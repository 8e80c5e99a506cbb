#pragma once
// The calculation history of the main window: recording into "nmrl_log.log" and browsing it with
// "<<" and ">>". Recording is on from the start and after every list choice or option click;
// browsing turns it off, so nothing done while browsing changes the file.

#include <memory>

class Katalogbereich;
class IniArbeitskopie;
class Speichersperre;
struct Plattenstand;
struct Verlaufskennung;
struct GeoeffneterVerlaufseintrag;
struct Verlaufseintrag;

// The history file of one main window. A user action's reads and writes go into one working copy
// (Verlaufsvorgang), saved once when the action ends, so a kill leaves the file as it was before
// the action or after it. The copy is held from one action to the next and read again only when
// the file's state on disk (one stat per action: inode, size, times) shows that someone else (a
// second window, another program) has changed it since this window read or saved it; so each
// action sees the file as it is then, and a key reads nothing of an unchanged file. From the
// action's first look at the file to its save the window holds the folder's Speichersperre, so
// that a second instance's save never falls between the two.
class Rechenverlauf {
  public:
    Rechenverlauf();
    ~Rechenverlauf();
    Rechenverlauf(const Rechenverlauf&) = delete;
    Rechenverlauf& operator=(const Rechenverlauf&) = delete;
    // An update: its entry, option and boxes (defined where the updates are written).
    struct LetzterStand;

  private:
    friend class Verlaufsvorgang;
    friend void aktualisiere_verlaufseintrag(Katalogbereich& f);
    friend bool verlaufseintrag_steht(Katalogbereich& f);
    // Whether the held copy is what the file held when this action first looked (one stat, and a
    // read only where the state cannot tell); a copy the file no longer matches is let go of.
    bool kopie_gilt();
    // The held copy, read first when there is none; from then on the action saves it.
    IniArbeitskopie& kopie_fuer_vorgang();
    // The action's end: the copy saved when the action used it, held on when the file then holds it.
    bool speichere();

    std::unique_ptr<Speichersperre> sperre_;  // taken before the first look, released after the save
    std::unique_ptr<IniArbeitskopie> kopie_;
    std::unique_ptr<Plattenstand> stand_;  // of the file when kopie_ was read or saved
    bool angesehen_ = false;               // this action has looked at the file's state
    bool geaendert_ = false;               // and found the held copy no longer the file's
    bool benutzt_ = false;                 // this action has read or changed the copy
    int offen_ = 0;                        // Verlaufsvorgang scopes open, nested ones included
    // The entries the file held before an entry was opened in this action; -1 when none was.
    int vorher_geoeffnet_ = -1;
    // What this action's update wrote, and what the last saved update left in the file.
    std::unique_ptr<LetzterStand> vorgemerkt_;
    std::unique_ptr<LetzterStand> letzter_;
    // The history as this action's opening or update left it in the copy, and as the last saved
    // one of them left it in the file: what tells this window's entry from any other.
    std::unique_ptr<Verlaufskennung> eigen_vorgemerkt_;
    std::unique_ptr<Verlaufskennung> eigen_;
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
    Rechenverlauf& verlauf_;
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
