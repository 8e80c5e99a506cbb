// clang-format off
int eingebunden() { return 7; }
