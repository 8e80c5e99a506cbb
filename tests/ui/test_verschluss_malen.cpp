// The shutter as the window shows it: each pause repaints only the rows its frame changed, and that
// must leave every pixel of the window as a repaint of the whole window from nothing would, at
// whatever scale the screen has (ctest runs this at 1 and at the scales that desktops offer).
#include <QLabel>
#include <QTest>
#include <cstdlib>

#include "formula_core/effektbilder.h"
#include "platform/wpause.h"
#include "tests/ui/bildvergleich.h"
#include "tests/ui/formel_test.h"

namespace {

using bildvergleich::gezeigt;
using bildvergleich::neu_gemalt;
using bildvergleich::unterschiede;

class VerschlussMalen : public FormelTest {};

TEST_F(VerschlussMalen, EachFramePaintedAsTheWholeWindowPaintedAgain) {
    // The caret of the first box blinks by the clock, not by the frames.
    const int blinken = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    Form1_Numarel& f = hauptform();
    QWidget& fenster = *f.qt_widget()->window();
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    doppelklicke_titel(f, 1, "Dreieck gleichseitig - Fläche");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    verarbeite_ereignisse();
    ASSERT_FALSE(gezeigt(fenster).isNull());
    // The title's picture, then the frames closing and opening again, each painted by a pause as
    // the change effect paints it, and the last one the title's picture again.
    const WBitmap bild = f.pictb_1->GetBitmap();
    ASSERT_FALSE(bild.IsEmpty());
    auto* box = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
    ASSERT_NE(box, nullptr);
    for (int schritt = 0; schritt <= 15; ++schritt) {
        const int nummer = 107 - std::abs(7 - schritt);
        const WBitmap gesetzt = schritt < 15 ? effektbild(nummer) : bild;
        f.pictb_1->SetBitmap(gesetzt);
        // The box keeps the pixmaps it made of the frames: each frame shows its own pixels.
        if (schritt < 15) {
            EXPECT_EQ(box->pixmap().toImage(), gesetzt.fuer_bildschirm(fenster.devicePixelRatio()))
                << "frame " << schritt << " at " << fenster.devicePixelRatio();
        }
        WSetPausesOffForTests(false);
        WPause(1);
        WSetPausesOffForTests(true);
        const QImage gemalt = gezeigt(fenster).copy();
        neu_gemalt(fenster);
        EXPECT_EQ(unterschiede(gezeigt(fenster), gemalt), "")
            << "frame " << schritt << " at " << fenster.devicePixelRatio();
    }
    QApplication::setCursorFlashTime(blinken);
}

}  // namespace
