#pragma once
// The info window's pictures: bitmap 108 in the colour design, 109 in the standard design.

#include "platform/wbitmap.h"

// The bitmap of that number; the empty bitmap for any other number.
WBitmap info_bild(int id);
