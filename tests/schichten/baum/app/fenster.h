// clang-format off
#pragma once
#include "catalogue/liste.h"
#include "formulas/physik/groessen.h"
  #  include "app/kern/einstellungen.h"
#include <string>
// Declared without a body, so a caller needs its definition when linking.
int fenster_breite();
