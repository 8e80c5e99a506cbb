/*
 * Checks how long WPause waits, what it adds to the running total, and which events it lets
 * through: paintings of changed widgets, but neither timers nor keys. The off switch and the total
 * outlive a single call, so the first test switches pauses on again and compares the total with
 * its earlier value.
 */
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
    // The switched-off pause counts in full and the zero and negative ones add nothing: 200 + 30 +
    // 0 + 0 = 230.
    EXPECT_EQ(WPausedMillisecondsTotal() - vorher, 230);
}

// A widget that counts its paintings.
struct Zaehlflaeche : QWidget {
    int gemalt = 0;
    void paintEvent(QPaintEvent*) override { ++gemalt; }
};

TEST(WPause, PaintsWhatChangedButRunsNoInputNorOtherEvents) {
    Zaehlflaeche flaeche;
    flaeche.resize(50, 50);
    flaeche.show();
    Zaehlflaeche daneben;
    daneben.resize(50, 50);
    daneben.show();
    QLineEdit feld;
    feld.show();
    // Lets the first paintings of the shown windows happen now, so that the counts taken next
    // change only through update().
    QCoreApplication::processEvents();
    const int vorher = flaeche.gemalt;
    const int daneben_vorher = daneben.gemalt;

    bool zeitgeber_lief = false;
    QTimer::singleShot(0, [&] { zeitgeber_lief = true; });
    // The key and the timer above are both due before the pause begins, so only the pause itself
    // can hold them back.
    QCoreApplication::postEvent(&feld, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
    flaeche.update();
    WPause(20);
    EXPECT_EQ(flaeche.gemalt, vorher + 1);
    EXPECT_EQ(daneben.gemalt, daneben_vorher) << "a window without a change is not painted again";
    EXPECT_FALSE(zeitgeber_lief);
    EXPECT_EQ(feld.text(), QString(""));

    // A pause without painting leaves a change for the next one that paints.
    flaeche.update();
    WPause(1, false);
    EXPECT_EQ(flaeche.gemalt, vorher + 1);
    WPause(1);
    EXPECT_EQ(flaeche.gemalt, vorher + 2);

    // What waited in the queue runs afterwards, in the loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(zeitgeber_lief);
    EXPECT_EQ(feld.text(), QString("5"));
}

}  // namespace
