// What a title choice costs on a screen of 1.75 beside one of 2, each decoding the form stored for its
// density, so that neither draws the picture from its source on the choice: the main window on two screens
// side by side, of 1.75 and 2, a title chosen on one and another time on the other, each sample a title
// not chosen before, so that its picture is made for that screen and not taken from those kept. Each
// choice comes as a user makes it (a double click on the title's row, see wie_ein_nutzer.h) and is timed
// until the picture box has painted that title's picture, the screens in turns first and second: with the
// pauses off, as in the widget tests, where nothing hides the drawing but the rest of the choice, and with
// them on, as the program runs, where the shutter plays meanwhile. Beside it the picture's own cost: one
// picture made for a screen of each density, drawn or decoded, none kept before.
#include "tests/bench/bodenschreiber.h"
#include "tests/bench/bremse.h"
#include "tests/bench/cpu_zeit.h"
#include "tests/bench/hauptfenster_bedienen.h"
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/nackter_formelbereich.h"
#include "tests/bench/verschlussboden.h"
#include "tests/bench/wie_ein_nutzer.h"
#include "tests/schreiberauftraege.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "piclib/dll_nm.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/wpause.h"
#include "platform/wpicturebox.h"

namespace {

using namespace wie_ein_nutzer;

constexpr qreal GEZEICHNET = 1.75;
constexpr qreal GESPEICHERT = 2;
constexpr double ZIEL = 1.1;

double median(std::vector<double> werte) {
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

QScreen* schirm_von(qreal dichte) {
    for (QScreen* schirm : QGuiApplication::screens())
        if (schirm->devicePixelRatio() == dichte)
            return schirm;
    return nullptr;
}

// The main window moved onto the screen, as a user drags it there.
void zeige_auf(QWidget* fenster, QScreen* schirm) {
    fenster->move(schirm->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
}

// Counts the paints of the picture box that show a title's picture other than `vorher`: a picture of
// a library, so that a frame of the shutter, which paints while the pauses are on, does not count.
class Bildwache : public QObject {
  public:
    explicit Bildwache(WPictureBox& box) : box_(box) { box.qt_widget()->installEventFilter(this); }
    ~Bildwache() override { box_.qt_widget()->removeEventFilter(this); }
    Bildwache(const Bildwache&) = delete;
    Bildwache& operator=(const Bildwache&) = delete;

    qint64 vorher = 0;
    long long gemalt = 0;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == box_.qt_widget() && ereignis->type() == QEvent::Paint) {
            const WBitmap bild = box_.GetBitmap();
            if (!bild.vektor().isEmpty() && bild.qt().cacheKey() != vorher)
                ++gemalt;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    WPictureBox& box_;
};

struct Titelwahlen {
    std::vector<double> zeiten[2], wieder[2], verhaeltnisse, verhaeltnisse_wieder;
};

// Every `schritt`-th title of a subject's list (its button and list named) chosen on both screens,
// the screens in turns first and second, each time timed from the press until the picture box has
// painted the title's picture; with `wieder`, the same title once more, its picture kept. Empty
// when the window lacks what it needs.
Titelwahlen waehle_auf_beiden_schirmen(const char* knopf, const char* listenname, int schritt, bool wieder,
                                       bool pausen) {
    Titelwahlen w;
    QWidget* fenster = hauptfenster->qt_widget()->window();
    auto* liste = element<QListWidget>(fenster, listenname);
    QWidget* fach = element(fenster, knopf);
    QScreen* const schirme[2] = {schirm_von(GEZEICHNET), schirm_von(GESPEICHERT)};
    if (!liste || !fach || !schirme[0] || !schirme[1])
        return w;
    fenster->show();
    klick(fach, QPoint(fach->width() / 2, 5));
    Bildwache bild_gemalt(*hauptfenster->pictb_1);
    const auto doppelklicke = [&](int zeile, bool gemessen) {
        QListWidgetItem* eintrag = liste->item(zeile);
        liste->scrollToItem(eintrag);
        QCoreApplication::processEvents();
        const QPoint mitte = liste->visualItemRect(eintrag).center();
        bild_gemalt.vorher = hauptfenster->pictb_1->GetBitmap().qt().cacheKey();
        const long long vorher = bild_gemalt.gemalt;
        QElapsedTimer uhr;
        WSetPausesOffForTests(!(pausen && gemessen));
        uhr.start();
        doppelklick(liste->viewport(), mitte);
        // Until the picture box has painted the title's picture: the drawing may end only there.
        for (int i = 0; i < 200 && bild_gemalt.gemalt == vorher; ++i) QTest::qWait(i == 0 ? 0 : 5);
        if (bild_gemalt.gemalt == vorher)
            std::printf("warning: the picture box did not paint the title's picture after a choice\n");
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        WSetPausesOffForTests(true);
        return ms;
    };
    // Row 0 stands between two choices, so that the picture a move makes again is its own.
    for (int zeile = 1; zeile < liste->count(); zeile += schritt) {
        double zeit[2], noch_einmal[2];
        for (const int n : {0, 1}) {
            const int s = (zeile + n) % 2;
            doppelklicke(0, false);
            zeige_auf(fenster, schirme[s]);
            zeit[s] = doppelklicke(zeile, true);
            w.zeiten[s].push_back(zeit[s]);
            if (wieder) {
                // The same title once more, its picture kept: what the screen's density costs apart from it.
                doppelklicke(0, false);
                noch_einmal[s] = doppelklicke(zeile, true);
                w.wieder[s].push_back(noch_einmal[s]);
            }
        }
        w.verhaeltnisse.push_back(zeit[0] / zeit[1]);
        if (wieder)
            w.verhaeltnisse_wieder.push_back(noch_einmal[0] / noch_einmal[1]);
    }
    return w;
}

// The table of one benchmark: the choices' medians at each density, the same titles again where they
// were chosen again, and the ratio against its goal.
void drucke_titelwahlen(benchmark::State& state, const Titelwahlen& w, const char* pausen,
                        const char* liste) {
    if (w.verhaeltnisse.empty()) {
        state.SkipWithError("needs the main window's lists and screens of 1.75 and 2");
        return;
    }
    std::printf("\nOn the %s platform, pauses %s, %zu titles of the %s list, each chosen on both screens:\n",
                QGuiApplication::platformName().toUtf8().constData(), pausen, w.verhaeltnisse.size(), liste);
    std::printf("  title choice at 1.75: median %.2f ms\n", median(w.zeiten[0]));
    std::printf("  title choice at 2:    median %.2f ms\n", median(w.zeiten[1]));
    if (!w.verhaeltnisse_wieder.empty())
        std::printf(
            "  the same titles again, their pictures kept: at 1.75 median %.2f ms, at 2 %.2f ms, 1.75 / 2: "
            "%.3f\n",
            median(w.wieder[0]), median(w.wieder[1]), median(w.verhaeltnisse_wieder));
    const double verhaeltnis = median(w.verhaeltnisse);
    std::printf(
        "  goal: pauses %s, a title choice at 1.75 / one at 2, median of the samples: %.3f (goal <= %.2f: "
        "%s)\n\n",
        pausen, verhaeltnis, ZIEL, verhaeltnis <= ZIEL ? "met" : "NOT met");
    state.counters["1.75 / 2"] = verhaeltnis;
}

// Pauses off, as in the widget tests: the choice's own work, the shutter's frames made but not shown.
// Nothing hides the drawing here but the rest of the choice's work up to the paint.
void titelwahl_gezeichnet_und_gespeichert(benchmark::State& state) {
    Titelwahlen w;
    for (auto _ : state) w = waehle_auf_beiden_schirmen("cb_physik", "lb_physik", 1, true, false);
    drucke_titelwahlen(state, w, "off", "Physik");
}
BENCHMARK(titelwahl_gezeichnet_und_gespeichert)->Unit(benchmark::kMillisecond)->Iterations(1);

// As the program runs for a user: the pauses on, so that the shutter plays its frames while the picture
// is drawn, as it does on every title choice (the choices between them with the pauses off, to be quick).
// Every seventh title, each choice being some 350 ms, of the Mathematik list: none of their pictures was
// made before by the other table.
void titelwahl_wie_der_nutzer_wartet(benchmark::State& state) {
    Titelwahlen w;
    for (auto _ : state) w = waehle_auf_beiden_schirmen("cb_mathematik", "lb_mathematik", 7, false, true);
    drucke_titelwahlen(state, w, "on, as a user waits", "Mathematik");
}
BENCHMARK(titelwahl_wie_der_nutzer_wartet)->Unit(benchmark::kMillisecond)->Iterations(1);

// As a user gets it: the pauses on, two titles chosen in turn (their pictures kept after the first
// choice, so that the shutter is what the choice shows), on each screen of 1, 1.75 and 2 there is,
// beside the shutter's floor (verschlussboden.h), which takes the same double click on a bare list
// (nackter_formelbereich.h) that sets the formula area's controls as the window shows them, plays the
// same frames at the picture's device size, shows the same picture, waits the same, and hands the same
// save over. The process's CPU, every thread's, from the press until the picture has painted and the
// saves are on disk; rounds of choices, the program and its floor in turns first and second, each
// round's CPU summed over the floor's. The wall time likewise beside the floor's, which sleeps the same
// pauses: on a busy machine every pause ends late by the wait for a core, in both alike, so that the
// program's time over the pauses asked rose to 1.11-1.19 at a load of three times the cores where it
// was 1.01 on a quiet one; over the floor's time only the program's own lengthening of the choice is
// left. The time over the pauses asked is printed beside it. Beside the floor the late wakes do not
// cancel round by round: at a load of three times the cores the three rounds' ratios spread over
// 0.96-1.03 and the median read 1.02 at 1 where it was 1.002 on a quieter machine. The goal leaves a
// twentieth, as the key table's pauses do, where a choice longer by a fifth reads 1.2.
constexpr double WAND_ZIEL = 1.05;
void titelwahl_mit_pausen_gegen_den_verschluss(benchmark::State& state) {
    constexpr int RUNDEN = 3, WAHLEN = 12;
    QWidget* fenster = hauptfenster->qt_widget()->window();
    auto* liste = element<QListWidget>(fenster, "lb_mathematik");
    QWidget* fach = element(fenster, "cb_mathematik");
    auto* bildfeld = qobject_cast<QLabel*>(hauptfenster->pictb_1->qt_widget());
    QListWidgetItem* zeilen[2] = {};
    for (const int k : {0, 1}) {
        const QString titel = k == 0 ? QStringLiteral("Dreieck gleichseitig - Fläche")
                                     : QStringLiteral("Dreieck gleichseitig - Höhe");
        const QList<QListWidgetItem*> treffer =
            liste ? liste->findItems(titel, Qt::MatchExactly) : QList<QListWidgetItem*>();
        zeilen[k] = treffer.isEmpty() ? nullptr : treffer.front();
    }
    auto* gruppe = element<QGroupBox>(fenster, "groupb_2");
    if (!fach || !bildfeld || !gruppe || !zeilen[0] || !zeilen[1]) {
        state.SkipWithError(
            "needs the Mathematik list with its two titles, the picture box and its group box");
        return;
    }
    fenster->show();
    Bremse::setze_auf(liste->viewport(), QEvent::MouseButtonDblClick);
    klick(fach, QPoint(fach->width() / 2, 5));
    // One title chosen before the floors copy the window's layout: the first choice gives the picture
    // box the picture's size, at which the shutter plays on every choice; copied before it, the
    // floor's label kept the template's smaller size and played fewer rows than the program must. The
    // second title, so that the first choice that follows changes the picture as every later one does.
    liste->scrollToItem(zeilen[1]);
    QCoreApplication::processEvents();
    doppelklick(liste->viewport(), liste->visualItemRect(zeilen[1]).center());
    QCoreApplication::processEvents();
    Bodenschreiber schreiber;
    Verschlussboden boden(*bildfeld, gruppe->geometry().translated(-bildfeld->pos()), gruppe->title(),
                          schreiber);
    // The choice reaches the floor as it reaches the window, a double click on the title's row of a
    // bare list, which sets the formula area's controls (the options' row filled, the rows emptied)
    // as the window showed them for that title, and then plays the shutter with the picture.
    QPixmap bilder[2];
    QByteArray inhalt;
    int am_boden_gewaehlt = 0;
    Malwache boden_gemalt(boden.bild());
    // The floor's paints of its picture box until it has taken the picture: the paint after them is
    // the picture's.
    long long boden_vor_dem_bild = 0;
    NackterFormelbereich bereich(
        liste, gruppe,
        [&] {
            boden.waehle(bilder[am_boden_gewaehlt], inhalt);
            boden_vor_dem_bild = boden_gemalt.gemalt;
        },
        bildfeld);
    Bildwache bild_gemalt(*hauptfenster->pictb_1);
    struct Probe {
        double cpu = 0, wand = 0, pausen = 0;
    };
    const auto bis_gespeichert = [&] {
        warte_auf_speicher(QStringLiteral("nmrl_log.log"));
        warte_auf_speicher(QStringLiteral("nmrl.ini"));
        schreiber.warte();
        QCoreApplication::sendPostedEvents();
    };
    const auto waehle = [&](int k) {
        liste->scrollToItem(zeilen[k]);
        QCoreApplication::processEvents();
        const QPoint mitte = liste->visualItemRect(zeilen[k]).center();
        bild_gemalt.vorher = hauptfenster->pictb_1->GetBitmap().qt().cacheKey();
        const long long vorher = bild_gemalt.gemalt, pausen = WPausedMillisecondsTotal();
        Probe p;
        const double cpu = cpu_ms();
        QElapsedTimer uhr;
        uhr.start();
        WSetPausesOffForTests(false);
        doppelklick(liste->viewport(), mitte);
        for (int i = 0; i < 400 && bild_gemalt.gemalt == vorher; ++i) QTest::qWait(i == 0 ? 0 : 5);
        p.wand = double(uhr.nsecsElapsed()) / 1e6;
        WSetPausesOffForTests(true);
        if (bild_gemalt.gemalt == vorher)
            std::printf("warning: the picture box did not paint the title's picture after a choice\n");
        bis_gespeichert();
        p.cpu = cpu_ms() - cpu;
        Bremse::probe(p.cpu);
        p.pausen = double(WPausedMillisecondsTotal() - pausen);
        return p;
    };
    const auto waehle_am_boden = [&](int k) {
        QListWidgetItem* zeile = bereich.liste()->item(liste->row(zeilen[k]));
        bereich.liste()->scrollToItem(zeile);
        QCoreApplication::processEvents();
        const QPoint mitte = bereich.liste()->visualItemRect(zeile).center();
        am_boden_gewaehlt = k;
        Probe p;
        const double cpu = cpu_ms();
        QElapsedTimer uhr;
        uhr.start();
        doppelklick(bereich.liste()->viewport(), mitte);
        if (!warte_auf_malen(boden_gemalt, boden_vor_dem_bild))
            std::printf("warning: the floor did not paint the picture after a choice\n");
        p.wand = double(uhr.nsecsElapsed()) / 1e6;
        bis_gespeichert();
        p.cpu = cpu_ms() - cpu;
        return p;
    };
    std::printf(
        "\nOn the %s platform, pauses on, \"Dreieck gleichseitig - Fläche\" and \"- Höhe\" chosen in "
        "turn, %d rounds of %d choices, each beside the shutter's floor (a double click on a bare list "
        "that sets the formula area's controls, the same frames at the picture's device size, the "
        "picture, the pause, a label, 7 icons, the threaded save); CPU: "
        "the process's, every thread's, until the saves are on disk; the program's and the floor's "
        "medians, and the rounds' sums over each other, median [least-most]:\n",
        QGuiApplication::platformName().toUtf8().constData(), RUNDEN, WAHLEN);
    std::string ziele;
    for (auto _ : state) {
        for (const qreal dichte : {1.0, GEZEICHNET, GESPEICHERT}) {
            QScreen* schirm = schirm_von(dichte);
            if (!schirm)
                continue;
            zeige_auf(fenster, schirm);
            boden.zeige_bei(schirm->geometry().topLeft() + QPoint(20, fenster->height() + 60));
            bereich.fenster()->move(schirm->geometry().topLeft() + QPoint(60, 60));
            QCoreApplication::processEvents();
            // Not counted: the pictures made for this screen, the floor's frames, and its pictures taken
            // from the program's box as it shows them.
            for (const int k : {0, 1}) {
                waehle(k);
                bilder[k] = bildfeld->pixmap();
                bereich.merke(liste->row(zeilen[k]));
            }
            inhalt = QByteArray(static_cast<int>(QFileInfo(QStringLiteral("nmrl_log.log")).size()), 'x');
            waehle_am_boden(0);
            std::vector<double> programm, am_boden, verhaeltnisse, wand, wand_boden, wand_verhaeltnisse,
                pausen;
            for (int runde = 0; runde < RUNDEN; ++runde) {
                double summe = 0, summe_boden = 0, summe_wand = 0, summe_wand_boden = 0;
                for (int wahl = 0; wahl < WAHLEN; ++wahl) {
                    const int k = wahl % 2;
                    Probe p, b;
                    if (wahl % 4 >= 2)
                        b = waehle_am_boden(k);
                    p = waehle(k);
                    if (wahl % 4 < 2)
                        b = waehle_am_boden(k);
                    programm.push_back(p.cpu);
                    am_boden.push_back(b.cpu);
                    wand.push_back(p.wand);
                    wand_boden.push_back(b.wand);
                    pausen.push_back(p.pausen);
                    summe += p.cpu;
                    summe_boden += b.cpu;
                    summe_wand += p.wand;
                    summe_wand_boden += b.wand;
                }
                verhaeltnisse.push_back(summe / summe_boden);
                wand_verhaeltnisse.push_back(summe_wand / summe_wand_boden);
            }
            const double verhaeltnis = median(verhaeltnisse), wand_verhaeltnis = median(wand_verhaeltnisse);
            std::printf(
                "  at %.2f: program %.1f ms, floor %.1f ms, program / floor %.2f [%.2f-%.2f]; wall %.1f ms "
                "for %.0f ms of pauses (%.2f x), the floor's %.1f ms, program / floor %.3f [%.3f-%.3f]\n",
                dichte, median(programm), median(am_boden), verhaeltnis,
                *std::min_element(verhaeltnisse.begin(), verhaeltnisse.end()),
                *std::max_element(verhaeltnisse.begin(), verhaeltnisse.end()), median(wand), median(pausen),
                median(wand) / median(pausen), median(wand_boden), wand_verhaeltnis,
                *std::min_element(wand_verhaeltnisse.begin(), wand_verhaeltnisse.end()),
                *std::max_element(wand_verhaeltnisse.begin(), wand_verhaeltnisse.end()));
            char zeile[200];
            std::snprintf(
                zeile, sizeof zeile,
                "  at %.2f: process CPU / the shutter's floor: %s; wall time / the floor's (the same "
                "pauses): %s\n",
                dichte, bench::ziel(verhaeltnis, ZIEL).c_str(),
                bench::ziel(wand_verhaeltnis, WAND_ZIEL).c_str());
            ziele += zeile;
            state.counters["CPU / floor at " + bench::zahl(dichte)] = verhaeltnis;
        }
    }
    if (schreiber.fehlgeschlagen() > 0)
        std::printf("warning: %lld of the floor's saves failed\n", schreiber.fehlgeschlagen());
    std::printf("goals (medians):\n%s\n",
                ziele.empty() ? "  none measured: no screen of 1, 1.75 or 2\n" : ziele.c_str());
}
BENCHMARK(titelwahl_mit_pausen_gegen_den_verschluss)->Unit(benchmark::kMillisecond)->Iterations(1);

// One picture of the formula library made for a screen of each density, none of them kept before: the
// stored form decoded, or the picture drawn from its source.
void bild_fuer_den_bildschirm(benchmark::State& state) {
    dll_nm bibliothek;
    QFile tabelle(QStringLiteral(NUMAREL_QUELLEN "/piclib/schluessel.tsv"));
    std::vector<WBitmap> bilder;
    if (tabelle.open(QIODevice::ReadOnly))
        for (const QByteArray& zeile : tabelle.readAll().split('\n'))
            if (const QList<QByteArray> felder = zeile.split('\t');
                felder.size() == 4 && felder[0] == "nmrl001")
                bilder.push_back(bibliothek.setze_formel(WString(QString::fromUtf8(felder[2]))));
    for (auto _ : state) {
        std::printf("\n%zu pictures of nmrl001, each made once for a screen of each density:\n",
                    bilder.size());
        for (const qreal dichte : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
            QElapsedTimer uhr;
            uhr.start();
            for (const WBitmap& bild : bilder) benchmark::DoNotOptimize(bild.fuer_bildschirm(dichte));
            std::printf("  at %.2f: %.3f ms a picture\n", dichte,
                        double(uhr.nsecsElapsed()) / 1e6 / bilder.size());
        }
        std::printf("goal: none for these figures (no verdict)\n\n");
    }
}
BENCHMARK(bild_fuer_den_bildschirm)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Three screens side by side, of 1.75, 2 and 1, unless the caller names a platform of its own.
    QTemporaryDir ordner;
    const QString konfiguration = ordner.filePath(QStringLiteral("bildschirme.json"));
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == QLatin1String("offscreen")) {
        QFile datei(konfiguration);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(R"({"screens": [
  {"name": "gezeichnet", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1.75},
  {"name": "gespeichert", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 2},
  {"name": "einfach", "x": 2560, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}]})");
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfiguration).toLocal8Bit());
    }
    return laufe_mit_hauptfenster(argc, argv);
}
