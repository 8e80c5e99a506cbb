#include <QApplication>

#include "app/anwendung.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return WinMain(nullptr, nullptr, "", 10);
}
