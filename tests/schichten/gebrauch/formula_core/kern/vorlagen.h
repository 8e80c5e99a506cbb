// clang-format off
#pragma once
#include "platform/kern/unten.h"
// Templates of formula_core/kern/ whose bodies the lone link of their layer never compiles: the
// calls they bind where they are defined must reach what that link defines or loads. A function
// that no layer defines (only the tests' library) and one that only app/kern/objekt.cpp defines are
// refused where a function template and a class template's member call them.
int kern_nirgends();
template <class T> int kern_vorlage(T t) { return kern_nirgends() + int(t); }
int objekt();
template <class T> struct KernKasten {
  int wert(T t) const { return objekt() + int(t); }
};
// Those that call their own layer, a lower one or one of its header's inline functions pass, and
// so does an inline function that calls platform/kern/.
int kern_eigen();
template <class T> int kern_vorlage_eigen(T t) { return kern_eigen() + int(t); }
template <class T> int kern_vorlage_unten(T t) { return unten() + int(t); }
inline int kern_inline_unten() { return unten(); }
template <class T> int kern_vorlage_inline(T t) { return kern_inline_unten() + int(t); }
// A call through the parameter is bound where the template is instantiated, by the argument's
// namespace: the overload that no layer defines, which the name finds here, is no callee yet.
int wert_von(long);
template <class T> int kern_durch_parameter(T t) { return wert_von(t); }
