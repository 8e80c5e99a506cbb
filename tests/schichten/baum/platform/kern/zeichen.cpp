// clang-format off
#include "platform/kern/zeichen.h"
int zeichen_breite() { return 1; }
