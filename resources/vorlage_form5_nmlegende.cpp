// Dialog template of the legend window: no title bar, so the user cannot move it; a thin border.
// Its one button is the default and the cancel button: Enter and Escape close the window.
#include "platform/wdialogtemplate.h"

namespace {

using namespace wvorlage;

const Vorlage vorlage{
    "ID_FORM5_NMLEGENDE",
    duenner_rahmen | dialograhmen,
    9,
    278,
    294,
    256,
    "",
    "Arial",
    8,
    {
        {101, "lb_legende", "WListBox", 4, 4, 287, 216,
         rahmen | vscroll | gruppe | tabstopp | kante | sortiert | keine_auswahl, ""},
        {102, "cb_abbrechen", "WCommandButton", 221, 225, 70, 13, tabstopp | standard_knopf | abbruch_knopf,
         "Fenster schließen"},
    },
};

const Registrierung registrierung(&vorlage);

}  // namespace
