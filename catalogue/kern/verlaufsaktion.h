#pragma once
// What one user action did to the history, as a window hands it to the folder's writer
// (Verlaufsspeicher) and as the end of the process keeps it beside the file (verlauf_beiseite.h).

#include <variant>
#include <vector>

#include "catalogue/kern/verlaufsdatei.h"

// A list choice or an option click: a new entry.
struct Eintragsoeffnung {
    int fachgebiet;
    WString titel;
    int option;
};
// An update of the window's own entry, with the entry the window took for it (`index`).
struct Eintragsstand {
    int index;
    int option;
    Verlaufsboxen boxen;
};
// What one user action did to the history, in its order.
using Verlaufsaktion = std::vector<std::variant<Eintragsoeffnung, Eintragsstand>>;
