#include <QApplication>

#include "app/anwendung.h"
#include "app/anzeige_abwarten.h"
#include "app/qt_deutsch.h"
#include "app/schriften_vorladen.h"
#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    SchriftkonfigurationVorladen schriften;
    AnzeigeAbwarten anzeige(argc, argv);
    QApplication app(argc, argv);
    anzeige.fertig();
    schriften.abwarten();
    lade_qt_deutsch();
    w_richte_qt_ein();
    return WinMain(nullptr, nullptr, "", 10);
}
