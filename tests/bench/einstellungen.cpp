// The decimals are read from the settings file at every calculation, that is at every key
// typed into a parameter box: the time of one lies_kommastellen.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "app/kern/einstellungen.h"

namespace {

struct Felder {
    int nachkomma_parameter = 0;
    int nachkomma_ergebnis = 0;
};

void lies_kommastellen_einmal(benchmark::State& state) {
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
    Felder felder;
    for (auto _ : state) {
        lies_kommastellen(felder);
        benchmark::DoNotOptimize(felder.nachkomma_ergebnis);
    }
    QDir::setCurrent(vorher);
}
BENCHMARK(lies_kommastellen_einmal)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("goal: none set for this figure (no verdict)\n");
    return 0;
}
