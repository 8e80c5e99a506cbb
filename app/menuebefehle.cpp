// The menu commands of the frame that open no window of the program: the complete formula list
// in the browser, the calculator and the end.
#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "platform/wapplication.h"

namespace {
// Opens a document or starts a program; on failure the "Fehler" box with the given text, also when
// the failure shows only after the window has gone on (the opener's exit). One box per command at a
// time: the starts of repeated presses that fail while that command's box is open add none, where
// each would open another modal box over it and the end would wait for all of them.
void fuehre_aus(const char* datei, int fehlertext, bool& box_offen) {
    const auto melde = [fehlertext, &box_offen] {
        if (box_offen)
            return;
        box_offen = true;
        WMessageBox::Info(nullptr, globale_texte(text::fehler), globale_texte(fehlertext));
        box_offen = false;
    };
    WApplication anwendung;
    if (!anwendung.Execute(datei, WString(), "", 5, nullptr, melde))
        melde();
}
}  // namespace

bool Form1_Numarel::bei_klick_menue_komplettliste(WObject*, WEventData*) {
    static bool box_offen = false;
    fuehre_aus("nmrl_alle_formeln.html", text::kein_browser, box_offen);
    return false;
}

bool Form1_Numarel::bei_klick_menue_rechner(WObject*, WEventData*) {
    static bool box_offen = false;
    fuehre_aus("calc.exe", text::kein_rechner, box_offen);
    return false;
}

bool Form1_Numarel::bei_klick_menue_beenden(WObject*, WEventData*) {
    Close();
    return false;
}
