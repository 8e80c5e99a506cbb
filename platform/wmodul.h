#pragma once
// The modules beside the layer's own library (sound, printing): each links a part of Qt that the
// first screen never uses, and is loaded through QLibrary when first needed, so that a start
// neither loads nor relocates it. A module exports one function that returns its table of entries;
// the table's type names the module's file and that function (WModuldatei):
//   static constexpr WModuldatei MODUL{"libwklang.so", "wklang_schnittstelle"};

// A module: its file, beside this library, and its one exported function (extern "C"), which
// returns its table. A stripped install may lack the module (w_modul is null then).
struct WModuldatei {
    const char* datei;
    const char* eintritt;
};

namespace wmodul {
// Loads the module `datei` (a file name beside this library) and calls its entry `eintritt`: the
// table, or null when the module or its entry is missing (a stripped install). Only for w_modul,
// which calls it once per module.
const void* lade_und_rufe_eintritt(const char* datei, const char* eintritt);
}  // namespace wmodul

// The module's table: loaded and its entry called on the first call, the same table (or null)
// from then on.
template <class Schnittstelle>
const Schnittstelle* w_modul() {
    static const auto* const tabelle = static_cast<const Schnittstelle*>(
        wmodul::lade_und_rufe_eintritt(Schnittstelle::MODUL.datei, Schnittstelle::MODUL.eintritt));
    return tabelle;
}
