// clang-format off
int objekt() { return 1; }
