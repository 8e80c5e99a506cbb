#pragma once
// The calculation history of the main window: recording into "nmrl_log.log" and browsing it with
// "<<" and ">>". Recording is on from the start and after every list choice or option click;
// browsing turns it off, so nothing done while browsing changes the file. These steps read the
// area and keep the catalogue's history state; what the area's controls show of it (the boxes
// cleared, the options unchecked, the enabled states of "<<" and ">>") the driver sets
// (catalogue/rechne_nach_aktion.cpp).

#include <optional>

#include "catalogue/kern/rechenverlauf.h"
#include "catalogue/kern/verlaufsdatei.h"

class Katalogbereich;
class IniArbeitskopie;

// One user action on the form's history. Scopes nest: an inner one (the opening and the update
// inside an option click) joins the outer one's, and the outer one's end hands what the action did
// to the writer (Rechenverlauf).
class Verlaufsvorgang {
  public:
    explicit Verlaufsvorgang(Katalogbereich& f);
    ~Verlaufsvorgang();
    Verlaufsvorgang(const Verlaufsvorgang&) = delete;
    Verlaufsvorgang& operator=(const Verlaufsvorgang&) = delete;
    // The file as it will hold it with every action of the window's made, for a step to read.
    const IniArbeitskopie& kopie();

  private:
    Katalogbereich& f_;
};

// Opens a new entry from fachgebiet, aktueller_titel and `option` and turns recording on; with 20
// entries the oldest is dropped first. Gives what it opened: "<<" is enabled when entries existed
// before it, ">>" is disabled.
GeoeffneterVerlaufseintrag beginne_verlaufseintrag(Katalogbereich& f, int option);
// Writes the option and the texts of the visible parameter boxes into the entry being recorded;
// nothing while recording is off. Only into the entry that holds what this window last left
// there, also when a shortening has renumbered it (verlauf_index follows it once the writer
// reports); into none when the file holds no such entry (changed or removed by someone else).
void aktualisiere_verlaufseintrag(Katalogbereich& f);
// Whether the last update handed over wrote the option and the texts of the visible boxes as
// they are now, so that an update now would write nothing.
bool verlaufseintrag_steht(Katalogbereich& f);

// Where a step of "<<" or ">>" has gone: the entry stepped to, read in the action's `vorgang`, for
// the driver to restore (rechne_nach_verlaufsschritt), and what the step makes of ">>" and "<<"
// (in this order): enabled, disabled, or none, left as it was.
struct Verlaufsziel {
    Verlaufseintrag eintrag;
    std::optional<bool> vor;
    std::optional<bool> zurueck;
};
// "<<" and ">>", once the driver has cleared the formula area: turn recording off and step to the
// entry before or after.
Verlaufsziel schritt_zurueck(Katalogbereich& f, Verlaufsvorgang& vorgang);
Verlaufsziel schritt_vor(Katalogbereich& f, Verlaufsvorgang& vorgang);
