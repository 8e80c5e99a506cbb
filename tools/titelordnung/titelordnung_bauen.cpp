// Writes the order in which the sorted subject lists show their fixed titles, worked out with the
// lists' own comparison, so that the start fills each list in that order and sorts nothing.
// Usage: titelordnung_bauen OUTPUT.cpp
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "catalogue/kern/titeltabellen.h"
#include "platform/kern/wsortierung.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: titelordnung_bauen OUTPUT.cpp\n");
        return 2;
    }
    std::FILE* aus = std::fopen(argv[1], "w");
    if (!aus) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(aus, "// Written by titelordnung_bauen from the title tables; do not edit.\n");
    std::fprintf(aus, "#include \"catalogue/titelordnung.h\"\n\nnamespace {\n");
    for (int f = 1; f <= anzahl_fachgebiete; ++f) {
        const auto tabelle = titeltabelle(f);
        std::vector<WString> texte;
        for (const Titelzeile& z : tabelle) texte.emplace_back(z.titel);
        std::vector<unsigned short> reihe(tabelle.size());
        std::iota(reihe.begin(), reihe.end(), 0);
        // Stable: rows of equal text keep their table order, as insertion behind equals gives.
        std::stable_sort(reihe.begin(), reihe.end(), [&](unsigned short a, unsigned short b) {
            return vergleiche_listentexte(texte[a], texte[b]) < 0;
        });
        std::fprintf(aus, "constexpr unsigned short reihe_%d[] = {", f);
        for (std::size_t i = 0; i < reihe.size(); ++i)
            std::fprintf(aus, "%s%u,", i % 16 == 0 ? "\n    " : " ", static_cast<unsigned>(reihe[i]));
        std::fprintf(aus, "\n};\n");
    }
    std::fprintf(aus, "}  // namespace\n\nstd::span<const unsigned short> titelordnung(int fachgebiet) {\n");
    std::fprintf(aus, "    switch (fachgebiet) {\n");
    for (int f = 1; f <= anzahl_fachgebiete; ++f)
        std::fprintf(aus, "        case %d: return reihe_%d;\n", f, f);
    std::fprintf(aus, "        default: return {};\n    }\n}\n");
    return std::fclose(aus) == 0 ? 0 : 1;
}
