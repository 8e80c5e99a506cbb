// clang-format off
#pragma once
// A declaration that a macro of ours writes: read as the preprocessor writes it out.
#define DEKLARIERT(name) int name();
DEKLARIERT(app_makro)
template <class T> int vorlage_makro(T t) { return app_makro() + int(t); }
// The macro declaring a function of its own layer (formula_core/eigen.cpp) passes.
DEKLARIERT(eigen)
template <class T> int vorlage_makro_eigen(T t) { return eigen() + int(t); }
