// clang-format off
// A call upward with no include at all: no include check sees it, the layer's link alone refuses it.
int formel_anzahl();
int symbol_anzahl() { return formel_anzahl(); }
