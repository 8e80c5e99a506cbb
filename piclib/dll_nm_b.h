#pragma once
// The picture library nmrl003 (bildtyp 3): the Beruf formulas e_N_k and the roof drawings.

#include "piclib/bildbibliothek.h"

NUMAREL_BILDBIBLIOTHEK(dll_nm_b);
