#pragma once
// The settings file "nmrl.ini" and its readers; the options window is the only writer. A user
// action that calculates takes the decimals and the sound from the main window's held copy
// (GehalteneEinstellungen), once per action; a window takes its colour design when it opens
// (lies_design, for any form type with the field farb_design; setze_design applies it).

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

// One value of the settings file in the working directory: the default when it is missing or
// empty, else its atoi value (saturated at the int range).
int lies_einstellung(const Einstellung& e);
// The same from a copy of the file already read.
int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e);

// The settings file as last read, read again only when it changed on disk since (GehalteneDatei:
// one stat per use): a key takes them on its change and again on its release (which runs the
// calculation again where they changed meanwhile), each time as the file holds them then.
class GehalteneEinstellungen {
  public:
    GehalteneEinstellungen();
    // The file as it is now.
    const IniArbeitskopie& datei();

  private:
    GehalteneDatei datei_;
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
