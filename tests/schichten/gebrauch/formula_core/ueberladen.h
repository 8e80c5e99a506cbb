// clang-format off
#pragma once
// Overloads: formula_core/eigen.cpp defines ueberladen(double) and app/ ueberladen(int), so the
// name alone says nothing; the parameters' types, as the compiler reads them, tell which is whose.
using Ganz = int;
using Zahl = double;
int ueberladen(Ganz wert);
template <class T> int vorlage_ueberladen(T t) { return ueberladen(int(t)); }
// The one of its own layer passes, spelled by another alias.
int ueberladen(const Zahl wert);
template <class T> int vorlage_eigen_ueberladen(T t) { return ueberladen(double(t)); }
// A declaration in a body that may read as a variable: Wert is a type, so it declares app_wert(Wert).
struct Wert { int zahl; };
template <class T> int vorlage_wert(T t) { int app_wert(Wert); return app_wert(Wert{int(t)}); }
// The same words with a variable in the parentheses construct an int named app_wert: it passes.
template <class T> int vorlage_wert_variable(T t) { int app_wert(t); return app_wert; }
// A function of C linkage, whose symbol names no parameters.
extern "C" int app_c(int);
template <class T> int vorlage_c(T t) { return app_c(int(t)); }
// A function declared through its type's alias reads as a variable, and is judged by its name.
using Ohne = int();
Ohne app_typ;
template <class T> int vorlage_typ(T t) { return app_typ() + int(t); }
