// clang-format off
#include "platform/kern/unten.h"
int unten() { return 11; }
