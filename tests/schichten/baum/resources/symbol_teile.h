// clang-format off
#pragma once
// An inline function that calls up and that only a layer above calls: the compiler emits it in that
// layer's object alone, and the layer's link alone must see the call all the same.
int formel_teile();
inline int symbol_teile() { return formel_teile() + 1; }
