// clang-format off
#pragma once
// What a copy of this header in a lower layer declares is refused there as this header's.
namespace notizen {
struct Notiz { int zeile; };
int notiz_anzahl(const Notiz& notiz, int stufe = 1);
}
