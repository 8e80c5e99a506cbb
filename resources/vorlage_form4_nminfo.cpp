// Dialog template of the info window: the product name in two colours, the version, the maker
// text and a picture. No system menu, so no close box; its one button is the default and the
// cancel button, so Enter and Escape close the window as "Schließen" does.
#include "platform/wdialogtemplate.h"

namespace {

using namespace wvorlage;

const Vorlage vorlage{
    "ID_FORM4_NMINFO",
    titelleiste | dialograhmen | zentrieren,
    225,
    471,
    264,
    98,
    " Numarel Info",
    "Arial",
    8,
    {
        {102, "cb_abbrechen", "WCommandButton", 123, 80, 134, 14, tabstopp | standard_knopf | abbruch_knopf,
         "Zurück"},
        {103, "label_1", "WLabel", 8, 5, 41, 12, kein_stil, "Numare"},
        {104, "label_2", "WLabel", 50, 5, 51, 12, kein_stil, "l"},
        {105, "label_3", "WLabel", 104, 5, 17, 12, kein_stil, "1.0"},
        {106, "label_4", "WLabel", 55, 5, 0, 12, kein_stil, ""},
        {107, "label_6", "WLabel", 12, 25, 111, 60, umbruch, "Adresse"},
        {108, "pictb_1", "WPictureBox", 129, 5, 134, 61, kein_stil, ""},
    },
};

const Registrierung registrierung(&vorlage);

}  // namespace
