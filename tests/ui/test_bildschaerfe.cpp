// The formula pictures, the drawings and the info window's pictures as the windows show them, on a
// screen of any density: at 1 the stored bitmap itself, above 1 as sharp as the text beside them (ctest
// runs this file at 1.25, 1.5, 1.75, 2, 2.5, 3 and 4 as well), never a bitmap blown up and smoothed or
// shrunk from a denser form; and which form a picture takes on a screen of each density.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/form4_nminfo.h"
#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formularzugriff.h"
#include "piclib/dll_nm.h"
#include "piclib/dll_nm_b.h"
#include "piclib/dll_nm_e.h"
#include "platform/vektor/wvektor.h"
#include "resources/info_bilder.h"
#include "tests/ui/formel_test.h"
#include "tests/ui/schaerfe.h"

namespace {

constexpr int MATHEMATIK = 1;
constexpr const char* UMKREISRADIUS = "Dreieck allgemein - Umkreisradius (gegeben: 1 Seite, 1 Winkel)";

class Bildschaerfe : public FormelTest {};

// What a picture box paints, in the device pixels of its grab; with `innen`, only what lies two pixels
// inside the picture's edges, which leaves out the step from its white margin to the box's background.
QImage gezeigt(WPictureBox& box, bool innen = false) {
    auto* feld = qobject_cast<QLabel*>(box.qt_widget());
    const QSize groesse = box.GetBitmap().qt().size();
    const QRect lage =
        QStyle::alignedRect(feld->layoutDirection(), feld->alignment(), groesse, feld->contentsRect());
    return feld->grab(innen ? lage.adjusted(2, 2, -2, -2) : lage).toImage();
}

qreal dichte_von(WWindow& fenster) {
    return fenster.qt_widget()->devicePixelRatio();
}

// The pixels of `gezeigt` (in a colour table) whose entry is not one of those nearest in grey to the
// same pixel of `grau` (the picture as drawn, in greys).
int nicht_in_der_naechsten_farbe(const QImage& grau, const QImage& gezeigt) {
    const QList<QRgb> tabelle = gezeigt.colorTable();
    int naechster_abstand[256];
    for (int g = 0; g < 256; ++g) {
        naechster_abstand[g] = 256;
        for (const QRgb eintrag : tabelle)
            naechster_abstand[g] = std::min(naechster_abstand[g], std::abs(qGray(eintrag) - g));
    }
    int abseits = 0;
    for (int y = 0; y < grau.height(); ++y)
        for (int x = 0; x < grau.width(); ++x) {
            const int g = grau.constScanLine(y)[x];
            abseits += std::abs(qGray(tabelle[gezeigt.constScanLine(y)[x]]) - g) != naechster_abstand[g];
        }
    return abseits;
}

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
        const QImage bild = gezeigt(*f.pictb_1);
        ASSERT_EQ(bild.width(), qRound(gespeichert.width() * dichte));
        const double bei_eins = schaerfe(gespeichert);
        ASSERT_GT(bei_eins, 0.2);
        EXPECT_GE(schaerfe(bild), 0.7 * bei_eins) << "at a device pixel ratio of " << dichte;
    }
}

// A picture of the libraries with its source, and whether it is a drawing.
struct Bildquelle {
    QString bibliothek;
    QString schluessel;
    bool zeichnung;
};

// Every picture of the key tables that its sources draw (placeholders left out), in table order.
std::vector<Bildquelle> bildquellen() {
    QSet<QString> zeichnungen, gezeichnet;
    const QDir manifeste(QStringLiteral(NUMAREL_QUELLEN "/resources/piclib"));
    for (const QString& name : manifeste.entryList({QStringLiteral("*.bilder")})) {
        QFile datei(manifeste.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
        for (const QByteArray& zeile : datei.readAll().split('\n')) {
            const QList<QByteArray> felder = zeile.split('\t');
            if (felder.size() < 3 || zeile.startsWith('#'))
                continue;
            gezeichnet.insert(QString::fromUtf8(felder[0]));
            if (felder[1] == "figur")
                zeichnungen.insert(QString::fromUtf8(felder[0]));
        }
    }
    std::vector<Bildquelle> quellen;
    QFile tabelle(QStringLiteral(NUMAREL_QUELLEN "/piclib/schluessel.tsv"));
    EXPECT_TRUE(tabelle.open(QIODevice::ReadOnly));
    for (const QByteArray& zeile : tabelle.readAll().split('\n')) {
        const QList<QByteArray> felder = zeile.split('\t');
        if (felder.size() == 4 && !zeile.startsWith('#') && gezeichnet.contains(QString::fromUtf8(felder[2])))
            quellen.push_back({QString::fromUtf8(felder[0]), QString::fromUtf8(felder[2]),
                               zeichnungen.contains(QString::fromUtf8(felder[2]))});
    }
    return quellen;
}

WBitmap bild_von(const Bildquelle& quelle) {
    const WString schluessel(quelle.schluessel);
    if (quelle.bibliothek == "nmrl002")
        return dll_nm_e().setze_formel(schluessel);
    if (quelle.bibliothek == "nmrl003")
        return dll_nm_b().setze_formel(schluessel);
    return dll_nm().setze_formel(schluessel);
}

// The share of steep steps in the formula pictures (every twelfth of the key tables, about 160) and in
// the drawings (all of them), each against the share in the titles that the title label shows beside
// them: above a density of 1 at least 0.85 of the text's; at 1 the stored bitmaps themselves, pixel for
// pixel. The figures are printed.
TEST_F(Bildschaerfe, PicturesShowAsSharpAsTheTitleBesideThem) {
    Form1_Numarel& f = hauptform();
    const qreal dichte = dichte_von(*f.pictb_1);
    auto* bildfeld = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
    QLabel* titelfeld = qobject_cast<QLabel*>(f.label_formelname->qt_widget());
    ASSERT_NE(titelfeld, nullptr);
    const std::span<const Titelzeile> titel = titeltabelle(MATHEMATIK);
    Stufen bilder[2], texte[2];
    int anzahl[2] = {0, 0}, formel_nummer = 0;
    for (const Bildquelle& quelle : bildquellen()) {
        if (!quelle.zeichnung && formel_nummer++ % 12 != 0)
            continue;
        const WBitmap bild = bild_von(quelle);
        ASSERT_FALSE(bild.IsEmpty()) << quelle.schluessel.toStdString();
        const int art = quelle.zeichnung ? 1 : 0;
        f.pictb_1->SetBitmap(bild);
        if (dichte == 1.0) {
            ASSERT_EQ(bildfeld->pixmap().toImage(), QPixmap::fromImage(bild.qt()).toImage())
                << quelle.schluessel.toStdString();
        }
        bilder[art] += stufen(gezeigt(*f.pictb_1, true));
        f.label_formelname->SetText(titel[std::size_t(anzahl[0] + anzahl[1]) % titel.size()].titel);
        texte[art] += stufen(titelfeld->grab(titelfeld->contentsRect()).toImage());
        ++anzahl[art];
    }
    for (const int art : {0, 1}) {
        const char* was = art == 0 ? "formula pictures" : "drawings";
        ASSERT_GT(anzahl[art], art == 0 ? 150 : 40) << was;
        const double gegen_text = bilder[art].anteil() / texte[art].anteil();
        std::printf("at %.2f: %d %s, sharpness against the title text %.3f (picture %.3f, text %.3f)\n",
                    dichte, anzahl[art], was, gegen_text, bilder[art].anteil(), texte[art].anteil());
        if (dichte != 1.0) {
            EXPECT_GE(gegen_text, 0.85) << was << " at a device pixel ratio of " << dichte;
        }
    }
}

// The info window's picture is painted at the screen's density: at 1 the bitmap itself, above it with
// as many more pixels and as sharp as the texts of the window (beside the picture, the maker's line).
// A picture still being drawn when the box is given it is shown once the action that gave it has
// ended, by the event loop and not by a paint of the box: that paint need not come (the window is
// hidden here), and a label given its pixmap inside its own paint only asks for another. The drawing
// waits for the test, so that it is still being made when it is set.
TEST_F(Bildschaerfe, APictureStillBeingDrawnIsShownOnceTheActionHasEnded) {
    Form1_Numarel& f = hauptform();
    const qreal dichte = dichte_von(*f.pictb_1);
    if (dichte == 1.0)
        GTEST_SKIP() << "at 1 no picture is made ahead";
    f.qt_widget()->hide();
    struct Stand {
        std::atomic<bool> weiter{false};
        std::atomic<int> gemalt{0};
    };
    const auto stand = std::make_shared<Stand>();
    const WBitmap bild(QSize(40, 20), [stand](QPainter& maler) {
        // The first painting is the bitmap itself, at 1; the one made ahead waits.
        if (stand->gemalt++ > 0)
            while (!stand->weiter) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        maler.fillRect(QRect(0, 0, 40, 20), Qt::darkBlue);
    });
    auto* label = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
    ASSERT_NE(label, nullptr);
    const qint64 vorher = label->pixmap().cacheKey();
    f.pictb_1->bereite_vor(bild);
    f.pictb_1->SetBitmap(bild);
    const bool gleich_gezeigt = label->pixmap().cacheKey() != vorher;
    stand->weiter = true;
    EXPECT_FALSE(gleich_gezeigt) << "the picture was shown before it was made";
    EXPECT_EQ(f.pictb_1->GetBitmap().qt().cacheKey(), bild.qt().cacheKey());
    EXPECT_TRUE(warte_bis([&] { return label->pixmap().cacheKey() != vorher; }, 5000))
        << "the picture made ahead never reached the label";
    const QImage gehalten = label->pixmap().toImage();
    EXPECT_EQ(gehalten.size(), QSize(qRound(40 * dichte), qRound(20 * dichte)));
    EXPECT_EQ(gehalten.devicePixelRatio(), dichte);
    EXPECT_EQ(stand->gemalt, 2) << "painted once ahead and not again";
}

// A picture made ahead once is shown at once when it is chosen again, from the form made then, while
// the worker is still busy with another picture: its form is not asked of the worker again, where a
// choice would have waited for the worker's queue. Pictures that change are other pictures.
TEST_F(Bildschaerfe, APictureMadeAheadBeforeIsShownAtOnceWhileTheWorkerIsBusy) {
    Form1_Numarel& f = hauptform();
    const qreal dichte = dichte_von(*f.pictb_1);
    if (dichte == 1.0)
        GTEST_SKIP() << "at 1 no picture is made ahead";
    auto* label = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
    ASSERT_NE(label, nullptr);
    const auto einfarbig = [](Qt::GlobalColor farbe) {
        return WBitmap(QSize(40, 20),
                       [farbe](QPainter& maler) { maler.fillRect(QRect(0, 0, 40, 20), farbe); });
    };
    const WBitmap bild = einfarbig(Qt::darkGreen), anderes = einfarbig(Qt::darkRed);
    f.pictb_1->bereite_vor(bild);
    f.pictb_1->SetBitmap(bild);
    ASSERT_TRUE(warte_bis(
        [&] { return label->pixmap().size() == QSize(qRound(40 * dichte), qRound(20 * dichte)); }, 5000))
        << "the picture made ahead never reached the label";
    const qint64 erstes = label->pixmap().cacheKey();
    // The worker held by a picture whose drawing waits for the test.
    const auto weiter = std::make_shared<std::atomic<bool>>(false);
    const auto gemalt = std::make_shared<std::atomic<int>>(0);
    const WBitmap haelt(QSize(40, 20), [weiter, gemalt](QPainter& maler) {
        if ((*gemalt)++ > 0)
            while (!*weiter) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        maler.fillRect(QRect(0, 0, 40, 20), Qt::darkBlue);
    });
    f.pictb_1->bereite_vor(haelt);
    ASSERT_TRUE(warte_bis([&] { return *gemalt == 2; }, 5000)) << "the worker never began the held picture";
    f.pictb_1->SetBitmap(anderes);
    f.pictb_1->bereite_vor(bild);
    f.pictb_1->SetBitmap(bild);
    const qint64 wieder = label->pixmap().cacheKey();
    *weiter = true;
    EXPECT_EQ(wieder, erstes) << "the picture chosen again waited for the worker";
    EXPECT_EQ(label->pixmap().toImage().pixel(5, 5), QColor(Qt::darkGreen).rgb());
    // A picture changed since is made anew, with its own pixels.
    QImage geaendert = bild.qt();
    geaendert.fill(Qt::darkYellow);
    const WBitmap neu(geaendert);
    f.pictb_1->bereite_vor(neu);
    f.pictb_1->SetBitmap(neu);
    EXPECT_TRUE(warte_bis([&] { return label->pixmap().cacheKey() != wieder; }, 5000));
    EXPECT_EQ(label->pixmap().toImage().pixel(5, 5), QColor(Qt::darkYellow).rgb());
}

TEST_F(Bildschaerfe, TheInfoWindowsPictureIsPaintedAtTheScreensDensity) {
    Form1_Numarel& f = hauptform();
    f.bei_klick_menue_info(nullptr, nullptr);
    ASSERT_TRUE(f.fenster_info->HasWindow());
    WPictureBox& box = *f.fenster_info->pictb_1;
    const qreal dichte = dichte_von(box);
    const QImage bitmap = box.GetBitmap().qt();
    ASSERT_EQ(bitmap.size(), QSize(200, 98));
    const QPixmap gemalt = qobject_cast<QLabel*>(box.qt_widget())->pixmap();
    EXPECT_EQ(gemalt.devicePixelRatio(), dichte);
    EXPECT_EQ(gemalt.size(), QSize(qRound(200 * dichte), qRound(98 * dichte)));
    if (dichte == 1.0) {
        EXPECT_EQ(gemalt.toImage(), QPixmap::fromImage(bitmap).toImage());
    }
    QWidget* text = f.fenster_info->label_6->qt_widget();
    const double gegen_text =
        schaerfe(gezeigt(box, true)) / schaerfe(text->grab(text->contentsRect()).toImage());
    std::printf("at %.2f: the info picture's sharpness against the text %.3f\n", dichte, gegen_text);
    if (dichte != 1.0) {
        EXPECT_GE(gegen_text, 0.85) << "at a device pixel ratio of " << dichte;
    }
}

// A picture kept with a colour table, as the libraries keep theirs, every pixel in one grey.
WBitmap in_einem_grau(int grau) {
    QImage bild(40, 20, QImage::Format_Indexed8);
    bild.setColorTable({qRgb(grau, grau, grau)});
    bild.fill(0);
    return WBitmap(bild);
}

// A picture that the screen's pixmap converts is converted once while it is among the last three
// shown: choosing a title again shows the pixmap made before, with the picture's own pixels.
TEST_F(Bildschaerfe, APictureShownAgainSoonIsNotConvertedAgain) {
    Form1_Numarel& f = hauptform();
    auto* label = qobject_cast<QLabel*>(f.pictb_1->qt_widget());
    ASSERT_NE(label, nullptr);
    const WBitmap bilder[] = {in_einem_grau(10), in_einem_grau(60), in_einem_grau(110), in_einem_grau(160)};
    const int grau[] = {10, 60, 110, 160};
    // The pixmap the box shows for picture `i`, and whether it shows that picture's grey.
    const auto zeige = [&](int i) {
        f.pictb_1->SetBitmap(bilder[i]);
        EXPECT_EQ(label->pixmap().toImage().pixel(5, 5), qRgb(grau[i], grau[i], grau[i])) << "picture " << i;
        return label->pixmap().cacheKey();
    };
    const qint64 erstes = zeige(0), zweites = zeige(1);
    EXPECT_EQ(zeige(0), erstes) << "the first picture was converted again";
    EXPECT_EQ(zeige(1), zweites) << "the second picture was converted again";
    zeige(2);
    zeige(3);
    EXPECT_NE(zeige(0), erstes) << "more than the last three converted pictures were kept";
    // A picture changed since it was shown is a picture of its own.
    QImage geaendert = bilder[2].qt();
    geaendert.setColor(0, qRgb(200, 200, 200));
    f.pictb_1->SetBitmap(WBitmap(geaendert));
    EXPECT_EQ(label->pixmap().toImage().pixel(5, 5), qRgb(200, 200, 200));
}

// Which of its stored densities a bitmap is drawn from on a canvas: the least that is at least the
// stretch's, the densest above them all, the bitmap itself at 1 and below.
TEST(Bilddichte, TheLeastDensityThatSufficesIsChosen) {
    dll_nm bibliothek;
    const WBitmap bild = bibliothek.setze_formel("m_1_1");
    ASSERT_FALSE(bild.IsEmpty());
    struct Fall {
        qreal bildschirm;
        qreal gezeigt;
    };
    for (const Fall fall :
         {Fall{0.5, 1}, Fall{1, 1}, Fall{1.1, 1.25}, Fall{1.25, 1.25}, Fall{1.5, 1.5}, Fall{1.6, 1.75},
          Fall{1.75, 1.75}, Fall{1.8, 2}, Fall{2, 2}, Fall{2.5, 3}, Fall{4, 3}}) {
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

// On a screen, a picture takes the form stored for the screen's very density, and where none is stored
// it is drawn from its source at that density, in the bitmap's greys, and kept; a picture without a
// source (a placeholder) takes the stored choice.
TEST(Bilddichte, AScreenWithNoStoredFormGetsThePictureDrawnAtItsOwnDensity) {
    // A formula and a drawing in black ink, and a formula of each library in grey ink.
    for (const Bildquelle& quelle :
         {Bildquelle{"nmrl001", "m_1_1", false}, Bildquelle{"nmrl001", "m_55_bild", true},
          Bildquelle{"nmrl002", "m_177_1_1", false}, Bildquelle{"nmrl003", "e_1_1", false}}) {
        SCOPED_TRACE(quelle.schluessel.toStdString());
        const WBitmap bild = bild_von(quelle);
        ASSERT_FALSE(bild.IsEmpty());
        ASSERT_FALSE(bild.vektor().isEmpty());
        EXPECT_EQ(bild.fuer_bildschirm(1).cacheKey(), bild.qt().cacheKey()) << "the bitmap itself at 1";
        struct Fall {
            qreal dichte;
            bool gespeichert;
        };
        for (const Fall fall :
             {Fall{1.25, true}, Fall{1.5, true}, Fall{1.75, true}, Fall{2, true}, Fall{3, true},
              Fall{1.1, false}, Fall{1.6, false}, Fall{2.5, false}, Fall{4, false}}) {
            SCOPED_TRACE(fall.dichte);
            const QImage dicht = bild.fuer_bildschirm(fall.dichte);
            EXPECT_EQ(dicht.devicePixelRatio(), fall.dichte);
            EXPECT_EQ(dicht.width(), qRound(bild.GetWidth() * fall.dichte));
            EXPECT_EQ(dicht.height(), qRound(bild.GetHeight() * fall.dichte));
            EXPECT_EQ(dicht.colorTable(), bild.qt().colorTable());
            if (fall.gespeichert) {
                EXPECT_EQ(dicht.cacheKey(), bild.fuer_dichte(fall.dichte).cacheKey());
            } else {
                EXPECT_EQ(bild.fuer_bildschirm(fall.dichte).cacheKey(), dicht.cacheKey())
                    << "drawn once, then kept";
                ASSERT_EQ(dicht.format(), QImage::Format_Indexed8);
                ASSERT_NE(w_modul<WVektorSchnittstelle>(), nullptr);
                EXPECT_EQ(nicht_in_der_naechsten_farbe(
                              w_modul<WVektorSchnittstelle>()->rastere(bild.vektor(), fall.dichte), dicht),
                          0)
                    << "each grey drawn shows as the bitmap's entry nearest to it";
            }
        }
        // Drawn from the source where a form is stored, the picture is that form: the same layout and
        // the same greys, up to the rounding to the bitmap's colour table. So a screen shows the same
        // picture whether its density has a stored form or not.
        ASSERT_NE(w_modul<WVektorSchnittstelle>(), nullptr);
        for (const qreal gespeichert_bei : {1.25, 1.5, 1.75, 2.0, 3.0}) {
            SCOPED_TRACE(gespeichert_bei);
            const QImage gezeichnet =
                w_modul<WVektorSchnittstelle>()->rastere(bild.vektor(), gespeichert_bei);
            const QImage gespeichert = bild.fuer_dichte(gespeichert_bei);
            ASSERT_EQ(gespeichert.devicePixelRatio(), gespeichert_bei);
            ASSERT_EQ(gezeichnet.size(), gespeichert.size());
            const int halbe_stufe = 255 / (int(gespeichert.colorCount()) - 1) / 2 + 1;
            int abweichend = 0;
            for (int y = 0; y < gezeichnet.height(); ++y)
                for (int x = 0; x < gezeichnet.width(); ++x)
                    abweichend += std::abs(qGray(gezeichnet.pixel(x, y)) - qGray(gespeichert.pixel(x, y))) >
                                  halbe_stufe;
            EXPECT_EQ(abweichend, 0);
        }
    }
    const WBitmap platzhalter = dll_nm().setze_formel("m_24_3");
    ASSERT_FALSE(platzhalter.IsEmpty());
    EXPECT_TRUE(platzhalter.vektor().isEmpty());
    EXPECT_EQ(platzhalter.fuer_bildschirm(1.75).cacheKey(), platzhalter.fuer_dichte(1.75).cacheKey());
    // A bitmap of no module has no other form.
    const WBitmap gemalt(QImage(20, 10, QImage::Format_RGB32));
    EXPECT_EQ(gemalt.fuer_bildschirm(1.75).devicePixelRatio(), 1.0);
}

// A picture is made again for the screen its window moves to: on the two screens of
// zwei_bildschirme.json (ctest's ui_tests_zwei_bildschirme), of densities 1 and 1.75, the main window's
// formula picture and the info window's picture follow their window there and back.
class Bildschirmwechsel : public FormelTest {};

TEST_F(Bildschirmwechsel, APictureIsMadeAgainForTheScreenItsWindowMovesTo) {
    const QList<QScreen*> schirme = QGuiApplication::screens();
    if (schirme.size() < 2)
        GTEST_SKIP() << "needs the screens of zwei_bildschirme.json";
    const auto schirm_von = [&schirme](qreal dichte) {
        const auto schirm = std::find_if(schirme.begin(), schirme.end(),
                                         [dichte](QScreen* s) { return s->devicePixelRatio() == dichte; });
        return schirm == schirme.end() ? nullptr : *schirm;
    };
    QScreen* const eins = schirm_von(1);
    QScreen* const dicht = schirm_von(1.75);
    ASSERT_TRUE(eins && dicht);
    Form1_Numarel& f = waehle_gruppe(UMKREISRADIUS, 1, MATHEMATIK);
    f.bei_klick_menue_info(nullptr, nullptr);
    for (WPictureBox* box : {f.pictb_1, f.fenster_info->pictb_1}) {
        QWidget* fenster = box->qt_widget()->window();
        SCOPED_TRACE(fenster->objectName().toStdString());
        fenster->show();
        const QImage bitmap = box->GetBitmap().qt();
        for (QScreen* schirm : {dicht, eins, dicht}) {
            fenster->move(schirm->geometry().topLeft() + QPoint(20, 20));
            QCoreApplication::processEvents();
            ASSERT_EQ(fenster->screen(), schirm);
            const qreal dichte = schirm->devicePixelRatio();
            const QPixmap gemalt = qobject_cast<QLabel*>(box->qt_widget())->pixmap();
            EXPECT_EQ(gemalt.devicePixelRatio(), dichte);
            EXPECT_EQ(gemalt.width(), qRound(bitmap.width() * dichte));
            if (dichte == 1.0) {
                EXPECT_EQ(gemalt.toImage(), QPixmap::fromImage(bitmap).toImage());
            }
        }
    }
}

}  // namespace
