// clang-format off
// A helper of the tests, of no layer: no layer links it.
int hilfe() { return 3; }
int kern_nirgends() { return 12; }
