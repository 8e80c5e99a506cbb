#pragma once
// What the picture build wrote for the three libraries (build/<preset>/piclib/bilder), read back for
// the tests: every stored bitmap with its key, id and kind, and the key tables of the sources.

#include <QImage>
#include <set>
#include <string>
#include <vector>

struct GespeichertesBild {
    std::string bibliothek;
    std::string schluessel;
    int id = 0;
    std::string art;  // formel, grund, beispiel, figur or platzhalter
    std::vector<std::uint8_t> dib;
};

// In table order, library by library.
const std::vector<GespeichertesBild>& gespeicherte_bilder();
const GespeichertesBild* finde_bild(const std::string& schluessel);

// The keys still drawn as placeholders (platzhalter.txt).
std::set<std::string> platzhalter_schluessel();

QImage als_qimage(const std::vector<std::uint8_t>& dib);

std::string quellpfad(const std::string& relativ);  // a file of the source tree
// The text of the drawing fixture tests/piclib/daten/NAME.svg.
std::string zeichnung(const std::string& name);
// A shipped drawing of resources/piclib/figuren/, by its key ("m_61_bild").
std::string ausgelieferte_zeichnung(const std::string& name);
