// A list that gains or loses the focus repaints only what shows it (not its frame where the style
// draws that alike either way), and the screen still shows the list exactly as painted afresh.
#include <QApplication>
#include <QListWidget>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QWindow>
#include <memory>

#include "platform/wqt_einrichtung.h"
#include "tests/ui/fixture.h"

namespace {

class Listenfokus : public FensterTest {};

// The union of the paint regions of one widget.
struct Malbereich : QObject {
    QRegion gemalt;
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint)
            gemalt += static_cast<QPaintEvent*>(ereignis)->region();
        return false;
    }
};

// What the screen shows of the widget, against the widget painted afresh.
bool zeigt_wie_neu_gemalt(QWidget* w) {
    QWidget* fenster = w->window();
    const QPoint ort = w->mapTo(fenster, QPoint(0, 0));
    const QImage auf_dem_schirm =
        fenster->screen()->grabWindow(fenster->winId(), ort.x(), ort.y(), w->width(), w->height()).toImage();
    const QImage neu = w->grab().toImage();
    return auf_dem_schirm.convertToFormat(QImage::Format_RGB32) == neu.convertToFormat(QImage::Format_RGB32);
}

// The rule for the frame, as each style draws it: Fusion, the application's base, alike with and
// without the focus; any other style may light it up, so the list paints its frame again.
TEST_F(Listenfokus, TheFrameIsLeftAloneOnlyUnderFusion) {
    Form1_Numarel& f = hauptform();
    auto* liste = qobject_cast<QListWidget*>(f.lb_mathematik->qt_widget());
    const auto* anwendung = qobject_cast<const QProxyStyle*>(liste->style());
    ASSERT_NE(anwendung, nullptr);
    ASSERT_EQ(anwendung->baseStyle()->name().toLower(), "fusion");
    EXPECT_FALSE(w_rahmen_zeigt_fokus(liste));
    std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    ASSERT_NE(windows, nullptr);
    liste->setStyle(windows.get());
    EXPECT_TRUE(w_rahmen_zeigt_fokus(liste));
    liste->setStyle(nullptr);
}

TEST_F(Listenfokus, FocusRepaintsTheCaretRowAndTheScreenShowsTheWholeListRight) {
    Form1_Numarel& f = hauptform();
    auto* liste = qobject_cast<QListWidget*>(f.lb_mathematik->qt_widget());
    QWidget* ansicht = liste->viewport();
    f.lb_mathematik->SetSelected(3);
    verarbeite_ereignisse();
    const int zeilenhoehe = liste->visualItemRect(liste->item(0)).height();
    QScrollBar* leiste = liste->verticalScrollBar();
    ASSERT_TRUE(leiste->isVisible());

    struct Fall {
        const char* was;
        bool inaktiv_anders;  // the rows of a view without the focus take other text colours
    };
    for (const Fall& fall : {Fall{"same colours", false}, Fall{"other inactive text", true}}) {
        if (fall.inaktiv_anders) {
            QPalette p = liste->palette();
            p.setColor(QPalette::Inactive, QPalette::Text, QColor(200, 0, 0));
            liste->setPalette(p);
            verarbeite_ereignisse();
        }
        for (WWindow* ziel : std::initializer_list<WWindow*>{f.lb_mathematik, f.cb_physik}) {
            Malbereich bereich;
            Malbereich in_der_leiste;
            Malbereich im_rahmen;
            ansicht->installEventFilter(&bereich);
            leiste->installEventFilter(&in_der_leiste);
            liste->installEventFilter(&im_rahmen);
            ziel->SetFocus();
            verarbeite_ereignisse();
            ansicht->removeEventFilter(&bereich);
            leiste->removeEventFilter(&in_der_leiste);
            liste->removeEventFilter(&im_rahmen);
            EXPECT_EQ(liste->hasFocus(), ziel == f.lb_mathematik);
            EXPECT_TRUE(zeigt_wie_neu_gemalt(ansicht)) << fall.was;
            EXPECT_TRUE(zeigt_wie_neu_gemalt(liste)) << fall.was << ": frame and scroll bar";
            if (fall.inaktiv_anders) {
                EXPECT_EQ(bereich.gemalt.boundingRect().height(), ansicht->height()) << "every row changes";
            } else {
                EXPECT_LE(bereich.gemalt.boundingRect().height(), zeilenhoehe)
                    << "only the selected caret row";
                EXPECT_TRUE(in_der_leiste.gemalt.isEmpty()) << "the scroll bar does not show the focus";
                EXPECT_TRUE(im_rahmen.gemalt.isEmpty()) << "Fusion draws the frame alike with and without it";
            }
        }
    }
}

}  // namespace
