// The formula picture, its change effect and the effect's frames.
#include <QLabel>
#include <QListWidget>
#include <vector>

#include "formula_core/effektbilder.h"
#include "formula_core/formularzugriff.h"
#include "platform/wpause.h"
#include "tests/ui/formel_test.h"

namespace {

// Checks the formula picture and the shutter effect that is played before a new one appears.
// effektbild supplies eight frames, numbered 100 to 107; spiele_bildwechsel shows them forwards
// and back in 15 steps of 10 ms, and zeige_formelbild puts the library picture in place after the
// change, but only while bild_neu is set. The tests measure frames by their white rows and the
// effect by the growth of WPausedMillisecondsTotal.
class Formelbild : public FormelTest {};

// Counts the rows that are white over their full width; a single pixel of another colour, even a
// light grey, rules a row out.
int weisse_zeilen(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        bool weiss = true;
        for (int x = 0; x < bild.width(); ++x) weiss = weiss && bild.pixel(x, y) == qRgb(255, 255, 255);
        anzahl += weiss ? 1 : 0;
    }
    return anzahl;
}

TEST(Effektbilder, ShutterFramesCloseFromWhiteToBlack) {
    // White rows by frame number less 100: frame 102 has 82 of the 135, frame 107 none.
    const int band[] = {135, 118, 82, 64, 45, 27, 10, 0};
    for (int nummer = 100; nummer <= 107; ++nummer) {
        const QImage bild = effektbild(nummer).qt();
        ASSERT_EQ(bild.width(), 528);
        ASSERT_EQ(bild.height(), 135);
        EXPECT_EQ(bild.depth(), 32);
        EXPECT_EQ(weisse_zeilen(bild), band[nummer - 100]) << nummer;
        // The band lies about the middle line.
        if (band[nummer - 100] > 0) {
            // The rows run from 0 to 134, so 67 is the middle one and lies in a centred band of
            // any height. Frame 107 has no band and is left out.
            EXPECT_EQ(bild.pixel(0, 67), qRgb(255, 255, 255)) << nummer;
        }
    }
    // A number just outside the range on either side gives an empty picture.
    EXPECT_TRUE(effektbild(99).IsEmpty());
    EXPECT_TRUE(effektbild(108).IsEmpty());
}

// On a denser screen each frame is painted with as many more pixels, its band as many more rows, and
// made once for that density: every choice's shutter shows the very same images, never scaled.
TEST(Effektbilder, ShutterFramesArePaintedOnceAtTheScreensDensity) {
    const int band[] = {135, 118, 82, 64, 45, 27, 10, 0};
    for (const qreal dichte : {1.75, 2.0}) {
        for (int nummer = 100; nummer <= 107; ++nummer) {
            SCOPED_TRACE(dichte);
            const QImage bild = effektbild(nummer).fuer_bildschirm(dichte);
            // At 1.75 the frame has 924 by 236 pixels, since 135 · 1.75 = 236.25 is rounded.
            EXPECT_EQ(bild.size(), QSize(qRound(528 * dichte), qRound(135 * dichte)));
            EXPECT_EQ(bild.devicePixelRatio(), dichte);
            // A band need not come out in whole rows, as with 118 · 1.75 = 206.5, so one row
            // either way is allowed.
            EXPECT_NEAR(weisse_zeilen(bild), band[nummer - 100] * dichte, 1.0) << nummer;
            // Equal keys mean the same image data, not just equal pixels, so the second request
            // has not painted the frame again.
            EXPECT_EQ(effektbild(nummer).fuer_bildschirm(dichte).cacheKey(), bild.cacheKey()) << nummer;
        }
    }
}

TEST_F(Formelbild, PausesOnlyWhenTheRowOrThePictureIsRenewed) {
    // The counter is a running total, so only differences between two readings say anything.
    const long long vorher = WPausedMillisecondsTotal();
    Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);
    EXPECT_EQ(WPausedMillisecondsTotal() - vorher, 200 + 15 * 10);  // option row, then 15 frames
    const long long danach = WPausedMillisecondsTotal();
    rechne_neu();
    EXPECT_EQ(WPausedMillisecondsTotal(), danach);
    // With the picture alone renewed, the 200 ms of the option row do not come again.
    f.bild_neu = true;
    rechne_neu();
    EXPECT_EQ(WPausedMillisecondsTotal() - danach, 15 * 10);
}

TEST_F(Formelbild, LibraryPictureUnknownKeyAndUnknownType) {
    Form1_Numarel& f = hauptform();
    // Each call that shows a picture clears the flag, so it is set before every one of them.
    f.bild_neu = true;
    zeige_formelbild(f, 1, "p_1_1");
    EXPECT_FALSE(f.pictb_1->GetBitmap().IsEmpty());
    EXPECT_FALSE(f.bild_neu);

    f.bild_neu = true;
    zeige_formelbild(f, 1, "kein_schluessel");
    // An unknown key clears the picture, whereas an unknown library type leaves the effect's last
    // frame standing.
    EXPECT_TRUE(f.pictb_1->GetBitmap().IsEmpty());

    f.bild_neu = true;
    zeige_formelbild(f, 7, "p_1_1");  // no such library: the last frame (white) stays
    EXPECT_EQ(f.pictb_1->GetBitmap().qt(), effektbild(100).qt());
    EXPECT_FALSE(f.bild_neu);

    // Without bild_neu nothing changes, whatever it is given.
    box_von(f, 1)->SetText("5");
    zeige_formelbild(f, 1, "p_1_1");
    EXPECT_EQ(f.pictb_1->GetBitmap().qt(), effektbild(100).qt());
    EXPECT_EQ(box_von(f, 1)->GetText(), "5");
}

TEST_F(Formelbild, EffectRunsWithoutTheSoundFile) {
    Form1_Numarel& f = hauptform();
    // The effect takes its 150 ms with the sound switched on or off, and the player stays closed
    // in both cases.
    for (const char* einstellung : {"[SOUND]\r\neffekt=1\r\n", "[SOUND]\r\neffekt=0\r\n"}) {
        QFile datei("nmrl.ini");
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(einstellung);
        // Closing writes the text out, so lies_vorgaben finds it in the file.
        datei.close();
        const long long vorher = WPausedMillisecondsTotal();
        lies_vorgaben(f);
        spiele_bildwechsel(f);
        EXPECT_EQ(WPausedMillisecondsTotal() - vorher, 150);
        EXPECT_FALSE(f.mediapl_1->IsOpen());
        EXPECT_TRUE(f.pictb_1->GetVisible());
    }
    // The value read in the last pass, effekt=0.
    EXPECT_EQ(f.sound_effekt, 0);
}

// Each pause of the change paints the frame just set, in order, and nothing that did not change.
TEST_F(Formelbild, EachPausePaintsTheFrameJustSetAndNothingElse) {
    Form1_Numarel& f = hauptform();
    // Paints still waiting from the opening of the form are dealt with first, or they would be
    // counted as part of the effect.
    QCoreApplication::processEvents();
    struct Maler : QObject {
        QWidget* bild;
        // The list's viewport, because a QListWidget paints its items there.
        QWidget* liste;
        std::vector<int> weisse_zeilen_je_bild;
        int liste_gemalt = 0;
        Maler(QWidget* b, QWidget* l) : bild(b), liste(l) {}
        // Installed on the application, it sees the events of all widgets and picks out two by
        // their address. The label's pixmap is already the new frame when its paint event arrives.
        bool eventFilter(QObject* objekt, QEvent* ereignis) override {
            if (ereignis->type() == QEvent::Paint && objekt == bild)
                weisse_zeilen_je_bild.push_back(
                    weisse_zeilen(qobject_cast<QLabel*>(bild)->pixmap().toImage()));
            if (ereignis->type() == QEvent::Paint && objekt == liste)
                ++liste_gemalt;
            // False passes the event on, so the widgets still paint as usual.
            return false;
        }
    } maler(f.pictb_1->qt_widget(), qobject_cast<QListWidget*>(f.lb_mathematik->qt_widget())->viewport());
    QApplication::instance()->installEventFilter(&maler);
    // The pauses must really run here, as it is during them that the frames are painted. They are
    // switched off again straight after the effect.
    WSetPausesOffForTests(false);
    spiele_bildwechsel(f);
    WSetPausesOffForTests(true);
    QApplication::instance()->removeEventFilter(&maler);
    // Eight frames down to black and seven back to white; the black one is shown once, which makes
    // 15.
    const std::vector<int> band = {135, 118, 82, 64, 45, 27, 10, 0, 10, 27, 45, 64, 82, 118, 135};
    EXPECT_EQ(maler.weisse_zeilen_je_bild, band);
    EXPECT_EQ(maler.liste_gemalt, 0);
}

TEST_F(Formelbild, FormulaAreaShowsTheTitle) {
    Form1_Numarel& f = hauptform();
    f.aktueller_titel = "Mechanik - Kraft - Gewichtskraft";
    zeige_formelbereich(f);
    EXPECT_EQ(f.label_formelname->GetText(), "Mechanik - Kraft - Gewichtskraft");
    for (WWindow* w : std::initializer_list<WWindow*>{
             f.label_formelname, f.label_formel_, f.label_parametereingabe, f.label_ergebnis_1, f.cb_reset,
             f.cb_drucken, f.cb_zurueck, f.cb_vor, f.frame_3, f.frame_4})
        EXPECT_TRUE(w->GetVisible()) << w->GetName().qt().toStdString();
    // Showing the area leaves the picture hidden; the picture change is what makes it visible.
    EXPECT_FALSE(f.pictb_1->GetVisible());
    // Shown by hand, so that the check after verberge_formelbereich has something that was really
    // hidden.
    f.pictb_1->SetVisible(true);
    verberge_formelbereich(f);
    EXPECT_FALSE(f.pictb_1->GetVisible());
    EXPECT_FALSE(f.cb_vor->GetVisible());
}

}  // namespace
