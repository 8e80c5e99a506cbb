#pragma once
// The settings file "nmrl.ini" and its readers. The options window is its only writer, through the
// settings' channel to the folder's writer. Every reader takes the values handed over
// (speichere_einstellungen) as set from then on, without waiting for their save or its lock: an
// action through the main window's held copy (GehalteneEinstellungen), a window its colour design
// when it opens.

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

// The options window's OK: each value's line ("parameter=2") for its section, written into the
// file as the writer finds it under the lock, in one save. What the end cannot save under the lock
// is kept beside in "nmrl_beiseite.ini", which the next start (a main window's held copy) takes in
// under the lock. `gemeldet`, on the window's thread, learns how the save ended. Values whose save
// failed stay in force, and every later save (also one of no lines: the retry) carries them until
// one succeeds; einstellungen_fehlgeschlagen: whether there are such.
using Einstellungszeilen = std::vector<std::pair<const Einstellung*, WString>>;
using Einstellungsmeldung = std::function<void(const Speicherergebnis& ergebnis)>;
void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet = {});
bool einstellungen_fehlgeschlagen();

// The settings file as this process reads it now: with the values handed over and not yet saved.
std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt();
// One value: the default when it is missing or empty, else its atoi value (saturated).
int lies_einstellung(const Einstellung& e);
int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e);

// The settings file held from one use to the next (one stat per use), with the values handed over
// and not yet saved written in: a key takes them on its change and again on its release.
class GehalteneEinstellungen {
  public:
    // Takes in what an earlier process kept beside the file; `unlesbar`, on the window's thread,
    // names the file that keeps the damaged parts that take-in skipped.
    explicit GehalteneEinstellungen(std::function<void(const QString& unlesbar)> unlesbar = {});
    ~GehalteneEinstellungen();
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
    // The state datei() was made for: the file's copy (its fassung) and the values on their way
    // (their count); with those values written in, and the values read from it.
    std::pair<int, long long> aus_{-1, -1};
    std::unique_ptr<IniArbeitskopie> gesetzt_;
    std::optional<Rechenwerte> werte_;
    // Lives as long as this copy: the take-in's answer may come after the window that asked is gone.
    std::shared_ptr<char> lebt_ = std::make_shared<char>();
};

template <class Form>
void lies_design(Form& f) {
    f.farb_design = lies_einstellung(einstellungen::color);
}

// 1 gives the windows light yellow; any other value the colour of the active window border.
WColor farbe_des_designs(int farb_design);
