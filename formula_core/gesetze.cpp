// The shared laws and rows of gesetze.h.
#include "formula_core/gesetze.h"

#include <string_view>

#include "formula_core/gruppe.h"

Ergebnis summe(const Eingaben& e) {
    return e[1] + e[2];
}

Ergebnis differenz(const Eingaben& e) {
    return e[1] - e[2];
}

Ergebnis produkt(const Eingaben& e) {
    return e[1] * e[2];
}

Ergebnis quotient(const Eingaben& e) {
    return e[1] / e[2];
}

namespace {
void loese(Formelbereich& f, Bild bild, const Dreiergesetz& g, const Groesse& zeile_1, const Groesse& zeile_2,
           const Groesse& gesucht, Formel formel) {
    rechne(f, {.bild = bild,
               .zeilen = {zeile_1, zeile_2},
               .ergebnis = gesucht,
               .zeilen_im_block = g.im_block,
               .formel = formel});
}
}  // namespace

void ganzes_aus(Formelbereich& f, Bild bild, const Dreiergesetz& g) {
    loese(f, bild, g, g.teil_1, g.teil_2, g.ganzes, g.beziehung.ganzes);
}

void teil_1_aus(Formelbereich& f, Bild bild, const Dreiergesetz& g) {
    loese(f, bild, g, g.ganzes, g.teil_2, g.teil_1, g.beziehung.teil_1);
}

void teil_2_aus(Formelbereich& f, Bild bild, const Dreiergesetz& g) {
    loese(f, bild, g, g.ganzes, g.teil_1, g.teil_2, g.beziehung.teil_2);
}

Festwert festwert_in(std::initializer_list<Groesse> zeilen, const Konstante& konstante) {
    Festwert festwert = konstante.festwert;
    int zeile = 1;
    for (const Groesse& g : zeilen) {
        if (std::string_view(g.name) == konstante.groesse.name)
            festwert.zeile = zeile;
        ++zeile;
    }
    return festwert;
}

void rechne_mit_konstante(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                          const Groesse& ergebnis, const Konstante& konstante, Formel formel,
                          Vorzeichen vorzeichen) {
    rechne(f, {.bild = bild,
               .vorzeichen = vorzeichen,
               .zeilen = zeilen,
               .ergebnis = ergebnis,
               .festwerte = {festwert_in(zeilen, konstante)},
               .formel = formel});
}

void rechne_mit_pi(Formelbereich& f, Bild bild, std::initializer_list<Groesse> zeilen,
                   const Groesse& ergebnis, Formel formel, Vorzeichen vorzeichen) {
    rechne_mit_konstante(f, bild, zeilen, ergebnis, konstante_pi, formel, vorzeichen);
}
