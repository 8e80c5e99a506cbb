// What a title choice costs where its picture is drawn from its source (a screen of 1.75, for which no
// form is stored) beside where a stored form is shown (a screen of 2): the main window on two screens
// side by side, of 1.75 and 2, a title chosen on one and another time on the other, each sample a title
// not chosen before, so that its picture is made for that screen and not taken from those kept. Each
// choice comes as a user makes it (a double click on the title's row, see wie_ein_nutzer.h) and is timed
// until the picture box has painted, the screens in turns first and second. Beside it the picture's own cost: one picture made for a screen of
// each density, drawn or decoded, none kept before. Pauses off, as in the widget tests.
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/wie_ein_nutzer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "piclib/dll_nm.h"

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

void titelwahl_gezeichnet_und_gespeichert(benchmark::State& state) {
    QWidget* fenster = hauptfenster->qt_widget()->window();
    auto* liste = element<QListWidget>(fenster, "lb_physik");
    QWidget* fach = element(fenster, "cb_physik");
    QScreen* const schirme[2] = {schirm_von(GEZEICHNET), schirm_von(GESPEICHERT)};
    if (!liste || !fach || !schirme[0] || !schirme[1]) {
        state.SkipWithError("needs the main window's Physik list and screens of 1.75 and 2");
        return;
    }
    fenster->show();
    klick(fach, QPoint(fach->width() / 2, 5));
    // Until the picture box has painted the title's picture: the drawing may end only there.
    QWidget* bildfeld = element(fenster, "pictb_1");
    const Malwache bild_gemalt(bildfeld);
    const auto doppelklicke = [&](int zeile) {
        QListWidgetItem* eintrag = liste->item(zeile);
        liste->scrollToItem(eintrag);
        QCoreApplication::processEvents();
        const QPoint mitte = liste->visualItemRect(eintrag).center();
        const long long vorher = bild_gemalt.gemalt;
        QElapsedTimer uhr;
        uhr.start();
        doppelklick(liste->viewport(), mitte);
        if (!warte_auf_malen(bild_gemalt, vorher))
            std::printf("warning: the picture box did not paint after a choice\n");
        return double(uhr.nsecsElapsed()) / 1e6;
    };
    std::vector<double> zeiten[2], wieder[2], verhaeltnisse, verhaeltnisse_wieder;
    for (auto _ : state) {
        // Row 0 stands between two choices, so that the picture a move makes again is its own.
        for (int zeile = 1; zeile < liste->count(); ++zeile) {
            double zeit[2], noch_einmal[2];
            for (const int n : {0, 1}) {
                const int s = (zeile + n) % 2;
                doppelklicke(0);
                zeige_auf(fenster, schirme[s]);
                zeit[s] = doppelklicke(zeile);
                zeiten[s].push_back(zeit[s]);
                // The same title once more, its picture kept: what the screen's density costs apart from it.
                doppelklicke(0);
                noch_einmal[s] = doppelklicke(zeile);
                wieder[s].push_back(noch_einmal[s]);
            }
            verhaeltnisse.push_back(zeit[0] / zeit[1]);
            verhaeltnisse_wieder.push_back(noch_einmal[0] / noch_einmal[1]);
        }
    }
    const double verhaeltnis = median(verhaeltnisse);
    std::printf("\nOn the %s platform, %zu titles of the Physik list, each chosen on both screens:\n",
                QGuiApplication::platformName().toUtf8().constData(), verhaeltnisse.size());
    std::printf("  title choice at 1.75 (picture drawn from its source): median %.2f ms\n",
                median(zeiten[0]));
    std::printf("  title choice at 2 (picture stored):                   median %.2f ms\n",
                median(zeiten[1]));
    std::printf(
        "  the same titles again, their pictures kept: at 1.75 median %.2f ms, at 2 %.2f ms, 1.75 / 2: "
        "%.3f\n",
        median(wieder[0]), median(wieder[1]), median(verhaeltnisse_wieder));
    std::printf(
        "  goal: a title choice at 1.75 / one at 2, median of the samples: %.3f (goal <= %.2f: %s)\n\n",
        verhaeltnis, ZIEL, verhaeltnis <= ZIEL ? "met" : "NOT met");
    state.counters["1.75 / 2"] = verhaeltnis;
}
BENCHMARK(titelwahl_gezeichnet_und_gespeichert)->Unit(benchmark::kMillisecond)->Iterations(1);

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
