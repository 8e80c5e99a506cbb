// clang-format off
int erzwungen() { return einstellung(); }
