#include "catalogue/katalogbereich.h"

Katalogbereich::Katalogbereich() = default;
