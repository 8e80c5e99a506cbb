// clang-format off
int gruppe() { return 1; }
