// clang-format off
// A header of the build folder that is a header of ours with a line changed is judged as that header.
#include "fenster_geaendert.h"
