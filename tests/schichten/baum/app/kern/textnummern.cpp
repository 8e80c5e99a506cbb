// clang-format off
int doppelte_textnummern() { return 0; }
