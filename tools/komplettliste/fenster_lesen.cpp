/*
 * Operates the window itself to learn what it shows: it chooses each listed title, then each
 * visible option, and reads the picture key and the lines before the next choice changes them. The
 * results nest as subject, title, option and line. A choice that fails is noted in the list of
 * problems and the run goes on.
 */
#include "tools/komplettliste/fenster_lesen.h"

#include <QListWidget>

#include "app/bedienung/anzeige_lesen.h"
#include "app/bedienung/bildmitschrift.h"
#include "app/bedienung/fensterlauf.h"
#include "app/form1_numarel.h"
#include "catalogue/fachlisten.h"
#include "catalogue/kern/titeltabellen.h"
#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"

namespace {

// Subjects count from 1, so 1 reads namen[0]; the number must lie within 1 to 6.
QString fachname(Form1_Numarel& f, int fachgebiet) {
    WLabel* const namen[] = {f.label_mathematik, f.label_physik,   f.label_chemie,
                             f.label_informatik, f.label_biologie, f.label_beruf};
    return namen[fachgebiet - 1]->GetText().qt();
}

// The titles in the order the subject's list shows them (all six lists are filled at the start).
QStringList titel_der_liste(Form1_Numarel& f, int fachgebiet) {
    // The texts are copied out before any title is chosen, so the caller's loop does not depend on
    // the widget's items.
    QStringList titel;
    if (auto* ansicht = qobject_cast<QListWidget*>(fachliste(f, fachgebiet)->qt_widget()))
        for (int i = 0; i < ansicht->count(); ++i) titel << ansicht->item(i)->text();
    return titel;
}

std::vector<ZeileEintrag> gezeigte_zeilen(Form1_Numarel& f) {
    std::vector<ZeileEintrag> zeilen;
    for (int zeile = 1; zeile <= ergebniszeile; ++zeile) {
        if (!label_von(f, zeile)->GetVisible())
            continue;
        ZeileEintrag e;
        e.zeile = zeile;
        e.label = zeilenlabel(f, zeile);
        WTextBox* box = box_von(f, zeile);
        // The order of the cases matters: the result line is one whatever its box looks like, and
        // a box is asked for its text only once it is known to be visible. A read-only box that is
        // empty matches no case, so its line keeps the default role, as an editable one does.
        if (zeile == ergebniszeile) {
            e.rolle = ZeileEintrag::art::ergebnis;
        } else if (!box->GetVisible()) {
            e.rolle = ZeileEintrag::art::hinweis;
        } else if (box->GetReadOnly() && !box->GetText().qt().isEmpty()) {
            e.rolle = ZeileEintrag::art::festwert;
            e.festwert = box->GetText().qt();
        }
        zeilen.push_back(std::move(e));
    }
    return zeilen;
}

QString routine_von(int fachgebiet, const QString& titel) {
    const Titelzeile* zeile = finde_titelzeile(fachgebiet, WString(titel));
    return zeile ? QString::fromUtf8(zeile->routine) : QString();
}

}  // namespace

GeleseneFormeln lies_alle_formeln(Form1_Numarel& f) {
    GeleseneFormeln gelesen;
    // The picture an option shows is the one its routine last asked for.
    Bildmitschrift bilder(f);
    auto melde = [&gelesen](const QString& wo, const std::string& grund) {
        gelesen.probleme << wo + ": " + QString::fromStdString(grund);
    };
    for (int fachgebiet = 1; fachgebiet <= anzahl_fachgebiete; ++fachgebiet) {
        FachEintrag fach{fachname(f, fachgebiet), {}};
        for (const QString& titel : titel_der_liste(f, fachgebiet)) {
            TitelEintrag eintrag{titel, {}, routine_von(fachgebiet, titel)};
            // A title that cannot be chosen is left out of its subject altogether.
            if (std::string grund = waehle_titel(f, fachgebiet, titel); !grund.empty()) {
                melde(titel, grund);
                continue;
            }
            // Captions as the title shows them, before any option is chosen.
            std::vector<OptionEintrag> optionen;
            for (int option = 1; option <= anzahl_optionen; ++option)
                if (optionsknopf_von(f, option)->GetVisible())
                    optionen.push_back({option, optionstext(f, option), {}, {}});
            // A title without visible option buttons gets one default entry, so that the loop
            // below still reads its lines once.
            if (optionen.empty())
                optionen.push_back({});
            for (OptionEintrag& option : optionen) {
                // Unlike a failed title, a failed option keeps its entry, with its key and lines
                // empty.
                if (std::string grund = waehle_option(f, option.nummer); !grund.empty()) {
                    melde(titel, grund);
                    continue;
                }
                if (f.pictb_1->GetVisible()) {
                    option.schluessel = bilder.letzter_schluessel();
                    if (option.schluessel.isEmpty())
                        melde(titel,
                              "option " + std::to_string(option.nummer) + " shows a picture of no key");
                }
                option.zeilen = gezeigte_zeilen(f);
            }
            eintrag.optionen = std::move(optionen);
            fach.titel.push_back(std::move(eintrag));
        }
        gelesen.faecher.push_back(std::move(fach));
    }
    return gelesen;
}
