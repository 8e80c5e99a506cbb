#pragma once
// The quantities that stand with the same label in the groups of several topics, each once. A file
// names the ones it uses (using groessen::masse, groessen::zeit;); a quantity of one topic, or of one
// topic run, stays in that topic's file or the run's header.

#include "formula_core/einheiten.h"
#include "formula_core/gruppentypen.h"

namespace groessen {
inline constexpr Groesse abstand{"r - Abstand der Massenmittelpunkte", METER};
inline constexpr Groesse beschleunigung{"a - Beschleunigung", METER_JE_QUADRATSEKUNDE};
inline constexpr Groesse dehnung{"s - Dehnung der Feder", METER};
inline constexpr Groesse dichte{" - Dichte", KILOGRAMM_JE_KUBIKMETER, "r"};
inline constexpr Groesse dielektrizitaetszahl{"r - Dielektrizitätszahl", "", "e"};
inline constexpr Groesse drehmoment{"M - Drehmoment", NEWTONMETER};
inline constexpr Groesse drehzahl{"n - Drehzahl", JE_SEKUNDE};
inline constexpr Groesse druck{"p - Druck", PASCAL};
inline constexpr Groesse durchmesser{"d - Durchmesser", METER};
inline constexpr Groesse elastizitaetsmodul{"E - Elastizitätsmodul", NEWTON_JE_QUADRATMETER};
inline constexpr Groesse elektrische_feldkonstante{"o - elektrische Feldkonstante", " ( As/ Vm )", "e"};
inline constexpr Groesse elektrische_feldstaerke{"E - elektrische Feldstärke", " ( V/ m )"};
inline constexpr Groesse faktor{"Faktor"};
inline constexpr Groesse fallbeschleunigung{"g - Fallbeschleunigung", METER_JE_QUADRATSEKUNDE};
inline constexpr Groesse federkonstante{"D - Federkonstante", NEWTON_JE_METER};
inline constexpr Groesse magnetische_feldkonstante{" o - magnetische Feldkonstante", " ( Vs/ Am )", "m"};
inline constexpr Groesse flaeche{"A - Fläche", QUADRATMETER};
inline constexpr Groesse frequenz{"f - Frequenz", HERTZ};
inline constexpr Groesse geschwindigkeit{"v - Geschwindigkeit", METER_JE_SEKUNDE};
inline constexpr Groesse gewichtskraft{"Fg - Gewichtskraft", NEWTON};
inline constexpr Groesse gravitationskonstante{"G - Gravitationskonstante", " ( Nm²/ kg² )"};
inline constexpr Groesse gravitationskraft{"F - Gravitationskraft", NEWTON};
inline constexpr Groesse hoehe{"h - Höhe", METER};
inline constexpr Groesse hydrostatischer_druck{"pe - hydrostatischer Druck", PASCAL};
inline constexpr Groesse kapazitaet{"C - Kapazität", " ( F )"};
inline constexpr Groesse kraft{"F - Kraft", NEWTON};
inline constexpr Groesse kreiszahl{" - Pi", "", "p"};
inline constexpr Groesse ladung{"Q - elektrische Ladung", COULOMB};
inline constexpr Groesse laenge{"l - Länge", METER};
inline constexpr Groesse leistung{"P - Leistung", WATT};
inline constexpr Groesse luftdruck{"pamb - Luftdruck", BAR};
inline constexpr Groesse masse{"m - Masse", KILOGRAMM};
inline constexpr Groesse masse_1{"m1 - Masse (Stoff 1)", KILOGRAMM};
inline constexpr Groesse masse_1_koerper{"m1 - Masse", KILOGRAMM};
inline constexpr Groesse masse_2{"m2 - Masse (Stoff 2)", KILOGRAMM};
inline constexpr Groesse masse_2_koerper{"m2 - Masse", KILOGRAMM};
inline constexpr Groesse molare_masse{"M - molare Masse", KILOGRAMM_JE_MOL};
inline constexpr Groesse molare_masse_1{"M1 - molare Masse (Stoff 1)", KILOGRAMM_JE_MOL};
inline constexpr Groesse permeabilitaetszahl{" r - Permeabilitätszahl", "", "m"};
inline constexpr Groesse querschnittsflaeche{"A - Querschnittsfläche", QUADRATMETER};
inline constexpr Groesse spannung{"U - elektrische Spannung", VOLT};
inline constexpr Groesse stoffmenge{"n - Stoffmenge", MOL};
inline constexpr Groesse stoffmenge_1{"n1 - Stoffmenge (Stoff 1)", MOL};
inline constexpr Groesse stoffmenge_2{"n2 - Stoffmenge (Stoff 2)", MOL};
inline constexpr Groesse stromstaerke{"I - elektrische Stromstärke", AMPERE};
inline constexpr Groesse teilchenzahl{"N - Anzahl der Teilchen"};
inline constexpr Groesse temperatur{"T - Temperatur", KELVIN};
inline constexpr Groesse temperatur_theta{" - Temperatur", KELVIN, "J"};
inline constexpr Groesse traegheitsmoment{"J - Trägheitsmoment", " ( kg m² )"};
inline constexpr Groesse ueberdruck{"pe - Überdruck", BAR};
inline constexpr Groesse umlaufzeit{"T - Umlaufzeit", SEKUNDE};
inline constexpr Groesse volumen{"V - Volumen", KUBIKMETER};
inline constexpr Groesse waerme{"Q - Wärme", JOULE};
inline constexpr Groesse weg{"s - Weg", METER};
inline constexpr Groesse wellenlaenge{" - Wellenlänge", METER, "l"};
inline constexpr Groesse winkelgeschwindigkeit{" - Winkelgeschwindigkeit", JE_SEKUNDE, "w"};
inline constexpr Groesse wirkungsgrad{" - Wirkungsgrad", "", "h"};
inline constexpr Groesse zaehne{"z - Anzahl der Zähne"};
inline constexpr Groesse zeit{"t - Zeit", SEKUNDE};
inline constexpr Groesse zeitspanne{"t - Zeitspanne", SEKUNDE};
inline constexpr Groesse zugkraft{"F - Zugkraft", NEWTON};
}  // namespace groessen
