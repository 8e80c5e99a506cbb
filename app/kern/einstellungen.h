#pragma once
// The settings file "nmrl.ini" and its readers; the options window is the only writer, and the
// folder's writer (Speicherschreiber) makes its saves. A user action that calculates takes the
// decimals and the sound from the main window's held copy (GehalteneEinstellungen), once per
// action; a window takes its colour design when it opens (lies_design, for any form type with the
// field farb_design; setze_design applies it). Every reader reads the values handed to the writer
// (speichere_einstellungen) as set from then on, without waiting for their save or its lock.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/wcolor.h"
#include "platform/kern/wstring.h"

class IniArbeitskopie;

struct Einstellung {
    const char* sektion;
    const char* schluessel;  // with its "="
    int vorgabe;             // when the file, the section or the key is missing, or the value is empty
};

namespace einstellungen {
inline constexpr Einstellung parameter = {"[KOMMA]", "parameter=", 2};  // decimals kept in the boxes
inline constexpr Einstellung ergebnis = {"[KOMMA]", "ergebnis=", 2};    // decimals of the result
inline constexpr Einstellung effekt = {"[SOUND]", "effekt=", 1};        // 0 no sound, else sound
inline constexpr Einstellung color = {"[COLOR]", "color=", 1};          // 1 colour design, 0 standard
inline constexpr Einstellung deutsch = {"[SPRACHE]", "deutsch=", 1};    // read by the options window only
}  // namespace einstellungen

// The options window's OK: each value's line ("parameter=2") to be written into its section of the
// file as the writer finds it under the lock, in one save.
using Einstellungszeilen = std::vector<std::pair<const Einstellung*, WString>>;
// What the end of the process cannot save under the lock (a holder stopped for good) is kept
// beside the file in "nmrl_beiseite.ini", its lines as they would be written; the next start takes
// them in under the lock (nimm_beiseite_gelegte_einstellungen, BeiseiteAufnahme) and removes what
// it took once they are saved. Readers find them in the file once that save is made.
// `gemeldet`, on the writer's thread, learns how the save ended. A failed save leaves the values
// in force for every reader, and the next save (speichere_einstellungen, also with no lines: the
// line's retry) takes them along until one succeeds.
using Einstellungsmeldung = std::function<void(const Speicherergebnis& ergebnis)>;
void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet = {});
// Whether values stay in force whose save failed.
bool einstellungen_fehlgeschlagen();
inline constexpr const char* einstellungen_beiseite_name = "nmrl_beiseite.ini";
void nimm_beiseite_gelegte_einstellungen();

// The settings file in the working directory as this process reads it now: the file with the
// values handed over and not yet saved written in.
std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt();
// One value of it: the default when it is missing or empty, else its atoi value (saturated at the
// int range).
int lies_einstellung(const Einstellung& e);
// The same from a copy of the file already read.
int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e);

// The settings file as last read, read again only when it changed on disk since (GehalteneDatei:
// one stat per use): a key takes them on its change and again on its release (which runs the
// calculation again where they changed meanwhile), each time as the file holds them then, with
// the values handed over and not yet saved written in.
class GehalteneEinstellungen {
  public:
    GehalteneEinstellungen();
    ~GehalteneEinstellungen();
    // The file as it is now.
    const IniArbeitskopie& datei();
    // The decimals and the sound of a calculation, looked up once per state of the file.
    struct Rechenwerte {
        int parameter;
        int ergebnis;
        int effekt;
    };
    const Rechenwerte& rechenwerte();

  private:
    GehalteneDatei datei_;
    // The held copy with the values on their way written in, while those and the copy stay.
    std::unique_ptr<IniArbeitskopie> gesetzt_;
    long long gesetzt_bis_ = 0;  // the count of the values on their way (Unterwegs::stand) then
    int gesetzt_aus_ = -1;       // the fassung of the copy gesetzt_ was made from
    std::optional<Rechenwerte> werte_;
    std::pair<int, long long> werte_aus_{-1, 0};  // the fassung and that count, 0 without gesetzt_
};

template <class Form>
void lies_design(Form& f) {
    f.farb_design = lies_einstellung(einstellungen::color);
}

// The colour design: 1 gives the windows light yellow, 0 the colour of the active window
// border. This is the colour a design stands for; any other value also gives the border colour,
// but setze_design then changes no control.
inline constexpr WColor farbdesign_gelb(255, 255, 204);
WColor farbe_des_designs(int farb_design);
