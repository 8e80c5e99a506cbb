#include "catalogue/katalogbereich.h"

#include "catalogue/verlaufsschritte.h"

Katalogbereich::Katalogbereich() {
    // The history's saves are reported when the writer has made them.
    verlauf.bei_korrektur([this](const Rechenverlauf::Korrektur& k) { nimm_verlaufskorrektur(*this, k); });
}
