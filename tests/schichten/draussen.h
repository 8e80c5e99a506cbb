// clang-format off
// A header outside the sample tree, reached from it through a link (baum/formula_core/draussen.h).
#pragma once
#include "app/anwendung.h"
