// clang-format off
int anderswo() { return 1; }
