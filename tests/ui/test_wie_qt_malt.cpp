// The main window and its secondary windows as a user sees them, at whatever scale factor the
// screen has (ctest runs this at 1, 1.5 and 2): painted again from nothing, every pixel is as
// first painted, so nothing is left of an old picture; and every pixel is within 3 levels of what
// Qt paints with the desktop style alone, without the application style's kept frames and
// self-filled corners.
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include "formula_core/formularzugriff.h"
#include "platform/wqt_einrichtung.h"
#include "tests/ui/bildvergleich.h"
#include "tests/ui/formel_test.h"

namespace {

using bildvergleich::gezeigt;
using bildvergleich::neu_gemalt;
using bildvergleich::unterschiede;

class WieQtMalt : public FormelTest {
  protected:
    static void pruefe(QWidget& fenster, const char* was) {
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

}  // namespace
