#pragma once
// The quantities that stand with the same label in the groups of several topics, each once. A file
// names the ones it uses (using groessen::masse, groessen::zeit;); a quantity of one topic, or of one
// topic run, stays in that topic's file or the run's header.

#include "formula_core/gruppentypen.h"

// Unit texts that the labels of several topics share.
inline constexpr const char* METER = " ( m )";
inline constexpr const char* CM = " ( cm )";
inline constexpr const char* GRAD = " ( ° Grad )";

namespace groessen {
inline constexpr Groesse abstand{"r - Abstand der Massenmittelpunkte", " ( m )"};
inline constexpr Groesse beschleunigung{"a - Beschleunigung", " ( m/ s²)"};
inline constexpr Groesse dehnung{"s - Dehnung der Feder", " ( m )"};
inline constexpr Groesse dichte{" - Dichte", " ( kg/ m³ )", "r"};
inline constexpr Groesse dielektrizitaetszahl{"r - Dielektrizitätszahl", "", "e"};
inline constexpr Groesse drehmoment{"M - Drehmoment", " ( Nm )"};
inline constexpr Groesse drehzahl{"n - Drehzahl", " ( 1/ s )"};
inline constexpr Groesse druck{"p - Druck", " ( Pa )"};
inline constexpr Groesse durchmesser{"d - Durchmesser", " ( m )"};
inline constexpr Groesse elastizitaetsmodul{"E - Elastizitätsmodul", " ( N/ m² )"};
inline constexpr Groesse elektrische_feldkonstante{"o - elektrische Feldkonstante", " ( As/ Vm )", "e"};
inline constexpr Groesse elektrische_feldstaerke{"E - elektrische Feldstärke", " ( V/ m )"};
inline constexpr Groesse faktor{"Faktor"};
inline constexpr Groesse fallbeschleunigung{"g - Fallbeschleunigung", " ( m/ s²)"};
inline constexpr Groesse federkonstante{"D - Federkonstante", " ( N/ m )"};
inline constexpr Groesse magnetische_feldkonstante{" o - magnetische Feldkonstante", " ( Vs/ Am )", "m"};
inline constexpr Groesse flaeche{"A - Fläche", " ( m² )"};
inline constexpr Groesse frequenz{"f - Frequenz", " ( Hz )"};
inline constexpr Groesse geschwindigkeit{"v - Geschwindigkeit", " ( m/ s )"};
inline constexpr Groesse gewichtskraft{"Fg - Gewichtskraft", " ( N )"};
inline constexpr Groesse gravitationskonstante{"G - Gravitationskonstante", " ( Nm²/ kg² )"};
inline constexpr Groesse gravitationskraft{"F - Gravitationskraft", " ( N )"};
inline constexpr Groesse hoehe{"h - Höhe", " ( m )"};
inline constexpr Groesse hydrostatischer_druck{"pe - hydrostatischer Druck", " ( Pa )"};
inline constexpr Groesse kapazitaet{"C - Kapazität", " ( F )"};
inline constexpr Groesse kraft{"F - Kraft", " ( N )"};
inline constexpr Groesse kreiszahl{" - Pi", "", "p"};
inline constexpr Groesse ladung{"Q - elektrische Ladung", " ( C )"};
inline constexpr Groesse laenge{"l - Länge", " ( m )"};
inline constexpr Groesse leistung{"P - Leistung", " ( W )"};
inline constexpr Groesse luftdruck{"pamb - Luftdruck", " ( bar )"};
inline constexpr Groesse masse{"m - Masse", " ( kg )"};
inline constexpr Groesse masse_1{"m1 - Masse (Stoff 1)", " ( kg )"};
inline constexpr Groesse masse_1_koerper{"m1 - Masse", " ( kg )"};
inline constexpr Groesse masse_2{"m2 - Masse (Stoff 2)", " ( kg )"};
inline constexpr Groesse masse_2_koerper{"m2 - Masse", " ( kg )"};
inline constexpr Groesse molare_masse{"M - molare Masse", " ( kg/ mol )"};
inline constexpr Groesse molare_masse_1{"M1 - molare Masse (Stoff 1)", " ( kg/ mol )"};
inline constexpr Groesse permeabilitaetszahl{" r - Permeabilitätszahl", "", "m"};
inline constexpr Groesse querschnittsflaeche{"A - Querschnittsfläche", " ( m² )"};
inline constexpr Groesse spannung{"U - elektrische Spannung", " ( V )"};
inline constexpr Groesse stoffmenge{"n - Stoffmenge", " ( mol )"};
inline constexpr Groesse stoffmenge_1{"n1 - Stoffmenge (Stoff 1)", " ( mol )"};
inline constexpr Groesse stoffmenge_2{"n2 - Stoffmenge (Stoff 2)", " ( mol )"};
inline constexpr Groesse stromstaerke{"I - elektrische Stromstärke", " ( A )"};
inline constexpr Groesse teilchenzahl{"N - Anzahl der Teilchen"};
inline constexpr Groesse temperatur{"T - Temperatur", " ( K )"};
inline constexpr Groesse temperatur_theta{" - Temperatur", " ( K )", "J"};
inline constexpr Groesse traegheitsmoment{"J - Trägheitsmoment", " ( kg m² )"};
inline constexpr Groesse ueberdruck{"pe - Überdruck", " ( bar )"};
inline constexpr Groesse umlaufzeit{"T - Umlaufzeit", " ( s )"};
inline constexpr Groesse volumen{"V - Volumen", " ( m³ )"};
inline constexpr Groesse waerme{"Q - Wärme", " ( J )"};
inline constexpr Groesse weg{"s - Weg", " ( m )"};
inline constexpr Groesse wellenlaenge{" - Wellenlänge", " ( m )", "l"};
inline constexpr Groesse winkelgeschwindigkeit{" - Winkelgeschwindigkeit", " ( 1/ s )", "w"};
inline constexpr Groesse wirkungsgrad{" - Wirkungsgrad", "", "h"};
inline constexpr Groesse zaehne{"z - Anzahl der Zähne"};
inline constexpr Groesse zeit{"t - Zeit", " ( s )"};
inline constexpr Groesse zeitspanne{"t - Zeitspanne", " ( s )"};
inline constexpr Groesse zugkraft{"F - Zugkraft", " ( N )"};
}  // namespace groessen
