// The catalogue's work that a user waits for: the title lookup that every keystroke runs, the
// refill of the other five lists on a press in one list, and a find-next in the longest list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/form1_numarel.h"
#include "catalogue/fachlisten.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/listensuche.h"
#include "platform/wapplication.h"
#include "platform/wmessagebox.h"
#include "platform/wpause.h"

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir verzeichnis;
    QDir::setCurrent(verzeichnis.path());
    WSetPausesOffForTests(true);
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    WMessageBox::SetTestHook([](const WMessageBoxRequest&) { return WMBResultOK; });
    if (!erzeuge_hauptfenster())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    hauptfenster->Destroy();
    loesche_hauptfenster();
    return 0;
}
