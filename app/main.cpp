#include "app/anwendung.h"
#include "app/anwendung_an_der_anzeige.h"
#include "app/form1_numarel.h"
#include "app/qt_deutsch.h"
#include "app/schriften_vorladen.h"
#include "platform/ende_auf_signal.h"
#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    SchriftkonfigurationVorladen schriften;
    // Every end but the one at once that a second signal asks for goes here: the window's notes given
    // where it is still there (the X server gone, it can close no more), then every document's pending
    // changes, the history's of a window gone too, saved or kept beside (sichere_zum_ende).
    const auto beende = [] {
        if (hauptfenster)
            hauptfenster->speichere_notizen(true);
        sichere_zum_ende();
    };
    const auto anwendung = anwendung_an_der_anzeige(argc, argv, beende);
    schriften.abwarten();
    lade_qt_deutsch();
    w_richte_qt_ein();
    // A logout, a shutdown or kill ends the program as the menu's Beenden (Ctrl+Q) does; another
    // signal then ends it at once, with what is not yet saved kept beside its file, also where a
    // save hangs on a slow disk.
    beende_auf_signal([] {
        if (hauptfenster)
            hauptfenster->Close();
    });
    const int ergebnis = WinMain(nullptr, nullptr, "", 10);
    // The window is gone; the process ends once its last changes are on disk or kept beside.
    beende();
    return ergebnis;
}
