// Two formula groups that exist only in the test suite, written in the compact form, so the
// machinery is tested through the real handlers without depending on any subject's groups.
//
// formel_t_1 "Referenz - schiefe Ebene": F = m · g · sin α, g a constant in a read-only box, α a
// Greek row, and the input condition 0° < α < 90° shown in a hint row; option 3 solves for α (a
// Greek caption and a Greek result row).
// formel_t_2 "Referenz - Quadrat": option 1 "Grundformel", option 2 A = a², option 3 a = ±√A with the
// sign row, option 4 "Bild".
#include "formula_core/gruppe.h"

namespace {
constexpr const char* BEDINGUNG = "Es gilt:  0 GRAD < alpha < 90 GRAD";

bool winkel_gueltig(double alpha) {
    return alpha > 0 && alpha < 90;
}
}  // namespace

void berechne_t_1_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "t_1_1"},
               .labels = {{1, "m - Masse", " ( kg )"},
                          {2, "g - Fallbeschleunigung", " ( m/ s²)"},
                          {3, " - Winkel", " ( ° Grad )", "a", bewacht},
                          {ergebniszeile, "F - Hangabtriebskraft", " ( N )"}},
               .festwerte = {{2, FALLBESCHLEUNIGUNG}},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}, {5, BEDINGUNG}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double m = e[1];
                   const double alpha = e[3];
                   if (!winkel_gueltig(alpha))
                       return abbruch;
                   return m * FALLBESCHLEUNIGUNG * std::sin(bogen(alpha));
               }});
}

void berechne_t_1_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "t_1_2"},
               .labels = {{1, "F - Hangabtriebskraft", " ( N )"},
                          {2, "g - Fallbeschleunigung", " ( m/ s²)"},
                          {3, " - Winkel", " ( ° Grad )", "a", bewacht},
                          {ergebniszeile, "m - Masse", " ( kg )"}},
               .festwerte = {{2, FALLBESCHLEUNIGUNG}},
               .hinweise = {{4, HINWEIS_GRAD_IN_BOGEN}, {5, BEDINGUNG}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double kraft = e[1];
                   const double alpha = e[3];
                   if (!winkel_gueltig(alpha))
                       return abbruch;
                   return kraft / (FALLBESCHLEUNIGUNG * std::sin(bogen(alpha)));
               }});
}

void berechne_t_1_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "t_1_1_3"},
               .labels = {{1, "F - Hangabtriebskraft", " ( N )"},
                          {2, "g - Fallbeschleunigung", " ( m/ s²)"},
                          {3, "m - Masse", " ( kg )"},
                          {ergebniszeile, " - Winkel", " ( ° Grad )", "a", bewacht}},
               .festwerte = {{2, FALLBESCHLEUNIGUNG}},
               .hinweise = {{4, HINWEIS_BOGEN_IN_GRAD}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   return grad(std::asin(e[1] / (FALLBESCHLEUNIGUNG * e[3])));
               }});
}

void formel_t_1(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach F", berechne_t_1_1},
                            {"nach m", berechne_t_1_2},
                            griechisch("nach ", "a", berechne_t_1_3)}});
}
NUMAREL_GRUPPE(formel_t_1);

void grundformel_t_2_1(Formelbereich& f) {
    zeige_grundformel(f, {1, "t_2_1"}, UMFORMUNG_NOETIG);
}

void berechne_t_2_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "t_2_2"},
               .labels = {{1, "a - Seite", " ( cm )"}, {ergebniszeile, "A - Fläche", " ( cm² )"}},
               .formel = [](const Eingaben& e) -> Ergebnis { return e[1] * e[1]; }});
}

void berechne_t_2_3(Formelbereich& f) {
    rechne(f, {.bild = {2, "t_2_2_1"},
               .vorzeichen = Vorzeichen::zeigen,
               .labels = {{1, "A - Fläche", " ( cm² )"}, {ergebniszeile, "a - Seite", " ( cm )"}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double wurzel = std::sqrt(e[1]);
                   return e.plus() ? wurzel : -wurzel;
               }});
}

void formel_t_2(Formelbereich& f) {
    waehle(f, {.zeilen = 1,
               .zeilen_je_option = {0, 1, 1, 0},
               .optionen = {{"Grundformel", grundformel_t_2_1},
                            {"nach A", berechne_t_2_2},
                            {"nach a", berechne_t_2_3},
                            bild_option("Bild", 1, "t_2_bild")}});
}
NUMAREL_GRUPPE(formel_t_2);
