#pragma once
// The settings file "nmrl.ini" and its readers. Each value is read from the file as it is when
// it is needed; the options window is the only writer.
//
// The readers fill the main form's fields; they take any form type with those fields, so the
// main form, the secondary windows and the tests use the same code:
//     lies_kommastellen(*hauptfenster);   // nachkomma_parameter, nachkomma_ergebnis
//     lies_soundeffekt(*hauptfenster);    // sound_effekt
//     lies_design(*hauptfenster);         // farb_design; setze_design applies it

#include <memory>

#include "platform/kern/plattenstand.h"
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

// The settings file as last read, read again only when it changed on disk since (one stat per
// use): a key takes them on its change and again on its release (which runs the calculation again
// where they changed meanwhile), each time as the file holds them then.
class GehalteneEinstellungen {
  public:
    GehalteneEinstellungen();
    ~GehalteneEinstellungen();
    GehalteneEinstellungen(const GehalteneEinstellungen&) = delete;
    GehalteneEinstellungen& operator=(const GehalteneEinstellungen&) = delete;
    // The file as it is now.
    const IniArbeitskopie& datei();

  private:
    Plattenstand stand_;
    std::unique_ptr<IniArbeitskopie> datei_;
};

// Both decimal settings from one read of the file: they are read together on every keystroke.
struct Kommastellen {
    int parameter;
    int ergebnis;
};
Kommastellen lies_kommastellen_aus_datei();

template <class Form>
void lies_kommastellen(Form& f) {
    const Kommastellen k = lies_kommastellen_aus_datei();
    f.nachkomma_parameter = k.parameter;
    f.nachkomma_ergebnis = k.ergebnis;
}

template <class Form>
void lies_soundeffekt(Form& f) {
    f.sound_effekt = lies_einstellung(einstellungen::effekt);
}

template <class Form>
void lies_design(Form& f) {
    f.farb_design = lies_einstellung(einstellungen::color);
}

// The colour design: 1 gives the windows light yellow, 0 the colour of the active window
// border. This is the colour a design stands for; any other value also gives the border colour,
// but setze_design then changes no control.
inline constexpr WColor farbdesign_gelb(255, 255, 204);
WColor farbe_des_designs(int farb_design);
