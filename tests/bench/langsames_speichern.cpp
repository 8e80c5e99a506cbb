// Typing while every save is slow, as on a network home: each step of a whole-file save (create,
// write, sync, rename) takes 50 ms longer, a save 200 ms. On the real window, its keys coming as a
// user's events reach it (press, release, repaint), each at the moment the user presses it: a key
// due while the window is busy is delivered as soon as the window can take it, as a window
// system's queue holds it, and its delay counts from the moment it was due.
// - 15 keys a second for 5 s into a parameter box: each key's repaint after its press, when the
//   history on disk holds the last key's value, and how long Ctrl+Q takes to close the window.
// - 2,000 keys at full speed: the time until the parameter box shows its last text, beside the
//   same keys into the search box. The parameter box's run stops once it has taken five times the
//   search box's time, since the goal can then no longer be met. Then the time until every save
//   the keys left is made, which the process's end waits for.
// The figures come from whatever platform QT_QPA_PLATFORM names (offscreen when it names none).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <thread>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherschreiber.h"
#include "tests/bench/hauptfenster_bedienen.h"
#include "tests/bench/mit_hauptfenster.h"
#include "tests/gestoerte_systemaufrufe.h"

namespace {

using namespace bench;

constexpr std::chrono::milliseconds schritt_dauer{50};
constexpr double speicher_ms = 4 * schritt_dauer.count();

int langsamer_schritt(Speicherschritt schritt, const QString&) {
    if (schritt != Speicherschritt::ordner_sync)
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}

// The moments, on `uhr`, at which one widget painted, while this lives.
class Malzeiten : public QObject {
  public:
    Malzeiten(QWidget* w, const QElapsedTimer& uhr) : widget_(w), uhr_(uhr) { w->installEventFilter(this); }
    ~Malzeiten() override {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    Malzeiten(const Malzeiten&) = delete;
    Malzeiten& operator=(const Malzeiten&) = delete;

    // The first paint at or after `ab`, or infinity when none came.
    double erste_ab(double ab) const {
        const auto t = std::lower_bound(zeiten_.begin(), zeiten_.end(), ab);
        return t == zeiten_.end() ? std::numeric_limits<double>::infinity() : *t;
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == widget_ && ereignis->type() == QEvent::Paint)
            zeiten_.push_back(jetzt(uhr_));
        return QObject::eventFilter(objekt, ereignis);
    }

    static double jetzt(const QElapsedTimer& uhr) { return static_cast<double>(uhr.nsecsElapsed()) / 1e6; }

  private:
    QPointer<QWidget> widget_;
    const QElapsedTimer& uhr_;
    std::vector<double> zeiten_;
};

// Runs the window's event loop, as the program's own does, until `bis` on `uhr` or until `fertig`
// says so, looking at it every millisecond or two.
template <class Fertig>
void laufe_bis(const QElapsedTimer& uhr, double bis, const Fertig& fertig) {
    while (!fertig()) {
        const double rest = bis - Malzeiten::jetzt(uhr);
        if (rest <= 0)
            return;
        QEventLoop schleife;
        QTimer::singleShot(std::min(2, std::max(1, static_cast<int>(rest))), Qt::PreciseTimer, &schleife,
                           &QEventLoop::quit);
        schleife.exec();
    }
}

void laufe_bis(const QElapsedTimer& uhr, double bis) {
    laufe_bis(uhr, bis, [] { return false; });
}

double anteil(std::vector<double> werte, double p) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[static_cast<std::size_t>(p * static_cast<double>(werte.size() - 1))];
}

// A key's effect that shows whatever came before: a digit after "2," and the backspace that takes it.
Qt::Key taste(int n) {
    return n % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace;
}

// 15 keys a second for 5 s into the first parameter box, the last one a 7 that no key before it
// typed, then Ctrl+Q at the next key's moment.
void im_takt(std::string& ziele) {
    constexpr int tasten = 75;
    constexpr double abstand_ms = 1000.0 / 15;
    const Fenster w;
    w.waehle();
    w.bereit_zum_tippen();
    QPointer<QWidget> fenster = w.fenster;
    QElapsedTimer uhr;
    uhr.start();
    const Malzeiten gemalt(w.box, uhr);
    std::vector<double> geliefert;
    for (int n = 0; n < tasten; ++n) {
        laufe_bis(uhr, n * abstand_ms);
        geliefert.push_back(Malzeiten::jetzt(uhr));
        druecke_taste(w.box, n == tasten - 1 ? Qt::Key_7 : taste(n));
    }
    const QString letzter_text = w.box->text();
    const QByteArray letzter_stand = "Parameter1=" + letzter_text.toLatin1() + "\r\n";
    const double letzte_taste = (tasten - 1) * abstand_ms;
    const double beenden = tasten * abstand_ms;

    // The disk and the window watched together, from the last key on: the save may still run when
    // Ctrl+Q is pressed.
    double auf_der_platte = std::numeric_limits<double>::infinity();
    double geschlossen = std::numeric_limits<double>::infinity();
    const auto sieh_nach = [&] {
        if (auf_der_platte == std::numeric_limits<double>::infinity()) {
            QFile verlauf("nmrl_log.log");
            if (verlauf.open(QIODevice::ReadOnly) && verlauf.readAll().contains(letzter_stand))
                auf_der_platte = Malzeiten::jetzt(uhr);
        }
        if (geschlossen == std::numeric_limits<double>::infinity() && (!fenster || !fenster->isVisible()))
            geschlossen = Malzeiten::jetzt(uhr);
        return auf_der_platte < std::numeric_limits<double>::infinity() &&
               geschlossen < std::numeric_limits<double>::infinity();
    };
    laufe_bis(uhr, beenden, sieh_nach);
    // Ctrl+Q reaches the window when it is done with the keys before it; counted from its press.
    double genommen = beenden;
    if (geschlossen == std::numeric_limits<double>::infinity()) {
        genommen = std::max(beenden, Malzeiten::jetzt(uhr));
        QTest::keyClick(fenster_von(w.box), Qt::Key_Q, Qt::ControlModifier);
    }
    laufe_bis(uhr, Malzeiten::jetzt(uhr) + 30000, sieh_nach);

    std::vector<double> verzoegerung;
    for (int n = 0; n < tasten; ++n) verzoegerung.push_back(gemalt.erste_ab(geliefert[n]) - n * abstand_ms);
    const double p95 = anteil(verzoegerung, 0.95);
    const double platte = auf_der_platte - letzte_taste;
    const double schliessen = geschlossen - beenden;
    std::printf("%-46s %9.1f %9.1f %9.1f\n", "15 keys a second for 5 s: repaint, median",
                anteil(verzoegerung, 0.5), p95, *std::max_element(verzoegerung.begin(), verzoegerung.end()));
    std::printf("%-46s %9.1f\n", "  last value on disk after the last key", platte);
    std::printf("%-46s %9.1f  (the window took it %.1f ms after its press)\n",
                "  Ctrl+Q to the window closed", schliessen, genommen - beenden);
    ziele += "  repaint after press, p95 ms: " + ziel(p95, 50) + "\n";
    ziele += "  last value (" + letzter_text.toStdString() +
             ") on disk after the last key, ms: " + ziel(platte, 2 * speicher_ms + 100) + "\n";
    ziele += "  Ctrl+Q to the window closed, ms: " + ziel(schliessen, 100) + "\n";
}

// The keys into `box` at full speed, the next one as soon as the window has taken one; the time
// until the box has painted after the last, or the time taken when `hoechstens` ran out first.
struct Lauf {
    double ms = 0;
    int tasten = 0;
};

Lauf in_voller_fahrt(QLineEdit* box, int tasten, double hoechstens) {
    QElapsedTimer uhr;
    uhr.start();
    const Malzeiten gemalt(box, uhr);
    int n = 0;
    for (; n < tasten && Malzeiten::jetzt(uhr) < hoechstens; ++n) druecke_taste(box, taste(n));
    const double letzte = Malzeiten::jetzt(uhr);
    laufe_bis(uhr, letzte + 5000,
              [&] { return gemalt.erste_ab(letzte) < std::numeric_limits<double>::infinity(); });
    return {std::min(gemalt.erste_ab(letzte), Malzeiten::jetzt(uhr)), n};
}

void in_voller_fahrt(std::string& ziele) {
    constexpr int tasten = 2000;
    constexpr double abbruch = 5;
    const Fenster w;
    w.waehle();

    // The search box as the user opens it, with Ctrl+F.
    QTest::keyClick(fenster_von(w.fenster), Qt::Key_F, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QLineEdit* suchtext = nullptr;
    for (QWidget* oben : QApplication::topLevelWidgets())
        if (oben->objectName() == QLatin1String("suchdialog") && oben->isVisible())
            suchtext = element<QLineEdit>(oben, "suchtext");
    if (!suchtext || !aktiviere(suchtext)) {
        std::printf("warning: Ctrl+F showed no search box to type into\n");
        return;
    }
    const Lauf suche = in_voller_fahrt(suchtext, tasten, std::numeric_limits<double>::infinity());
    druecke_taste(suchtext, Qt::Key_Escape);

    w.bereit_zum_tippen();
    const Lauf parameter = in_voller_fahrt(w.box, tasten, abbruch * suche.ms);
    const bool ganz = parameter.tasten == tasten;
    std::printf("%-46s %9.1f\n", "2,000 keys at full speed: the search box", suche.ms);
    std::printf("%-46s %9.1f%s\n", "  the parameter box", parameter.ms,
                ganz ? "" : ("  (stopped after " + std::to_string(parameter.tasten) + " keys)").c_str());
    const double verhaeltnis = parameter.ms / suche.ms;
    ziele += "  parameter box / search box, 2,000 keys: " +
             (ganz ? ziel(verhaeltnis, 2) : "more than " + ziel(verhaeltnis, 2)) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const BenchUmgebung umgebung(argc, argv);
    if (!erzeuge_hauptfenster())
        return 1;
    speicher_stoerung = langsamer_schritt;
    std::printf(
        "\nOn the %s platform, each save step (create, write, sync, rename) %lld ms slower: a save of %.0f "
        "ms.\n",
        QGuiApplication::platformName().toUtf8().constData(), static_cast<long long>(schritt_dauer.count()),
        speicher_ms);
    std::printf("%-46s %9s %9s %9s\n", "", "ms", "p95 ms", "max ms");
    std::string ziele;
    in_voller_fahrt(ziele);
    // What the keys left to save, as the process's end waits for it.
    QElapsedTimer ende;
    ende.start();
    Speicherschreiber::beende_alle();
    const double bis_gespeichert = static_cast<double>(ende.nsecsElapsed()) / 1e6;
    std::printf("%-46s %9.1f\n", "  then until every save is made", bis_gespeichert);
    ziele +=
        "  every save made after the 2,000 keys, ms: " + ziel(bis_gespeichert, 2 * speicher_ms + 100) + "\n";
    im_takt(ziele);
    Speicherschreiber::beende_alle();
    std::printf("goals:\n%s\n", ziele.c_str());
    speicher_stoerung = nullptr;
    loesche_hauptfenster();
    return 0;
}
