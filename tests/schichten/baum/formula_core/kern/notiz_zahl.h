// clang-format off
#pragma once
// An inline function of formula_core/kern/ that calls app/kern/ and that only app/ calls: the compiler
// emits it in app's object alone, and the lone link of formula_core/kern/ must see the call all the same.
int notizen_gezaehlt();
inline int notiz_zahl() { return notizen_gezaehlt() + 1; }
