#pragma once
// What the picture build generates for each library (<library>_ressourcen.cpp): its key table in table
// order and its module with the embedded bitmaps. Hidden symbols: each library sees only its own.

#include <cstddef>

#include "platform/wresource.h"

namespace piclib {

struct TabellenEintrag {
    const char* schluessel;
    int id;
};

extern const TabellenEintrag schluessel_tabelle[];
extern const std::size_t schluessel_zeilen;
extern const WModul modul;

}  // namespace piclib
