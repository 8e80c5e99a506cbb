// clang-format off
int makro() { return EINSTELLUNG; }
