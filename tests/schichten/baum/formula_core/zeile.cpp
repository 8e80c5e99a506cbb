// clang-format off
// A #line directive makes the markers name a file of no layer; the include stays this file's.
#line 1 "tools/zeile.cpp"
#include "app/fenster.h"
