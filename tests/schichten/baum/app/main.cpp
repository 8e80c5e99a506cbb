// clang-format off
int symbol_anzahl();
int bild_anzahl();
int main() { return symbol_anzahl() == 1 && bild_anzahl() == 1 ? 0 : 1; }
