#include <QApplication>

#include "app/anwendung.h"
#include "app/qt_deutsch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lade_qt_deutsch();
    return WinMain(nullptr, nullptr, "", 10);
}
