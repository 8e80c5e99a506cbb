#pragma once
// What the change of a parameter box left in the formula area, held for the key's release that
// follows it. The release runs the same change again. Where the change's run left everything a
// run reads as it found it (it wrote only the result), and the release finds it so still, the
// second run would read what the first read and write what it wrote: nothing to change. A run
// that changes what it reads (a row it locks, a text it cuts, a flag it clears) runs again.

#include <array>
#include <cstdint>

#include "formula_core/zeilenzahlen.h"
#include "platform/kern/wstring.h"

struct Eingabestand {
    int zeile = 0;  // the box whose change ran last; 0 when another action ran since
    std::array<WString, anzahl_parameterzeilen> texte;
    std::array<bool, anzahl_parameterzeilen> sichtbar{};
    std::array<bool, anzahl_parameterzeilen> nur_lesen{};
    // What a run writes and never reads.
    WString ergebnis;
    std::uint64_t ergebnis_wert = 0;  // the bits, so that a NaN equals itself
    // The changed box's focus, caret and selection, which its run sets.
    bool fokus = false;
    int schreibmarke = 0;
    bool auswahl = false;
    // The area's own state that the runs read and set.
    WString titel;
    int fachgebiet = 0;
    int option = 0;
    int eingabeart = 0;
    int zeilenzahl = 0;
    int nachkomma_parameter = 0;
    int nachkomma_ergebnis = 0;
    int sound_effekt = 0;
    int neuberechnung_nach_zeile = 0;
    bool bild_neu = false;
    bool vorzeichen_plus = false;
    bool symbole_neu = false;
    bool zeilen_neu = false;
    bool optionen_neu = false;
    bool verlauf_aktiv = false;
    int verlauf_index = 0;

    bool operator==(const Eingabestand&) const = default;
};

// Whether a run reads the same in both: all but what it only writes.
inline bool liest_dasselbe(const Eingabestand& a, Eingabestand b) {
    b.ergebnis = a.ergebnis;
    b.ergebnis_wert = a.ergebnis_wert;
    return a == b;
}
