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
    f.gefundene_formel = {};
    const Titelzeile* zeile = finde_titelzeile(fachgebiet, titel);
    if (!zeile)
        return;
    const Routine routine = finde_routine(zeile->routine);
    if (!routine)
        return;
    if (fachgebiet == 4)
        f.eingabeart = zeile->eingabeart;
    f.gefundene_formel = {fachgebiet, titel, routine};
    routine(f);
}

namespace {
// While it lives, the area's set-up stands (Formelbereich::einrichtung_steht).
class StehendeEinrichtung {
  public:
    explicit StehendeEinrichtung(Formelbereich& f) : f_(f) { f_.einrichtung_steht = true; }
    ~StehendeEinrichtung() { f_.einrichtung_steht = false; }
    StehendeEinrichtung(const StehendeEinrichtung&) = delete;
    StehendeEinrichtung& operator=(const StehendeEinrichtung&) = delete;

  private:
    Formelbereich& f_;
};
}  // namespace

void rechne_gewaehlte_formel(Katalogbereich& f) {
    const Katalogbereich::GefundeneFormel& gefunden = f.gefundene_formel;
    if (gefunden.routine != nullptr && gefunden.fachgebiet == f.fachgebiet &&
        gefunden.titel == f.aktueller_titel) {
        const StehendeEinrichtung einrichtung(f);
        gefunden.routine(f);
    } else {
        waehle_formel(f, f.fachgebiet, f.aktueller_titel);
    }
}

void waehle_berufsformel(Katalogbereich& f, WString titel) {
    waehle_formel(f, 6, std::move(titel));
}
