// Pieces of the window layer that the main window relies on: dialog units, the Symbol font's
// letters, sorted lists, the tab order.
#include <QLabel>
#include <QListWidget>

#include "formula_core/formularzugriff.h"
#include "platform/wdialogunits.h"
#include "tests/ui/fixture.h"

namespace {

class Fensterschicht : public FensterTest {};

TEST_F(Fensterschicht, DialogUnitsRoundAsTheDialogManagerDoes) {
    const DialogEinheiten e(6, 13);
    struct Fall {
        int einheiten, x, y;
    };
    const Fall faelle[] = {
        {0, 0, 0}, {1, 2, 2},  // 1.5 and 1.625 round up
        {2, 3, 3}, {4, 6, 7}, {8, 12, 13}, {708, 1062, 1151}, {-1, -2, -2},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(e.x(f.einheiten), f.x) << f.einheiten;
        EXPECT_EQ(e.y(f.einheiten), f.y) << f.einheiten;
    }
    // 8-point Arial (Liberation Sans here) gives the base units of the original layout: the width
    // measured from the metric-compatible substitute, the height of Arial's own cell.
    const DialogEinheiten arial(QStringLiteral("Arial"), 8);
    EXPECT_EQ(arial.basis_x(), 6);
    EXPECT_EQ(arial.basis_y(), 14);
}

TEST_F(Fensterschicht, TemplateRectanglesBecomePixelsOfTheClientArea) {
    Form1_Numarel& f = hauptform();
    const DialogEinheiten& e = f.einheiten();
    // Controls the set-up does not move keep their template rectangle.
    struct Fall {
        WWindow* fenster;
        int links, oben, breite, hoehe;
    };
    const Fall faelle[] = {{f.groupb_2, 297, 6, 375, 400},
                           {f.cb_beruf, 202, 33, 62, 14},
                           {box_von(f, 3), 557, 286, 70, 13},
                           {f.vscroll_1, 580, 462, 1, 1}};
    for (const Fall& fall : faelle) {
        const WRect r = fall.fenster->GetRectangle();
        EXPECT_EQ(r.left, e.x(fall.links)) << fall.fenster->GetName().qt().toStdString();
        EXPECT_EQ(r.top, e.y(fall.oben));
        EXPECT_EQ(r.GetWidth(), e.x(fall.breite));
        EXPECT_EQ(r.GetHeight(), e.y(fall.hoehe));
    }
}

TEST_F(Fensterschicht, SymbolFontShowsGreekAndKeepsTheLatinText) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        const char* gesetzt;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {"a", "α"}, {"b", "β"}, {"c", "χ"}, {"j", "ϕ"}, {"q", "θ"}, {"v", "ϖ"},   {"w", "ω"},
        {"D", "Δ"}, {"J", "ϑ"}, {"S", "Σ"}, {"V", "ς"}, {"W", "Ω"}, {"r1", "ρ1"}, {"", ""},
    };
    for (const Fall& fall : faelle) {
        overlay_von(f, 1)->SetText(fall.gesetzt);
        EXPECT_EQ(overlay_von(f, 1)->GetText(), fall.gesetzt);
        EXPECT_EQ(qobject_cast<QLabel*>(overlay_von(f, 1)->qt_widget())->text().toStdString(), fall.gezeigt);
    }
    // A label in another font shows the letters as they are.
    label_von(f, 1)->SetText("a");
    EXPECT_EQ(qobject_cast<QLabel*>(label_von(f, 1)->qt_widget())->text(), "a");
}

TEST_F(Fensterschicht, SortedListsPlaceEachRowAndSelectingRaisesNothing) {
    Form1_Numarel& f = hauptform();
    WListBox* l = f.lb_chemie;
    l->Reset();
    for (const char* t : {"Stöchiometrie - b", "kinetik", "Kinetik", "Energetik - Zelle", "Ökologie"})
        l->Add(t);
    std::vector<std::string> reihe;
    for (int i = 0; i < l->GetCount(); ++i) reihe.push_back(l->GetText(i).qt().toStdString());
    // The layer's one order: without regard to case, umlauts with their base letter.
    std::vector<std::string> sortiert = reihe;
    std::sort(sortiert.begin(), sortiert.end(), [](const std::string& a, const std::string& b) {
        return WListBox::vergleiche(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    });
    EXPECT_EQ(reihe, sortiert);
    EXPECT_EQ(reihe.front(), "Energetik - Zelle");
    EXPECT_EQ(reihe.back(), "Stöchiometrie - b");

    Zaehler ereignisse;
    for (WEventID id : {WDoubleClickEvent, WLeftButtonDownEvent, WKeyDownEvent, WClickEvent})
        l->SetEventHandler(id, &ereignisse, &Zaehler::zaehle);
    EXPECT_EQ(l->GetSelected(), -1);
    EXPECT_TRUE(l->SetSelected(2));
    EXPECT_EQ(l->GetSelected(), 2);
    EXPECT_EQ(ereignisse.anzahl, 0);
    EXPECT_FALSE(l->SetSelected(99));
    EXPECT_EQ(l->GetText(99), "");
}

TEST_F(Fensterschicht, SortedListsPutAnEqualTextBehindItsEqualsWhereverItArrives) {
    Form1_Numarel& f = hauptform();
    WListBox* l = f.lb_physik;
    l->Reset();
    struct Zeile {
        const char* text;
        int ziel;  // the row Add reports
    };
    // In order, between the last two rows, behind an equal last row, behind an equal inner row,
    // before all.
    const Zeile zeilen[] = {{"b", 0}, {"d", 1}, {"c", 1}, {"d", 3}, {"c", 2}, {"a", 0}};
    std::intptr_t nummer = 0;
    for (const Zeile& z : zeilen)
        EXPECT_EQ(l->Add(z.text, -1, reinterpret_cast<void*>(++nummer)), z.ziel) << z.text << " " << nummer;
    const std::intptr_t erwartet[] = {6, 1, 3, 5, 2, 4};
    ASSERT_EQ(l->GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(l->GetItemData(i)), erwartet[i]) << i;
}

TEST_F(Fensterschicht, RowsAddedAtOnceLandWhereAddingThemOneByOnePutsThem) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        std::vector<const char*> vorher, neu;
    };
    // In order into an empty list, behind the last row, before the last row, out of order, none.
    const Fall faelle[] = {
        {{}, {"a", "b", "B", "c"}},
        {{"a", "m"}, {"n", "Ökologie", "z"}},
        {{"a", "m"}, {"c", "d"}},
        {{}, {"b", "a", "c"}},
        {{"a"}, {}},
    };
    auto inhalt = [](WListBox* l) {
        std::vector<std::string> reihe;
        for (int i = 0; i < l->GetCount(); ++i) {
            reihe.push_back(l->GetText(i).qt().toStdString());
            EXPECT_EQ(l->GetItemData(i), nullptr) << i;
        }
        return reihe;
    };
    for (const Fall& fall : faelle) {
        WListBox* einzeln = f.lb_physik;
        WListBox* auf_einmal = f.lb_chemie;
        std::vector<WString> neu;
        for (const char* t : fall.neu) neu.emplace_back(t);
        for (WListBox* l : {einzeln, auf_einmal}) {
            l->Reset();
            for (const char* t : fall.vorher) l->Add(t);
        }
        for (const WString& t : neu) einzeln->Add(t);
        auf_einmal->AddItems(neu);
        EXPECT_EQ(inhalt(auf_einmal), inhalt(einzeln)) << fall.neu.size();
        auto* liste = qobject_cast<QListWidget*>(auf_einmal->qt_widget());
        EXPECT_EQ(liste->currentRow(), liste->count() > 0 ? 0 : -1) << "the list shows from its top";
        EXPECT_EQ(auf_einmal->GetSelected(), -1);
    }
}

TEST_F(Fensterschicht, TabFollowsTheDialogIdsAndReachesTheHiddenScrollBar) {
    Form1_Numarel& f = hauptform();
    // The tab chain over the controls that take the focus by Tab, in ascending dialog id.
    std::vector<int> ids;
    QWidget* w = f.lb_mathematik->qt_widget();
    for (int i = 0; i < 400; ++i) {
        w = w->nextInFocusChain();
        if (w == f.lb_mathematik->qt_widget())
            break;
        if (w->property("wid").isValid() && (w->focusPolicy() & Qt::TabFocus))
            ids.push_back(w->property("wid").toInt());
    }
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_NE(std::find(ids.begin(), ids.end(), 126), ids.end()) << "vscroll_1 takes part";
}

}  // namespace
