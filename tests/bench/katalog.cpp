// The catalogue's work that a user waits for: the title lookup that every keystroke runs, the
// refill of the other five lists on a press in one list, and a find-next in the longest list.
#include "tests/bench/mit_hauptfenster.h"

#include <QApplication>
#include <cstdio>

#include "app/form1_numarel.h"
#include "catalogue/fachlisten.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/listensuche.h"

namespace {

// The last Physik title: the lookup compares it with every row before it.
void titelsuche_physik(benchmark::State& state) {
    const WString titel(titeltabelle(2).back().titel);
    for (auto _ : state) benchmark::DoNotOptimize(finde_titelzeile(2, titel));
}
BENCHMARK(titelsuche_physik)->Unit(benchmark::kMicrosecond);

void linke_taste_in_liste(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    for (auto _ : state) bei_maustaste_fachliste(f, 4);
}
BENCHMARK(linke_taste_in_liste)->Unit(benchmark::kMillisecond);

void weitersuchen_physik(benchmark::State& state) {
    Form1_Numarel& f = *hauptfenster;
    oeffne_listensuche_vom_anfang(f, 2);
    f.suchdialog->SetFindText("Mechanik");
    for (auto _ : state) suche_in_liste(f);
    f.suchdialog->Close();
}
BENCHMARK(weitersuchen_physik)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int ergebnis = laufe_mit_hauptfenster(argc, argv);
    std::printf("goal: none set for these figures (no verdict)\n");
    return ergebnis;
}
