// clang-format off
// Weak declarations of functions above: the layer links alone, and in the program the calls reach
// formula_core/. The second name begins as the toolchain's own often do, and is ours all the same.
[[gnu::weak]] int formel_anzahl();
extern "C" [[gnu::weak]] int __formel_summe();
int bild_anzahl() { return formel_anzahl() + __formel_summe(); }
