// The key tables against what is known of them: sizes, id ranges, families, the rules that tie the
// tables together, and every id named for a particular key.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "bilddaten.h"
#include "tests/umfang.h"
#include "tools/piclib/tabellen.h"

namespace {

// The table is read on the first call and kept in a function-local static, so the tests here share
// one copy and the reference stays valid for them. They must treat it as read-only.
const std::vector<TabellenZeile>& tabelle() {
    static const auto t = lies_schluessel(quellpfad("piclib/schluessel.tsv"));
    return t;
}

// Copies the matching rows in table order, which BenannteIds relies on when it asks for a
// library's first and last key. A name that no row carries gives an empty vector, not an error, so
// callers check for empty before they take front() or dereference an iterator.
std::vector<TabellenZeile> zeilen_von(const std::string& bibliothek) {
    std::vector<TabellenZeile> z;
    for (const auto& zeile : tabelle())
        if (zeile.bibliothek == bibliothek)
            z.push_back(zeile);
    return z;
}

// Each library's ids run from 100 upward without a gap (apart from the one its table leaves): a
// new key takes the next id after the library's highest.
TEST(Schluesseltabellen, GroesseUndIdsJeBibliothek) {
    for (const umfang::Bibliothek& b : umfang::bibliotheken) {
        SCOPED_TRACE(std::string(b.name));
        const auto zeilen = zeilen_von(std::string(b.name));
        // Adding or removing a row fails here until the library's count, b.schluessel, is changed
        // with it.
        EXPECT_EQ(static_cast<int>(zeilen.size()), b.schluessel) << umfang::hinweis;
        std::set<int> ids;
        for (const auto& z : zeilen) EXPECT_TRUE(ids.insert(z.id).second) << "id twice: " << z.id;
        // A luecke of 0 means no gap. With a first id of 100, three rows without a gap must be 100
        // to 102; with a gap at 101 they must be 100, 102 and 103, so the highest id lies one
        // further up. An id used twice still counts as a row, so it also shows up below as a
        // missing id.
        const int groesste = umfang::erste_id + static_cast<int>(zeilen.size()) - (b.luecke ? 0 : 1);
        for (int id = umfang::erste_id; id <= groesste; ++id) {
            const bool frei = id == b.luecke;
            EXPECT_EQ(ids.count(id), frei ? 0u : 1u)
                << "id " << id << (frei ? " must stay free" : " is missing: ids must be contiguous");
        }
        // begin() and rbegin() of an empty set must not be dereferenced, so the test stops here if
        // the library has no rows.
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(*ids.begin(), umfang::erste_id);
        EXPECT_EQ(*ids.rbegin(), groesste) << "ids must be contiguous from " << umfang::erste_id;
    }
}

TEST(Schluesseltabellen, KeinSchluesselZweimalUndJederVonDerRechtenForm) {
    std::set<std::string> gesehen;
    // Looked up with at(), which throws for a library without an entry: a new library needs one
    // both here and in laengen. Only nmrl002 allows a third number, as in m_177_1_1, and a picture
    // key has just one number before "bild".
    const std::map<std::string, std::regex> form = {
        {"nmrl001", std::regex("[impcb]_[0-9]+_([0-9]+|bild)")},
        {"nmrl002", std::regex("[mpcb]_[0-9]+_(([0-9]+_)?[0-9]+|bild)")},
        {"nmrl003", std::regex("e_[0-9]+_([0-9]+|bild)")},
    };
    // Shortest and longest key in characters, both inclusive: i_1_1 has 5, m_174_bild has 10. The
    // patterns above put no limit on the digits, so an overlong number is caught only by these
    // bounds.
    const std::map<std::string, std::pair<std::size_t, std::size_t>> laengen = {
        {"nmrl001", {5, 10}}, {"nmrl002", {6, 9}}, {"nmrl003", {5, 9}}};
    for (const auto& z : tabelle()) {
        EXPECT_TRUE(gesehen.insert(z.schluessel).second) << z.schluessel << " in two rows";
        EXPECT_TRUE(std::regex_match(z.schluessel, form.at(z.bibliothek))) << z.schluessel;
        const auto [kurz, lang] = laengen.at(z.bibliothek);
        EXPECT_GE(z.schluessel.size(), kurz) << z.schluessel;
        EXPECT_LE(z.schluessel.size(), lang) << z.schluessel;
    }
}

TEST(Schluesseltabellen, UmgestellteFormelnHabenIhreGrundformelInNmrl001) {
    std::set<std::string> nmrl001;
    for (const auto& z : zeilen_von("nmrl001")) nmrl001.insert(z.schluessel);
    std::set<std::string> grundformeln;
    // Captures the key without its last number: m_177_1_1 gives m_177_1, which nmrl001 must hold.
    // Keys with fewer numbers, such as p_205_3, and picture keys do not match and are skipped.
    const std::regex umgestellt("([a-z]_[0-9]+_[0-9]+)_[0-9]+");
    for (const auto& z : zeilen_von("nmrl002")) {
        std::smatch m;
        if (!std::regex_match(z.schluessel, m, umgestellt))
            continue;
        grundformeln.insert(m[1]);
        EXPECT_TRUE(nmrl001.count(m[1])) << z.schluessel << " without " << m[1];
    }
    // Counts distinct base formulas, not rows: m_2_1_1 and m_2_1_8 both add m_2_1 and count once.
    EXPECT_EQ(static_cast<int>(grundformeln.size()), umfang::umgestellte_grundformeln) << umfang::hinweis;
}

TEST(Schluesseltabellen, BerufsformelnOhne28Und36) {
    std::set<int> nummern;
    // substr(2) drops the letter and its underscore, and stoi stops at the next underscore, so
    // e_138_2 and e_1_bild give 138 and 1. A longer prefix would break this.
    for (const auto& z : zeilen_von("nmrl003")) nummern.insert(std::stoi(z.schluessel.substr(2)));
    EXPECT_FALSE(nummern.count(28));
    EXPECT_FALSE(nummern.count(36));
    ASSERT_FALSE(nummern.empty());
    EXPECT_EQ(*nummern.rbegin(), umfang::hoechste_berufsnummer) << umfang::hinweis;
    // With 28 and 36 absent and numbering from 1, the distinct numbers fall two short of the
    // highest only if no other is missing: a highest of 138 needs 136 of them.
    EXPECT_EQ(static_cast<int>(nummern.size()), umfang::hoechste_berufsnummer - 2)
        << "every number but 28 and 36";
}

// Every id that is named for a particular key, and the first and last keys in table order.
TEST(Schluesseltabellen, BenannteIds) {
    // Pins single ids, because the check for gaps cannot notice two keys trading theirs: p_7_2 has
    // 134 and p_7_4 has 133, and swapping them would leave the set of ids unchanged.
    struct Fall {
        const char* bibliothek;
        const char* schluessel;
        int id;
    };
    const Fall faelle[] = {
        {"nmrl001", "i_1_1", 100},       {"nmrl001", "m_41_bild", 1234}, {"nmrl001", "m_1_1", 106},
        {"nmrl001", "m_1_2", 107},       {"nmrl001", "m_2_1", 108},      {"nmrl001", "m_2_2", 109},
        {"nmrl001", "m_3_1", 110},       {"nmrl001", "m_3_3", 112},      {"nmrl001", "m_4_1", 135},
        {"nmrl001", "m_4_2", 136},       {"nmrl001", "m_13_1", 232},     {"nmrl001", "m_13_2", 1062},
        {"nmrl001", "p_7_1", 132},       {"nmrl001", "p_7_2", 134},      {"nmrl001", "p_7_3", 356},
        {"nmrl001", "p_7_4", 133},       {"nmrl001", "p_66_1", 357},     {"nmrl001", "p_66_2", 1235},
        {"nmrl001", "p_66_3", 358},      {"nmrl001", "p_66_4", 359},     {"nmrl001", "m_174_5", 1165},
        {"nmrl001", "m_174_bild", 1166}, {"nmrl001", "p_185_3", 841},    {"nmrl001", "p_185_bild", 1233},
        {"nmrl001", "m_6_2", 142},       {"nmrl001", "p_8_1", 151},      {"nmrl001", "c_3_1", 1025},
        {"nmrl002", "m_177_1_1", 100},   {"nmrl002", "p_140_1_1", 387},  {"nmrl002", "p_139_1_1", 582},
        {"nmrl002", "m_182_3_2", 183},   {"nmrl002", "m_182_3_3", 182},  {"nmrl002", "c_21_bild", 460},
        {"nmrl002", "c_22_bild", 461},   {"nmrl002", "c_31_bild", 490},  {"nmrl002", "p_205_3", 555},
        {"nmrl002", "p_205_4", 552},     {"nmrl002", "m_2_1_1", 227},    {"nmrl002", "m_2_1_8", 234},
        {"nmrl002", "m_4_1_1", 235},     {"nmrl002", "m_4_2_2", 238},    {"nmrl002", "m_1_1_1", 239},
        {"nmrl002", "p_196_1_1", 371},   {"nmrl003", "e_1_1", 100},      {"nmrl003", "e_138_2", 527},
        {"nmrl003", "e_1_bild", 111},    {"nmrl003", "e_18_bild", 167},  {"nmrl003", "e_29_bild", 201},
        {"nmrl003", "e_2_1", 103},       {"nmrl003", "e_4_1", 112},      {"nmrl003", "e_61_3", 309},
        {"nmrl003", "e_62_1", 298},      {"nmrl003", "e_62_2", 297},     {"nmrl003", "e_63_2", 302},
        {"nmrl003", "e_63_3", 301},      {"nmrl003", "e_70_2", 324},     {"nmrl003", "e_70_3", 323},
        {"nmrl003", "e_56_3", 280},      {"nmrl003", "e_105_1", 421},    {"nmrl003", "e_105_2", 422},
        {"nmrl003", "e_105_3", 423},
    };
    // Keyed by the key alone, without its library, which works only while no key occurs in two
    // rows; otherwise the later row would replace the earlier.
    std::map<std::string, TabellenZeile> nach_schluessel;
    for (const auto& z : tabelle()) nach_schluessel[z.schluessel] = z;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        // Must come before the operator[] lookups, which would insert an empty row for a missing
        // key and compare against that.
        ASSERT_TRUE(nach_schluessel.count(f.schluessel));
        EXPECT_EQ(nach_schluessel[f.schluessel].bibliothek, f.bibliothek);
        EXPECT_EQ(nach_schluessel[f.schluessel].id, f.id);
    }
    // A key added later follows the last of these, with an id above every id before it.
    const std::pair<const char*, const char*> erste_letzte[] = {
        {"i_1_1", "m_41_bild"}, {"p_140_1_1", "p_139_1_1"}, {"e_1_1", "e_138_2"}};
    // Pairs are matched to libraries by position, so erste_letzte must keep the order of
    // bibliotheken().
    for (std::size_t i = 0; i < 3; ++i) {
        const auto zeilen = zeilen_von(bibliotheken()[i]);
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(zeilen.front().schluessel, erste_letzte[i].first);
        std::size_t letzte = 0;
        while (letzte < zeilen.size() && zeilen[letzte].schluessel != erste_letzte[i].second) ++letzte;
        ASSERT_LT(letzte, zeilen.size()) << erste_letzte[i].second;
        int hoechste = 0;
        // Takes the maximum over all rows up to that key, since row order is not id order: nmrl002
        // starts with p_140_1_1 at 387, while id 100 stands further down.
        for (std::size_t k = 0; k <= letzte; ++k) hoechste = std::max(hoechste, zeilen[k].id);
        for (std::size_t k = letzte + 1; k < zeilen.size(); ++k) {
            EXPECT_GT(zeilen[k].id, hoechste) << zeilen[k].schluessel << ": a new key takes the next free id";
            // Raising the mark makes later rows strictly ascending: after a highest id of 582, the
            // ids 583, 585, 584 fail at 584 although they leave no gap.
            hoechste = zeilen[k].id;
        }
    }
}

}  // namespace
