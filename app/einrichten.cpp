// The set-up of the main window inside its Create event, in its fixed order of steps.
#include <cstdio>
#include <cstdlib>

#include "app/form1_numarel.h"
#include "app/kern/einstellungen.h"
#include "app/kern/globale_texte.h"
#include "app/speichermeldung.h"
#include "formula_core/anbindung.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"
#include "platform/wapplication.h"

bool Form1_Numarel::pruefe_bildschirm() {
    const WRect flaeche = WApplication().GetWorkArea();
    if (flaeche.right >= 1000)
        return true;
    WMessageBox::Message(nullptr, globale_texte(text::bildschirm_zu_klein), GetText(), 0x12010);
    return false;
}

bool Form1_Numarel::einrichten(WObject*, WEventData*) {
    // 1. The screen must be wide enough, else the process ends here with 1, before anything
    //    of the program's own end runs.
    if (!pruefe_bildschirm()) {
        std::fflush(nullptr);
        std::exit(1);
    }

    // 2. The window: 1024 x 768 with its frame, centred in the work area (may overhang it). A work
    //    area narrower than the program starts on, which the window can only come to later (moved
    //    to a projector's screen), would leave its right column out of reach: there it is fitted.
    passe_breite_an_unter(1000);
    const WRect flaeche = WApplication().GetWorkArea();
    const int links = (flaeche.right - 1024) / 2;
    const int oben = (flaeche.bottom - 768) / 2;
    SetRectangle({links, oben, links + 1024, oben + 768}, true);

    // 3. and 4. The list column: all lists and their captions on one place.
    for (WWindow* liste : {static_cast<WWindow*>(lb_mathematik), static_cast<WWindow*>(lb_physik),
                           static_cast<WWindow*>(lb_chemie), static_cast<WWindow*>(lb_informatik),
                           static_cast<WWindow*>(lb_biologie), static_cast<WWindow*>(lb_beruf)}) {
        liste->SetHeight(410, true);
        liste->SetWidth(390, true);
    }
    rtb_notizen->SetHeight(130, true);
    rtb_notizen->SetWidth(390, true);
    const std::pair<WWindow*, WWindow*> spalte[] = {
        {label_mathematik, lb_mathematik}, {label_physik, lb_physik},     {label_chemie, lb_chemie},
        {label_informatik, lb_informatik}, {label_biologie, lb_biologie}, {label_beruf, lb_beruf}};
    for (const auto& [titel, liste] : spalte) {
        titel->SetTop(100, true);
        titel->SetLeft(30, true);
        liste->SetTop(120, true);
        liste->SetLeft(30, true);
    }
    label_notizen->SetTop(545, true);
    label_notizen->SetLeft(30, true);
    rtb_notizen->SetTop(565, true);
    rtb_notizen->SetLeft(30, true);

    // 5. Mathematik shows, as its button shows it.
    bei_klick_mathematik(cb_mathematik, nullptr);

    // 6. to 8. Settings, notes, colour design.
    lies_vorgaben(*this);
    lies_design(*this);
    lade_notizen();
    setze_design(*this, farb_design);

    // 9. The formula area empty.
    verberge_eingabezeilen(*this);
    verberge_formelbereich(*this);
    verberge_optionen(*this);
    setze_optionssymbole_zurueck(*this);

    // 10. Menu texts.
    popup_programm->SetText(globale_texte(129));
    menue_optionen->SetText(globale_texte(134));
    menue_beenden->SetText(globale_texte(130));
    popup_impressum->SetText(globale_texte(131));
    popup_suchen->SetText(globale_texte(132));
    menue_hilfe->SetText(globale_texte(133));
    menue_rechner->SetText(globale_texte(135));
    menue_legende->SetText(globale_texte(138));
    menue_info->SetText(globale_texte(139));
    menue_suchen_mathe->SetText(globale_texte(140));
    menue_suchen_phys->SetText(globale_texte(142));
    menue_suchen_chem->SetText(globale_texte(141));
    menue_suchen_inf->SetText(globale_texte(144));
    menue_suchen_bio->SetText(globale_texte(145));
    menue_suchen_beruf->SetText(globale_texte(146));

    // 11. Label texts; label_beruf keeps its template text.
    label_1->SetText(globale_texte(156));
    label_parameter_vorzeichen->SetText(globale_texte(text::vorzeichenwechsel));
    label_mathematik->SetText(globale_texte(158));
    label_physik->SetText(globale_texte(160));
    label_chemie->SetText(globale_texte(159));
    label_informatik->SetText(globale_texte(162));
    label_biologie->SetText(globale_texte(163));
    label_formel_->SetText(globale_texte(164));
    label_parametereingabe->SetText(globale_texte(165));
    label_ergebnis_1->SetText(globale_texte(167));
    label_formel_umstellen->SetText(globale_texte(168));

    // 12. Tool tips; lb_beruf gets none.
    auto tipp = [](WWindow* fenster, int nummer) {
        fenster->CreateToolTip(false, 1);
        fenster->SetToolTipText(globale_texte(nummer));
    };
    for (WWindow* liste : {static_cast<WWindow*>(lb_mathematik), static_cast<WWindow*>(lb_chemie),
                           static_cast<WWindow*>(lb_physik), static_cast<WWindow*>(lb_informatik),
                           static_cast<WWindow*>(lb_biologie)})
        tipp(liste, 172);
    tipp(cb_reset, 169);
    tipp(cb_drucken, 170);
    tipp(rtb_notizen, 171);
    for (int k = 1; k <= anzahl_parameterzeilen; ++k) tipp(box_von(*this, k), 173);
    tipp(textb_ergebnis, 174);
    tipp(cb_zurueck, 176);
    tipp(cb_vor, 175);

    // 13. Button captions.
    setze_knopftexte();

    // 14. and 15. The lists, filled before the window first shows, then enabled.
    fuelle_liste(lb_mathematik, 1);
    fuelle_liste(lb_physik, 2);
    fuelle_liste(lb_chemie, 3);
    fuelle_liste(lb_informatik, 4);
    fuelle_liste(lb_biologie, 5);
    fuelle_berufsliste();
    for (WWindow* liste : {static_cast<WWindow*>(lb_mathematik), static_cast<WWindow*>(lb_physik),
                           static_cast<WWindow*>(lb_informatik), static_cast<WWindow*>(lb_biologie),
                           static_cast<WWindow*>(lb_chemie), static_cast<WWindow*>(lb_beruf)})
        liste->SetEnabled(true);

    // 16. The caption for the whole run.
    setze_fenstertitel();
    // With the window's caption, as the notes' other boxes have it.
    melde_notizdatei_beim_start(*this, notizen_nicht_ersetzbar, notizen_daneben);
    // What the history's and the settings' ends kept beside a file that is now another's stays where
    // they said, for the user to take.
    melde_daneben_beim_start(*this, Gespeichertes::verlauf, verlauf.beiseite_neben_fremder_datei());
    melde_daneben_beim_start(*this, Gespeichertes::einstellungen, einstellungen_neben_fremder_datei());
    // A failed save of the history is said in the window's line, whose retry saves the actions it
    // left on their way, and goes once one succeeds; the parts its take-in could not read are named
    // there too.
    verlauf.bei_speicherung([this](const Verlaufsspeicher::Antwort& antwort) {
        sage_speicherung(*this, Gespeichertes::verlauf, antwort.ergebnis, [this] { verlauf.wiederhole(); });
        sage_unlesbares(*this, Gespeichertes::verlauf, antwort.unlesbar);
    });
    return false;
}

void Form1_Numarel::setze_knopftexte() {
    cb_reset->SetText(globale_texte(text::berechnung_verwerfen));
    cb_drucken->SetText(globale_texte(text::berechnung_drucken));
    cb_mathematik->SetText(globale_texte(158));
    cb_physik->SetText(globale_texte(160));
    cb_chemie->SetText(globale_texte(159));
    cb_informatik->SetText(globale_texte(162));
    cb_biologie->SetText(globale_texte(163));
    cb_beruf->SetText(globale_texte(157));
}

void Form1_Numarel::setze_fenstertitel() {
    SetText(globale_texte(text::titel) + globale_texte(text::leer));
}
