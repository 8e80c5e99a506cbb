// clang-format off
#pragma once
#include <string>
// A template that calls up to app/ with no include: it is compiled only where a layer above uses it,
// so no lone link of formula_core/ sees the call, and its declaration of app/'s function is refused.
int app_zahl();
template <class T> int vorlage_zahl(T t) { return app_zahl() + int(t); }
std::string app_text();
template <class T> std::string vorlage_text(T) { return app_text(); }
// Declared in the body, where no namespace-scope declaration shows it.
template <class T> int vorlage_innen(T t) { int app_innen(); return app_innen() + int(t); }
// One that calls a function of its own layer (formula_core/eigen.cpp) passes.
int eigen();
template <class T> int vorlage_eigen(T t) { return eigen() + int(t); }
