#pragma once
// The units of the geometry topics of Mathematik and the circle's radii, which plane figures and
// solids label alike. Like the run headers, these are not inline: every file keeps its own copy, so
// the plane and the solid headers may both call their height `hoehe`.
#include <cstddef>
#include <utility>

#include "formula_core/gruppe.h"
constexpr Groesse radius{"r - Radius", ZENTIMETER};
constexpr Groesse innenradius{"r1 - innerer Radius", ZENTIMETER};
constexpr Groesse aussenradius{"r2 - äußerer Radius", ZENTIMETER};
constexpr Groesse winkel_alpha{" - Winkel", GRAD, "a"};
// The condition of the options that take both radii; equal radii pass.
constexpr const char* RADIEN_HINWEIS = "Es gilt:  r1 < r2";

// A geometry group: its calculating options, then the "Bild" option with the figure's drawing.
//   waehle_mit_bild(f, 2, "m_87_bild", {{"nach u", berechne_m_87_1}, {"nach d", berechne_m_87_2}});
template <std::size_t n, std::size_t... i>
void waehle_optionen_und_bild(Formelbereich& f, int zeilen, const char* zeichnung,
                              const Option (&optionen)[n], std::index_sequence<i...>) {
    waehle(f, {.zeilen = zeilen, .optionen = {optionen[i]..., bild_option("Bild", 1, zeichnung)}});
}
template <std::size_t n>
void waehle_mit_bild(Formelbereich& f, int zeilen, const char* zeichnung, const Option (&optionen)[n]) {
    waehle_optionen_und_bild(f, zeilen, zeichnung, optionen, std::make_index_sequence<n>{});
}
