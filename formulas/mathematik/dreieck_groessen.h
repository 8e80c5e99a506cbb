#pragma once
// The general triangle ABC as the triangle groups label it: side a opposite the angle α at A, b
// opposite β at B, c opposite γ at C, lengths in cm. Shared by the five parts of Dreieck allgemein
// and the triangle groups of Kombinatorik, Strahlensatz, Dreiecke.
//
// No triangle group tests whether its inputs fit a triangle: a zero divisor gives inf or nan, the
// root of a negative value nan, and lengths that fit no triangle give the number the formula gives.
// Where no angle has the typed ratio as its sine or cosine, the angle is "nan", never a false 0.
#include "formulas/mathematik/flaechen_groessen.h"

constexpr Groesse hoehe_b{"hb - Höhe", ZENTIMETER};
constexpr Groesse hoehe_c{"hc - Höhe", ZENTIMETER};
constexpr Groesse median_a{"sa - Seitenhalbierende", ZENTIMETER};
constexpr Groesse median_b{"sb - Seitenhalbierende", ZENTIMETER};
constexpr Groesse median_c{"sc - Seitenhalbierende", ZENTIMETER};
constexpr Groesse umkreisradius{"r - Umkreisradius", ZENTIMETER};
constexpr Groesse winkel_beta{" - Winkel", GRAD, "b"};
constexpr Groesse winkel_gamma{" - Winkel", GRAD, "g"};

// The bisector of an angle keeps its Latin W; the angle's Greek letter is drawn over the two blanks
// after the W, 10 to the right of the label's edge.
constexpr Groesse halbierende_von(const Groesse& winkel) {
    return {"W   - Winkelhalbierende", ZENTIMETER, winkel.symbol, 10};
}

// The drawings: the triangle with its base and height; with its circumcircle beside one with its
// incircle; the triangle alone, as the sine rule shows it.
constexpr Option bild_dreieck_hoehe = bild_option("Bild", 1, "m_48_bild");
constexpr Option bild_dreieck_kreise = bild_option("Bild", 1, "m_46_bild");
constexpr Option bild_dreieck_allgemein = bild_option("Bild", 1, "m_174_bild");

// The hint of a row that says which way an angle is converted: the result back to degrees when an
// angle is sought, else the typed angles to radians.
constexpr const char* winkelhinweis(const Groesse& ergebnis) {
    return ergebnis.symbol != nullptr ? HINWEIS_BOGEN_IN_GRAD : HINWEIS_GRAD_IN_BOGEN;
}

// Two sets of rows that lead into one formula each way: the first text in either set locks the other
// in grey (a hook before reading); the lock lasts until the rows are renewed or reset.
inline void sperre_gegenseitig(Formelbereich& f, std::initializer_list<int> erste,
                               std::initializer_list<int> zweite) {
    sperre_bei_text(f, erste, zweite);
    sperre_bei_text(f, zweite, erste);
}

// The half perimeter from the three sides on rows 1 to 3, an option of the three-sides area group
// that the bisector and incircle groups offer as well; they show its three rows before it runs.
void berechne_m_51_1_4(Formelbereich& f);
