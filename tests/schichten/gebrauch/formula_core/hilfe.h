// clang-format off
#pragma once
// A class of formula_core/ whose member and friend only app/oben.cpp defines: a template's body
// that calls them is compiled only where a layer above uses it.
struct Hilfe {
  static int hoch();
  friend int hilfe_freund(Hilfe);
  int eigen() const;
};
template <class T> int vorlage_hilfe(T t) { return Hilfe::hoch() + hilfe_freund(Hilfe{}) + int(t); }
// The member that formula_core/eigen.cpp defines passes.
template <class T> int vorlage_hilfe_eigen(T t) { return Hilfe{}.eigen() + int(t); }
