// clang-format off
#pragma once
#include "formula_core/kern/zahlen.h"
#include "piclib/bilder.h"
#include "resources/symbole.h"
