/*
 * Reads tab-separated data files into lists and maps, and whole files into strings. The three
 * table readers share one path: datenzeilen drops blank and comment lines but keeps the file's
 * line numbers, felder splits at tabs, and fehler turns a bad line into an exception. lies_formate
 * also needs the key table, because its result covers exactly the keys in it. The first bad line
 * ends a read, so no partial table is returned.
 */
#include "tools/piclib/tabellen.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

[[noreturn]] void fehler(const std::string& datei, int zeile, const std::string& was) {
    throw std::runtime_error(datei + ":" + std::to_string(zeile) + ": " + was);
}

// The whole text must be the number: an empty field, "12 " and "+5" are refused, and so is a value
// too large for int, with the same message.
int ganzzahl(const std::string& text, const std::string& datei, int zeile) {
    int wert = 0;
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (ec != std::errc() || ende != text.data() + text.size())
        fehler(datei, zeile, "not a number: " + text);
    return wert;
}

}  // namespace

const std::vector<std::string>& bibliotheken() {
    static const std::vector<std::string> namen{"nmrl001", "nmrl002", "nmrl003"};
    return namen;
}

// Empty fields are kept, so a line with n tabs gives n + 1 fields. A trailing tab therefore
// changes the count that the readers compare.
std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t tab = zeile.find('\t', anfang);
        teile.push_back(zeile.substr(anfang, tab == std::string::npos ? std::string::npos : tab - anfang));
        if (tab == std::string::npos)
            return teile;
        anfang = tab + 1;
    }
}

std::vector<std::pair<int, std::string>> datenzeilen(const std::string& datei) {
    std::ifstream ein(datei);
    if (!ein)
        throw std::runtime_error("cannot read " + datei);
    std::vector<std::pair<int, std::string>> zeilen;
    std::string zeile;
    for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
        // Done before the test for an empty line, since a blank line ending in CR LF would
        // otherwise count as data, and the last field of other lines would carry the CR.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#')
            continue;
        zeilen.emplace_back(nummer, zeile);
    }
    return zeilen;
}

std::vector<TabellenZeile> lies_schluessel(const std::string& datei) {
    std::vector<TabellenZeile> tabelle;
    std::set<std::string> gesehen;
    for (const auto& [nummer, zeile] : datenzeilen(datei)) {
        const auto f = felder(zeile);
        if (f.size() != 4)
            fehler(datei, nummer, "expected library, row, key and id");
        TabellenZeile z{f[0], f[2], ganzzahl(f[3], datei, nummer)};
        // A key must be unique across all libraries, not just within its own; lies_formate looks
        // formats up by key alone.
        if (!gesehen.insert(z.schluessel).second)
            fehler(datei, nummer, "key " + z.schluessel + " twice");
        tabelle.push_back(std::move(z));
    }
    return tabelle;
}

std::map<std::string, DibFormat> lies_formate(const std::string& datei,
                                              const std::vector<TabellenZeile>& tabelle) {
    // Defaults are held by library, own formats by key. Where a file repeats one, the later line
    // replaces the earlier.
    std::map<std::string, DibFormat> vorgabe;
    std::map<std::string, DibFormat> eigen;
    for (const auto& [nummer, zeile] : datenzeilen(datei)) {
        const auto f = felder(zeile);
        if (f.size() != 3)
            fehler(datei, nummer, "expected library, key and format");
        const auto format = dib_format_aus_name(f[2]);
        if (!format)
            fehler(datei, nummer, "unknown format " + f[2]);
        (f[1] == "*" ? vorgabe[f[0]] : eigen[f[1]]) = *format;
    }
    std::map<std::string, DibFormat> formate;
    for (const TabellenZeile& z : tabelle) {
        if (auto e = eigen.find(z.schluessel); e != eigen.end()) {
            formate[z.schluessel] = e->second;
            // Removing each used entry leaves only those whose key is in no table, which the test
            // after the loop reports. A key occurring twice in the table would find its own format
            // just once.
            eigen.erase(e);
        } else if (auto v = vorgabe.find(z.bibliothek); v != vorgabe.end()) {
            formate[z.schluessel] = v->second;
        } else {
            throw std::runtime_error(datei + ": no format for library " + z.bibliothek);
        }
    }
    if (!eigen.empty())
        throw std::runtime_error(datei + ": format for a key in no table: " + eigen.begin()->first);
    return formate;
}

std::map<std::string, GroessenGrenzen> lies_groessen(const std::string& datei) {
    std::map<std::string, GroessenGrenzen> grenzen;
    for (const auto& [nummer, zeile] : datenzeilen(datei)) {
        const auto f = felder(zeile);
        if (f.size() != 6)
            fehler(datei, nummer, "expected library, four bounds and the ink grey");
        // The columns follow the order of the struct's members: least and greatest width, least
        // and greatest height, then ink.
        grenzen[f[0]] = {ganzzahl(f[1], datei, nummer), ganzzahl(f[2], datei, nummer),
                         ganzzahl(f[3], datei, nummer), ganzzahl(f[4], datei, nummer),
                         ganzzahl(f[5], datei, nummer)};
    }
    return grenzen;
}

// A file that cannot be opened is no error here: nothing is copied and the result is empty, just
// as for an empty file. The extension is replaced on a copy of the path, so a.svg with ".kanten"
// reads a.kanten.
std::string tabelle_neben(const std::filesystem::path& zeichnung, const char* endung) {
    std::ifstream ein(std::filesystem::path(zeichnung).replace_extension(endung), std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

std::string lies_datei(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        throw std::runtime_error("cannot read " + datei.string());
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}
