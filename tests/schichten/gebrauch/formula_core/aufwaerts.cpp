// clang-format off
#include "app/fenster.h"
int aufwaerts() { return fensterbreite(); }
