// clang-format off
#pragma once
inline int einstellung_als_zahl() { return 1; }
