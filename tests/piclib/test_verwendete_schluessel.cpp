// Every picture key that a landed formula routine passes (a string literal of the form of a key in
// formulas/**/*.cpp) is in a key table and has its finished picture, not a placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "bilddaten.h"

namespace {

namespace fs = std::filesystem;

struct fundstelle {
    std::string schluessel;
    std::string ort;
};

std::vector<fundstelle> schluessel_in_formeln() {
    std::vector<fundstelle> funde;
    const fs::path ordner = quellpfad("formulas");
    if (!fs::exists(ordner))
        return funde;
    const std::regex literal("\"([a-z]_[0-9]+_(?:[0-9]+_)?(?:[0-9]+|bild))\"");
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        if (!eintrag.is_regular_file() || eintrag.path().extension() != ".cpp")
            continue;
        std::ifstream ein(eintrag.path());
        std::string zeile;
        for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
            for (std::sregex_iterator it(zeile.begin(), zeile.end(), literal), ende; it != ende; ++it) {
                funde.push_back({(*it)[1], fs::relative(eintrag.path(), quellpfad("")).string() + ":" +
                                               std::to_string(nummer)});
            }
        }
    }
    return funde;
}

TEST(VerwendeteSchluessel, HabenIhrFertigesBild) {
    const std::set<std::string> platzhalter = platzhalter_schluessel();
    for (const fundstelle& f : schluessel_in_formeln()) {
        EXPECT_NE(finde_bild(f.schluessel), nullptr)
            << f.ort << ": \"" << f.schluessel << "\" is in no key table";
        EXPECT_FALSE(platzhalter.count(f.schluessel)) << f.ort << ": the picture of \"" << f.schluessel
                                                      << "\" is still a placeholder; write its source in "
                                                      << "resources/piclib/<topic>.bilder";
    }
}

// The list of placeholders agrees with what the libraries store.
TEST(VerwendeteSchluessel, PlatzhalterlisteStimmtMitDenBildernUeberein) {
    const std::set<std::string> platzhalter = platzhalter_schluessel();
    for (const gespeichertes_bild& b : gespeicherte_bilder())
        EXPECT_EQ(platzhalter.count(b.schluessel) == 1, b.art == "platzhalter") << b.schluessel;
}

}  // namespace
