// clang-format off
#pragma once
// An inline function that calls up and that only a layer above calls: the shared library's objects
// do not hold it, and the link beside the library must see the call all the same.
int formel_zeichen();
inline int zeichen_anzahl() { return formel_zeichen() + 1; }
int zeichen_breite();
