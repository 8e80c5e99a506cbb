// A key typed into a parameter box takes the decimals and the sound from the main window's held
// copy of the settings file, on its change and again on its release: the time of one such look
// (a stat of the unchanged file) and its three values.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "app/kern/einstellungen.h"
#include "platform/kern/ini_arbeitskopie.h"

namespace {

void lies_vorgaben_einmal(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    {
        // The twelve lines the options window writes.
        QFile f("nmrl.ini");
        f.open(QIODevice::WriteOnly);
        f.write(
            "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor="
            "1\r\n\r\n"
            "[SPRACHE]\r\ndeutsch=1");
    }
    GehalteneEinstellungen gehalten;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gehalten.rechenwerte());
    }
    QDir::setCurrent(vorher);
}
BENCHMARK(lies_vorgaben_einmal)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: none set for this figure (no verdict)\n");
    return 0;
}
