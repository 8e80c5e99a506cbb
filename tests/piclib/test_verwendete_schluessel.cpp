// Every picture key that a formula routine passes (a string literal of the form of a key in
// formulas/**/*.cpp) is in a key table and has its finished picture, not a placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "bilddaten.h"

namespace {

namespace fs = std::filesystem;

struct Fundstelle {
    std::string schluessel;
    std::string ort;
    int bildtyp;  // when the literal follows one, as in {2, "m_1_1_1"}; 0 otherwise
};

std::vector<Fundstelle> schluessel_in_formeln() {
    std::vector<Fundstelle> funde;
    const fs::path ordner = quellpfad("formulas");
    if (!fs::exists(ordner))
        return funde;
    const std::regex literal("(?:\\{\\s*([0-9]+)\\s*,\\s*)?\"([a-z]_[0-9]+_(?:[0-9]+_)?(?:[0-9]+|bild))\"");
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        if (!eintrag.is_regular_file() || eintrag.path().extension() != ".cpp")
            continue;
        std::ifstream ein(eintrag.path());
        std::string zeile;
        for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
            for (std::sregex_iterator it(zeile.begin(), zeile.end(), literal), ende; it != ende; ++it) {
                funde.push_back(
                    {(*it)[2],
                     fs::relative(eintrag.path(), quellpfad("")).string() + ":" + std::to_string(nummer),
                     (*it)[1].matched ? std::stoi((*it)[1]) : 0});
            }
        }
    }
    return funde;
}

TEST(VerwendeteSchluessel, HabenIhrFertigesBild) {
    const std::set<std::string> platzhalter = platzhalter_schluessel();
    for (const Fundstelle& f : schluessel_in_formeln()) {
        const GespeichertesBild* bild = finde_bild(f.schluessel);
        EXPECT_NE(bild, nullptr) << f.ort << ": \"" << f.schluessel << "\" is in no key table";
        // bildtyp 1, 2 and 3 ask nmrl001, nmrl002 and nmrl003: a key sent to another library shows nothing.
        if (bild != nullptr && f.bildtyp != 0) {
            EXPECT_EQ(bild->bibliothek, "nmrl00" + std::to_string(f.bildtyp))
                << f.ort << ": \"" << f.schluessel << "\" is a key of " << bild->bibliothek
                << ", not of bildtyp " << f.bildtyp;
        }
        EXPECT_FALSE(platzhalter.count(f.schluessel)) << f.ort << ": the picture of \"" << f.schluessel
                                                      << "\" is still a placeholder; write its source in "
                                                      << "resources/piclib/<topic>.bilder";
    }
}

// The list of placeholders agrees with what the libraries store.
TEST(VerwendeteSchluessel, PlatzhalterlisteStimmtMitDenBildernUeberein) {
    const std::set<std::string> platzhalter = platzhalter_schluessel();
    for (const GespeichertesBild& b : gespeicherte_bilder())
        EXPECT_EQ(platzhalter.count(b.schluessel) == 1, b.art == "platzhalter") << b.schluessel;
}

}  // namespace
