// The shutter as the window shows it: each pause repaints only the rows its frame changed, and that
// must leave every pixel of the window as a repaint of the whole window from nothing would, at
// whatever scale the screen has (ctest runs this at 1 and at the scales that desktops offer).
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "formula_core/effektbilder.h"
#include "platform/wpause.h"
#include "tests/ui/bildvergleich.h"
#include "tests/ui/formel_test.h"

namespace {

using bildvergleich::gezeigt;
using bildvergleich::neu_gemalt;
using bildvergleich::unterschiede;

class VerschlussMalen : public FormelTest {
  protected:
    // The window shown and active with "Dreieck gleichseitig - Fläche" chosen and painted; its
    // picture and the label that shows it.
    void waehle_dreieck() {
        // The caret of the first box blinks by the clock, not by the frames.
        QApplication::setCursorFlashTime(0);
        Form1_Numarel& f = hauptform();
        fenster_ = f.qt_widget()->window();
        fenster_->show();
        QApplication::setActiveWindow(fenster_);
        doppelklicke_titel(f, 1, "Dreieck gleichseitig - Fläche");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_));
        verarbeite_ereignisse();
        bild_ = f.pictb_1->GetBitmap();
        ASSERT_FALSE(bild_.IsEmpty());
        box_ = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
        ASSERT_NE(box_, nullptr);
    }

    // One pause, which paints what the frames asked for as the change effect's pauses do.
    static void eine_pause() {
        WSetPausesOffForTests(false);
        WPause(1);
        WSetPausesOffForTests(true);
    }

    // What the window shows now, beside what a repaint of it from nothing shows: empty where alike.
    std::string anders_als_neu_gemalt() {
        const QImage gemalt = gezeigt(*fenster_).copy();
        neu_gemalt(*fenster_);
        return unterschiede(gezeigt(*fenster_), gemalt);
    }

    void TearDown() override {
        QApplication::setCursorFlashTime(blinken_);
        FormelTest::TearDown();
    }

    const int blinken_ = QApplication::cursorFlashTime();
    QWidget* fenster_ = nullptr;
    WBitmap bild_;
    QLabel* box_ = nullptr;
};

TEST_F(VerschlussMalen, EachFramePaintedAsTheWholeWindowPaintedAgain) {
    ASSERT_NO_FATAL_FAILURE(waehle_dreieck());
    Form1_Numarel& f = hauptform();
    ASSERT_FALSE(gezeigt(*fenster_).isNull());
    // The title's picture, then the frames closing and opening again, each painted by a pause as
    // the change effect paints it, and the last one the title's picture again.
    for (int schritt = 0; schritt <= 15; ++schritt) {
        const int nummer = 107 - std::abs(7 - schritt);
        const WBitmap gesetzt = schritt < 15 ? effektbild(nummer) : bild_;
        f.pictb_1->SetBitmap(gesetzt);
        // The box keeps the pixmaps it made of the frames: each frame shows its own pixels.
        if (schritt < 15) {
            EXPECT_EQ(box_->pixmap().toImage(), gesetzt.fuer_bildschirm(fenster_->devicePixelRatio()))
                << "frame " << schritt << " at " << fenster_->devicePixelRatio();
        }
        eine_pause();
        EXPECT_EQ(anders_als_neu_gemalt(), "")
            << "frame " << schritt << " at " << fenster_->devicePixelRatio();
    }
}

// The rects each paint of a widget covered, as they come.
struct Malbereiche : QObject {
    explicit Malbereiche(QWidget* w) : widget(w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget && e->type() == QEvent::Paint)
            bereiche.push_back(static_cast<QPaintEvent*>(e)->region().boundingRect());
        return false;
    }
    QWidget* widget;
    std::vector<QRect> bereiche;
};

// A frame that follows one already painted asks for its changed rows alone, also after frames that
// were set with no paint between them (the pauses off), which ask for the whole picture box at once;
// and the window painted after those shows what a repaint of it from nothing shows.
TEST_F(VerschlussMalen, AFrameAfterAPaintedOneAsksForItsRowsAloneAlsoAfterUnpaintedOnes) {
    ASSERT_NO_FATAL_FAILURE(waehle_dreieck());
    Form1_Numarel& f = hauptform();
    const auto gemalt_nach = [&](const WBitmap& gesetzt) {
        Malbereiche malen(box_);
        f.pictb_1->SetBitmap(gesetzt);
        eine_pause();
        return malen.bereiche;
    };
    // The picture, then the first frames unpainted, then one painted and the next after it.
    for (const int nummer : {100, 101, 102}) f.pictb_1->SetBitmap(effektbild(nummer));
    const std::vector<QRect> nach_ungemalten = gemalt_nach(effektbild(103));
    ASSERT_FALSE(nach_ungemalten.empty());
    EXPECT_TRUE(nach_ungemalten.front().contains(box_->contentsRect()));
    EXPECT_EQ(anders_als_neu_gemalt(), "") << "at " << fenster_->devicePixelRatio();
    for (const int nummer : {104, 105}) {
        const std::vector<QRect> bereiche = gemalt_nach(effektbild(nummer));
        ASSERT_FALSE(bereiche.empty()) << "frame " << nummer;
        EXPECT_LT(bereiche.front().height(), box_->contentsRect().height()) << "frame " << nummer;
    }
    // Two frames with no paint between them after a painted one: the rows of both.
    f.pictb_1->SetBitmap(effektbild(106));
    const std::vector<QRect> zwei = gemalt_nach(effektbild(107));
    ASSERT_FALSE(zwei.empty());
    EXPECT_LT(zwei.front().height(), box_->contentsRect().height());
    f.pictb_1->SetBitmap(bild_);
}

}  // namespace
