// Every title of the catalogue is tried by at least one line of a case table in tests/cases/, so a
// new group cannot land without its cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "catalogue/kern/titeltabellen.h"
#include "tests/faelle/fall_datei.h"

namespace {

TEST(FaelleJeTitel, EveryTitleHasACase) {
    std::set<std::pair<int, std::string>> versucht;
    int tabellen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(NUMAREL_QUELLEN "/tests/cases")) {
        if (eintrag.path().extension() != ".tsv")
            continue;
        ++tabellen;
        std::ifstream datei(eintrag.path(), std::ios::binary);
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        for (const Fall& c : lies_faelle(inhalt.str()).faelle) versucht.insert({c.fachgebiet, c.titel});
    }
    ASSERT_GT(tabellen, 0) << "no case tables in " NUMAREL_QUELLEN "/tests/cases";
    for (int f = 1; f <= anzahl_fachgebiete; ++f)
        for (const Titelzeile& z : titeltabelle(f))
            EXPECT_TRUE(versucht.count({f, z.titel})) << "subject " << f << ", \"" << z.titel
                                                      << "\": no line of tests/cases/*.tsv tries this title";
}

}  // namespace
