// Builds the bitmaps of the three picture libraries.
//
//   piclib_bauen <piclib folder> <rendered folder> <output folder> [<contact sheet folder>]
//
// For every key of the key tables it takes the rendered SVG (from render.mjs) or, when the key has no
// source yet, a placeholder naming it; writes each as a bitmap in its key's format; and writes, per
// library, the bitmaps as one block (<lib>.blob), the source that embeds it with the key table and the
// resource directory (<lib>_ressourcen.cpp), an index for review tools (<lib>_index.tsv), and the list
// of placeholders (platzhalter.txt). With a contact sheet folder it also writes one sheet per library
// and one per topic with the finished pictures of its manifest.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/piclib/benannte_geometrie_pruefen.h"
#include "tools/piclib/benennung_pruefen.h"
#include "tools/piclib/beschriftung_pruefen.h"
#include "tools/piclib/dib.h"
#include "tools/piclib/doppelt_gezogen_pruefen.h"
#include "tools/piclib/einmal_gezeichnet_pruefen.h"
#include "tools/piclib/figuren_pruefen.h"
#include "tools/piclib/kontaktbogen.h"
#include "tools/piclib/linien_gezeigt_pruefen.h"
#include "tools/piclib/masslinien_pruefen.h"
#include "tools/piclib/mittelpunkt_pruefen.h"
#include "tools/piclib/pfeilrichtung_pruefen.h"
#include "tools/piclib/platzhalter.h"
#include "tools/piclib/raster.h"
#include "tools/piclib/schriftgroesse.h"
#include "tools/piclib/sehnentangente_pruefen.h"
#include "tools/piclib/seiten_pruefen.h"
#include "tools/piclib/striche_pruefen.h"
#include "tools/piclib/stueckweise_pruefen.h"
#include "tools/piclib/tabellen.h"
#include "tools/piclib/unverschoben_pruefen.h"
#include "tools/piclib/verdeckte_kanten_pruefen.h"
#include "tools/piclib/winkelmarken_pruefen.h"
#include "tools/piclib/zeichnung_lesen.h"

namespace fs = std::filesystem;

namespace {

struct Gerendert {
    std::string art;
    BildGroesse groesse;
    std::string thema;  // the manifest the picture comes from, without ".bilder"
};

std::map<std::string, Gerendert> lies_gerendert(const fs::path& ordner) {
    std::map<std::string, Gerendert> bilder;
    for (const auto& [nummer, zeile] : datenzeilen((ordner / "bilder.tsv").string())) {
        const auto f = felder(zeile);
        if (f.size() != 6)
            throw std::runtime_error("bilder.tsv:" + std::to_string(nummer) + ": malformed");
        const double faktor = f[4] == "ex" ? pixel_pro_ex : 1.0;
        bilder[f[0]] = {f[1], {std::stod(f[2]) * faktor, std::stod(f[3]) * faktor}, f[5]};
    }
    return bilder;
}

// Writes a file only when its content changes, so that an unchanged library is not rebuilt.
void schreibe_wenn_anders(const fs::path& datei, const std::string& inhalt) {
    if (fs::exists(datei) && lies_datei(datei) == inhalt)
        return;
    const fs::path neu = datei.string() + ".neu";
    {
        std::ofstream aus(neu, std::ios::binary);
        aus << inhalt;
        if (!aus)
            throw std::runtime_error("cannot write " + neu.string());
    }
    fs::rename(neu, datei);
}

// One bitmap of the block: the key's id, where its bytes lie, and the screen density it is drawn for.
struct BlobEintrag {
    const char* typ;  // as the resource directory names it
    int id;
    std::size_t anfang;
    std::size_t laenge;
    int dichte_prozent;
};

// The run-length encoded format with the same colour table.
DibFormat lauflaengen_format(DibFormat format) {
    switch (format) {
        case DibFormat::bit8:
            return DibFormat::bit8_rle;
        case DibFormat::bit4:
            return DibFormat::bit4_rle;
        default:
            return format;
    }
}

// Appends a bitmap to the block, each on a 4-byte boundary.
BlobEintrag haenge_an(std::string& blob, int id, const std::vector<std::uint8_t>& dib, int dichte_prozent) {
    while (blob.size() % 4 != 0) blob.push_back('\0');
    const BlobEintrag eintrag{"W_RT_BITMAP", id, blob.size(), dib.size(), dichte_prozent};
    blob.append(reinterpret_cast<const char*>(dib.data()), dib.size());
    return eintrag;
}

// The picture's source for a printout: one line with the bitmap's size, the frame its drawing fills
// and the ink grey, then the SVG, so that a printer draws it at its own resolution as the bitmap shows it.
BlobEintrag haenge_vektor_an(std::string& blob, int id, const std::string& svg, const BildAufbau& a,
                             int tinte) {
    std::ostringstream kopf;
    kopf.imbue(std::locale::classic());
    kopf << a.breite << ' ' << a.hoehe << ' ' << a.rahmen.x << ' ' << a.rahmen.y << ' ' << a.rahmen.breite
         << ' ' << a.rahmen.hoehe << ' ' << tinte << '\n';
    const std::string inhalt = kopf.str() + svg;
    while (blob.size() % 4 != 0) blob.push_back('\0');
    const BlobEintrag eintrag{"W_RT_VEKTOR", id, blob.size(), inhalt.size(), 100};
    blob += inhalt;
    return eintrag;
}

std::string ressourcen_quelle(const std::string& bibliothek, const fs::path& blob,
                              const std::vector<TabellenZeile>& zeilen,
                              const std::vector<BlobEintrag>& eintraege) {
    std::ostringstream q;
    q << "// Generated by piclib_bauen from piclib/schluessel.tsv and the picture sources. Do not edit.\n"
      << "#include \"piclib/bibliothek_daten.h\"\n\n"
      << "// The bitmaps, embedded as one block; the symbol is hidden, so each library sees its own.\n"
      << "asm(\".section .rodata\\n.balign 16\\n.globl nmrl_bilddaten\\n.hidden nmrl_bilddaten\\n"
      << "nmrl_bilddaten:\\n.incbin \\\"" << blob.string() << "\\\"\\n.previous\\n\");\n"
      << "extern \"C\" const unsigned char nmrl_bilddaten[];\n\n"
      << "namespace piclib {\n\n"
      << "const TabellenEintrag schluessel_tabelle[] = {\n";
    for (const TabellenZeile& z : zeilen) q << "    {\"" << z.schluessel << "\", " << z.id << "},\n";
    q << "};\nconst std::size_t schluessel_zeilen = " << zeilen.size() << ";\n\n"
      << "const WRessourcenEintrag verzeichnis[] = {\n";
    for (const BlobEintrag& e : eintraege)
        q << "    {" << e.typ << ", " << e.id << ", " << e.anfang << ", " << e.laenge << ", "
          << e.dichte_prozent << "},\n";
    q << "};\n\nconst WModul modul{\"" << bibliothek << "\", verzeichnis, " << eintraege.size()
      << ", nmrl_bilddaten, nullptr};\n\n}  // namespace piclib\n";
    return q.str();
}

// The picture as the bitmap stores it: each pixel the grey of its colour table entry.
GrauBild gespeichert(GrauBild bild, DibFormat format) {
    const std::vector<std::uint8_t> palette = dib_palette(format);
    for (std::uint8_t& g : bild.grau) g = palette[dib_index(format, g)];
    return bild;
}

// The label checks of a drawing. Their findings are gathered for all drawings before the build stops,
// so that one run names them all. Each drawing's figures are printed only in a verbose build (VERBOSE
// set, as for CMake's own): a hundred lines that say all is well would bury the build's progress.
void pruefe_zeichnung(const std::string& schluessel, const std::string& svg, const std::string& figuren,
                      const std::string& kanten, BildGroesse groesse, const GroessenGrenzen& g,
                      std::string& befunde) {
    const bool ausfuehrlich = std::getenv("VERBOSE") != nullptr;
    // Every rule reads the drawing as plain SVG: one that is not is named once, not by each rule.
    try {
        tags(svg);
    } catch (const std::exception& e) {
        befunde += "\npicture " + schluessel + ": " + e.what();
        return;
    }
    try {
        if (ausfuehrlich)
            pruefe_und_melde_beschriftungen(schluessel, svg, groesse, g);
        else
            pruefe_beschriftungen(svg, groesse, g);
    } catch (const std::exception& e) {
        befunde += "\npicture " + schluessel + ": " + e.what();
    }
    try {
        if (ausfuehrlich)
            pruefe_und_melde_benennungen(schluessel, svg, groesse, g);
        else
            pruefe_benennungen(svg, groesse, g);
    } catch (const std::exception& e) {
        befunde += "\npicture " + schluessel + ": " + e.what();
    }
    if (const std::string fehler = pruefe_striche(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": dashes:" + fehler;
    if (const std::string fehler = pruefe_seiten(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": side labels:" + fehler;
    if (const std::string fehler = pruefe_figuren(svg, figuren); !fehler.empty())
        befunde += "\npicture " + schluessel + ": figures:" + fehler;
    if (const std::string fehler = pruefe_benannte_geometrie(svg, figuren); !fehler.empty())
        befunde += "\npicture " + schluessel + ": what the figures' letters measure:" + fehler;
    if (const std::string fehler = pruefe_pfeilrichtung(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": arrowheads:" + fehler;
    if (const std::string fehler = pruefe_mittelpunkte(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": centres:" + fehler;
    if (const std::string fehler = pruefe_doppelt_gezogen(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": lines drawn once:" + fehler;
    if (const std::string fehler = pruefe_stueckweise(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": lines in one stroke:" + fehler;
    if (const std::string fehler = pruefe_verdeckte_kanten(svg, kanten); !fehler.empty())
        befunde += "\npicture " + schluessel + ": hidden edges:" + fehler;
    if (const std::string fehler = pruefe_sehnentangente(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": tangent-chord angles:" + fehler;
    if (const std::string fehler = pruefe_masslinien(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": line ends:" + fehler;
    if (const std::string fehler = pruefe_unverschoben(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": shapes where their coordinates put them:" + fehler;
    if (const std::string fehler = pruefe_einmal_gezeichnet(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": labels drawn once:" + fehler;
    try {
        if (const std::string fehler = pruefe_gezeigte_linien(svg, groesse, g); !fehler.empty())
            befunde += "\npicture " + schluessel + ": named lines:" + fehler;
    } catch (const std::exception& e) {
        befunde += "\npicture " + schluessel + ": " + e.what();
    }
    if (const std::string fehler = pruefe_winkelmarken(svg); !fehler.empty())
        befunde += "\npicture " + schluessel + ": right-angle marks:" + fehler;
}

int bauen(const fs::path& piclib, const fs::path& gerendert_ordner, const fs::path& aus,
          const fs::path& boegen) {
    const auto beginn = std::chrono::steady_clock::now();
    const auto tabelle = lies_schluessel((piclib / "schluessel.tsv").string());
    const auto formate = lies_formate((piclib / "formate.tsv").string(), tabelle);
    const auto grenzen = lies_groessen((piclib / "groessen.tsv").string());
    const auto bilder = lies_gerendert(gerendert_ordner);
    SchriftBericht schrift(gerendert_ordner);
    fs::create_directories(aus);

    std::string befunde;  // of the drawing checks, all drawings' at once
    std::ostringstream platzhalter;
    platzhalter << "# Keys whose picture is still a placeholder: library, key.\n";
    std::map<std::string, int> platzhalter_zahl;
    // One sheet per topic as well: the pictures a formula subsystem brings, to review them together.
    std::map<std::string, std::vector<BogenBild>> je_thema;
    for (const std::string& bibliothek : bibliotheken()) {
        const GroessenGrenzen& g = grenzen.at(bibliothek);
        std::vector<TabellenZeile> zeilen;
        for (const TabellenZeile& z : tabelle)
            if (z.bibliothek == bibliothek)
                zeilen.push_back(z);
        std::string blob;
        std::vector<BlobEintrag> eintraege;
        std::ostringstream index;
        std::vector<BogenBild> bogen;
        index << "# key\tid\toffset\tlength\tkind\n";
        for (const TabellenZeile& z : zeilen) {
            GrauBild bild;
            std::vector<std::pair<int, GrauBild>> dichter;  // the same picture at the denser screens
            std::string vektor;                             // and its source, for a printout
            std::string art = "platzhalter";
            if (auto b = bilder.find(z.schluessel); b != bilder.end()) {
                art = b->second.art;
                try {
                    const fs::path datei = gerendert_ordner / "svg" / (z.schluessel + ".svg");
                    const std::string svg = lies_datei(datei);
                    bild = rastere_svg(svg, b->second.groesse, g);
                    for (const int prozent : bild_dichten_prozent)
                        dichter.push_back({prozent, rastere_svg(svg, b->second.groesse, g, prozent / 100.0)});
                    vektor = svg;
                    schrift.erfasse(z.schluessel, einpass_massstab(b->second.groesse, g));
                    if (art == "figur")
                        pruefe_zeichnung(z.schluessel, svg, figurentabelle(datei), kantentabelle(datei),
                                         b->second.groesse, g, befunde);
                } catch (const std::exception& e) {
                    throw std::runtime_error("picture " + z.schluessel + ": " + e.what());
                }
            } else {
                bild = platzhalter_bild(z.schluessel, g.min_breite, g.min_hoehe);
                tinte_anwenden(bild, g.tinte);
                platzhalter << bibliothek << '\t' << z.schluessel << '\n';
                ++platzhalter_zahl[bibliothek];
            }
            const DibFormat format = formate.at(z.schluessel);
            eintraege.push_back(haenge_an(blob, z.id, schreibe_dib(bild, format), 100));
            index << z.schluessel << '\t' << z.id << '\t' << eintraege.back().anfang << '\t'
                  << eintraege.back().laenge << '\t' << art << '\n';
            // With the colour table of the bitmap itself, so that every density shows the same greys,
            // and run-length encoded, as the denser forms are most of the libraries' bytes.
            for (const auto& [prozent, dicht] : dichter)
                eintraege.push_back(
                    haenge_an(blob, z.id, schreibe_dib(dicht, lauflaengen_format(format)), prozent));
            if (!vektor.empty())
                eintraege.push_back(haenge_vektor_an(
                    blob, z.id, vektor, bild_aufbau(bilder.at(z.schluessel).groesse, g), g.tinte));
            if (!boegen.empty()) {
                bogen.push_back({z.schluessel, gespeichert(std::move(bild), formate.at(z.schluessel))});
                if (art != "platzhalter")
                    je_thema[bilder.at(z.schluessel).thema].push_back(bogen.back());
            }
        }
        if (!boegen.empty()) {
            fs::create_directories(boegen);
            schreibe_kontaktbogen((boegen / (bibliothek + ".png")).string(), bibliothek, bogen);
        }
        const fs::path blob_datei = fs::absolute(aus / (bibliothek + ".blob"));
        schreibe_wenn_anders(blob_datei, blob);
        schreibe_wenn_anders(aus / (bibliothek + "_index.tsv"), index.str());
        schreibe_wenn_anders(aus / (bibliothek + "_ressourcen.cpp"),
                             ressourcen_quelle(bibliothek, blob_datei, zeilen, eintraege));
        std::printf("piclib: %s: %zu pictures, %d placeholders, %zu bytes\n", bibliothek.c_str(),
                    zeilen.size(), platzhalter_zahl[bibliothek], blob.size());
    }
    if (!befunde.empty())
        throw std::runtime_error(befunde.substr(1));
    schreibe_wenn_anders(aus / "platzhalter.txt", platzhalter.str());
    schrift.pruefe(aus);
    if (!boegen.empty()) {
        // The finished pictures are reviewed topic by topic: all of them on one sheet would pass the
        // largest image cairo can make.
        for (const auto& [thema, bogen] : je_thema)
            schreibe_kontaktbogen((boegen / (thema + ".png")).string(), thema, bogen);
        std::printf("piclib: contact sheets written to %s\n", boegen.string().c_str());
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    std::printf("piclib: placeholders listed in %s; bitmaps written in %.2f s\n",
                (aus / "platzhalter.txt").string().c_str(), sekunden);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr
            << "usage: piclib_bauen <piclib folder> <rendered folder> <output folder> [<sheet folder>]\n";
        return 2;
    }
    try {
        return bauen(argv[1], argv[2], argv[3], argc == 5 ? fs::path(argv[4]) : fs::path());
    } catch (const std::exception& e) {
        std::cerr << "piclib_bauen: " << e.what() << '\n';
        return 1;
    }
}
