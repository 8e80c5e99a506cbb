#pragma once
// The calculation history of the main window: recording into "nmrl_log.log" and browsing it with
// "<<" and ">>". Recording is on from the start and after every list choice or option click;
// browsing turns it off, so nothing done while browsing changes the file.

class Katalogbereich;
class WObject;
class WEventData;

// Opens a new entry from fachgebiet, aktueller_titel and aktuelle_option and turns recording on;
// with 20 entries the oldest is dropped first. Sets the enabled states of "<<" and ">>".
void beginne_verlaufseintrag(Katalogbereich& f);
// Writes the option and the texts of the visible parameter boxes into the entry being recorded;
// nothing while recording is off.
void aktualisiere_verlaufseintrag(Katalogbereich& f);
// One user action that opens an entry and updates it (an option click): while such a scope is
// open, the history's writes go into one copy of the file, saved once when the scope ends, so the
// action reads the file once and writes it once, and a kill leaves the file before or after it.
class verlaufsvorgang {
  public:
    verlaufsvorgang();
    ~verlaufsvorgang();
    verlaufsvorgang(const verlaufsvorgang&) = delete;
    verlaufsvorgang& operator=(const verlaufsvorgang&) = delete;

  private:
    bool verschachtelt_ = false;
};

// Unchecks all 15 option buttons.
void waehle_keine_option(Katalogbereich& f);

// "<<" and ">>": clear the formula area, step to the entry before or after and restore it.
void bei_klick_zurueck(Katalogbereich& f, WObject* quelle, WEventData* daten);
void bei_klick_vor(Katalogbereich& f, WObject* quelle, WEventData* daten);
// Restores entry verlauf_index: title, subject and option, the formula, then the seven boxes, each
// followed by its change handler (called with the click's source and data).
void stelle_verlaufseintrag_her(Katalogbereich& f, WObject* quelle, WEventData* daten);
