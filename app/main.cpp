#include "app/anwendung.h"
#include "app/anwendung_an_der_anzeige.h"
#include "app/form1_numarel.h"
#include "app/notizen_zum_ende.h"
#include "app/qt_deutsch.h"
#include "app/schriften_vorladen.h"
#include "platform/ende_auf_signal.h"
#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    SchriftkonfigurationVorladen schriften;
    const auto anwendung = anwendung_an_der_anzeige(argc, argv);
    schriften.abwarten();
    lade_qt_deutsch();
    w_richte_qt_ein();
    // A logout, a shutdown or kill ends the program as the menu's Beenden (Ctrl+Q) does.
    beende_auf_signal([] {
        if (hauptfenster)
            hauptfenster->Close();
    });
    const int ergebnis = WinMain(nullptr, nullptr, "", 10);
    // The window is gone; the process ends once its last changes are on disk, or the user chose
    // to end without the notes that could not be saved.
    sichere_zum_ende();
    return ergebnis;
}
