// clang-format off
#pragma once
// A class of formula_core/ whose member and friend only app/oben.cpp defines: a template's body
// that calls them is compiled only where a layer above uses it.
struct Hilfe {
  static int hoch();
  friend int hilfe_freund(Hilfe);
  int eigen() const;
  static int zaehler;
  static int eigener_zaehler;
};
template <class T> int vorlage_hilfe(T t) { return Hilfe::hoch() + hilfe_freund(Hilfe{}) + int(t); }
// The member that formula_core/eigen.cpp defines passes.
template <class T> int vorlage_hilfe_eigen(T t) { return Hilfe{}.eigen() + int(t); }
// Variables that only app/oben.cpp defines, a static member and one of the namespace, used the same
// way; the static member that formula_core/eigen.cpp defines passes.
extern int app_stand;
template <class T> int vorlage_stand(T t) { return Hilfe::zaehler + app_stand + int(t); }
template <class T> int vorlage_eigener_stand(T t) { return Hilfe::eigener_zaehler + int(t); }
// Overloaded members, one taking the class's own type, which is read in the class's scope: only
// app/oben.cpp defines that one, formula_core/eigen.cpp the other, which passes.
struct Zeilenhilfe {
  using Zeile = int;
  static int mit_zeile(Zeile);
  static int mit_zeile(double);
};
template <class T> int vorlage_zeile(T t) { return Zeilenhilfe::mit_zeile(Zeilenhilfe::Zeile(t)); }
template <class T> int vorlage_zeile_eigen(T t) { return Zeilenhilfe::mit_zeile(double(t)); }
