// What a title choice costs where its picture is drawn from its source (a screen of 1.75, for which no
// form is stored) beside where a stored form is shown (a screen of 2): the main window on two screens
// side by side, of 1.75 and 2, a title chosen on one and another time on the other, each sample a title
// not chosen before, so that its picture is made for that screen and not taken from those kept. Each
// choice comes as a user makes it (a double click on the title's row, see wie_ein_nutzer.h) and is timed
// until the picture box has painted that title's picture, the screens in turns first and second: with the
// pauses off, as in the widget tests, where nothing hides the drawing but the rest of the choice, and with
// them on, as the program runs, where the shutter plays meanwhile. Beside it the picture's own cost: one
// picture made for a screen of each density, drawn or decoded, none kept before.
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/wie_ein_nutzer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "piclib/dll_nm.h"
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
    std::printf("  title choice at 1.75 (picture drawn from its source): median %.2f ms\n",
                median(w.zeiten[0]));
    std::printf("  title choice at 2 (picture stored):                   median %.2f ms\n",
                median(w.zeiten[1]));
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
    // Two screens side by side, of 1.75 and 2, unless the caller names a platform of its own.
    QTemporaryDir ordner;
    const QString konfiguration = ordner.filePath(QStringLiteral("bildschirme.json"));
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == QLatin1String("offscreen")) {
        QFile datei(konfiguration);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(R"({"screens": [
  {"name": "gezeichnet", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1.75},
  {"name": "gespeichert", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 2}]})");
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfiguration).toLocal8Bit());
    }
    return laufe_mit_hauptfenster(argc, argv);
}
