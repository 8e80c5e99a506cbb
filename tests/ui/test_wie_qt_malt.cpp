// The main window, its secondary windows and Qt's own print dialog as a user sees them, at
// whatever scale factor and depth the screen has (ctest runs this at 1, 1.25, 1.5 and 2, offscreen
// and on a virtual X server, where Qt's dialogs show icons on their buttons, and on a 16-bit X
// screen): painted again from nothing, every pixel is as first painted, so nothing is left of an
// old picture; and every pixel is within 3 levels of what Qt paints with the desktop style alone,
// without the application style's kept frames, self-filled corners and icons decoded at their
// first use.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include "formula_core/formularzugriff.h"
#include "platform/wqt_einrichtung.h"
#include "tests/ui/bildvergleich.h"
#include "tests/ui/formel_test.h"

namespace {

using bildvergleich::gezeigt;
using bildvergleich::groesster_unterschied;
using bildvergleich::neu_gemalt;
using bildvergleich::unterschiede;

class WieQtMalt : public FormelTest {
  protected:
    static void pruefe(QWidget& fenster, const char* was) {
        // On an X server a window is shown when the server has mapped it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster)) << was;
        ASSERT_FALSE(gezeigt(fenster).isNull()) << was;
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QImage zuerst = gezeigt(fenster).copy();
        neu_gemalt(fenster);
        EXPECT_EQ(unterschiede(gezeigt(fenster), zuerst), "") << was << " painted again";

        // The desktop style alone for the whole application, then the application style again.
        auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        ASSERT_NE(proxy, nullptr);
        QApplication::setStyle(QStyleFactory::create(proxy->baseStyle()->name()));
        neu_gemalt(fenster);
        EXPECT_EQ(unterschiede(gezeigt(fenster), zuerst, 3), "")
            << was << " against the desktop style alone, at " << fenster.devicePixelRatio();
        w_richte_qt_ein();
        neu_gemalt(fenster);
    }

    // The print dialog that a click on "Drucken" opens, as first painted, then cancelled. It is
    // checked to paint again as first painted.
    static QImage druckdialog(Form1_Numarel& f) {
        QImage bild;
        QTimer warten;
        QObject::connect(&warten, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->inherits("QPrintDialog") || !dialog->isVisible())
                return;
            warten.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            bild = gezeigt(*dialog).copy();
            neu_gemalt(*dialog);
            EXPECT_EQ(unterschiede(gezeigt(*dialog), bild), "") << "the print dialog painted again";
            dialog->close();
        });
        warten.start(10);
        klicke(f.cb_drucken);
        return bild;
    }
};

TEST_F(WieQtMalt, TheMainWindowAndTheSecondaryWindows) {
    Form1_Numarel& f = doppelklicke_referenz(SCHIEFE_EBENE);
    tippe(box_von(f, 3), "30");
    tippe(box_von(f, 1), "10");
    verarbeite_ereignisse();
    ASSERT_EQ(text(f.textb_ergebnis), "49,03");
    pruefe(*f.qt_widget()->window(), "the main window");

    struct Nebenfenster {
        const char* was;
        WMenuItem* befehl;
        WWindow* fenster;
    };
    const Nebenfenster fenster[] = {
        {"Optionen", f.menue_optionen, f.fenster_optionen},
        {"Hilfe", f.menue_hilfe, f.fenster_hilfe},
        {"Info", f.menue_info, f.fenster_info},
        {"Legende", f.menue_legende, f.fenster_legende},
    };
    for (const Nebenfenster& n : fenster) {
        n.befehl->Click();
        verarbeite_ereignisse();
        ASSERT_TRUE(n.fenster->HasWindow()) << n.was;
        pruefe(*n.fenster->qt_widget()->window(), n.was);
    }
}

// Qt's own dialog takes its buttons' icons from the style it is made with, so the desktop style's
// picture is of a dialog made anew under it.
TEST_F(WieQtMalt, ThePrintDialog) {
    Form1_Numarel& f = doppelklicke_referenz(SCHIEFE_EBENE);
    verarbeite_ereignisse();
    const QImage eigen = druckdialog(f);
    ASSERT_FALSE(eigen.isNull());

    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    QApplication::setStyle(QStyleFactory::create(proxy->baseStyle()->name()));
    const QImage allein = druckdialog(f);
    w_richte_qt_ein();
    EXPECT_EQ(unterschiede(eigen, allein, 3), "")
        << "the print dialog against the desktop style alone, at " << eigen.devicePixelRatio()
        << ": the largest difference is " << groesster_unterschied(eigen, allein) << " levels";
}

}  // namespace
