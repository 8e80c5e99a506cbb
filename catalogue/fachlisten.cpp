#include "catalogue/fachlisten.h"

#include "catalogue/katalogbereich.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/titelordnung.h"
#include "platform/wevents.h"
#include "platform/wlabel.h"
#include "platform/wlistbox.h"

WListBox* fachliste(Katalogbereich& f, int fachgebiet) {
    WListBox* const listen[] = {f.lb_mathematik, f.lb_physik,   f.lb_chemie,
                                f.lb_informatik, f.lb_biologie, f.lb_beruf};
    return fachgebiet >= 1 && fachgebiet <= anzahl_fachgebiete ? listen[fachgebiet - 1] : nullptr;
}

std::array<WWindow*, 12> listen_und_titel(Katalogbereich& f) {
    return {f.lb_mathematik, f.lb_biologie,  f.lb_physik,        f.lb_chemie,
            f.lb_informatik, f.lb_beruf,     f.label_mathematik, f.label_biologie,
            f.label_physik,  f.label_chemie, f.label_informatik, f.label_beruf};
}

void zeige_fachliste(Katalogbereich& f, int fachgebiet) {
    WLabel* const titel[] = {f.label_mathematik, f.label_physik,   f.label_chemie,
                             f.label_informatik, f.label_biologie, f.label_beruf};
    if (fachgebiet < 1 || fachgebiet > anzahl_fachgebiete)
        return;
    WListBox* liste = fachliste(f, fachgebiet);
    WLabel* beschriftung = titel[fachgebiet - 1];
    // Each is set once to what it ends as: hiding a list already shown and showing it again
    // repainted it and everything behind it.
    for (WWindow* w : listen_und_titel(f)) w->SetVisible(w == liste || w == beschriftung);
}

int fachgebiet_der_liste(Katalogbereich& f, const WObject* quelle) {
    for (int n = 1; n <= anzahl_fachgebiete; ++n)
        if (quelle && fachliste(f, n) == quelle)
            return n;
    return 0;
}

void fuelle_fachliste(WListBox* liste, int fachgebiet) {
    if (!liste)
        return;
    // The fixed titles come in their display order, worked out at build time with the list's
    // comparison, so that they go in at once and nothing compares them at the start; the test
    // suite's rows then sort in where they belong.
    const auto tabelle = titeltabelle(fachgebiet);
    std::vector<WString> titel;
    titel.reserve(titelordnung(fachgebiet).size());
    for (unsigned short i : titelordnung(fachgebiet)) titel.emplace_back(tabelle[i].titel);
    if (liste->GetCount() == 0)
        liste->haenge_geordnet_an(titel);
    else
        liste->AddItems(titel);
    for (const Titelzeile& zeile : testtitel(fachgebiet)) liste->Add(WString(zeile.titel), -1);
}

void bei_maustaste_fachliste(Katalogbereich& f, int fachgebiet) {
    if (fachgebiet < 1 || fachgebiet > anzahl_fachgebiete)
        return;
    // The other lists look as emptied and refilled: their rows, which never change, with no
    // selection and the first row on top. Keeping the rows spares rebuilding five lists on each
    // press of a double click.
    for (int n = 1; n <= anzahl_fachgebiete; ++n) {
        WListBox* liste = fachliste(f, n);
        if (n == fachgebiet || !liste)
            continue;
        liste->SetSelected(-1);
        liste->SetTopIndex(0);
    }
}

WString gewaehlter_titel(Katalogbereich& f, int fachgebiet) {
    const WListBox* liste = fachliste(f, fachgebiet);
    const int gewaehlt = liste ? liste->GetSelected() : -1;
    return gewaehlt >= 0 ? liste->GetText(gewaehlt) : WString("");
}

bool waehlt_titel(const WEventData* daten) {
    const auto* taste = dynamic_cast<const WKeyEventData*>(daten);
    return taste && taste->key == WKeySpace;
}
