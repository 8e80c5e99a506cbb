#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/wpause.h"

namespace {

TEST(WPause, WaitsOrIsSwitchedOffButAlwaysCounts) {
    long long vorher = WPausedMillisecondsTotal();
    WSetPausesOffForTests(true);
    QElapsedTimer uhr;
    uhr.start();
    WPause(200);
    EXPECT_LT(uhr.elapsed(), 100);
    WSetPausesOffForTests(false);
    uhr.restart();
    WPause(30);
    EXPECT_GE(uhr.elapsed(), 29);
    WPause(0);
    WPause(-5);
    EXPECT_EQ(WPausedMillisecondsTotal() - vorher, 230);
}

// A widget that counts its paintings.
struct Zaehlflaeche : QWidget {
    int gemalt = 0;
    void paintEvent(QPaintEvent*) override { ++gemalt; }
};

TEST(WPause, PaintsButRunsNoInputNorOtherEvents) {
    Zaehlflaeche flaeche;
    flaeche.resize(50, 50);
    flaeche.show();
    QLineEdit feld;
    feld.show();
    QCoreApplication::processEvents();
    const int vorher = flaeche.gemalt;

    bool zeitgeber_lief = false;
    QTimer::singleShot(0, [&] { zeitgeber_lief = true; });
    QCoreApplication::postEvent(&feld, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
    WPause(20);
    EXPECT_GT(flaeche.gemalt, vorher);
    EXPECT_FALSE(zeitgeber_lief);
    EXPECT_EQ(feld.text(), QString(""));

    // What waited in the queue runs afterwards, in the loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(zeitgeber_lief);
    EXPECT_EQ(feld.text(), QString("5"));
}

}  // namespace
