#pragma once
// The program's own icons: 100 the window icon, 101 a given parameter row (green tick), 102 a
// missing one (red cross), 103 an unused row (blank). Drawn once, then shared.

#include "platform/wbitmap.h"

const WIcon& programm_symbol(int id);
