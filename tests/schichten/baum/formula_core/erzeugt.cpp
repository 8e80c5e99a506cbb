// clang-format off
// A header the build writes belongs to the layer of the file that includes it.
#include "erzeugt_oben.h"
#include "erzeugt_eigen.h"
