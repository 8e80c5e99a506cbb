#pragma once
// The generated formula list read back as a reader's browser would build it, reduced to what the
// tests look at. The page is polyglot markup (every element closed, attributes quoted), so an XML
// reader builds the same tree as an HTML parser and refuses any markup slip; the comments in each
// subject's section are unpacked and read as the markup that the page's script builds from them
// there.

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
    QString id;
    QStringList bilder;       // data-schluessel of each picture
    QStringList namen;        // aria-label of each picture
    QStringList formeltexte;  // the text line beneath each picture
    int platzhalter = 0;      // "kein Bild" boxes
    std::vector<GeleseneZeile> zeilen;
};

struct GelesenerTitel {
    QString id;
    QString benannt_von;      // the article's aria-labelledby
    QString ueberschrift_id;  // the id of its heading
    QString titel;
    std::vector<GeleseneOption> optionen;
};

struct GelesenesFach {
    QString id;
    QString benannt_von;      // the section's aria-labelledby
    QString ueberschrift_id;  // the id of its heading
    QString name;
    std::vector<GelesenerTitel> titel;
};

struct GeleseneSeite {
    QString fehler;              // the reader's complaint, empty for a well-formed page
    qsizetype gebaut_bytes = 0;  // the markup that the page's script builds, in UTF-8
    QString sprache, zeichensatz, generator, seitentitel;
    std::vector<GelesenesFach> faecher;
    QStringList ids;            // every id, in page order
    QStringList interne_links;  // every href="#..."
    QStringList kopf;           // the elements of <head>, in order
    QString erstes_im_koerper;  // the first element of <body>
    QStringList landmarken;     // aria-label of each <nav>, "" for one without
    QStringList glyphregeln;    // the classes the style rules give a glyph outline (d: path)
    QStringList glyphklassen;   // the class of every <path> in a picture that has one
    int elemente_in_bildern = 0;
};

GeleseneSeite lies_seite(const QByteArray& inhalt);
