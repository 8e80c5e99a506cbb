// clang-format off
// Weak declarations of functions above: the layer links alone, and in the program the calls reach
// formula_core/. The second name begins as the toolchain's own often do, and is ours all the same.
// The third is an object's, which the assembler marks as one, as a weak data reference may come.
[[gnu::weak]] int formel_anzahl();
extern "C" [[gnu::weak]] int __formel_summe();
extern "C" [[gnu::weak]] int formel_stand;
asm(".type formel_stand, @object");
int bild_anzahl() { return formel_anzahl() + __formel_summe() + (&formel_stand ? formel_stand : 0); }
