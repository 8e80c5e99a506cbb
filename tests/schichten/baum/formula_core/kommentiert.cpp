// clang-format off
// A header of the build folder that declares what a header of ours declares is judged as that header, however its lines read.
#include "notizen_kommentiert.h"
