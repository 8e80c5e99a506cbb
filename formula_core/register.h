#pragma once
// The routines of the formula groups, by their names. Each formula source registers its selection
// routines with NUMAREL_GRUPPE (gruppe.h) while the program starts; the title lookup finds them here
// by the name its title row gives. A name nobody registered finds nothing, so its title behaves as a
// title that matches no group instead of failing.

#include <string>
#include <string_view>
#include <vector>

#include "formula_core/schritte.h"

bool registriere_routine(const char* name, Routine routine);

// nullptr when no group registered that name.
Routine finde_routine(std::string_view name);

// All registered names, sorted; and the names registered twice (a fault a test reports).
std::vector<std::string> registrierte_routinen();
std::vector<std::string> doppelt_registrierte_routinen();
