#include "catalogue/kern/titeltabellen.h"

#include <array>
#include <vector>

namespace {

std::array<std::vector<Titelzeile>, anzahl_fachgebiete>& testzeilen() {
    static std::array<std::vector<Titelzeile>, anzahl_fachgebiete> zeilen;
    return zeilen;
}

bool gueltig(int fachgebiet) {
    return fachgebiet >= 1 && fachgebiet <= anzahl_fachgebiete;
}

// The titles decoded once: the lookup runs on every keystroke, so it compares ready-made texts.
const std::vector<QString>& titel_als_text(int fachgebiet) {
    static const std::array<std::vector<QString>, anzahl_fachgebiete> texte = [] {
        std::array<std::vector<QString>, anzahl_fachgebiete> ergebnis;
        for (int f = 1; f <= anzahl_fachgebiete; ++f)
            for (const Titelzeile& zeile : titeltabelle(f))
                ergebnis[f - 1].push_back(QString::fromUtf8(zeile.titel));
        return ergebnis;
    }();
    return texte[fachgebiet - 1];
}

}  // namespace

void fuege_testtitel_hinzu(int fachgebiet, Titelzeile zeile) {
    if (gueltig(fachgebiet))
        testzeilen()[fachgebiet - 1].push_back(zeile);
}

void entferne_testtitel() {
    for (auto& zeilen : testzeilen()) zeilen.clear();
}

std::span<const Titelzeile> testtitel(int fachgebiet) {
    if (!gueltig(fachgebiet))
        return {};
    return testzeilen()[fachgebiet - 1];
}

const Titelzeile* finde_titelzeile(int fachgebiet, const WString& titel) {
    if (!gueltig(fachgebiet) || titel.IsEmpty())
        return nullptr;
    const std::vector<QString>& texte = titel_als_text(fachgebiet);
    const auto tabelle = titeltabelle(fachgebiet);
    // Every key of a formula looks up the title its choice found: that row, the first of its text
    // as the scan found it, is tried before the whole table is walked again.
    struct Gefunden {
        int fachgebiet = 0;
        size_t zeile = 0;
    };
    thread_local Gefunden zuletzt;
    if (zuletzt.fachgebiet == fachgebiet && zuletzt.zeile < texte.size() &&
        texte[zuletzt.zeile] == titel.qt())
        return &tabelle[zuletzt.zeile];
    for (size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == titel.qt()) {
            zuletzt = {fachgebiet, i};
            return &tabelle[i];
        }
    for (const Titelzeile& zeile : testtitel(fachgebiet))
        if (QString::fromUtf8(zeile.titel) == titel.qt())
            return &zeile;
    return nullptr;
}
