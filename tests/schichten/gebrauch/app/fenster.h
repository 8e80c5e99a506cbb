// clang-format off
#pragma once
inline int fensterbreite() { return 640; }
