#pragma once
// The quantities and relations that the four parts of Dachdecker Walmdach share: the hip roof's
// height H, width B, first rafter S1, pitch D1 and ridge F, the lengths of the oblique-eaves roof
// (parts 1 and 2), and the right triangle of a section where a pitch stands opposite the height.
// Angles are typed and shown in degrees.
#include "formula_core/gruppe.h"
constexpr Groesse H{"H - Dachhöhe", METER};
constexpr Groesse B{"B - Dachbreite", METER};
constexpr Groesse S1{"S1 - Sparrenlänge", METER};
constexpr Groesse D1{"D1 - Dachneigung", GRAD};
constexpr Groesse F{"F - Firstlänge", METER};
// The plan of the oblique-eaves roof is a right trapezoid with the square end B, the oblique end Y
// and the difference Z of its two eaves.
constexpr Groesse S2{"S2 - Sparrenlänge Giebelseite", METER};
constexpr Groesse Y{"Y - schräge Trauflänge", METER};
constexpr Groesse Z{"Z - Differenz Dachlänge", METER};
// A label that names two symbols stands for either hip end (the roofs of parts 3 and 4).
constexpr Groesse WALMLAENGE{"X1 (X2) - Walmlänge", METER};
constexpr Groesse GIEBELFLAECHE{"A1 (A3) - Dachfläche Giebel", QUADRATMETER};

// The drawings of the oblique-eaves roof and of the roof with different pitches.
constexpr Option bild_schraege_traufe = bild_option("Bild", 3, "e_1_bild");
constexpr Option bild_verschiedene_neigung = bild_option("Bild", 3, "e_18_bild");

// sin D = H / S in a section: the side on row 1 over the hypotenuse on row 2 gives the angle; the
// hypotenuse on row 1 and the angle on row 2 give the opposite side; the opposite side on row 1 and
// the angle on row 2 give the hypotenuse. A side longer than the hypotenuse has no angle: arcsin
// gives nan there, never 0 degrees.
inline Ergebnis winkel_aus_sinus(const Eingaben& e) {
    const double gegenseite = e[1], hypotenuse = e[2];
    return grad(arcsin(gegenseite / hypotenuse));
}
inline Ergebnis gegenseite_aus_sinus(const Eingaben& e) {
    const double hypotenuse = e[1], winkel = e[2];
    return std::sin(bogen(winkel)) * hypotenuse;
}
inline Ergebnis hypotenuse_aus_sinus(const Eingaben& e) {
    const double gegenseite = e[1], winkel = e[2];
    return gegenseite / std::sin(bogen(winkel));
}

// A two-row group: three quantities of one relation, each solved for, then the roof's drawing.
inline void waehle_dreier(Formelbereich& f, const Option& erste, const Option& zweite, const Option& dritte,
                          const Option& zeichnung) {
    waehle(f, {.zeilen = 2, .optionen = {erste, zweite, dritte, zeichnung}});
}
