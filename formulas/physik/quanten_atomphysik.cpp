// Quantenphysik (work function, photon energy from frequency and wavelength, de Broglie, Compton)
// and Atomphysik (relative atomic mass, also from the Chemie list; nucleon number; binding energy;
// nuclear mass; absorbed and equivalent dose; mass defect; activity).
//
// Every constant is built into its formula and shown read-only in its row. Masses and energies of single
// particles lie far below 1e-08, so most results take the exponent form. The groups whose labels carry a
// Greek letter (photon energy from the wavelength, de Broglie, Compton) write their whole label block once
// after the rows were reset; the others on every run.
#include "formula_core/gruppe.h"

using groessen::frequenz, groessen::masse, groessen::wellenlaenge, groessen::zeitspanne;

namespace {

constexpr double H = PLANCKSCHES_WIRKUNGSQUANTUM;
constexpr double C = LICHTGESCHWINDIGKEIT;

constexpr Groesse planck{"h - Planck-Konstante", " ( Js )"};
constexpr Groesse lichtgeschwindigkeit{"c - Lichtgeschwindigkeit", METER_JE_SEKUNDE};

constexpr Groesse masse_des_atoms{"mA - Masse des Atoms", KILOGRAMM};
constexpr Groesse kernmasse{"mk - Kernmasse", KILOGRAMM};
constexpr Groesse massendefekt{"m - Massendefekt", KILOGRAMM};
constexpr Groesse protonenzahl{"Z - Protonenzahl (Kernladungszahl)"};
constexpr Groesse neutronenzahl{"N - Neutronenzahl"};

// E = h · x with h in row 1 and the frequency in row 2, and back: x = E / h with E in row 1.
Ergebnis h_mal_zeile_2(const Eingaben& e) {
    const double x = e[2];
    return H * x;
}
Ergebnis zeile_1_durch_h(const Eingaben& e) {
    const double x = e[1];
    return x / H;
}

}  // namespace

// --- Quantenphysik - Austrittsarbeit von Elektronen: WA = h · fG --------------------------------------------

namespace {
constexpr Groesse austrittsarbeit{"WA - Austrittsarbeit aus Oberflächen", JOULE};
constexpr Groesse grundfrequenz{"fG - Grundfrequenz", HERTZ};
}  // namespace

void berechne_p_192_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_192_1"}, {planck, grundfrequenz}, austrittsarbeit, {{1, H}}, h_mal_zeile_2);
}
void berechne_p_192_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_192_2"}, {austrittsarbeit, planck}, grundfrequenz, {{2, H}}, zeile_1_durch_h);
}
void formel_p_192(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach WA", berechne_p_192_1}, {"nach fG", berechne_p_192_2}}});
}
NUMAREL_GRUPPE(formel_p_192);

// --- Quantenphysik - Energie eines Lichtquants (Frequenz): E = h · f ------------------------------------------

namespace {
constexpr Groesse photonenenergie{"E - Energie eines Lichtquants (Photons)", JOULE};
}  // namespace

void berechne_p_193_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_193_1"}, {planck, frequenz}, photonenenergie, {{1, H}}, h_mal_zeile_2);
}
void berechne_p_193_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_193_2"}, {photonenenergie, planck}, frequenz, {{2, H}}, zeile_1_durch_h);
}
void formel_p_193(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach E", berechne_p_193_1}, {"nach f", berechne_p_193_2}}});
}
NUMAREL_GRUPPE(formel_p_193);

// --- Quantenphysik - Energie eines Lichtquants (Wellenlänge): E = (c / λ) · h ----------------------------------
// E · λ = h · c, so both options evaluate the same expression of row 3: λ gives E, E gives λ.

namespace {
Ergebnis c_durch_zeile_3_mal_h(const Eingaben& e) {
    const double x = e[3];
    return (C / x) * H;
}
}  // namespace

void berechne_p_194_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_194_1"}, {planck, lichtgeschwindigkeit, wellenlaenge}, photonenenergie,
                           c_durch_zeile_3_mal_h, {{1, H}, {2, LICHTGESCHWINDIGKEIT_TEXT}});
}
void berechne_p_194_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_194_2"}, {planck, lichtgeschwindigkeit, photonenenergie}, wellenlaenge,
                           c_durch_zeile_3_mal_h, {{1, H}, {2, LICHTGESCHWINDIGKEIT_TEXT}});
}
void formel_p_194(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {{"nach E", berechne_p_194_1}, griechisch("nach ", "l", berechne_p_194_2)}});
}
NUMAREL_GRUPPE(formel_p_194);

// --- Quantenphysik - de-Broglie-Gleichung: λ = h / (m · v) -----------------------------------------------------
// λ · m · v = h, so each option divides h by the product of rows 2 and 3.

namespace {
constexpr Groesse elektronengeschwindigkeit{"v - Geschwindigkeit eines Elektrons", METER_JE_SEKUNDE};

Ergebnis h_durch_produkt(const Eingaben& e) {
    const double a = e[2];
    const double b = e[3];
    return H / (a * b);
}
}  // namespace

void berechne_p_195_1(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_195_1"}, {planck, masse, elektronengeschwindigkeit}, wellenlaenge,
                           h_durch_produkt, {{1, H}});
}
void berechne_p_195_2(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_195_2"}, {planck, wellenlaenge, elektronengeschwindigkeit}, masse,
                           h_durch_produkt, {{1, H}});
}
void berechne_p_195_3(Formelbereich& f) {
    rechne_zeilen_im_block(f, {1, "p_195_3"}, {planck, wellenlaenge, masse}, elektronengeschwindigkeit,
                           h_durch_produkt, {{1, H}});
}
void formel_p_195(Formelbereich& f) {
    waehle(f, {.zeilen = 3,
               .optionen = {griechisch("nach ", "l", berechne_p_195_1),
                            {"nach m", berechne_p_195_2},
                            {"nach v", berechne_p_195_3}}});
}
NUMAREL_GRUPPE(formel_p_195);

// --- Quantenphysik - Compton-Effekt: Δλ = (1 − cos υ) · λC -----------------------------------------------------
// The Compton wavelength is kept with the three digits it has always been shown with. The angle is
// typed and shown in degrees. The caption of option 2 is the plain letter "v" although the angle's
// labels show υ: it has always read so.

namespace {
constexpr double COMPTON_WELLENLAENGE = 2.42e-12;  // λC in m

// No Δ is drawn: the one λ overlay and the name tell the two lengths apart.
constexpr Groesse wellenlaengenzunahme{" - Wellenlängenzunahme", METER, "l"};
constexpr Groesse compton_wellenlaenge{"c - Compton-Wellenlänge", METER, "l"};
constexpr Groesse streuwinkel{" - Streuwinkel", GRAD, "u"};
}  // namespace

void berechne_p_196_1(Formelbereich& f) {
    rechne(f, {.bild = {1, "p_196_1"},
               .labels = {im_block(ergebniszeile, wellenlaengenzunahme), im_block(1, compton_wellenlaenge),
                          im_block(2, streuwinkel)},
               .festwerte = {{1, COMPTON_WELLENLAENGE}},
               .hinweise = {{3, HINWEIS_GRAD_IN_BOGEN, bewacht}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double winkel = bogen(e[2]);
                   return (1 - std::cos(winkel)) * COMPTON_WELLENLAENGE;
               }});
}
// An increase beyond 2 · λC (or below 0) has no scattering angle: arccos gives nan, not a false 0°.
void berechne_p_196_1_1(Formelbereich& f) {
    rechne(f, {.bild = {2, "p_196_1_1"},
               .labels = {im_block(1, wellenlaengenzunahme), im_block(2, compton_wellenlaenge),
                          im_block(ergebniszeile, streuwinkel)},
               .festwerte = {{2, COMPTON_WELLENLAENGE}},
               .hinweise = {{3, HINWEIS_BOGEN_IN_GRAD, bewacht}},
               .formel = [](const Eingaben& e) -> Ergebnis {
                   const double zunahme = e[1];
                   return grad(arccos(1 - zunahme / COMPTON_WELLENLAENGE));
               }});
}
void formel_p_196(Formelbereich& f) {
    waehle(f, {.zeilen = 2,
               .optionen = {griechisch("nach ", "l", berechne_p_196_1), {"nach v", berechne_p_196_1_1}}});
}
NUMAREL_GRUPPE(formel_p_196);

// --- Atomphysik - Atome - relative Atommasse: Ar = mA / u --------------------------------------------------------
// The Chemie title "Stöchiometrie - relative Atommasse" runs the same group.

namespace {
constexpr double U = ATOMARE_MASSENEINHEIT;
constexpr Groesse masseneinheit{"u - atomare Masseneinheit", KILOGRAMM};
constexpr Groesse relative_atommasse{"Ar - relative Atommasse"};
}  // namespace

void berechne_p_197_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_197_1"}, {masse_des_atoms, masseneinheit}, relative_atommasse, {{2, U}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double ma = e[1];
                      return ma / U;
                  });
}
void berechne_p_197_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_197_2"}, {relative_atommasse, masseneinheit}, masse_des_atoms, {{2, U}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double ar = e[1];
                      return U * ar;
                  });
}
void formel_p_197(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach Ar", berechne_p_197_1}, {"nach mA", berechne_p_197_2}}});
}
NUMAREL_GRUPPE(formel_p_197);

void formel_c_1(Formelbereich& f) {
    formel_p_197(f);
}
NUMAREL_GRUPPE(formel_c_1);

// --- Atomphysik - Atome - Nukleonenanzahl: A = Z + N -------------------------------------------------------------
// The counts are plain numbers: neither rounded nor required to be whole or positive.

namespace {
constexpr Groesse nukleonenanzahl{"A - Nukleonenanzahl (Massenzahl)"};
constexpr Dreiergesetz atomphysik_atome_nukleonenanzahl{nukleonenanzahl, protonenzahl, neutronenzahl,
                                                        summenform};
}  // namespace

void berechne_p_198_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_198_1"}, atomphysik_atome_nukleonenanzahl);
}
void berechne_p_198_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_198_2"}, atomphysik_atome_nukleonenanzahl);
}
void berechne_p_198_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_198_3"}, atomphysik_atome_nukleonenanzahl);
}
void formel_p_198(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach A", berechne_p_198_1}, {"nach Z", berechne_p_198_2}, {"nach N", berechne_p_198_3}}});
}
NUMAREL_GRUPPE(formel_p_198);

// --- Atomphysik - Atome - Kernbindungsenergie: EB = m · c² -------------------------------------------------------

namespace {
constexpr Groesse kernbindungsenergie{"EB - Kernbindungsenergie", JOULE};
}  // namespace

void berechne_p_199_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_199_1"}, {massendefekt, lichtgeschwindigkeit}, kernbindungsenergie,
                  {{2, LICHTGESCHWINDIGKEIT_TEXT}}, [](const Eingaben& e) -> Ergebnis {
                      const double m = e[1];
                      return (C * C) * m;
                  });
}
void berechne_p_199_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_199_2"}, {kernbindungsenergie, lichtgeschwindigkeit}, massendefekt,
                  {{2, LICHTGESCHWINDIGKEIT_TEXT}}, [](const Eingaben& e) -> Ergebnis {
                      const double eb = e[1];
                      return eb / (C * C);
                  });
}
void formel_p_199(Formelbereich& f) {
    waehle(f, {.zeilen = 2, .optionen = {{"nach EB", berechne_p_199_1}, {"nach m", berechne_p_199_2}}});
}
NUMAREL_GRUPPE(formel_p_199);

// --- Atomphysik - Atome - Kernmasse: mk = mA − Z · me -----------------------------------------------------------

namespace {
constexpr double ME = ELEKTRONENMASSE;
constexpr Groesse elektronenmasse{"me - Masse eines Elektrons", KILOGRAMM};
}  // namespace

void berechne_p_200_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_200_1"}, {masse_des_atoms, protonenzahl, elektronenmasse}, kernmasse, {{3, ME}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double ma = e[1];
                      const double z = e[2];
                      return ma - (z * ME);
                  });
}
void berechne_p_200_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_200_2"}, {kernmasse, protonenzahl, elektronenmasse}, masse_des_atoms, {{3, ME}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double mk = e[1];
                      const double z = e[2];
                      return (z * ME) + mk;
                  });
}
void berechne_p_200_3(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_200_3"}, {kernmasse, masse_des_atoms, elektronenmasse}, protonenzahl, {{3, ME}},
                  [](const Eingaben& e) -> Ergebnis {
                      const double ma = e[2];
                      const double mk = e[1];
                      return (ma - mk) / ME;
                  });
}
void formel_p_200(Formelbereich& f) {
    waehle(f,
           {.zeilen = 3,
            .optionen = {
                {"nach mk", berechne_p_200_1}, {"nach mA", berechne_p_200_2}, {"nach Z", berechne_p_200_3}}});
}
NUMAREL_GRUPPE(formel_p_200);

// --- Atomphysik - Strahlung - Energiedosis: D = E / m ----------------------------------------------------------

namespace {
constexpr Groesse energiedosis{"D - Energiedosis", " ( Gy )"};
constexpr Groesse strahlungsenergie{"E - aufgenommene Strahlungsenergie", JOULE};
constexpr Groesse masse_des_koerpers{"m - Masse des Körpers", KILOGRAMM};
constexpr Dreiergesetz atomphysik_strahlung_energiedosis{strahlungsenergie, energiedosis, masse_des_koerpers};
}  // namespace

void berechne_p_201_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_201_1"}, atomphysik_strahlung_energiedosis);
}
void berechne_p_201_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_201_2"}, atomphysik_strahlung_energiedosis);
}
void berechne_p_201_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_201_3"}, atomphysik_strahlung_energiedosis);
}
void formel_p_201(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach D", berechne_p_201_1}, {"nach E", berechne_p_201_2}, {"nach m", berechne_p_201_3}}});
}
NUMAREL_GRUPPE(formel_p_201);

// --- Atomphysik - Strahlung - Äquivalentdosis: H = D · q ---------------------------------------------------------

namespace {
constexpr Groesse aequivalentdosis{"H - Äquivalentdosis", " ( Sv )"};
constexpr Groesse qualitaetsfaktor{"q - Qualitätsfaktor"};
constexpr Dreiergesetz atomphysik_strahlung_aequivalentdosis{aequivalentdosis, energiedosis,
                                                             qualitaetsfaktor};
}  // namespace

void berechne_p_202_1(Formelbereich& f) {
    ganzes_aus(f, {1, "p_202_1"}, atomphysik_strahlung_aequivalentdosis);
}
void berechne_p_202_2(Formelbereich& f) {
    teil_1_aus(f, {1, "p_202_2"}, atomphysik_strahlung_aequivalentdosis);
}
void berechne_p_202_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_202_3"}, atomphysik_strahlung_aequivalentdosis);
}
void formel_p_202(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach H", berechne_p_202_1}, {"nach D", berechne_p_202_2}, {"nach q", berechne_p_202_3}}});
}
NUMAREL_GRUPPE(formel_p_202);

// --- Atomphysik - Strahlung - Massendefekt: m = (Z · mp + N · mn) − mk ------------------------------------------
// The proton and neutron masses move with the option: rows 2 and 4 when Z and N are typed, rows 4 and 5
// otherwise. Options 1 and 2 are one computation; only the labels of row 5 and the result swap.

namespace {
constexpr double MP = PROTONENMASSE;
constexpr double MN = NEUTRONENMASSE;
constexpr Groesse protonenmasse{"mp - Masse eines Protons", KILOGRAMM};
constexpr Groesse neutronenmasse{"mn - Masse eines Neutrons", KILOGRAMM};

Ergebnis nukleonen_minus_zeile_5(const Eingaben& e) {
    const double z = e[1];
    const double n = e[3];
    const double masse_zeile_5 = e[5];
    return (z * MP + n * MN) - masse_zeile_5;
}
}  // namespace

void berechne_p_203_1(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_203_1"}, {protonenzahl, protonenmasse, neutronenzahl, neutronenmasse, kernmasse},
                  massendefekt, {{2, MP}, {4, MN}}, nukleonen_minus_zeile_5);
}
void berechne_p_203_2(Formelbereich& f) {
    rechne_zeilen(f, {1, "p_203_2"},
                  {protonenzahl, protonenmasse, neutronenzahl, neutronenmasse, massendefekt}, kernmasse,
                  {{2, MP}, {4, MN}}, nukleonen_minus_zeile_5);
}
void berechne_p_203_1_1(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_203_1_1"},
                  {massendefekt, kernmasse, neutronenzahl, neutronenmasse, protonenmasse}, protonenzahl,
                  {{5, MP}, {4, MN}}, [](const Eingaben& e) -> Ergebnis {
                      const double m = e[1];
                      const double mk = e[2];
                      const double n = e[3];
                      return ((m + mk) - n * MN) / MP;
                  });
}
void berechne_p_203_1_2(Formelbereich& f) {
    rechne_zeilen(f, {2, "p_203_1_2"}, {massendefekt, kernmasse, protonenzahl, protonenmasse, neutronenmasse},
                  neutronenzahl, {{4, MP}, {5, MN}}, [](const Eingaben& e) -> Ergebnis {
                      const double m = e[1];
                      const double mk = e[2];
                      const double z = e[3];
                      return ((m + mk) - z * MP) / MN;
                  });
}
void formel_p_203(Formelbereich& f) {
    waehle(f, {.zeilen = 5,
               .optionen = {{"nach m", berechne_p_203_1},
                            {"nach mk", berechne_p_203_2},
                            {"nach Z", berechne_p_203_1_1},
                            {"nach N", berechne_p_203_1_2}}});
}
NUMAREL_GRUPPE(formel_p_203);

// --- Atomphysik - Strahlung - radioaktive Aktivität: A = N / t ----------------------------------------------------
// Decayed nuclei per time span: no decay constant and no exponential law.

namespace {
constexpr Groesse aktivitaet{"A - radioaktive Aktivität", " ( Bq )"};
constexpr Groesse zerfallene_kerne{"N - Anzahl der zerfallenen Atomkerne"};
constexpr Dreiergesetz atomphysik_strahlung_radioaktive_aktivitaet{zerfallene_kerne, aktivitaet, zeitspanne};
}  // namespace

void berechne_p_204_1(Formelbereich& f) {
    teil_1_aus(f, {1, "p_204_1"}, atomphysik_strahlung_radioaktive_aktivitaet);
}
void berechne_p_204_2(Formelbereich& f) {
    ganzes_aus(f, {1, "p_204_2"}, atomphysik_strahlung_radioaktive_aktivitaet);
}
void berechne_p_204_3(Formelbereich& f) {
    teil_2_aus(f, {1, "p_204_3"}, atomphysik_strahlung_radioaktive_aktivitaet);
}
void formel_p_204(Formelbereich& f) {
    waehle(f,
           {.zeilen = 2,
            .optionen = {
                {"nach A", berechne_p_204_1}, {"nach N", berechne_p_204_2}, {"nach t", berechne_p_204_3}}});
}
NUMAREL_GRUPPE(formel_p_204);
