// The main window's menu and its accelerator table. The table is searched from its top and the
// first match runs, so Ctrl+F runs 1017 (the Beruf search) and 1019 has no working key.
#include "platform/wmenu.h"

namespace {

using namespace wmenue;

const Menue menue{
    "ID_FORM1_NUMAREL_MENU_NUMAREL",
    {
        {"Programm",
         {{1001, "Hilfe", nullptr},
          {1003, "Komplettliste", nullptr},
          {1004, "Legende", nullptr},
          {0, nullptr, nullptr},
          {1006, "Optionen", nullptr},
          {0, nullptr, nullptr},
          {1008, "Rechner", nullptr},
          {0, nullptr, nullptr},
          {1010, "Beenden", nullptr}}},
        {"Suchen",
         {{1012, "Mathe", "Formel Suchen"},
          {1013, "Phys", nullptr},
          {1014, "Chem", nullptr},
          {1015, "Inf", nullptr},
          {1016, "Bio", nullptr},
          {1017, "Beruf", nullptr}}},
        {"Impressum", {{1019, "Info", nullptr}}},
    },
};

const Beschleuniger tasten{
    "ID_FORM1_NUMAREL_MENU_NUMAREL",
    {
        {'H', strg, 1001},
        {'K', strg, 1003},
        {'L', strg, 1004},
        {'O', strg, 1006},
        {'R', strg, 1008},
        {'Q', strg, 1010},
        {'M', strg, 1012},
        {'P', strg, 1013},
        {'E', strg, 1014},
        {'I', strg, 1015},
        {'B', strg, 1016},
        {'F', strg, 1017},
        {'F', strg, 1019},
    },
};

const Registrierung menue_registrierung(&menue);
const Registrierung tasten_registrierung(&tasten);

}  // namespace
