#pragma once
// The data files of the picture libraries: key tables, bitmap formats and size bounds (piclib/*.tsv).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/piclib/dib.h"

struct TabellenZeile {
    std::string bibliothek;
    std::string schluessel;
    int id = 0;
};

struct GroessenGrenzen {
    int min_breite = 0;
    int max_breite = 0;
    int min_hoehe = 0;
    int max_hoehe = 0;
    int tinte = 0;  // grey of the ink, 0 black
};

const std::vector<std::string>& bibliotheken();  // nmrl001, nmrl002, nmrl003

// Each reader throws std::runtime_error naming file and line for a malformed file.
std::vector<TabellenZeile> lies_schluessel(const std::string& datei);  // in table order
// The format of each key: the key's own line, else its library's default ('*').
std::map<std::string, DibFormat> lies_formate(const std::string& datei,
                                              const std::vector<TabellenZeile>& tabelle);
std::map<std::string, GroessenGrenzen> lies_groessen(const std::string& datei);

// Splits a line at tabs.
std::vector<std::string> felder(const std::string& zeile);
// The lines of a text file that are neither empty nor comments, with their line numbers.
std::vector<std::pair<int, std::string>> datenzeilen(const std::string& datei);
// The whole file; throws std::runtime_error naming it when it cannot be read.
std::string lies_datei(const std::filesystem::path& datei);
// The table kept beside a drawing, under the drawing's name with `endung` (".figur", ".kanten"); empty
// where the drawing has none, since most drawings need no such table.
std::string tabelle_neben(const std::filesystem::path& zeichnung, const char* endung);
