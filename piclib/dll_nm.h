#pragma once
// The picture library nmrl001 (bildtyp 1): the formulas x_N_k and the family drawings x_N_bild.

#include "piclib/bildbibliothek.h"

NUMAREL_BILDBIBLIOTHEK(dll_nm);
