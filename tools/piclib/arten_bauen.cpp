// The kind check of every drawing's labels, run once the window's rows are known.
//
//   piclib_arten <rendered folder> <rows table> <exception table> <stamp>
//
// Takes each drawing (kind figur in <rendered folder>/bilder.tsv, its SVG from svg/) with the rows of
// every title one of whose options shows it (the table komplettliste_bauen writes), checks that each
// label names an element of its quantity's kind (arten_pruefen.h) and that each quantity the rows name
// is labelled or excepted (zeilengroessen_pruefen.h), and touches the stamp. Any finding stops the
// build, all drawings' at once.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/piclib/arten_pruefen.h"
#include "tools/piclib/kreismasse_pruefen.h"
#include "tools/piclib/rechte_winkel_pruefen.h"
#include "tools/piclib/tabellen.h"
#include "tools/piclib/zeilengroessen_pruefen.h"

namespace fs = std::filesystem;

namespace {

// Per picture key the row labels of the titles showing it, each with its title.
std::map<std::string, std::vector<TitelZeile>> zeilen_je_bild(const fs::path& tabelle) {
    std::map<std::string, std::set<std::string>> bilder_je_titel;
    std::map<std::string, std::vector<std::string>> zeilen_je_titel;
    for (const auto& [nummer, zeile] : datenzeilen(tabelle.string())) {
        const std::vector<std::string> f = felder(zeile);
        if (f.size() < 3)
            throw std::runtime_error(tabelle.string() + ":" + std::to_string(nummer) + ": malformed");
        if (!f[2].empty())
            bilder_je_titel[f[0]].insert(f[2]);
        zeilen_je_titel[f[0]].insert(zeilen_je_titel[f[0]].end(), f.begin() + 3, f.end());
    }
    std::map<std::string, std::vector<TitelZeile>> je_bild;
    for (const auto& [titel, bilder] : bilder_je_titel)
        for (const std::string& bild : bilder)
            for (const std::string& zeile : zeilen_je_titel[titel]) je_bild[bild].emplace_back(titel, zeile);
    return je_bild;
}

int pruefen(const fs::path& gerendert, const fs::path& tabelle, const fs::path& ausnahmen_datei,
            const fs::path& stempel) {
    const auto zeilen = zeilen_je_bild(tabelle);
    const std::vector<Ausnahme> ausnahmen = lies_ausnahmen(ausnahmen_datei.string());
    std::map<std::string, std::vector<const Ausnahme*>> ausnahmen_je_bild;
    for (const Ausnahme& a : ausnahmen) ausnahmen_je_bild[a.schluessel].push_back(&a);
    std::string befunde;
    int zeichnungen = 0;
    for (const auto& [nummer, zeile] : datenzeilen((gerendert / "bilder.tsv").string())) {
        const std::vector<std::string> f = felder(zeile);
        if (f.size() != 6)
            throw std::runtime_error("bilder.tsv:" + std::to_string(nummer) + ": malformed");
        if (f[1] != "figur")
            continue;
        ++zeichnungen;
        const auto z = zeilen.find(f[0]);
        if (z == zeilen.end()) {
            befunde += "\ndrawing " + f[0] + ": no title shows it";
            continue;
        }
        const std::string svg = lies_datei(gerendert / "svg" / (f[0] + ".svg"));
        std::vector<std::string> reihen;
        for (const auto& [titel, zeile] : z->second) reihen.push_back(zeile);
        if (const std::string fehler = pruefe_arten(svg, reihen); !fehler.empty())
            befunde += "\ndrawing " + f[0] + ": label kinds:" + fehler;
        if (const std::string fehler = pruefe_kreismasse(svg, reihen); !fehler.empty())
            befunde += "\ndrawing " + f[0] + ": radii and diameters:" + fehler;
        if (const std::string fehler = pruefe_rechte_winkel(svg, z->second); !fehler.empty())
            befunde += "\ndrawing " + f[0] + ": right angles:" + fehler;
        if (const std::string fehler = pruefe_zeilengroessen(svg, z->second, ausnahmen_je_bild[f[0]]);
            !fehler.empty())
            befunde += "\ndrawing " + f[0] + ": quantities of its rows:" + fehler;
        ausnahmen_je_bild.erase(f[0]);
    }
    for (const auto& [schluessel, liste] : ausnahmen_je_bild)
        for (const Ausnahme* a : liste)
            befunde += '\n' + ausnahmen_datei.string() + ":" + std::to_string(a->zeile) + ": " + schluessel +
                       " is no drawing";
    if (!befunde.empty())
        throw std::runtime_error(befunde.substr(1));
    std::ofstream(stempel) << zeichnungen << " drawings\n";
    std::printf(
        "piclib: the labels of %d drawings name elements of their quantities' kinds, and name what "
        "their rows name but %zu exceptions\n",
        zeichnungen, ausnahmen.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: piclib_arten <rendered folder> <rows table> <exception table> <stamp>\n";
        return 2;
    }
    try {
        return pruefen(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& e) {
        std::cerr << "piclib_arten: " << e.what() << '\n';
        return 1;
    }
}
