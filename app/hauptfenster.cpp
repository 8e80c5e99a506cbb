// The one main form of the program, reachable from everywhere as in the original design.
#include "app/form1_numarel.h"

Form1_Numarel* hauptfenster = nullptr;
