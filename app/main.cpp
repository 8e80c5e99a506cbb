#include "app/anwendung.h"
#include "app/anwendung_an_der_anzeige.h"
#include "app/form1_numarel.h"
#include "app/qt_deutsch.h"
#include "app/schriften_vorladen.h"
#include "platform/ende_auf_signal.h"
#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    SchriftkonfigurationVorladen schriften;
    // The X server gone, no window can close any more: the notes go to the writer as the window's
    // end gives them, and the end waits for them before Qt ends the process.
    const auto anwendung = anwendung_an_der_anzeige(argc, argv, [] {
        ende_hat_begonnen();
        if (hauptfenster)
            hauptfenster->speichere_notizen(true);
        sichere_zum_ende();
    });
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
    ende_hat_begonnen();
    sichere_zum_ende();
    return ergebnis;
}
