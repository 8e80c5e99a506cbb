// The subject lists: what they hold and in which order, choosing a title by double click and by
// the space key, and the other lists' reset on a press of the left button.
#include <QListWidget>
#include <string>
#include <vector>

#include "catalogue/fachlisten.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/rechne_nach_aktion.h"
#include "catalogue/waehle_formel.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/wsortierung.h"
#include "tests/ui/katalog_probe.h"

namespace {

class Fachlisten : public KatalogTest {};

// The rows a list must hold: its table's and the probe's titles.
int zeilen_von(int fachgebiet) {
    return static_cast<int>(titeltabelle(fachgebiet).size() + testtitel(fachgebiet).size());
}

TEST_F(Fachlisten, EachListHoldsItsTitlesSorted) {
    Form1_Numarel& f = hauptform();
    for (int n = 1; n <= 6; ++n) {
        WListBox* liste = fachliste(f, n);
        ASSERT_EQ(liste->GetCount(), zeilen_von(n)) << "fachgebiet " << n;
        for (int i = 0; i + 1 < liste->GetCount(); ++i)
            EXPECT_LT(vergleiche_listentexte(liste->GetText(i), liste->GetText(i + 1)), 0) << n << "/" << i;
        for (const Titelzeile& z : titeltabelle(n))
            EXPECT_GE(index_von(liste, WString(z.titel)), 0) << z.titel;
    }
    EXPECT_LT(index_von(f.lb_chemie, "Chemisches Gleichgewicht - Basekonstante"),
              index_von(f.lb_chemie, "Energetik - Gipps Helmholz Gleichung"));
    EXPECT_EQ(f.lb_informatik->GetText(0), WString("Test - Probe (Informatik)"));
    EXPECT_EQ(f.lb_informatik->GetText(1), WString("Umrechnung - Binär zu Dezimal"));
    EXPECT_EQ(f.lb_informatik->GetText(6), WString("Umrechnung - Hexadezimal zu Dezimal"));
}

TEST_F(Fachlisten, DoubleClickChoosesTheTitleWithOptionOne) {
    Form1_Numarel& f = hauptform();
    f.eingabeart = 2;
    f.aktuelle_option = 7;
    optionsknopf_von(f, 7)->SetChecked(true, true);
    doppelklicke_titel(f, 2, probe_titel_physik);

    ASSERT_EQ(probe_aufrufe().size(), 1u);
    const ProbeAufruf& a = probe_aufrufe()[0];
    EXPECT_EQ(a.fachgebiet, 2);
    EXPECT_EQ(a.titel, WString(probe_titel_physik));
    EXPECT_EQ(a.option, 1);
    EXPECT_EQ(a.eingabeart, 4);
    EXPECT_TRUE(a.zeilen_neu && a.optionen_neu && a.bild_neu);
    EXPECT_TRUE(optionsknopf_von(f, 1)->GetChecked());
    EXPECT_FALSE(optionsknopf_von(f, 7)->GetChecked());
    EXPECT_EQ(f.aktueller_titel, WString(probe_titel_physik));
    EXPECT_EQ(f.qt_widget()->window()->focusWidget(), box_von(f, 1)->qt_widget());
    // The entry is opened with option 1.
    EXPECT_EQ(verlauf(), "[1]\r\nOButton=1\r\nName=Test - Probe (Physik)\r\nGruppe=2\r\n");
}

TEST_F(Fachlisten, SpaceKeyChoosesLikeADoubleClickAndOtherKeysDoNot) {
    Form1_Numarel& f = hauptform();
    klicke(f.cb_informatik);
    f.lb_informatik->SetSelected(index_von(f.lb_informatik, probe_titel_informatik));
    f.eingabeart = 3;
    taste(f.lb_informatik, Qt::Key_Return);
    taste(f.lb_informatik, Qt::Key_A);
    EXPECT_TRUE(probe_aufrufe().empty());
    taste(f.lb_informatik, Qt::Key_Space);
    ASSERT_EQ(probe_aufrufe().size(), 1u);
    // The Informatik row brings its own key filter; the list leaves the old one until then.
    EXPECT_EQ(probe_aufrufe()[0].eingabeart, 5);
    EXPECT_EQ(probe_aufrufe()[0].fachgebiet, 4);
    EXPECT_EQ(f.eingabeart, 5);
}

// What the window shows of a choice, and the history, to see that a gesture on no title leaves both.
struct Wahlstand {
    std::string titel, aktueller_titel, ergebnis, box1, box2;
    int fachgebiet;
    bool zurueck, vor;
    qint64 bild;
    QByteArray verlauf;
    bool operator==(const Wahlstand&) const = default;
    friend void PrintTo(const Wahlstand& s, std::ostream* aus) {
        *aus << "\"" << s.titel << "\" (" << s.aktueller_titel << ", " << s.fachgebiet << "), boxes \""
             << s.box1 << "\" \"" << s.box2 << "\" result \"" << s.ergebnis << "\", << " << s.zurueck
             << " >> " << s.vor << ", picture " << s.bild << ", history:\n"
             << s.verlauf.toStdString();
    }
};

// A double click below the last title of a short list, and Space in it with no title selected, choose
// nothing: the formula shown stays with its title, its values, its picture and its history entry.
TEST_F(Fachlisten, ADoubleClickOrSpaceOnNoTitleChangesNeitherTheWindowNorTheHistory) {
    Form1_Numarel& f = hauptform();
    f.qt_widget()->show();
    doppelklicke_titel(f, 1, "Dreieck allgemein - Fläche (gegeben: Grundseite, Höhe)");
    tippe(box_von(f, 1), "12");
    tippe(box_von(f, 2), "4");
    const auto stand = [&] {
        return Wahlstand{f.label_formelname->GetText().qt().toStdString(),
                         f.aktueller_titel.qt().toStdString(),
                         f.textb_ergebnis->GetText().qt().toStdString(),
                         box_von(f, 1)->GetText().qt().toStdString(),
                         box_von(f, 2)->GetText().qt().toStdString(),
                         f.fachgebiet,
                         f.cb_zurueck->GetEnabled(),
                         f.cb_vor->GetEnabled(),
                         f.pictb_1->GetBitmap().qt().cacheKey(),
                         verlauf()};
    };
    const Wahlstand vorher = stand();
    ASSERT_EQ(vorher.ergebnis, "24,00");
    klicke(f.cb_informatik);
    auto* liste = qobject_cast<QListWidget*>(f.lb_informatik->qt_widget());
    ASSERT_NE(liste, nullptr);
    const QRect letzte = liste->visualItemRect(liste->item(liste->count() - 1));
    const QPoint darunter(letzte.center().x(), letzte.bottom() + 2 * letzte.height());
    ASSERT_TRUE(liste->viewport()->rect().contains(darunter)) << "the list is not short";
    ASSERT_EQ(liste->itemAt(darunter), nullptr);
    const auto doppelklick_darunter = [&] {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, darunter);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, darunter);
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::NoModifier, darunter);
    };
    doppelklick_darunter();
    EXPECT_EQ(stand(), vorher) << "after a double click below the last title";
    taste(f.lb_informatik, Qt::Key_Space);
    EXPECT_EQ(stand(), vorher) << "after Space with no title selected";
    // A title still selected in the list is no title under the pointer either.
    f.lb_informatik->SetSelected(index_von(f.lb_informatik, probe_titel_informatik));
    doppelklick_darunter();
    EXPECT_EQ(stand(), vorher) << "after a double click below the last title, one selected above";
    EXPECT_TRUE(probe_aufrufe().empty());
    // The formula shown still takes its keys into its own entry.
    tippe(box_von(f, 2), "0");
    EXPECT_EQ(f.textb_ergebnis->GetText(), WString("240,00"));
    const QByteArray danach = verlauf();
    EXPECT_TRUE(danach.startsWith("[1]\r\nParameter2=40\r\nParameter1=12\r\n")) << danach.toStdString();
    EXPECT_FALSE(danach.contains("[2]")) << danach.toStdString();
}

std::vector<WString> zeilen(WListBox* liste) {
    std::vector<WString> texte;
    for (int i = 0; i < liste->GetCount(); ++i) texte.push_back(liste->GetText(i));
    return texte;
}

TEST_F(Fachlisten, LeftPressInOneListClearsTheSelectionOfTheOthers) {
    Form1_Numarel& f = hauptform();
    const std::vector<WString> physik = zeilen(f.lb_physik);
    f.lb_physik->SetSelected(40);
    f.lb_beruf->SetSelected(3);
    // Scrolled down with nothing selected, and the caret down there.
    auto* mathematik = qobject_cast<QListWidget*>(f.lb_mathematik->qt_widget());
    mathematik->setCurrentRow(30, QItemSelectionModel::NoUpdate);
    f.lb_mathematik->SetTopIndex(30);
    klicke(f.cb_chemie);
    auto* chemie = qobject_cast<QListWidget*>(f.lb_chemie->qt_widget());
    ASSERT_NE(chemie, nullptr);
    QTest::mouseClick(chemie->viewport(), Qt::LeftButton, Qt::NoModifier,
                      chemie->visualItemRect(chemie->item(2)).center());
    // The others look as emptied and refilled: the same rows, nothing selected, the first row on
    // top and under the caret.
    for (WListBox* liste : {f.lb_physik, f.lb_beruf, f.lb_mathematik}) {
        EXPECT_EQ(liste->GetSelected(), -1);
        EXPECT_EQ(liste->GetTopIndex(), 0);
        EXPECT_EQ(qobject_cast<QListWidget*>(liste->qt_widget())->currentRow(), 0);
    }
    EXPECT_EQ(zeilen(f.lb_physik), physik);
    EXPECT_EQ(f.lb_beruf->GetCount(), zeilen_von(6));
    EXPECT_EQ(f.lb_chemie->GetSelected(), 2);
    EXPECT_EQ(f.lb_chemie->GetCount(), zeilen_von(3));
    EXPECT_TRUE(probe_aufrufe().empty());
}

// The lookup: exact titles, only in their own subject, and only routines that are registered.
TEST_F(Fachlisten, LookupRunsOnlyTheExactTitleOfItsSubject) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        int fachgebiet;
        const char* titel;
        bool laeuft;
    };
    const Fall faelle[] = {
        {2, probe_titel_physik, true},
        {1, probe_titel_physik, false},
        {2, "Test - Probe (Physik) ", false},
        {2, "test - Probe (Physik)", false},
        {0, probe_titel_physik, false},
        {7, probe_titel_physik, false},
        {3, "", false},
    };
    for (const Fall& c : faelle) {
        probe_aufrufe().clear();
        waehle_formel(f, c.fachgebiet, WString(c.titel));
        EXPECT_EQ(probe_aufrufe().size(), c.laeuft ? 1u : 0u) << c.fachgebiet << " " << c.titel;
    }
    // An Informatik title stores its key filter only when its group runs.
    fuege_testtitel_hinzu(4, {"Test - Ohne Gruppe", "formel_test_nicht_gelandet", 3});
    f.eingabeart = 4;
    waehle_formel(f, 4, "Test - Ohne Gruppe");
    EXPECT_EQ(f.eingabeart, 4);
    waehle_formel(f, 4, probe_titel_informatik);
    EXPECT_EQ(f.eingabeart, 5);
}

// A key runs the routine its title's choice found: with the probe's rows gone from the title
// tables, a lookup would find nothing and run nothing; the keys still run the probe. A choice runs
// the lookup again and finds nothing.
TEST_F(Fachlisten, AKeyRunsTheRoutineItsChoiceFoundWithoutALookup) {
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 2, probe_titel_physik);
    ASSERT_EQ(probe_aufrufe().size(), 1u);
    entferne_testtitel();
    probe_aufrufe().clear();
    tippe(box_von(f, 1), "78");
    ASSERT_FALSE(probe_aufrufe().empty());
    for (const ProbeAufruf& aufruf : probe_aufrufe()) {
        EXPECT_EQ(aufruf.fachgebiet, 2);
        EXPECT_EQ(aufruf.titel, WString(probe_titel_physik));
    }
    EXPECT_EQ(box_von(f, 1)->GetText(), WString("78"));
    probe_aufrufe().clear();
    rechne_nach_option(f, 1);
    EXPECT_TRUE(probe_aufrufe().empty());
    tippe(box_von(f, 1), "9");
    EXPECT_TRUE(probe_aufrufe().empty()) << "the key ran what the last lookup no longer found";
}

}  // namespace
