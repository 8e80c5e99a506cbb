// clang-format off
#pragma once
inline int zahl() { return 1; }
