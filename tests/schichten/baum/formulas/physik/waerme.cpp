// clang-format off
// Upward through a folder that is no layer.
#include "werkzeugkasten/oben.h"
