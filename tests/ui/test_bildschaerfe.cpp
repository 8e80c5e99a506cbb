// The formula picture and the drawing as the window shows them, on a screen of any density: at 1 the
// stored bitmap itself, above 1 as sharp as there (ctest runs this file at 1.25, 1.5 and 2 as well),
// never the bitmap blown up and smoothed.
#include <QLabel>
#include <QPixmap>
#include <QStyle>

#include "formula_core/formularzugriff.h"
#include "piclib/dll_nm.h"
#include "tests/ui/formel_test.h"
#include "tests/ui/schaerfe.h"

namespace {

constexpr int MATHEMATIK = 1;
constexpr const char* UMKREISRADIUS = "Dreieck allgemein - Umkreisradius (gegeben: 1 Seite, 1 Winkel)";

class Bildschaerfe : public FormelTest {};

TEST_F(Bildschaerfe, FormulaAndDrawingShowAsSharpAsTheBitmapAtScaleOne) {
    struct Fall {
        int option;
        const char* was;
    };
    for (const Fall fall : {Fall{1, "formula"}, Fall{10, "drawing"}}) {
        SCOPED_TRACE(fall.was);
        Form1_Numarel& f = waehle_gruppe(UMKREISRADIUS, fall.option, MATHEMATIK);
        auto* bildfeld = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
        ASSERT_NE(bildfeld, nullptr);
        const QImage gespeichert = f.pictb_1->GetBitmap().qt();
        ASSERT_FALSE(gespeichert.isNull());
        const qreal dichte = bildfeld->devicePixelRatio();
        if (dichte == 1.0) {
            // Pixel for pixel the library's bitmap, as before there were denser forms.
            EXPECT_EQ(bildfeld->pixmap().toImage(), QPixmap::fromImage(gespeichert).toImage());
        }
        // Where the label paints the picture, in the device pixels of its grab.
        const QRect lage = QStyle::alignedRect(bildfeld->layoutDirection(), bildfeld->alignment(),
                                               gespeichert.size(), bildfeld->contentsRect());
        const QImage gezeigt = bildfeld->grab(lage).toImage();
        ASSERT_EQ(gezeigt.width(), qRound(gespeichert.width() * dichte));
        const double bei_eins = schaerfe(gespeichert);
        ASSERT_GT(bei_eins, 0.2);
        EXPECT_GE(schaerfe(gezeigt), 0.7 * bei_eins) << "at a device pixel ratio of " << dichte;
    }
}

// Which of its densities a bitmap is shown in on a screen: the least that is at least the screen's,
// the densest above them all, the bitmap itself at 1 and below.
TEST(Bilddichte, TheLeastDensityThatSufficesIsChosen) {
    dll_nm bibliothek;
    const WBitmap bild = bibliothek.setze_formel("m_1_1");
    ASSERT_FALSE(bild.IsEmpty());
    struct Fall {
        qreal bildschirm;
        qreal gezeigt;
    };
    for (const Fall fall : {Fall{0.5, 1}, Fall{1, 1}, Fall{1.1, 1.25}, Fall{1.25, 1.25}, Fall{1.5, 1.5},
                            Fall{1.75, 2}, Fall{2, 2}, Fall{2.5, 3}, Fall{4, 3}}) {
        SCOPED_TRACE(fall.bildschirm);
        const QImage dicht = bild.fuer_dichte(fall.bildschirm);
        EXPECT_EQ(dicht.devicePixelRatio(), fall.gezeigt);
        // The same picture, with that many more pixels.
        EXPECT_EQ(dicht.width(), qRound(bild.GetWidth() * fall.gezeigt));
        EXPECT_EQ(dicht.height(), qRound(bild.GetHeight() * fall.gezeigt));
    }
    // A bitmap of no module has no denser form.
    const WBitmap gemalt(QImage(20, 10, QImage::Format_RGB32));
    EXPECT_EQ(gemalt.fuer_dichte(2).devicePixelRatio(), 1.0);
}

}  // namespace
