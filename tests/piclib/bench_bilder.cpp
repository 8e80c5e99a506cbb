// The time of a full picture build (rendering every source with MathJax, then writing every bitmap
// of the three libraries) and of one setze_formel call, the lookup that every picture change runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "piclib/dll_nm.h"
#include "piclib/dll_nm_b.h"

namespace {

void volle_bilderzeugung() {
    namespace fs = std::filesystem;
    // A folder of its own: several check runs may share the machine.
    std::string muster = (fs::temp_directory_path() / "numarel-bench-bilder-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so from here on muster holds the name of
    // the folder made. On failure it gives null and the build is left out, while main still goes
    // on to the benchmarks.
    if (mkdtemp(muster.data()) == nullptr) {
        std::printf("full picture build: no temporary folder\n");
        return;
    }
    const fs::path ordner = muster;
    const std::string quellen = NUMAREL_QUELLEN;
    // Each path stands in quotes, since the shell that std::system starts would split it at a
    // space. The folder "gerendert" is the last argument here and an input of the second command,
    // so both must name the same one.
    const std::string rendern = std::string("\"") + NUMAREL_NODE + "\" \"" + quellen +
                                "/tools/piclib/render.mjs\" \"" + quellen + "/piclib/schluessel.tsv\" \"" +
                                quellen + "/resources/piclib\" \"" + (ordner / "gerendert").string() + "\"";
    const std::string bauen = std::string("\"") + PICLIB_BAUEN + "\" \"" + quellen + "/piclib\" \"" +
                              (ordner / "gerendert").string() + "\" \"" + ordner.string() + "\" >/dev/null";
    const auto beginn = std::chrono::steady_clock::now();
    const int r1 = std::system(rendern.c_str());
    const auto mitte = std::chrono::steady_clock::now();
    // Run only once rendering has ended with 0; otherwise r2 becomes -1 and the check below
    // reports the failure.
    const int r2 = r1 == 0 ? std::system(bauen.c_str()) : -1;
    const auto ende = std::chrono::steady_clock::now();
    std::error_code egal;
    // The folder goes before the results are looked at, so that a failed build leaves none behind
    // either. With an error code passed, a failed removal does not throw.
    fs::remove_all(ordner, egal);
    if (r1 != 0 || r2 != 0) {
        std::printf("full picture build failed\n");
        return;
    }
    using Sekunden = std::chrono::duration<double>;
    std::printf("full picture build: %.2f s (rendering %.2f s, bitmaps of 2,050 keys %.2f s)\n",
                Sekunden(ende - beginn).count(), Sekunden(mitte - beginn).count(),
                Sekunden(ende - mitte).count());
}

void BM_setze_formel_erste_zeile(benchmark::State& state) {
    // Made outside the timed loop, so its construction is not counted; the WString for the key is
    // built in every round and is.
    dll_nm bibliothek;
    for (auto _ : state) benchmark::DoNotOptimize(bibliothek.setze_formel(WString("i_1_1")));
}
BENCHMARK(BM_setze_formel_erste_zeile);

void BM_setze_formel_letzte_zeile(benchmark::State& state) {
    dll_nm bibliothek;
    for (auto _ : state) benchmark::DoNotOptimize(bibliothek.setze_formel(WString("m_41_bild")));
}
BENCHMARK(BM_setze_formel_letzte_zeile);

void BM_setze_formel_fehlgriff(benchmark::State& state) {
    dll_nm_b bibliothek;
    for (auto _ : state) benchmark::DoNotOptimize(bibliothek.setze_formel(WString("e_28_1")));
}
BENCHMARK(BM_setze_formel_fehlgriff);

}  // namespace

int main(int argc, char** argv) {
    // Runs once and before the benchmark library reads its arguments, so a filter given there does
    // not leave it out.
    volle_bilderzeugung();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
