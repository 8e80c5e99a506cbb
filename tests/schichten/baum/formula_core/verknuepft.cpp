// clang-format off
// Headers that are links: one to a layer above, one out of the tree.
#include "formula_core/verweis.h"
#include "formula_core/draussen.h"
