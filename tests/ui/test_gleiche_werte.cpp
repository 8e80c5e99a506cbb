// A text, picture, font or colour that the program sets to what a control already shows repaints
// nothing and raises no event; a different one repaints the control.
#include <QApplication>
#include <functional>

#include "formula_core/formularzugriff.h"
#include "resources/programm_symbole.h"
#include "tests/ui/fixture.h"
#include "tests/ui/malprotokoll.h"

namespace {

class GleicheWerte : public FensterTest {};

TEST_F(GleicheWerte, TheSameValueRepaintsNothingAndAnotherRepaints) {
    Form1_Numarel& f = hauptform();
    WBitmap bild(programm_symbol(102).qt());
    struct Fall {
        const char* was;
        WWindow* fenster;
        std::function<void()> setze, setze_anderes;
    };
    const Fall faelle[] = {
        {"box text", box_von(f, 1), [&] { box_von(f, 1)->SetText("12,5"); },
         [&] { box_von(f, 1)->SetText("12,6"); }},
        {"empty box text", box_von(f, 2), [&] { box_von(f, 2)->SetText(""); },
         [&] { box_von(f, 2)->SetText("1"); }},
        {"label text", label_von(f, 1), [&] { label_von(f, 1)->SetText("Masse m"); },
         [&] { label_von(f, 1)->SetText("Masse M"); }},
        {"icon", icon_von(f, 1), [&] { icon_von(f, 1)->SetIcon(programm_symbol(102)); },
         [&] { icon_von(f, 1)->SetIcon(programm_symbol(103)); }},
        {"bitmap", icon_von(f, 2), [&] { icon_von(f, 2)->SetBitmap(bild); },
         [&] { icon_von(f, 2)->SetBitmap(WBitmap()); }},
        {"font", optionsknopf_von(f, 1), [&] { optionsknopf_von(f, 1)->SetFont(WFont("MS Sans Serif", 8)); },
         [&] { optionsknopf_von(f, 1)->SetFont(WFont("Arial", 12, 700)); }},
        {"back colour", box_von(f, 3), [&] { box_von(f, 3)->SetBackColor(WColor(192, 192, 192)); },
         [&] { box_von(f, 3)->SetBackColor(WColor(255, 255, 255)); }},
    };
    Zaehler aenderungen;
    for (WTextBox* box : {box_von(f, 1), box_von(f, 2), box_von(f, 3)})
        box->SetEventHandler(WChangeEvent, &aenderungen, &Zaehler::zaehle);
    for (const Fall& fall : faelle) {
        fall.fenster->SetVisible(true);
        fall.setze();
        verarbeite_ereignisse();
        Malprotokoll protokoll;
        fall.setze();
        QApplication::processEvents();
        EXPECT_EQ(protokoll.von(fall.fenster->qt_widget()), 0) << fall.was;
        fall.setze_anderes();
        QApplication::processEvents();
        EXPECT_GT(protokoll.von(fall.fenster->qt_widget()), 0) << fall.was;
    }
    EXPECT_EQ(aenderungen.anzahl, 0);
}

// Setting the same text still puts the caret at the start, and a selection goes, as before.
TEST_F(GleicheWerte, TheSameTextStillMovesTheCaretAndDropsTheSelection) {
    Form1_Numarel& f = hauptform();
    WTextBox* box = box_von(f, 1);
    box->SetText("12,5");
    box->SetCaretPosition(4);
    box->SetText("12,5");
    EXPECT_EQ(box->GetCaretPosition(), 0);
    box->SetSelection(1, 3);
    box->SetText("12,5");
    EXPECT_FALSE(qobject_cast<QLineEdit*>(box->qt_widget())->hasSelectedText());
    EXPECT_EQ(box->GetText(), "12,5");
}

// A step that puts the caret itself holds it: the same text leaves the caret and repaints
// nothing, another text is set as always, and once the step is over the same text again moves
// the caret to the start.
TEST_F(GleicheWerte, WhileTheCaretIsHeldTheSameTextLeavesIt) {
    Form1_Numarel& f = hauptform();
    WTextBox* box = box_von(f, 1);
    box->SetVisible(true);
    box->SetText("12,5");
    box->SetCaretPosition(4);
    verarbeite_ereignisse();
    {
        const WTextBox::SchreibmarkeBleibt bleibt(box);
        Malprotokoll protokoll;
        {
            const WTextBox::SchreibmarkeBleibt noch_einmal(box);
            box->SetText("12,5");
        }
        box->SetText("12,5");
        QApplication::processEvents();
        EXPECT_EQ(box->GetCaretPosition(), 4);
        EXPECT_EQ(protokoll.von(box->qt_widget()), 0);
        box->SetText("12,55");
        EXPECT_EQ(box->GetCaretPosition(), 0);
        box->SetCaretPosition(5);
        box->SetSelection(1, 3);
        box->SetText("12,55");  // a selection still goes
        EXPECT_FALSE(qobject_cast<QLineEdit*>(box->qt_widget())->hasSelectedText());
    }
    box->SetCaretPosition(4);
    box->SetText("12,55");
    EXPECT_EQ(box->GetCaretPosition(), 0);
    const WTextBox::SchreibmarkeBleibt ohne_box(nullptr);
}

}  // namespace
