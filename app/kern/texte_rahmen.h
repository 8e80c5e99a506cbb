#pragma once
// The texts of the frame: main window, messages, menu, units, hints, the secondary windows,
// the legend and the data file names.

#include <vector>

#include "app/kern/globale_texte.h"

const std::vector<GlobalerText>& rahmentexte();
