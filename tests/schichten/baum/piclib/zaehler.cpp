// clang-format off
// A weak declaration of a function above: the layer links alone, and in the program the call reaches
// formula_core/.
[[gnu::weak]] int formel_anzahl();
int bild_anzahl() { return formel_anzahl(); }
