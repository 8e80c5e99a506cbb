#pragma once
// The generated formula list read back as a reader's browser would build it, reduced to what the
// tests look at. The page is polyglot markup (every element closed, attributes quoted), so an XML
// reader builds the same tree as an HTML parser and refuses any markup slip.

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

struct GeleseneZeile {
    int zeile = 0;
    QString klasse;
    QString text;  // the label as the window shows it
    QString wert;  // the constant of a read-only box
};

struct GeleseneOption {
    int nummer = -1;
    QString beschriftung;
    QStringList bilder;    // data-schluessel of each picture
    QStringList verweise;  // href of each <use> of a picture
    int platzhalter = 0;   // "kein Bild" boxes
    std::vector<GeleseneZeile> zeilen;
};

struct GelesenerTitel {
    QString id;
    QString titel;
    std::vector<GeleseneOption> optionen;
};

struct GelesenesFach {
    QString id;
    QString name;
    std::vector<GelesenerTitel> titel;
};

struct GeleseneSeite {
    QString fehler;  // the reader's complaint, empty for a well-formed page
    QString sprache, zeichensatz, generator, seitentitel;
    std::vector<GelesenesFach> faecher;
    QStringList ids;            // every id, in page order
    QStringList interne_links;  // every href="#...", the pictures' references included
    QStringList bildsymbole;    // ids of the picture symbols
};

GeleseneSeite lies_seite(const QByteArray& inhalt);
