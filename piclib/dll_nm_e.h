#pragma once
// The picture library nmrl002 (bildtyp 2): the rearranged formulas x_N_k_j and the later Chemie,
// Biologie and Physik groups.

#include "piclib/bildbibliothek.h"

NUMAREL_BILDBIBLIOTHEK(dll_nm_e);
