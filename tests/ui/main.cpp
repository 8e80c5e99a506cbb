// The widget tests run under the offscreen platform with one QApplication for all of them, set up
// for the layer as the program's start sets it up.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    w_richte_qt_ein();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
