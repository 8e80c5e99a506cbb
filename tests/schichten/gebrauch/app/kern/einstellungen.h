// clang-format off
#pragma once
inline int einstellung() { return 1; }
