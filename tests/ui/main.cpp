// The widget tests run under the offscreen platform, or the one QT_QPA_PLATFORM names (ctest runs
// some on a virtual X server), with one QApplication for all of them, set up for the layer as the
// program's start sets it up.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/wqt_einrichtung.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    w_richte_qt_ein();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
