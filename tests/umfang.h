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

struct bibliothek {
    std::string_view name;
    int schluessel;  // rows of its key table
    int luecke;      // the one id of its range that no row has; 0 for none
};
// Ids run from 100 upward without a gap, apart from `luecke`.
inline constexpr int erste_id = 100;
inline constexpr std::array<bibliothek, 3> bibliotheken = {{
    {"nmrl001", 1139, 461},
    {"nmrl002", 483, 0},
    {"nmrl003", 428, 0},
}};
inline constexpr int schluessel = 2050;

// The base formulas that have rearranged keys in nmrl002, and the Beruf formula numbers of nmrl003
// (1 to 138 without 28 and 36).
inline constexpr int umgestellte_grundformeln = 136;
inline constexpr int hoechste_berufsnummer = 138;

// The key families of each table (library, subject letter, form: "k" for x_N_k, "k_j" for the
// rearranged x_N_k_j, "bild" for a family drawing) and the bitmap formats (library number, then
// bits per pixel / compression / colours).
struct anteil {
    std::string_view was;
    int anzahl;
};
inline constexpr std::array<anteil, 17> familien = {{
    {"nmrl001 i k", 6},
    {"nmrl001 m k", 424},
    {"nmrl001 m bild", 40},
    {"nmrl001 p k", 587},
    {"nmrl001 p bild", 1},
    {"nmrl001 c k", 40},
    {"nmrl001 b k", 41},
    {"nmrl002 m k_j", 238},
    {"nmrl002 p k_j", 73},
    {"nmrl002 c k_j", 1},
    {"nmrl002 b k_j", 10},
    {"nmrl002 c k", 67},
    {"nmrl002 c bild", 3},
    {"nmrl002 b k", 59},
    {"nmrl002 p k", 32},
    {"nmrl003 e k", 425},
    {"nmrl003 e bild", 3},
}};
inline constexpr std::array<anteil, 8> formate = {{
    {"1:8/1/256", 1086},
    {"1:8/1/200", 1},
    {"1:8/0/256", 2},
    {"1:4/0/16", 50},
    {"2:4/0/16", 482},
    {"2:4/2/16", 1},
    {"3:4/0/16", 425},
    {"3:4/2/16", 3},
}};

inline constexpr const char* hinweis =
    " (a group added or removed on purpose: change the count in tests/umfang.h)";

constexpr int summe_titel() {
    int s = 0;
    for (int n : titel_je_fachgebiet) s += n;
    return s;
}
constexpr int summe_schluessel() {
    int s = 0;
    for (const bibliothek& b : bibliotheken) s += b.schluessel;
    return s;
}
template <std::size_t N>
constexpr int summe(const std::array<anteil, N>& anteile) {
    int s = 0;
    for (const anteil& a : anteile) s += a.anzahl;
    return s;
}
static_assert(summe_titel() == titel, "the per-subject title counts must add up to the total");
static_assert(summe_schluessel() == schluessel, "the key counts of the libraries must add up to the total");
static_assert(summe(familien) == schluessel && summe(formate) == schluessel,
              "every key belongs to one family and has one format");

}  // namespace umfang
