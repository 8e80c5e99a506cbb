#include "catalogue/listensuche.h"

#include "catalogue/fachlisten.h"
#include "catalogue/katalogbereich.h"
#include "catalogue/kern/titelsuche.h"
#include "catalogue/kern/titeltabellen.h"
#include "platform/wcommondialog.h"
#include "platform/wlabel.h"
#include "platform/wlistbox.h"
#include "platform/wmessagebox.h"
#include "platform/wrichtextbox.h"

namespace {

// The subject's word in the dialog title and in the end message.
const char* fachwort(int fachgebiet) {
    static const char* const woerter[] = {"Mathematik", "Physik",   "Chemie",
                                          "Informatik", "Biologie", "Beruf"};
    return fachgebiet >= 1 && fachgebiet <= anzahl_fachgebiete ? woerter[fachgebiet - 1] : "";
}

WString dialogtitel(int fachgebiet) {
    return WString("Suchen - ") + fachwort(fachgebiet);
}

void setze_suchmarken(Katalogbereich& f, int fachgebiet) {
    f.suche_mathematik = fachgebiet == 1;
    f.suche_physik = fachgebiet == 2;
    f.suche_chemie = fachgebiet == 3;
    f.suche_informatik = fachgebiet == 4;
    f.suche_biologie = fachgebiet == 5;
    f.suche_beruf = fachgebiet == 6;
}

}  // namespace

int gesuchtes_fachgebiet(const Katalogbereich& f) {
    const int marken[] = {f.suche_mathematik, f.suche_physik,   f.suche_chemie,
                          f.suche_informatik, f.suche_biologie, f.suche_beruf};
    for (int n = 1; n <= anzahl_fachgebiete; ++n)
        if (marken[n - 1] == 1)
            return n;
    return 0;
}

void oeffne_listensuche(Katalogbereich& f, int fachgebiet) {
    WListBox* liste = fachliste(f, fachgebiet);
    if (!liste)
        return;
    setze_suchmarken(f, fachgebiet);
    f.suchdialog->SetTitle(dialogtitel(fachgebiet));
    std::vector<WString> titel;
    for (int i = 0; i < liste->GetCount(); ++i) titel.push_back(liste->GetText(i));
    f.Richtextfeld_1->SetText(baue_suchtext(titel));
    f.suchdialog->PromptForFind();
    zeige_fachliste(f, fachgebiet);
}

void oeffne_listensuche_vom_anfang(Katalogbereich& f, int fachgebiet) {
    f.suchposition = 0;
    oeffne_listensuche(f, fachgebiet);
}

void suche_in_liste(Katalogbereich& f) {
    // The other lists lose their selection; the Beruf list is left as it is.
    for (int n = 1; n <= 5; ++n) fachliste(f, n)->Reset();
    for (int n = 1; n <= 5; ++n) fuelle_fachliste(fachliste(f, n), n);
    const int fachgebiet = gesuchtes_fachgebiet(f);
    if (fachgebiet == 0)
        return;

    const Suchschritt schritt =
        suche_weiter(f.Richtextfeld_1->GetText(), f.suchdialog->GetFindText(), f.suchposition);
    if (schritt.ende_erreicht)
        WMessageBox::Info(nullptr, dialogtitel(fachgebiet),
                          WString("Die Listbox ") + fachwort(fachgebiet) + " wurde vollständig durchsucht !");
    // A text found in no title selects nothing; the next search starts at the first title.
    if (!schritt.treffer)
        return;
    f.Richtextfeld_1->SetFocus();
    f.Richtextfeld_1->SetSelection(schritt.treffer->position,
                                   schritt.treffer->position + schritt.treffer->laenge);
    f.label_ueber_suchen_rtb->SetFocus();
    f.suchzeile = schritt.treffer->zeile;
    fachliste(f, fachgebiet)->SetSelected(f.suchzeile);
}

void beende_listensuche(Katalogbereich& f) {
    // The keyboard goes back to the list searched (a hit left the focus on the hidden search text),
    // so the arrow keys and Space go on from the title found.
    if (WListBox* liste = fachliste(f, gesuchtes_fachgebiet(f)))
        liste->SetFocus();
    setze_suchmarken(f, 0);
}
