// clang-format off
int formel_anzahl() { return 1; }
