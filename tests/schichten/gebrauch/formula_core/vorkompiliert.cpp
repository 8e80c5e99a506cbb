// clang-format off
int breite() { return fensterbreite(); }
