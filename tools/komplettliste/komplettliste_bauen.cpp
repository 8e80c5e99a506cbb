// komplettliste_bauen SVG-FOLDER OUTPUT [ROWS]: writes the complete formula list that the menu command
// "Komplettliste" opens. It starts the real main window offscreen, chooses every title and option
// as a user would, reads what the window shows, and takes each picture from the SVG the picture
// build rendered for its key. A new formula group reaches the list with nothing to change here. With
// ROWS it also writes the rows of every option there (zeilen_schreiben.h).
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

#include "app/bedienung/fensterlauf.h"
#include "tools/komplettliste/bildvorrat.h"
#include "tools/komplettliste/fenster_lesen.h"
#include "tools/komplettliste/seite_schreiben.h"
#include "tools/komplettliste/zeilen_schreiben.h"

namespace {

bool schreibe(const QString& ziel, const QByteArray& inhalt) {
    QSaveFile datei(ziel);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        std::fprintf(stderr, "komplettliste_bauen: cannot write %s\n", ziel.toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: komplettliste_bauen SVG-FOLDER OUTPUT [ROWS]\n");
        return 2;
    }
    const auto anwendung = starte_fensterlauf(argc, argv);
    const QString svg_ordner = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString ziel = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString zeilen_ziel =
        argc == 4 ? QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath() : QString();

    GeleseneFormeln gelesen;
    QStringList meldungen;
    {
        const Fensterlauf lauf;
        if (!lauf.fenster()) {
            std::fprintf(stderr, "komplettliste_bauen: %s\n", lauf.fehler().c_str());
            return 1;
        }
        gelesen = lies_alle_formeln(*lauf.fenster());
        meldungen = lauf.meldungen();
    }

    // What could not be read still leaves a page; the list's test names every gap.
    for (const QString& problem : gelesen.probleme + meldungen)
        std::fprintf(stderr, "komplettliste_bauen: %s\n", problem.toUtf8().constData());

    Bildvorrat bilder(svg_ordner, QStringLiteral(NUMAREL_BILDQUELLEN));
    const QByteArray seite = schreibe_seite(gelesen.faecher, bilder, QStringLiteral(NUMAREL_VERSION));
    if (!schreibe(ziel, seite) ||
        (!zeilen_ziel.isEmpty() && !schreibe(zeilen_ziel, schreibe_zeilen(gelesen.faecher))))
        return 1;
    return 0;
}
