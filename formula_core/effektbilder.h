#pragma once
// The frames of the picture change effect, bitmaps 100 to 107 of the program: 528 x 135 pixels,
// 32 bits per pixel. 100 is white, 107 black; 101 to 106 keep a white band of 118, 82, 64, 45, 27
// and 10 rows about the middle line between black bars that grow from the top and bottom edges.

#include "platform/wbitmap.h"

inline constexpr int erstes_effektbild = 100;
inline constexpr int letztes_effektbild = 107;

// The empty bitmap for any other number.
WBitmap effektbild(int nummer);
