#include "catalogue/waehle_formel.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/titeltabellen.h"
#include "formula_core/register.h"
#include "formula_core/schritte.h"

void waehle_formel(Katalogbereich& f, int fachgebiet, WString titel) {
    if (fachgebiet < 1 || fachgebiet > anzahl_fachgebiete)
        return;
    zeige_formelbereich(f);
    setze_textlaenge(f, 16);
    const Titelzeile* zeile = finde_titelzeile(fachgebiet, titel);
    if (!zeile)
        return;
    const Routine routine = finde_routine(zeile->routine);
    if (!routine)
        return;
    if (fachgebiet == 4)
        f.eingabeart = zeile->eingabeart;
    routine(f);
}

void waehle_berufsformel(Katalogbereich& f, WString titel) {
    waehle_formel(f, 6, std::move(titel));
}
