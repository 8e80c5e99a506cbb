// The time of one keystroke in a parameter box, from the key event to the shown result: the key
// filter, the change handler (twice: change and key-up), the formula with its settings read, and
// the history write. Pauses off, as in the widget tests.
#include "tests/bench/mit_hauptfenster.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include "app/form1_numarel.h"
#include "catalogue/rechenverlauf.h"
#include "catalogue/waehle_formel.h"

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

void tippe_abwechselnd(benchmark::State& state, Form1_Numarel& f) {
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

void tastendruck(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    waehle(f);
    tippe_abwechselnd(state, f);
}
BENCHMARK(tastendruck)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The same with history recording off (as while browsing it): the part that is not file writing.
void tastendruck_ohne_verlauf(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    waehle(f);
    f.verlauf_aktiv = false;
    tippe_abwechselnd(state, f);
    f.verlauf_aktiv = true;
}
BENCHMARK(tastendruck_ohne_verlauf)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// A history file grown by hand far beyond its 20 entries (3,000 entries, about 250 KB): every
// keystroke still reads and updates the store, so its cost must not grow with the entries.
void schreibe_langen_verlauf() {
    QFile datei("nmrl_log.log");
    if (!datei.open(QIODevice::WriteOnly))
        return;
    for (int n = 1; n <= 3000; ++n)
        datei.write("[" + QByteArray::number(n) + "]\r\nOButton=1\r\nName=Mechanik - Kraft - Gewichtskraft\r\n"
                    "Gruppe=2\r\nParameter1=12,5\r\nParameter2=9,806650\r\n\r\n");
}

void tastendruck_bei_beschaedigtem_verlauf(benchmark::State& state) {
    schreibe_langen_verlauf();
    Form1_Numarel& f = *hauptfenster;
    waehle(f);
    tippe_abwechselnd(state, f);
    QFile::remove("nmrl_log.log");
}
BENCHMARK(tastendruck_bei_beschaedigtem_verlauf)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    return laufe_mit_hauptfenster(argc, argv);
}
