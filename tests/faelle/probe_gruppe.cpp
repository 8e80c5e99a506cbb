// A formula group that exists only for the runner's own test: the area of a rectangle, A = a * b,
// solved for A or for a (with the condition b > 0), listed under Mathematik with a test title.
#include "catalogue/kern/titeltabellen.h"
#include "formula_core/gruppe.h"

void berechne_probe_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_66_1"},
               .labels = {{1, "a - Länge", " ( m )"},
                          {2, "b - Breite", " ( m )"},
                          {ergebniszeile, "A - Fläche", " ( m² )"}},
               .formel = [](const Eingaben& e) -> Ergebnis { return e[1] * e[2]; }});
}

void berechne_probe_2(Formelbereich& f) {
    rechne(f, {.bild = {1, "m_66_2"},
               .labels = {{1, "A - Fläche", " ( m² )"},
                          {2, "b - Breite", " ( m )"},
                          {ergebniszeile, "a - Länge", " ( m )"}},
               .hinweise = {{3, "Es gilt:  b > 0"}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   if (!(e[2] > 0))
                       return abbruch;
                   return e[1] / e[2];
               }});
}

void formel_probe(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach A", berechne_probe_1}, {"nach a", berechne_probe_2}}});
}
NUMAREL_GRUPPE(formel_probe);

// The machinery's two reference groups (tests/ui/referenzgruppen.cpp) get test titles as well.
namespace {
[[maybe_unused]] const bool probe_gelistet =
    (fuege_testtitel_hinzu(1, {"Probe - Rechteck - Fläche", "formel_probe"}),
     fuege_testtitel_hinzu(2, {"Referenz - schiefe Ebene", "formel_t_1"}),
     fuege_testtitel_hinzu(1, {"Referenz - Quadrat", "formel_t_2"}), true);
}  // namespace
