// clang-format off
int fremd() { return 1; }
