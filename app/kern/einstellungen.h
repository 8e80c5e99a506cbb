#pragma once
// The settings file "nmrl.ini" and its readers. The options window is its only writer, through the
// settings' channel to the folder's writer. Every reader takes the values handed over as set from then
// on, without waiting for their save or its lock.

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/wcolor.h"
#include "platform/kern/wstring.h"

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

// The options window's OK: each value's line ("parameter=2") for its section, written into the file as
// found under the lock, in one save; what the end cannot save is kept beside in "nmrl_beiseite.ini" for
// the next start. Failed values stay in force and pending, applied again with every later save (also the
// retry's, of no lines) until one succeeds. A pending value goes in only where the file still holds what
// the window saw of its key when it was given: where another window saved the key after, that save
// stands and the value is kept beside as overtaken, said in the window's line; `gemeldet`, on the window's thread, learns from then on how
// each save ended, in the place of the one given before.
using Einstellungszeilen = std::vector<std::pair<const Einstellung*, WString>>;
using Einstellungsmeldung = std::function<void(const Speicherergebnis& ergebnis)>;
void speichere_einstellungen(Einstellungszeilen zeilen, Einstellungsmeldung gemeldet = {});

std::unique_ptr<IniArbeitskopie> einstellungen_wie_gesetzt();  // the file with the values not yet saved
// One value: the default when it is missing or empty, else its atoi value (saturated).
int lies_einstellung(const IniArbeitskopie& datei, const Einstellung& e);
// Where the settings file is another's: the user's own files that keep values beside it, which no
// take-in saves there (beiseite_neben_fremder_datei).
QStringList einstellungen_neben_fremder_datei();

// The settings file held from one use to the next (one stat per look), with the values not yet saved
// written in: a key takes them on its change and again on its release, which takes the change's look.
class GehalteneEinstellungen {
  public:
    // Takes in what an earlier process kept beside the file; `unlesbar`, on the window's thread while
    // this lives, names the file that keeps the damaged parts that take-in skipped, and the one that
    // keeps the values another window saved differently after they were given (`ueberholt`), kept ones
    // and this process's pending ones alike; `ueberholt_verloren` where there were such values and no
    // file could keep them.
    using Unlesbar =
        std::function<void(const QString& unlesbar, const QString& ueberholt, bool ueberholt_verloren)>;
    explicit GehalteneEinstellungen(Unlesbar unlesbar = {});
    // The decimals and the sound of a calculation, looked up once per state of the file; without
    // `nachsehen`, in the state the last look found it, with the values this process set since.
    struct Rechenwerte {
        int parameter;
        int ergebnis;
        int effekt;
    };
    const Rechenwerte& rechenwerte(bool nachsehen = true);

  private:
    GehalteneDatei datei_;
    // The state the values were looked up in: the copy's fassung, the values given and those on their way.
    std::tuple<int, long long, std::size_t> aus_{-1, -1, 0};
    Rechenwerte werte_{};
    std::shared_ptr<const Unlesbar> unlesbar_;
};

template <class Form>
void lies_design(Form& f) {
    f.farb_design = lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::color);
}

// 1 gives the windows light yellow; any other value the colour of the active window border.
WColor farbe_des_designs(int farb_design);
