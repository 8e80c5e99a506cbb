#include "app/anwendung.h"
#include "app/anwendung_an_der_anzeige.h"
#include "app/notizen_zum_ende.h"
#include "app/qt_deutsch.h"
#include "app/schriften_vorladen.h"
#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    SchriftkonfigurationVorladen schriften;
    const auto anwendung = anwendung_an_der_anzeige(argc, argv);
    schriften.abwarten();
    lade_qt_deutsch();
    w_richte_qt_ein();
    const int ergebnis = WinMain(nullptr, nullptr, "", 10);
    // The window is gone; the process ends once its last changes are on disk, or the user chose
    // to end without the notes that could not be saved.
    sichere_zum_ende();
    return ergebnis;
}
