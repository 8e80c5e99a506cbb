// clang-format off
#pragma once
#include "formula_core/schritte.h"
#include "app/fenster.h"
