// The time the picture build's drawing checks take over every shipped drawing, as rendered by the
// build (build/<preset>/piclib/bilder/gerendert): each drawing checked by every rule the build runs on
// it, five times, the median printed.
//
//   bench_zeichnungen [<piclib folder> <rendered folder>]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/piclib/benannte_geometrie_pruefen.h"
#include "tools/piclib/benennung_pruefen.h"
#include "tools/piclib/beschriftung_pruefen.h"
#include "tools/piclib/doppelt_gezogen_pruefen.h"
#include "tools/piclib/einmal_gezeichnet_pruefen.h"
#include "tools/piclib/figuren_pruefen.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/masslinien_pruefen.h"
#include "tools/piclib/mittelpunkt_pruefen.h"
#include "tools/piclib/pfeilrichtung_pruefen.h"
#include "tools/piclib/raster.h"
#include "tools/piclib/sehnentangente_pruefen.h"
#include "tools/piclib/seiten_pruefen.h"
#include "tools/piclib/striche_pruefen.h"
#include "tools/piclib/stueckweise_pruefen.h"
#include "tools/piclib/tabellen.h"
#include "tools/piclib/unverschoben_pruefen.h"
#include "tools/piclib/verdeckte_kanten_pruefen.h"
#include "tools/piclib/winkelmarken_pruefen.h"

namespace fs = std::filesystem;

namespace {

// What the checks need of one drawing, held in memory: main fills it before the clock starts, so
// that the timed runs call the checks without loading these texts again.
struct Zeichnung {
    std::string svg, figuren, kanten;
    BildGroesse groesse;
    GroessenGrenzen grenzen;
};

// Every rule, findings and all; what they find is not asked here.
std::size_t pruefe(const Zeichnung& z) {
    // Adds up the sizes of what the rules report, so 0 means that none reported anything; it is no
    // count of findings. A single exception with a text of 12 characters gives 12.
    std::size_t laenge = 0;
    // These two rules report by throwing. The try block is the body of the loop, so a throw from
    // the first still lets the second run, as every rule must for the times to be comparable.
    for (const auto rufe : {pruefe_beschriftungen, pruefe_benennungen}) try {
            rufe(z.svg, z.groesse, z.grenzen);
        } catch (const std::exception& e) {
            laenge += std::string(e.what()).size();
        }
    // These rules need the SVG text alone and return their findings, where an empty result adds 0.
    for (const auto rufe :
         {pruefe_striche, pruefe_seiten, pruefe_masslinien, pruefe_unverschoben, pruefe_einmal_gezeichnet,
          pruefe_winkelmarken, pruefe_pfeilrichtung, pruefe_mittelpunkte, pruefe_doppelt_gezogen,
          pruefe_stueckweise, pruefe_sehnentangente})
        laenge += rufe(z.svg).size();
    laenge += pruefe_figuren(z.svg, z.figuren).size() + pruefe_benannte_geometrie(z.svg, z.figuren).size() +
              pruefe_verdeckte_kanten(z.svg, z.kanten).size();
    return laenge + pruefe_gezeigte_linien(z.svg, z.groesse, z.grenzen).size();
}

}  // namespace

int main(int argc, char** argv) {
    // The folders are taken from the command line only when both are given; with any other number
    // of arguments the ones compiled in are used.
    const fs::path piclib = argc == 3 ? fs::path(argv[1]) : fs::path(NUMAREL_QUELLEN) / "piclib";
    const fs::path gerendert = argc == 3 ? fs::path(argv[2]) : fs::path(PICLIB_ERZEUGT) / "gerendert";
    try {
        // The size limits are kept by library, but a row of bilder.tsv names only the key of its
        // picture, so this map leads from the key to the library.
        std::map<std::string, std::string> bibliothek;
        for (const TabellenZeile& z : lies_schluessel((piclib / "schluessel.tsv").string()))
            bibliothek[z.schluessel] = z.bibliothek;
        const auto grenzen = lies_groessen((piclib / "groessen.tsv").string());
        std::vector<Zeichnung> zeichnungen;
        for (const auto& [nummer, zeile] : datenzeilen((gerendert / "bilder.tsv").string())) {
            const auto f = felder(zeile);
            // The number of fields is tested first, as f[1] to f[4] are read without a check of
            // their own. Rows of another kind than "figur" are passed over.
            if (f.size() != 6 || f[1] != "figur")
                continue;
            // Sizes given in ex are turned into pixels; those in another unit are taken as they
            // stand.
            const double faktor = f[4] == "ex" ? pixel_pro_ex : 1.0;
            const fs::path datei = gerendert / "svg" / (f[0] + ".svg");
            // Both at() calls throw for a key or a library that its table lacks, which ends the
            // program through the catch below with status 1 instead of timing an incomplete set.
            zeichnungen.push_back({lies_datei(datei),
                                   figurentabelle(datei),
                                   kantentabelle(datei),
                                   {std::stod(f[2]) * faktor, std::stod(f[3]) * faktor},
                                   grenzen.at(bibliothek.at(f[0]))});
        }
        std::vector<double> sekunden;
        // Grows over all five runs, so 12 from one run stands as 60 at the end; only whether it is
        // 0 is used. Printing that also keeps the results of the checks in use.
        std::size_t befunde = 0;
        for (int lauf = 0; lauf < 5; ++lauf) {
            const auto beginn = std::chrono::steady_clock::now();
            for (const Zeichnung& z : zeichnungen) befunde += pruefe(z);
            sekunden.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
        }
        // Once sorted, the first and last entries are the fastest and slowest run and index 2 is
        // the median of five: 0.30, 0.31, 0.29, 0.50, 0.30 gives 0.30. Another number of runs
        // needs another index.
        std::sort(sekunden.begin(), sekunden.end());
        std::printf("drawing checks of %zu drawings: %.3f s (median of 5 runs; %.3f to %.3f s)%s\n",
                    zeichnungen.size(), sekunden[2], sekunden.front(), sekunden.back(),
                    befunde == 0 ? "" : ", with findings");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_zeichnungen: %s\n", e.what());
        return 1;
    }
    return 0;
}
