/*
 * Guards the title tables of six subjects, in which each row ties a title to a routine name and a
 * key filter number. Subjects and row numbers count from 1 here while the tables are indexed from
 * 0, hence the repeated "- 1". The tests cover the tables as a whole (row counts, unique titles,
 * shared routines, name pattern), then chosen rows and their order, and finally finde_titelzeile,
 * which leads from a subject and an exact title to the row. Adding, moving or renaming a row can
 * therefore require changes in several expectations, including the totals in umfang.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "catalogue/kern/titeltabellen.h"
#include "tests/umfang.h"

namespace {

TEST(Titeltabellen, RowCountsPerSubject) {
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(static_cast<int>(titeltabelle(f).size()), umfang::titel_je_fachgebiet[f - 1])
            << "fachgebiet " << f << umfang::hinweis;
    // Subject numbers just outside 1 to 6 give an empty table instead of failing.
    EXPECT_TRUE(titeltabelle(0).empty());
    EXPECT_TRUE(titeltabelle(7).empty());
}

TEST(Titeltabellen, NoTitleTwiceEvenIgnoringCase) {
    // One set serves all six subjects, so a title may not recur in another subject either. The
    // lookup test further down relies on this when it expects a title to be missing from the
    // neighbouring subject.
    std::set<QString> gesehen;
    for (int f = 1; f <= 6; ++f)
        for (const Titelzeile& z : titeltabelle(f)) {
            QString t = QString::fromUtf8(z.titel).toCaseFolded();
            // insert reports false in second when the folded title is already in the set, and the
            // failure message then names the later of the two rows.
            EXPECT_TRUE(gesehen.insert(t).second) << z.titel;
        }
}

// Only the routines that the catalogue names as shared may stand in two rows; each such row
// pair is given by subject and 1-based row number.
TEST(Titeltabellen, SharedRoutinesAreExactlyTheIntendedOnes) {
    struct Geteilt {
        const char* routine;
        std::vector<std::pair<int, int>> zeilen;
    };
    const std::vector<Geteilt> erwartet = {
        {"formel_p_7", {{2, 7}, {2, 109}}},     {"formel_p_125", {{2, 127}, {2, 128}}},
        {"formel_p_143", {{2, 145}, {2, 146}}}, {"formel_c_29", {{3, 2}, {3, 4}}},
        {"formel_e_27", {{6, 27}, {6, 41}}},    {"formel_e_28", {{6, 28}, {6, 42}}},
        {"formel_e_129", {{6, 142}, {6, 145}}},
    };
    // The key is a std::string, so routines are grouped by their text and not by the address of
    // the literal. Places are added by rising subject and then rising row, an order the
    // comparisons below depend on.
    std::map<std::string, std::vector<std::pair<int, int>>> fundorte;
    for (int f = 1; f <= 6; ++f) {
        int nr = 0;
        // nr restarts for each subject and is raised before use, which makes the stored row
        // numbers 1-based.
        for (const Titelzeile& z : titeltabelle(f)) fundorte[z.routine].push_back({f, ++nr});
    }
    // Counts distinct routine names, so a routine that stands in two rows adds only one to this
    // total.
    EXPECT_EQ(static_cast<int>(fundorte.size()), umfang::routinen) << umfang::hinweis;
    // Works as a checklist: each expected sharing is compared and then erased, and whatever is
    // left at the end is an unintended one.
    std::map<std::string, std::vector<std::pair<int, int>>> mehrfach;
    for (const auto& [routine, orte] : fundorte)
        if (orte.size() > 1)
            mehrfach[routine] = orte;

    // Eleven Beruf rows run groups of the Physik list; each of those routines also has its own
    // Physik row.
    const std::vector<std::pair<int, const char*>> beruf_physik = {
        {60, "formel_p_67"},   {62, "formel_p_69"},   {65, "formel_p_116"},  {66, "formel_p_139"},
        {67, "formel_p_119"},  {68, "formel_p_120"},  {90, "formel_p_146"},  {91, "formel_p_149"},
        {103, "formel_p_148"}, {104, "formel_p_147"}, {105, "formel_p_173"},
    };
    for (const auto& [zeile, routine] : beruf_physik) {
        EXPECT_STREQ(titeltabelle(6)[zeile - 1].routine, routine) << "Beruf row " << zeile;
        // Must come before the accesses by [] below, which would insert an empty list for an
        // unknown routine and then read its first element.
        ASSERT_EQ(mehrfach.count(routine), 1u) << routine;
        EXPECT_EQ(mehrfach[routine].size(), 2u) << routine;
        // Subject 2 is filled in before subject 6, so the Physik place comes first and the Beruf
        // place second. For formel_p_67 the second must be {6, 60}.
        EXPECT_EQ(mehrfach[routine][0].first, 2) << routine;
        EXPECT_EQ(mehrfach[routine][1], (std::pair<int, int>{6, zeile})) << routine;
        mehrfach.erase(routine);
    }
    for (const Geteilt& g : erwartet) {
        // If the routine is not shared at all, [] yields an empty list, which differs from the
        // expected places and fails the comparison. The erase then removes that entry too, so it
        // is not reported again as unexpected.
        EXPECT_EQ(mehrfach[g.routine], g.zeilen) << g.routine;
        mehrfach.erase(g.routine);
    }
    for (const auto& [routine, orte] : mehrfach) ADD_FAILURE() << "unexpected shared routine " << routine;
}

// A key looks up the same title again and again, a choice another one: each title finds its own
// row in its own subject and none in another, whatever was looked up before.
TEST(Titeltabellen, EachTitleFindsItsOwnRowWhateverWasLookedUpBefore) {
    for (int f = 1; f <= 6; ++f) {
        // The lookup result is compared by address with elements of this object, which can only
        // match if it refers to the stored rows and does not hold copies of them.
        const auto tabelle = titeltabelle(f);
        // Picks the next subject and wraps at the end: 1 gives 2, and 6 gives 1.
        const int anderes = f % 6 + 1;
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            const WString titel(tabelle[i].titel);
            // The second pass repeats the same lookup directly, so an answer remembered from the
            // first must be just as right as a fresh one.
            for (int mal = 0; mal < 2; ++mal)
                EXPECT_EQ(finde_titelzeile(f, titel), &tabelle[i]) << tabelle[i].titel;
            // The title was found a moment ago in subject f, so a remembered row that ignored the
            // subject would show up here.
            EXPECT_EQ(finde_titelzeile(anderes, titel), nullptr) << tabelle[i].titel;
            // Switches to another title of the same subject, so for later rows the next round does
            // not start from a lookup of its own title.
            EXPECT_EQ(finde_titelzeile(f, WString(tabelle[0].titel)), &tabelle[0]);
        }
    }
}

TEST(Titeltabellen, RoutineNamesAreGroupKeys) {
    // One subject letter and a number, with an optional second number as in formel_i_1_3.
    // formel_m_68_raute is the single name allowed outside this pattern, and since regex_match
    // needs the whole string, any other suffix fails.
    const std::regex form(R"(formel_([mpcibe])_[0-9]+(_[0-9]+)?|formel_m_68_raute)");
    for (int f = 1; f <= 6; ++f)
        for (const Titelzeile& z : titeltabelle(f))
            EXPECT_TRUE(std::regex_match(z.routine, form)) << z.routine;
    // Only the Informatik rows carry a key filter.
    for (int f : {1, 2, 3, 5, 6})
        for (const Titelzeile& z : titeltabelle(f)) EXPECT_EQ(z.eingabeart, 0) << z.titel;
}

TEST(Titeltabellen, InformatikRowsCarryTheirKeyFilter) {
    struct Fall {
        const char* titel;
        const char* routine;
        int eingabeart;
    };
    // The number follows the kind of input, but the two decimal sources differ: the filter tests
    // show 3 taking digits only, while 5 also accepts a leading minus.
    const Fall faelle[] = {
        {"Umrechnung - Dezimal zu Binär", "formel_i_1_1", 3},
        {"Umrechnung - Hexadezimal zu Binär", "formel_i_1_2", 1},
        {"Umrechnung - Dezimal zu Hexadezimal", "formel_i_1_3", 5},
        {"Umrechnung - Hexadezimal zu Dezimal", "formel_i_1_4", 1},
        {"Umrechnung - Binär zu Dezimal", "formel_i_1_5", 2},
        {"Umrechnung - Binär zu Hexadezimal", "formel_i_1_6", 2},
    };
    // Stops the test before the loop indexes the table. With equal sizes and a comparison by
    // index, the whole table is checked, including its order.
    ASSERT_EQ(titeltabelle(4).size(), std::size(faelle));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        EXPECT_STREQ(titeltabelle(4)[i].titel, faelle[i].titel);
        EXPECT_STREQ(titeltabelle(4)[i].routine, faelle[i].routine);
        EXPECT_EQ(titeltabelle(4)[i].eingabeart, faelle[i].eingabeart);
    }
}

// Fill order is the catalogue's own, not numeric order: the ends of each table and a few rows
// where the two differ.
TEST(Titeltabellen, RowsStandInCatalogueOrder) {
    struct Fall {
        int fachgebiet;
        int zeile;
        const char* titel;
        const char* routine;
    };
    // In subject 3, for example, row 1 holds formel_c_31 and the last row, 32, holds formel_c_19,
    // so a row cannot be worked out from the number in the routine name. Subject 4 is absent
    // because the test above compares all its rows.
    const Fall faelle[] = {
        {1, 1, "Kaufmännisches Rechnen - Währungsrechnen", "formel_m_1"},
        {1, 44, "Dreiecke - Winkelhalbierende (gegeben: 3 Seiten)", "formel_m_46"},
        {1, 179, "Dreieck allgemein - Umkreisradius (gegeben: 1 Seite, 1 Winkel)", "formel_m_183"},
        {2, 1, "Mechanik - Kraft - Gewichtskraft", "formel_p_1"},
        {2, 21, "Mechanik - Translation - Kreisbewegung (Drehzahl)", "formel_p_25"},
        {2, 216, "Mechanik - Hydraulik - Leistung - zugeführte Leistung", "formel_p_213"},
        {3, 1, "Energetik - Satz von Hess - Änderung der Reaktionsenthalpie", "formel_c_31"},
        {3, 32, "Stöchiometrie - Zusammensetzung von Lösungen - Mischungsgleichung", "formel_c_19"},
        {5, 1, "Populationsbiologie - Individualfitness", "formel_b_28"},
        {5, 31, "Humanbiologie - Ernährung - Blutalkoholgehalt", "formel_b_13"},
        {6, 1, "Dachdecker - Walmdach schräge Traufe - Dachfläche gerader Giebel", "formel_e_15"},
        {6, 152, "Forstwirtschaft - Raummaße - Umrechnung - Schüttraummeter in Festmeter", "formel_e_137"},
    };
    for (const Fall& f : faelle) {
        const Titelzeile& z = titeltabelle(f.fachgebiet)[f.zeile - 1];
        EXPECT_STREQ(z.titel, f.titel) << f.fachgebiet << "/" << f.zeile;
        EXPECT_STREQ(z.routine, f.routine) << f.fachgebiet << "/" << f.zeile;
    }
}

// The lookup compares exactly: a title only matches in its own subject, with every blank.
TEST(Titeltabellen, LookupIsExact) {
    struct Fall {
        int fachgebiet;
        const char* titel;
        const char* routine;  // nullptr: no row
    };
    // Blanks count wherever they stand: "Diagonalen " is found only with its trailing blank, and
    // "Variante:  a" only with two. The subject is that of the title and not the letter in the
    // routine name, so the Metallbau title is found in 6 but not in 2, although it leads to
    // formel_p_67.
    const Fall faelle[] = {
        {2, "Mechanik - Kraft - Gravitationskraft", "formel_p_7"},
        {2, "Mechanik - Gravitation - Gravitationsgesetz", "formel_p_7"},
        {6, "Metallbau - Leistung - geradlinige Bewegung", "formel_p_67"},
        {2, "Metallbau - Leistung - geradlinige Bewegung", nullptr},
        {1, "Vierecke Sehnenviereck - Diagonalen ", "formel_m_85"},
        {1, "Vierecke Sehnenviereck - Diagonalen", nullptr},
        {1, "Vierecke Sehnenviereck - Fläche ", "formel_m_86"},
        {1, "Umformungen nach x - Variante:  a * x = b", "formel_m_14"},
        {1, "Umformungen nach x - Variante: a * x = b", nullptr},
        {1, "umformungen nach x - Variante:  a * x = b", nullptr},
        {1, "Dreieck allgemein - Winkelhalbierende(gegeben: 2 Seiten, 1 Winkel)", "formel_m_180"},
        {1, "Vierecke Rhombus (Raute) - Umfang", "formel_m_68_raute"},
        {3, "Stöchiometrie - relative Atommasse", "formel_c_1"},
        {4, "Umrechnung - Dezimal zu Hexadezimal", "formel_i_1_3"},
        {3, "", nullptr},
        {0, "Kaufmännisches Rechnen - Dreisatz", nullptr},
        {7, "Kaufmännisches Rechnen - Dreisatz", nullptr},
        {1, "Kaufmännisches Rechnen - Dreisatz", "formel_m_2"},
    };
    for (const Fall& f : faelle) {
        const Titelzeile* z = finde_titelzeile(f.fachgebiet, WString(f.titel));
        // The failing lookups need their own branch, since a missing row has no routine to
        // compare. In the other branch the check for nullptr has to be fatal because z is
        // dereferenced right after it.
        if (!f.routine) {
            EXPECT_EQ(z, nullptr) << f.fachgebiet << " " << f.titel;
        } else {
            ASSERT_NE(z, nullptr) << f.fachgebiet << " " << f.titel;
            EXPECT_STREQ(z->routine, f.routine) << f.titel;
        }
    }
}

TEST(Titeltabellen, TestRowsFollowTheFixedTableAndCanBeRemoved) {
    fuege_testtitel_hinzu(3, {"Test - Nur im Test", "formel_test_1"});
    // There is no subject 9, and this entry must not slip into the list of subject 3, which the
    // count and the last routine below would reveal.
    fuege_testtitel_hinzu(9, {"ignoriert", "formel_test_2"});
    int anzahl = 0;
    const char* letzter = nullptr;
    fuer_jede_titelzeile(3, [&](const Titelzeile& z) {
        ++anzahl;
        letzter = z.routine;
    });
    // titeltabelle returns the fixed rows only, whereas fuer_jede_titelzeile visits those and then
    // the added ones, hence the difference of one.
    EXPECT_EQ(anzahl, static_cast<int>(titeltabelle(3).size()) + 1);
    EXPECT_STREQ(letzter, "formel_test_1");
    ASSERT_NE(finde_titelzeile(3, WString("Test - Nur im Test")), nullptr);
    EXPECT_EQ(finde_titelzeile(2, WString("Test - Nur im Test")), nullptr);
    // Added rows stay in the lookup until this call, so leaving it out would carry them into
    // whatever runs later in the same process.
    entferne_testtitel();
    EXPECT_EQ(finde_titelzeile(3, WString("Test - Nur im Test")), nullptr);
}

}  // namespace
