#pragma once
// What the change of a parameter box left in the formula area, held for the key's release that
// follows it. The release runs the same change again. Where the change's run left everything a
// run reads as it found it (it wrote only the result), and the release finds it so still, the
// second run would read what the first read and write what it wrote: nothing to change. A run
// that changes what it reads (a row it locks, a text it cuts, a flag it clears) runs again.

#include <array>
#include <cstdint>

#include "catalogue/katalogstand.h"
#include "formula_core/formelbereich.h"
#include "formula_core/zeilenzahlen.h"

// What the boxes hold, each parameter box's and the result's, by their change counts
// (WWindow::aenderungsstand): where two looks find the same counts, no box's text, nor whether it is
// shown or read-only, changed between them. A box changed and changed back counts as changed: its
// key's release runs the change again, as it would for any change.
struct Boxenstand {
    std::array<std::uint64_t, anzahl_parameterzeilen> parameter{};
    std::uint64_t ergebnis = 0;

    bool operator==(const Boxenstand&) const = default;
};

// The changed box's focus, caret and selection, which its run sets.
struct Tippstelle {
    bool fokus = false;
    int schreibmarke = 0;
    bool auswahl = false;

    bool operator==(const Tippstelle&) const = default;
};

// The area's state, its boxes and the box typed in, as a run of box `zeile`'s change left them.
struct Eingabestand {
    int zeile = 0;  // the box whose change ran last; 0 when another action ran since
    Boxenstand boxen;
    Formelstand formel;
    Katalogstand katalog;
    Tippstelle getippt;

    bool operator==(const Eingabestand&) const = default;
};

// Whether a run reads the same in both: all but the result, which a run writes and never reads.
inline bool liest_dasselbe(const Eingabestand& a, Eingabestand b) {
    b.boxen.ergebnis = a.boxen.ergebnis;
    b.formel.ergebnis_wert = a.formel.ergebnis_wert;
    return a == b;
}
