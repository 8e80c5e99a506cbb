#pragma once
// The sizes of the catalogue and of the picture libraries, in one place. The tests check the rules
// on their own (no title or key twice, contiguous bitmap ids, every title with a routine and a
// case); these counts only catch a title or key that was lost or added by accident. A group added
// or removed on purpose changes them here and nowhere else (README.md, "Adding a formula group").

#include <array>
#include <string_view>

namespace umfang {

// Titles of the lists Mathematik, Physik, Chemie, Informatik, Biologie, Beruf.
inline constexpr std::array<int, 6> titel_je_fachgebiet = {179, 216, 32, 6, 31, 152};
inline constexpr int titel = 616;
// Distinct routine names: a few titles share their group.
inline constexpr int routinen = 598;

struct Bibliothek {
    std::string_view name;
    int schluessel;  // rows of its key table
    int luecke;      // the one id of its range that no row has; 0 for none
};
// Ids run from 100 upward without a gap, apart from `luecke`.
inline constexpr int erste_id = 100;
inline constexpr std::array<Bibliothek, 3> bibliotheken = {{
    {"nmrl001", 1139, 461},
    {"nmrl002", 483, 0},
    {"nmrl003", 428, 0},
}};
inline constexpr int schluessel = 2050;

// The base formulas that have rearranged keys in nmrl002, and the Beruf formula numbers of nmrl003
// (1 to 138 without 28 and 36).
inline constexpr int umgestellte_grundformeln = 136;
inline constexpr int hoechste_berufsnummer = 138;

inline constexpr const char* hinweis =
    " (a group added or removed on purpose: change the count in tests/umfang.h)";

constexpr int summe_titel() {
    int s = 0;
    for (int n : titel_je_fachgebiet) s += n;
    return s;
}
constexpr int summe_schluessel() {
    int s = 0;
    for (const Bibliothek& b : bibliotheken) s += b.schluessel;
    return s;
}
static_assert(summe_titel() == titel, "the per-subject title counts must add up to the total");
static_assert(summe_schluessel() == schluessel, "the key counts of the libraries must add up to the total");

}  // namespace umfang
