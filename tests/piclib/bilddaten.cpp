/*
 * Loads the blobs and index tables that the picture build wrote and serves the tests from memory.
 * The first call of gespeicherte_bilder reads every library through lies_alle and keeps the result
 * for the rest of the run; finde_bild builds its key map over that same vector and hands out
 * pointers into it. The placeholder keys and the drawing texts are read from disk again on each
 * call.
 */
#include "bilddaten.h"

#include <QByteArray>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/wresource.h"
#include "tools/piclib/tabellen.h"

namespace {

std::string erzeugt(const std::string& name) {
    return std::string(PICLIB_ERZEUGT) + "/" + name;
}

std::vector<std::uint8_t> lies_bytes(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        throw std::runtime_error("cannot read " + datei + " (build the picture libraries first)");
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::vector<GespeichertesBild> lies_alle() {
    std::vector<GespeichertesBild> bilder;
    for (const std::string& bibliothek : bibliotheken()) {
        const std::vector<std::uint8_t> blob = lies_bytes(erzeugt(bibliothek + ".blob"));
        for (const auto& [nummer, zeile] : datenzeilen(erzeugt(bibliothek + "_index.tsv"))) {
            const auto f = felder(zeile);
            // Offset and length count bytes in the library's blob: 100 and 50 take bytes 100 to
            // 149 and need a blob of at least 150. A row that reaches further stops the load with
            // an exception.
            const std::size_t anfang = std::stoul(f.at(2)), laenge = std::stoul(f.at(3));
            if (anfang + laenge > blob.size())
                throw std::runtime_error("index beyond the block");
            bilder.push_back({bibliothek, f[0], std::stoi(f[1]), f.at(4),
                              std::vector<std::uint8_t>(blob.begin() + std::ptrdiff_t(anfang),
                                                        blob.begin() + std::ptrdiff_t(anfang + laenge))});
        }
    }
    return bilder;
}

}  // namespace

const std::vector<GespeichertesBild>& gespeicherte_bilder() {
    // Filled on the first call only. If lies_alle throws, the static stays uninitialised and the
    // next call tries again.
    static const std::vector<GespeichertesBild> bilder = lies_alle();
    return bilder;
}

const GespeichertesBild* finde_bild(const std::string& schluessel) {
    // The pointers stay valid because the vector behind them is never changed after loading.
    // Should a key occur twice, the later picture in table order is the one found.
    static const std::map<std::string, const GespeichertesBild*> nach_schluessel = [] {
        std::map<std::string, const GespeichertesBild*> m;
        for (const GespeichertesBild& b : gespeicherte_bilder()) m[b.schluessel] = &b;
        return m;
    }();
    const auto it = nach_schluessel.find(schluessel);
    return it == nach_schluessel.end() ? nullptr : it->second;
}

std::set<std::string> platzhalter_schluessel() {
    std::set<std::string> keys;
    for (const auto& [nummer, zeile] : datenzeilen(erzeugt("platzhalter.txt")))
        keys.insert(felder(zeile).at(1));
    return keys;
}

QImage als_qimage(const std::vector<std::uint8_t>& dib) {
    // This QByteArray constructor copies the bytes, so the decoder does not depend on the life of
    // dib.
    return w_dib_dekodieren(QByteArray(reinterpret_cast<const char*>(dib.data()), qsizetype(dib.size())));
}

std::string quellpfad(const std::string& relativ) {
    return std::string(NUMAREL_QUELLEN) + "/" + relativ;
}

namespace {
std::string quelltext(const std::string& relativ) {
    std::ifstream ein(quellpfad(relativ));
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}
}  // namespace

std::string zeichnung(const std::string& name) {
    return quelltext("tests/piclib/daten/" + name + ".svg");
}

std::string ausgelieferte_zeichnung(const std::string& name) {
    return quelltext("resources/piclib/figuren/" + name + ".svg");
}
