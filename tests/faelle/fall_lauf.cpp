#include "tests/faelle/fall_lauf.h"

#include <QFile>
#include <QTest>

#include "app/bedienung/bildmitschrift.h"
#include "app/bedienung/fensterlauf.h"
#include "app/form1_numarel.h"
#include "formula_core/formularzugriff.h"
#include "tests/faelle/anzeige.h"
#include "tests/faelle/zweiter_lauf.h"

namespace {

std::string text_von(const WWindow* fenster) {
    return fenster->GetText().qt().toStdString();
}

std::string klicke_vorzeichen(Form1_Numarel& f, const std::string& seite) {
    WOptionButton* knopf = seite == "plus" ? f.optb_vorzeichen_plus : f.optb_vorzeichen_minus;
    if (!knopf->GetVisible())
        return "the sign row is hidden";
    klicke(knopf->qt_widget());
    return {};
}

// A key pressed and released in box `zeile` as `sende` sends it; between the two, the check of the
// release's run.
template <class Senden>
std::string taste(Form1_Numarel& f, int zeile, const Senden& sende) {
    sende(QTest::Press);
    std::string zweiter_lauf = pruefe_zweiten_lauf(f, zeile);
    sende(QTest::Release);
    return zweiter_lauf;
}

// Empties a box as a user does: Backspace from the end until nothing is left (a selection made by
// keys would not last: every key's release writes the box text back).
std::string leere(Form1_Numarel& f, int zeile) {
    WTextBox* box = box_von(f, zeile);
    if (!box->GetVisible())
        return "row " + std::to_string(zeile) + " is hidden";
    klicke(box->qt_widget());
    QTest::keyClick(box->qt_widget(), Qt::Key_End);
    for (int rest = box->GetText().GetLength(); rest > 0; --rest)
        if (std::string grund =
                taste(f, zeile,
                      [&](QTest::KeyAction a) { QTest::keyEvent(a, box->qt_widget(), Qt::Key_Backspace); });
            !grund.empty())
            return grund;
    return {};
}

std::string tippe(Form1_Numarel& f, const Eingabe& e) {
    if (e.zeile == 0)
        return klicke_vorzeichen(f, e.text);
    if (e.zeile < 0)
        return leere(f, -e.zeile);
    WTextBox* box = box_von(f, e.zeile);
    if (!box->GetVisible())
        return "row " + std::to_string(e.zeile) + " is hidden";
    klicke(box->qt_widget());
    // One key after the other; a character beyond ASCII comes as a key press that carries it.
    // Between press and release, whether the release may leave its run out.
    for (QChar zeichen : QString::fromStdString(e.text))
        if (std::string grund = taste(f, e.zeile,
                                      [&](QTest::KeyAction a) {
                                          if (zeichen.unicode() < 0x80)
                                              QTest::keyEvent(a, box->qt_widget(), zeichen.toLatin1());
                                          else
                                              QTest::sendKeyEvent(a, box->qt_widget(), Qt::Key_unknown,
                                                                  QString(zeichen), Qt::NoModifier);
                                      });
            !grund.empty())
            return grund;
    return {};
}

}  // namespace

void schreibe_kommastellen(const std::pair<int, int>& stellen) {
    QFile datei("nmrl.ini");
    if (!datei.open(QIODevice::WriteOnly))
        return;
    datei.write("[KOMMA]\r\nergebnis=" + QByteArray::number(stellen.second) +
                "\r\nparameter=" + QByteArray::number(stellen.first));
}

Fallergebnis fuehre_fall_aus(const Fall& c) {
    Fallergebnis ergebnis;
    const Fensterlauf lauf([&c] {
        if (c.kommastellen)
            schreibe_kommastellen(*c.kommastellen);
    });
    Form1_Numarel* form = lauf.fenster();
    if (!form) {
        ergebnis.hinweis = lauf.fehler();
    } else {
        // The picture a check names is the one the routine last asked for, as the complete list takes it.
        Bildmitschrift bilder(*form);
        std::string grund = waehle_titel(*form, c.fachgebiet, QString::fromStdString(c.titel));
        if (grund.empty())
            grund = waehle_option(*form, c.option);
        for (const Eingabe& e : c.eingaben)
            if (grund.empty())
                grund = tippe(*form, e);
        ergebnis.erhalten = text_von(form->textb_ergebnis);
        ergebnis.hinweis = grund;
        if (grund.empty())
            for (const Pruefung& p : c.pruefungen)
                if (std::string gezeigt = angezeigt(*form, p, bilder.letzter_schluessel()); gezeigt != p.text)
                    ergebnis.abweichungen.push_back(
                        {p.was + (p.zeile ? std::to_string(p.zeile) : ""), p.text, std::move(gezeigt)});
    }
    const QString meldungen = lauf.meldungen().join("; ");
    if (!meldungen.isEmpty())
        ergebnis.hinweis +=
            (ergebnis.hinweis.empty() ? "" : "; ") + std::string("message box ") + meldungen.toStdString();
    const bool anzeige = !c.pruefungen.empty();
    ergebnis.bestanden = ergebnis.hinweis.empty() &&
                         (anzeige ? ergebnis.abweichungen.empty() : ergebnis.erhalten == c.erwartet);
    return ergebnis;
}
