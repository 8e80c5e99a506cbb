// clang-format off
#include "catalogue/kern/titel.h"
#include "catalogue/liste.h"
#include "formula_core/kern/zahlen.h"
#include "app/kern/einstellungen.h"
#include "formula_core/schritte.h"
