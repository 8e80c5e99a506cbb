// Quick choices on a real X server, with the pauses as the program makes them: double clicks and
// option clicks reach the window through the server (xdotool), as fast as people click, and pile up
// while a choice still plays its shutter. Once the window rests, its picture box shows the picture
// of the title and option shown, made for the screen's density, and the screen shows what a paint
// of the box paints, so no frame of the shutter and no picture made ahead is left unpainted. ctest
// runs this on Xvfb at several scales; under the offscreen platform it is skipped.
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

#include "app/bedienung/bildmitschrift.h"
#include "formula_core/effektbilder.h"
#include "formula_core/formularzugriff.h"
#include "platform/wbitmap.h"
#include "platform/wbuttons.h"
#include "platform/wlabel.h"
#include "platform/wpicturebox.h"
#include "tests/ui/bildvergleich.h"
#include "tests/ui/fixture.h"

namespace {

class SchnelleWahl : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        xdotool_ = QStandardPaths::findExecutable("xdotool");
        ASSERT_FALSE(xdotool_.isEmpty()) << "xdotool is missing";
        WSetPausesOffForTests(false);
        Form1_Numarel& f = hauptform();
        mitschrift_.emplace(f);
        f.qt_widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.qt_widget()));
        klicke(f.cb_mathematik);
        ruhe();
    }
    void TearDown() override {
        WSetPausesOffForTests(true);
        mitschrift_.reset();
        FensterTest::TearDown();
    }

    // Where the server's pointer must go to hit the middle of a widget's `stelle`: X takes device pixels.
    static QString punkt(QWidget* widget, QPoint stelle) {
        const QPoint global = widget->mapToGlobal(stelle) * widget->devicePixelRatio();
        return QString::number(global.x()) + " " + QString::number(global.y());
    }
    QListWidget* mathematik() { return qobject_cast<QListWidget*>(hauptform().lb_mathematik->qt_widget()); }
    // A double click on a row of the Mathematik list, as xdotool's commands.
    QStringList doppelklick(int zeile) {
        QListWidget* liste = mathematik();
        const QPoint mitte = liste->visualItemRect(liste->item(zeile)).center();
        EXPECT_TRUE(liste->viewport()->rect().contains(mitte)) << "row " << zeile << " is not in sight";
        return (QStringLiteral("mousemove ") + punkt(liste->viewport(), mitte) +
                " click --repeat 2 --delay 40 1")
            .split(' ');
    }
    QStringList optionsklick(int option) {
        QWidget* knopf = optionsknopf_von(hauptform(), option)->qt_widget();
        return (QStringLiteral("mousemove ") + punkt(knopf, QPoint(8, knopf->height() / 2)) + " click 1")
            .split(' ');
    }
    static QStringList warte(int ms) { return {"sleep", QString::number(ms / 1000.0, 'f', 3)}; }

    // Sends the commands through the X server while the window takes them as they come.
    void sende(const QStringList& befehle) {
        QProcess xdotool;
        xdotool.start(xdotool_, befehle);
        ASSERT_TRUE(xdotool.waitForStarted());
        while (xdotool.state() != QProcess::NotRunning) QTest::qWait(5);
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    }

    // Until every click the server sent is taken: a choice runs its pauses inside the wait, so the
    // window rests once a wait of 120 ms went by without one.
    static void ruhe() {
        long long vorher = -1;
        while (vorher != WPausedMillisecondsTotal()) {
            vorher = WPausedMillisecondsTotal();
            QTest::qWait(120);
        }
    }

    // The label's pixels as the X server holds them, in device pixels, without the outer two pixels
    // all round: at a fractional scale the label shares its edge pixels with its neighbours.
    static QImage auf_dem_schirm(QWidget* label) {
        const QPoint oben = label->mapToGlobal(QPoint(0, 0));
        const QImage ganz =
            label->screen()->grabWindow(0, oben.x(), oben.y(), label->width(), label->height()).toImage();
        return ganz.copy(ganz.rect().adjusted(2, 2, -2, -2)).convertToFormat(QImage::Format_RGB32);
    }

    // The box at rest: the picture of the title and option shown, for the screen's density, and on the
    // screen what a paint of it paints.
    void pruefe_in_ruhe(const std::string& wie) {
        SCOPED_TRACE(wie);
        Form1_Numarel& f = hauptform();
        const WBitmap& bild = mitschrift_->letztes_bild();
        ASSERT_FALSE(bild.IsEmpty()) << "no picture was asked for";
        EXPECT_EQ(f.pictb_1->GetBitmap().qt().cacheKey(), bild.qt().cacheKey())
            << "the box holds another bitmap than the picture of "
            << mitschrift_->letzter_schluessel().toStdString();
        auto* label = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
        ASSERT_NE(label, nullptr);
        const QImage gehalten = label->pixmap().toImage();
        // A picture as the label holds it: in the pixmap's format, which on a screen of 16 bits
        // keeps fewer of its colours' bits.
        const auto wie_gehalten = [&](const WBitmap& b) {
            return b.fuer_bildschirm(label->devicePixelRatio())
                .convertToFormat(gehalten.format())
                .convertToFormat(QImage::Format_RGB32);
        };
        for (int nummer = erstes_effektbild; nummer <= letztes_effektbild; ++nummer)
            ASSERT_NE(gehalten.convertToFormat(QImage::Format_RGB32), wie_gehalten(effektbild(nummer)))
                << "shutter frame " << nummer << " stays";
        EXPECT_EQ(gehalten.convertToFormat(QImage::Format_RGB32), wie_gehalten(bild))
            << "the label holds another picture than that of "
            << mitschrift_->letzter_schluessel().toStdString();
        const QImage gesehen = auf_dem_schirm(label);
        label->repaint();
        const QImage gemalt = auf_dem_schirm(label);
        EXPECT_EQ(bildvergleich::unterschiede(gesehen, gemalt), "")
            << "the screen shows another picture than the box paints";
    }

    QString xdotool_;
    std::optional<Bildmitschrift> mitschrift_;
};

// The user's report: rows 21 and 3 in turn, 13 double clicks 30 ms apart, then rest; eight times.
TEST_F(SchnelleWahl, AfterDoubleClicksInQuickSuccessionTheBoxShowsTheLastTitlesPicture) {
    for (int lauf = 0; lauf < 8; ++lauf) {
        QStringList befehle;
        for (int klick = 0; klick < 13; ++klick) befehle << doppelklick(klick % 2 == 0 ? 21 : 3) << warte(30);
        sende(befehle);
        ruhe();
        EXPECT_EQ(hauptform().label_formelname->GetText().qt().toStdString(),
                  mathematik()->item(21)->text().toStdString());
        pruefe_in_ruhe("run " + std::to_string(lauf));
        if (HasFailure())
            return;
    }
}

// Random runs of title choices and option clicks, each at a random pace, each checked at rest.
TEST_F(SchnelleWahl, RandomQuickChoicesNeverLeaveAFrameOrAnOldPicture) {
    const int laeufe = qEnvironmentVariableIntValue("NUMAREL_SCHNELLE_WAHL_LAEUFE");
    QRandomGenerator zufall(1200 + static_cast<quint32>(hauptform().qt_widget()->devicePixelRatio() * 4));
    for (int lauf = 0; lauf < (laeufe > 0 ? laeufe : 100); ++lauf) {
        QStringList befehle;
        QString folge;
        const int schritte = 1 + zufall.bounded(3);
        for (int schritt = 0; schritt < schritte; ++schritt) {
            // An option of the formula shown exists once a title is chosen; 1 and 2 of every title used.
            if (schritt > 0 && zufall.bounded(3) == 0) {
                const int option = 1 + zufall.bounded(2);
                befehle << optionsklick(option);
                folge += " option " + QString::number(option);
            } else {
                const int zeile = zufall.bounded(22);
                befehle << doppelklick(zeile);
                folge += " row " + QString::number(zeile);
            }
            befehle << warte(zufall.bounded(80));
        }
        sende(befehle);
        ruhe();
        pruefe_in_ruhe("run " + std::to_string(lauf) + ":" + folge.toStdString());
        if (HasFailure())
            return;
    }
}

}  // namespace
