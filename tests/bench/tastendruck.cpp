// The time of one keystroke in a parameter box, from the key event to the shown result: the key
// filter, the change handler (twice: change and key-up), the formula with its settings read, and
// the history write. Pauses off, as in the widget tests.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QKeyEvent>

#include "app/form1_numarel.h"
#include "catalogue/rechenverlauf.h"
#include "catalogue/waehle_formel.h"
#include "platform/wpause.h"

namespace {

// One key as the keyboard delivers it: press, then release.
void taste(QWidget* ziel, int key, const QString& zeichen) {
    QKeyEvent druecken(QEvent::KeyPress, key, Qt::NoModifier, zeichen);
    QApplication::sendEvent(ziel, &druecken);
    QKeyEvent loslassen(QEvent::KeyRelease, key, Qt::NoModifier, zeichen);
    QApplication::sendEvent(ziel, &loslassen);
}

constexpr const char* TITEL = "Mechanik - Kraft - Gewichtskraft";

// The state a list choice sets for the title, then its first run.
void waehle(Form1_Numarel& f) {
    f.eingabeart = 4;
    f.aktuelle_option = 1;
    f.fachgebiet = 2;
    f.zeilen_neu = f.optionen_neu = f.bild_neu = true;
    f.aktueller_titel = TITEL;
    beginne_verlaufseintrag(f);
    waehle_formel(f, f.fachgebiet, f.aktueller_titel);
}

void tastendruck(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    waehle(f);
    f.textb_parameter_1->SetText("2,");
    QWidget* box = f.textb_parameter_1->qt_widget();
    // Each iteration is one keystroke: a digit after "2,", then the backspace that takes it again.
    bool ziffer = true;
    for (auto _ : state) {
        if (ziffer) {
            taste(box, Qt::Key_5, "5");
        } else {
            taste(box, Qt::Key_Backspace, "\b");
        }
        ziffer = !ziffer;
    }
    state.SetLabel(f.textb_ergebnis->GetText().IsEmpty() ? "no result" : "result shown");
}
BENCHMARK(tastendruck)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    QDir::setCurrent(verzeichnis.path());
    WSetPausesOffForTests(true);
    if (!erzeuge_hauptfenster())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    loesche_hauptfenster();
    return 0;
}
