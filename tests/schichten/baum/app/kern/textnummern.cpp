// clang-format off
int doppelte_textnummern() { return 0; }
int notizen_gezaehlt() { return 2; }
