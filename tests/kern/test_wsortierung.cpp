#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "catalogue/kern/titeltabellen.h"
#include "platform/kern/wsortierung.h"

namespace {

std::vector<WString> sortiert(int fachgebiet) {
    std::vector<WString> titel;
    for (const Titelzeile& z : titeltabelle(fachgebiet)) titel.emplace_back(z.titel);
    std::stable_sort(titel.begin(), titel.end(),
                     [](const WString& a, const WString& b) { return vergleiche_listentexte(a, b) < 0; });
    return titel;
}

int stelle(const std::vector<WString>& liste, const char* titel) {
    auto it = std::find(liste.begin(), liste.end(), WString(titel));
    return it == liste.end() ? -1 : static_cast<int>(it - liste.begin());
}

TEST(Listensortierung, InformatikListShowsTheSortedOrder) {
    const std::vector<WString> liste = sortiert(4);
    const char* erwartet[] = {
        "Umrechnung - Binär zu Dezimal",     "Umrechnung - Binär zu Hexadezimal",
        "Umrechnung - Dezimal zu Binär",     "Umrechnung - Dezimal zu Hexadezimal",
        "Umrechnung - Hexadezimal zu Binär", "Umrechnung - Hexadezimal zu Dezimal",
    };
    ASSERT_EQ(liste.size(), std::size(erwartet));
    for (size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i], WString(erwartet[i])) << i;
}

TEST(Listensortierung, PairsInTheirListOrder) {
    struct Fall {
        const char* vorne;
        const char* hinten;
    };
    const Fall faelle[] = {
        // Table order is the other way round; the list shows them sorted.
        {"Chemisches Gleichgewicht - Basekonstante", "Energetik - Gipps Helmholz Gleichung"},
        // Case does not count: small first letters sort among their capitals.
        {"Kreis - Umfang", "lineare Gleichungssysteme"},
        {"lineare Gleichungssysteme", "Mechanik"},
        {"Pyramide", "quadratische Gleichungen"},
        {"quadratische Gleichungen", "Regelmäßige Vielecke"},
        // Umlauts sort with their base letter, after it when all else is equal.
        {"Ofen", "Ökologie"},
        {"Ökologie", "Pyramide"},
        {"Wa", "Wä"},
        {"Wä", "Wb"},
        {"Mass", "Maß"},
        {"Maß", "Masse"},
        // Blanks before letters and digits, digits before letters.
        {"Kreis - Fläche", "Kreisabschnitt"},
        {"Stufe 2", "Stufe A"},
        // A hyphen counts only when all else is equal.
        {"Wärmelehre - A", "Wärmelehre (B)"},
        // Same letters: small before capital.
        {"abc", "Abc"},
    };
    for (const Fall& f : faelle) {
        EXPECT_LT(vergleiche_listentexte(WString(f.vorne), WString(f.hinten)), 0)
            << f.vorne << " | " << f.hinten;
        EXPECT_GT(vergleiche_listentexte(WString(f.hinten), WString(f.vorne)), 0)
            << f.vorne << " | " << f.hinten;
    }
    EXPECT_EQ(vergleiche_listentexte(WString("Gleich"), WString("Gleich")), 0);
}

// Every list is a strict order: no two titles compare equal and the comparison is antisymmetric
// and transitive over the whole table, so insertion order never shows.
TEST(Listensortierung, EveryTableSortsStrictly) {
    for (int f = 1; f <= 6; ++f) {
        const std::vector<WString> liste = sortiert(f);
        for (size_t i = 0; i + 1 < liste.size(); ++i)
            EXPECT_LT(vergleiche_listentexte(liste[i], liste[i + 1]), 0) << liste[i].qt().toStdString();
        for (size_t i = 0; i < liste.size(); ++i)
            for (size_t j = i + 1; j < liste.size(); ++j)
                ASSERT_GT(vergleiche_listentexte(liste[j], liste[i]), 0)
                    << liste[i].qt().toStdString() << " | " << liste[j].qt().toStdString();
    }
}

TEST(Listensortierung, LowerCaseAndUmlautTitlesSitAmongTheirLetters) {
    struct Fall {
        int fachgebiet;
        const char* titel;
        const char* vorgaenger_beginnt;  // how the title just before it begins
        const char* nachfolger_beginnt;  // how the title just after it begins
    };
    const Fall faelle[] = {
        {1, "quadratische Gleichungen", "Quader", "quadratische Gleichungen - D"},
        {1, "quadratische Gleichungen - Diskriminante", "quadratische Gleichungen", "Regelmäßige"},
        {1, "lineare Gleichungssysteme - Determinante", "Kugel", "lineare Gleichungssysteme - U"},
        {5, "Ökologie - Qualität des Wassers - Planktongehalt und Schwebstoffgehalt", "Humanbiologie",
         "Ökologie - Qualität des Wassers - Q"},
        {5, "Ökologie - Qualität des Wassers - Sauerstoffsättigung",
         "Ökologie - Qualität des Wassers - Sauerstoffd", "Populationsbiologie"},
    };
    for (const Fall& f : faelle) {
        const std::vector<WString> liste = sortiert(f.fachgebiet);
        const int i = stelle(liste, f.titel);
        ASSERT_GE(i, 1) << f.titel;
        ASSERT_LT(i + 1, static_cast<int>(liste.size())) << f.titel;
        EXPECT_TRUE(liste[i - 1].qt().startsWith(QString::fromUtf8(f.vorgaenger_beginnt)))
            << f.titel << " after " << liste[i - 1].qt().toStdString();
        EXPECT_TRUE(liste[i + 1].qt().startsWith(QString::fromUtf8(f.nachfolger_beginnt)))
            << f.titel << " before " << liste[i + 1].qt().toStdString();
    }
}

}  // namespace
