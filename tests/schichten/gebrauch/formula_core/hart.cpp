// clang-format off
#include "fenster_kopie.h"
int hart() { return fensterbreite(); }
