// Dialog template of the help window: the read-only text and its button. No system menu, so the
// title bar has no close box; its one button is the default and the cancel button, so Enter and
// Escape close the window as "Schließen" does.
#include "platform/wdialogtemplate.h"

namespace {

using namespace wvorlage;

const Vorlage vorlage{
    "ID_FORM3_NMHILFE",
    titelleiste | dialograhmen | zentrieren,
    717,
    290,
    392,
    282,
    "Numarel Hilfe",
    "Arial",
    8,
    {
        {101, "h_rtb_1", "WRichTextBox", 5, 5, 381, 255, gruppe | kante | mehrzeilig | nur_lesen, ""},
        {104, "cb_abbrechen", "WCommandButton", 300, 265, 85, 15, tabstopp | standard_knopf | abbruch_knopf,
         "Fenster schliessen"},
    },
};

const Registrierung registrierung(&vorlage);

}  // namespace
