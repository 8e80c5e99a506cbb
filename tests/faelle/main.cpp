// numarel-faelle FILE...: runs the formula case tables through the real main window and prints
// one line per failed case, then "N passed, N failed". Exit status 0 only when none failed.
#include <QFile>
#include <cstdio>
#include <map>
#include <string>

#include "app/bedienung/fensterlauf.h"
#include "tests/faelle/absturzbericht.h"
#include "tests/faelle/fall_datei.h"
#include "tests/faelle/fall_lauf.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: numarel-faelle FILE...\n");
        return 2;
    }
    berichte_abstuerze_mit_stapel();
    const auto anwendung = starte_fensterlauf(argc, argv);

    int bestanden = 0;
    int durchgefallen = 0;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        QFile datei(QString::fromLocal8Bit(name));
        if (!datei.open(QIODevice::ReadOnly)) {
            std::printf("%s: cannot be read\n", name);
            ++durchgefallen;
            continue;
        }
        const Falldatei inhalt = lies_faelle(datei.readAll().toStdString());
        // Reports in file order: each failed result line once, with its reason; each differing check
        // of a display line as a failure of its own.
        std::multimap<int, std::string> berichte;
        for (const FehlerhafteZeile& z : inhalt.fehler)
            berichte.emplace(z.zeilennummer, "not a case: " + z.grund);
        for (const Fall& c : inhalt.faelle) {
            const Fallergebnis e = fuehre_fall_aus(c);
            const std::string wo = c.titel + ", option " + std::to_string(c.option) + ": ";
            if (c.pruefungen.empty()) {
                if (e.bestanden) {
                    ++bestanden;
                    continue;
                }
                berichte.emplace(c.zeilennummer, wo + "expected \"" + c.erwartet + "\", got \"" + e.erhalten +
                                                     "\"" + (e.hinweis.empty() ? "" : " - " + e.hinweis));
                continue;
            }
            if (!e.hinweis.empty()) {
                berichte.emplace(c.zeilennummer, wo + "display not checked - " + e.hinweis);
                continue;
            }
            bestanden += static_cast<int>(c.pruefungen.size() - e.abweichungen.size());
            for (const Abweichung& a : e.abweichungen)
                berichte.emplace(c.zeilennummer, wo + a.was + " expected \"" + a.erwartet + "\", shown \"" +
                                                     a.gezeigt + "\"");
        }
        for (const auto& [zeile, bericht] : berichte)
            std::printf("%s:%d: %s\n", name, zeile, bericht.c_str());
        durchgefallen += static_cast<int>(berichte.size());
    }
    std::printf("%d passed, %d failed\n", bestanden, durchgefallen);
    std::fflush(stdout);
    return durchgefallen == 0 ? 0 : 1;
}
