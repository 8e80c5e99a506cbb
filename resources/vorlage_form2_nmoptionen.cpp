// Dialog template of the options window. The design pair lies below the window's 103 units and the
// language controls right of its 163 units or without height: only the decimals, the sound box
// and the two buttons show and take the Tab, yet all of them are loaded and saved. Enter presses
// "OK" and Escape "Abbrechen".
#include "platform/wdialogtemplate.h"

namespace {

using namespace wvorlage;

constexpr std::uint32_t nachkomma = nur_ziffern | rechtsbuendig | rahmen | tabstopp;

const Vorlage vorlage{
    "ID_Form2_NMoptionen",
    titelleiste | dialograhmen | zentrieren,
    -1,
    -1,
    163,
    103,
    "Numarel Optionen",
    "Arial",
    8,
    {
        {101, "textb_nachkomma_parameter", "WTextBox", 126, 18, 32, 12, nachkomma, ""},
        {102, "textb_nachkomma_ergebnis", "WTextBox", 126, 35, 32, 12, nachkomma, ""},
        {103, "checkbox_sound", "WCheckBox", 150, 62, 8, 12, tabstopp, ""},
        {104, "checkbox_color_color", "WCheckBox", 150, 121, 8, 13, tabstopp, ""},
        {105, "checkbox_color_standard", "WCheckBox", 150, 139, 8, 13, tabstopp, ""},
        {106, "cb_ok", "WCommandButton", 4, 81, 70, 14, tabstopp | standard_knopf, "OK"},
        {107, "cb_abbrechen", "WCommandButton", 89, 81, 70, 14, tabstopp | abbruch_knopf, "Abbrechen"},
        {108, "label_einstellen_nachkomma", "WLabel", 6, 5, 103, 10, kein_stil, "Setzen der Kommastellen"},
        {109, "label_nachkomma_parameter", "WLabel", 17, 20, 97, 10, kein_stil, "Kommastellen der Parameter"},
        {110, "label_nachkomma_ergebnis", "WLabel", 17, 37, 103, 10, kein_stil, "Kommastellen des Ergebnis"},
        {111, "label_einstellung_sound", "WLabel", 6, 52, 97, 10, kein_stil, "Sound"},
        {112, "label_sound_effekt", "WLabel", 17, 65, 16, 9, kein_stil, "Effekt"},
        {113, "label_color_color", "WLabel", 17, 124, 23, 10, kein_stil, "Color"},
        {114, "label_color_standard", "WLabel", 17, 144, 34, 10, kein_stil, "Standard"},
        {115, "label_color", "WLabel", 6, 109, 28, 10, kein_stil, "Design"},
        {116, "label_sprache", "WLabel", 177, 25, 29, 11, kein_stil, "Sprache"},
        {117, "checkbox_sprache_deutsch", "WCheckBox", 22, 12, 1, 0, tabstopp, ""},
        {118, "checkbox_sprache_englisch", "WCheckBox", 240, 0, 29, 20, tabstopp, ""},
        {119, "label_sprache_deutsch", "WLabel", 3, 12, 13, 0, kein_stil, "Deutsch"},
        {120, "label_sprache_englisch", "WLabel", 177, 5, 63, 20, kein_stil, "Englisch"},
    },
};

const Registrierung registrierung(&vorlage);

}  // namespace
