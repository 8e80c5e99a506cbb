#include "app/anwendung.h"
#include "app/anwendung_an_der_anzeige.h"
#include "app/qt_deutsch.h"
#include "app/schriften_vorladen.h"
#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    SchriftkonfigurationVorladen schriften;
    const auto anwendung = anwendung_an_der_anzeige(argc, argv);
    schriften.abwarten();
    lade_qt_deutsch();
    w_richte_qt_ein();
    return WinMain(nullptr, nullptr, "", 10);
}
