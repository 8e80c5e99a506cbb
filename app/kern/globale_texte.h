#pragma once
// The program's constant texts (captions, messages, menu texts, labels, units, file names),
// by entry number. Built once, on first use, and never changed; a text is used exactly as
// written, edge blanks and line feeds included.
//
// Each part of the program brings its own entries in its own source file, as one block:
//
//     NUMAREL_TEXTE(suche,
//                   {147, "Suchen - Mathematik"},
//                   {148, "Suchen - Chemie"});
//
// A block in a source of the program objects (app/, catalogue/, formula_core/, not kern/)
// registers itself at start. Sources in kern/ go into a static library, whose unreferenced
// objects the linker drops: the frame's own block is therefore registered by the table itself.
// Numbers are unique across all blocks; a test checks that, and that cp1252 holds every text.

#include <initializer_list>
#include <vector>

#include "platform/kern/wstring.h"

struct GlobalerText {
    int nummer;
    const char* text;  // UTF-8
};

// The text of an entry; the empty text for a number that no block holds.
const WString& globale_texte(int nummer);

// Adds a block of entries. An entry whose number is already taken is not added and is
// reported by doppelte_textnummern(). Returns true, for the static initialiser.
bool registriere_texte(std::initializer_list<GlobalerText> block);

// Every entry, ordered by number.
struct Textfeld {
    int nummer;
    WString text;
};
std::vector<Textfeld> alle_globalen_texte();

// The numbers that a block tried to take a second time.
std::vector<int> doppelte_textnummern();

#define NUMAREL_TEXTE_VERKETTE2(a, b) a##b
#define NUMAREL_TEXTE_VERKETTE(a, b) NUMAREL_TEXTE_VERKETTE2(a, b)
#define NUMAREL_TEXTE(name, ...)                                                      \
    [[maybe_unused]] static const bool NUMAREL_TEXTE_VERKETTE(numarel_texte_, name) = \
        registriere_texte({__VA_ARGS__})

// The entries the frame itself uses by number.
namespace text {
inline constexpr int titel = 2;                  // "Numarel 1.0 - Mit uns können Sie Rechnen !"
inline constexpr int leer = 3;                   // "", joined to the caption
inline constexpr int kein_browser = 4;           // "Ein Internetbrowser muß eingerichtet sein !"
inline constexpr int kein_rechner = 5;           // "Der Windows Rechner ist nicht installiert !"
inline constexpr int bildschirm_zu_klein = 17;   // "Bildschirmauflösung\nminimal 1024 x 768"
inline constexpr int fehler = 19;                // "Fehler"
inline constexpr int berechnung_drucken = 21;    // "Berechnung drucken"
inline constexpr int berechnung_verwerfen = 22;  // "Berechnung verwerfen"
inline constexpr int vorzeichenwechsel = 36;     // "Berechnung mit Vorzeichenwechsel"
inline constexpr int optionen_titel = 1601;      // "Numarel Optionen"
inline constexpr int optionen_erste = 1603;      // 1603 to 1613: the options window's labels
inline constexpr int ok = 1616;                  // "OK"
inline constexpr int abbrechen = 1619;           // "Abbrechen"
inline constexpr int schliessen = 1620;          // "Schließen"
inline constexpr int hilfe_titel = 1622;         // "Numarel Programmhilfe"
inline constexpr int hilfe_kopf = 1623;          // "BEDIENUNG"
inline constexpr int hilfe_text = 1624;          // the help text
inline constexpr int info_titel = 1630;          // "Numarel Impressum"
inline constexpr int info_hersteller = 1632;     // the maker text of the info window
inline constexpr int legende_titel = 1635;       // "Numarel Legende"
inline constexpr int legende_erste = 1636;       // 1636 to 1712: the legend lines
inline constexpr int legende_letzte = 1712;
inline constexpr int notizdatei = 1714;         // "notizen.txt"
inline constexpr int einstellungsdatei = 1715;  // "nmrl.ini"
inline constexpr int verlaufsdatei = 1716;      // "nmrl_log.log"
}  // namespace text
