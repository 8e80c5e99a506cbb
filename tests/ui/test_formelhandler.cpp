// The handlers of the formula area, driven as a user drives them: keys typed one by one into the
// real boxes, clicks on the option and sign buttons.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "formula_core/formularzugriff.h"
#include "platform/wpause.h"
#include "tests/ui/formel_test.h"
#include "tests/ui/malprotokoll.h"

namespace {

class Formelhandler : public FormelTest {
  protected:
    Form1_Numarel& waehle_titel(const char* titel) { return doppelklicke_referenz(titel); }
    int verlaufseintraege() const { return static_cast<int>(verlauf().count("Name=")); }
};

TEST_F(Formelhandler, TypingCalculatesKeyByKey) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "10");
    EXPECT_EQ(text(f.textb_ergebnis), "");  // the angle is still missing
    EXPECT_EQ(icon_nummer(f, 1), icon_gegeben);
    EXPECT_EQ(icon_nummer(f, 3), icon_fehlt);
    tippe(box_von(f, 3), "30");
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
    EXPECT_EQ(icon_nummer(f, 3), icon_gegeben);
    EXPECT_TRUE(box_von(f, 3)->HasFocus());
    EXPECT_EQ(box_von(f, 3)->GetCaretPosition(), 2);

    // 95° fails the condition: the result that belonged to 30° must not stay.
    taste(box_von(f, 3), Qt::Key_End);
    taste(box_von(f, 3), Qt::Key_Backspace);
    taste(box_von(f, 3), Qt::Key_Backspace);
    tippe(box_von(f, 3), "95");
    EXPECT_EQ(text(f.textb_ergebnis), "");
    EXPECT_TRUE(label_von(f, 5)->GetVisible());

    // Emptying a box empties the result. (Writing a box back puts its caret at the start, so the
    // user goes to the end first.)
    taste(box_von(f, 3), Qt::Key_End);
    taste(box_von(f, 3), Qt::Key_Backspace);
    taste(box_von(f, 3), Qt::Key_Backspace);
    tippe(box_von(f, 3), "30");
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
    taste(box_von(f, 1), Qt::Key_End);
    taste(box_von(f, 1), Qt::Key_Backspace);
    taste(box_von(f, 1), Qt::Key_Backspace);
    EXPECT_EQ(text(f.textb_ergebnis), "");
    EXPECT_EQ(icon_nummer(f, 1), icon_fehlt);
}

TEST_F(Formelhandler, TheBoxKeepsItsDecimalsAndTheCaretGoesToTheEnd) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "3,145");
    EXPECT_EQ(text(box_von(f, 1)), "3,14");
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 4);
    // Editing in the middle (the caret put there as by a click) puts the caret at the end.
    box_von(f, 1)->SetCaretPosition(0);
    tippe(box_von(f, 1), "1");
    EXPECT_EQ(text(box_von(f, 1)), "13,14");
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 5);
    // A key that changes nothing still runs the handler: the caret goes back to the end.
    taste(box_von(f, 1), Qt::Key_Left);
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 5);
}

// The boxes are written back on every key: the one typed in keeps its caret at the end, every
// other one has its caret at the start again, so a long text there shows its beginning.
TEST_F(Formelhandler, AKeyPutsTheCaretsOfTheOtherBoxesAtTheStart) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "10");
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 2);
    tippe(box_von(f, 3), "3");
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 0);
    EXPECT_EQ(box_von(f, 3)->GetCaretPosition(), 1);
    tippe(box_von(f, 3), "0");
    EXPECT_EQ(box_von(f, 3)->GetCaretPosition(), 2);
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
}

// The next action after a key writes the boxes back as a key does: the box typed in, whose caret
// the key left at the end, has it at the start again, whatever the key's run found.
TEST_F(Formelhandler, AnActionAfterAKeyPutsTheCaretOfTheBoxTypedInAtTheStart) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 3), "30");
    tippe(box_von(f, 1), "10");
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 2);
    klicke(optionsknopf_von(f, f.aktuelle_option));
    EXPECT_EQ(text(box_von(f, 1)), "10");
    EXPECT_EQ(box_von(f, 1)->GetCaretPosition(), 0);
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
}

// A key's release runs the box's change again wherever that run would change something: after a
// key that moved the caret or selected. A settings file another instance writes between a key's
// change and its release is the next key's to see: the release takes what its change looked up.
TEST_F(Formelhandler, AKeysReleaseRunsAgainWhereTheRunWouldChangeSomething) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "10");
    tippe(box_von(f, 3), "3");
    taste(box_von(f, 3), Qt::Key_Left);
    EXPECT_EQ(box_von(f, 3)->GetCaretPosition(), 1);
    taste(box_von(f, 3), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FALSE(box_von(f, 3)->HasSelectedText());
    EXPECT_EQ(box_von(f, 3)->GetCaretPosition(), 1);

    QTest::keyPress(box_von(f, 3)->qt_widget(), '0');
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
    QFile einstellungen("nmrl.ini");
    ASSERT_TRUE(einstellungen.open(QIODevice::WriteOnly));
    einstellungen.write("[KOMMA]\r\nergebnis=3\r\nparameter=2");
    einstellungen.close();
    QTest::keyRelease(box_von(f, 3)->qt_widget(), '0');
    EXPECT_EQ(text(f.textb_ergebnis), "49,03") << "the release looked at the settings file again";
    taste(box_von(f, 3), Qt::Key_Right);
    EXPECT_EQ(text(f.textb_ergebnis), "49,033") << "the next key did not look at the settings file";
}

// A key's release runs the change again when anything a run reads changed after the change ran:
// the formula area's own state, the catalogue's part of it, a box. The probe records each run.
TEST_F(Formelhandler, AKeysReleaseRunsAgainAfterAChangeOfTheAreasState) {
    struct Fall {
        const char* was;
        void (*aendere)(Form1_Numarel& f);
        bool laeuft;
    };
    const Fall faelle[] = {
        {"nothing", [](Form1_Numarel&) {}, false},
        {"a flag of the formula area", [](Form1_Numarel& f) { f.zeilen_neu = true; }, true},
        {"the sign of the formula area", [](Form1_Numarel& f) { f.vorzeichen_plus = false; }, true},
        {"the key filter", [](Form1_Numarel& f) { f.eingabeart = 5; }, true},
        {"the history's position", [](Form1_Numarel& f) { ++f.verlauf_index; }, true},
        {"another box locked", [](Form1_Numarel& f) { box_von(f, 2)->SetReadOnly(true); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Form1_Numarel& f = hauptform();
        waehle_in_liste(f, 2, probe_titel_physik);
        box_von(f, 1)->SetFocus();
        tippe(box_von(f, 1), "1");
        QTest::keyPress(box_von(f, 1)->qt_widget(), '2');
        fall.aendere(f);
        const std::size_t vorher = probe_aufrufe().size();
        QTest::keyRelease(box_von(f, 1)->qt_widget(), '2');
        EXPECT_EQ(probe_aufrufe().size(), vorher + (fall.laeuft ? 1 : 0));
        box_von(f, 2)->SetReadOnly(false);
    }
}

// An option click runs the formula with the settings as the file holds them when it is clicked:
// the decimals written meanwhile are in its result.
TEST_F(Formelhandler, AnOptionClickTakesTheDecimalsTheFileHoldsThen) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "10");
    tippe(box_von(f, 3), "30");
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
    QFile einstellungen("nmrl.ini");
    ASSERT_TRUE(einstellungen.open(QIODevice::WriteOnly));
    einstellungen.write("[KOMMA]\r\nergebnis=4\r\nparameter=2");
    einstellungen.close();
    klicke(optionsknopf_von(f, f.aktuelle_option));
    EXPECT_EQ(text(f.textb_ergebnis), "49,0332");
}

// A key repaints the box typed in and the result box, and nothing behind them: the window, its
// client area and the group box under the boxes stay as they are.
TEST_F(Formelhandler, AKeyRepaintsTheBoxesItChangesAndNothingBehindThem) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 3), "30");
    tippe(box_von(f, 1), "1");
    verarbeite_ereignisse();
    Malprotokoll protokoll;
    tippe(box_von(f, 1), "0");
    verarbeite_ereignisse();
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
    EXPECT_GT(protokoll.von(box_von(f, 1)->qt_widget()), 0);
    EXPECT_GT(protokoll.von(f.textb_ergebnis->qt_widget()), 0);
    for (const auto& [objekt, anzahl] : protokoll.gemalt)
        EXPECT_TRUE(qobject_cast<const QLineEdit*>(objekt))
            << objekt->metaObject()->className() << " " << objekt->objectName().toStdString() << " painted";
}

// Each key's run writes the box back, and a text the program sets ends the box's undo history:
// after typing, the context menu's "Undo" and "Redo" are greyed out and Ctrl+Z changes nothing,
// in the box typed in and in the result.
TEST_F(Formelhandler, AfterTypingUndoIsGreyedOutAsTheRunWritesTheBoxBack) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 3), "30");
    tippe(box_von(f, 1), "10");
    verarbeite_ereignisse();
    // The menu's entries that name the undo and redo shortcuts, in whatever language Qt speaks.
    const QString rueckgaengig = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    const QString wiederholen = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    for (WTextBox* box : {box_von(f, 1), box_von(f, 3), f.textb_ergebnis}) {
        auto* feld = qobject_cast<QLineEdit*>(box->qt_widget());
        ASSERT_NE(feld, nullptr);
        // Opened as a right click opens it.
        QContextMenuEvent klick(QContextMenuEvent::Mouse, feld->rect().center(),
                                feld->mapToGlobal(feld->rect().center()));
        QApplication::sendEvent(feld, &klick);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr) << box->GetText().qt().toStdString();
        int gefunden = 0;
        for (const QAction* a : menue->actions()) {
            if (!a->text().endsWith(rueckgaengig) && !a->text().endsWith(wiederholen))
                continue;
            ++gefunden;
            EXPECT_FALSE(a->isEnabled())
                << a->text().toStdString() << " " << box->GetText().qt().toStdString();
        }
        menue->close();
        verarbeite_ereignisse();
        // A read-only box offers neither at all.
        EXPECT_EQ(gefunden, feld->isReadOnly() ? 0 : 2) << box->GetText().qt().toStdString();
    }
    // Ctrl+Z never reaches the line edit's undo: the box's own key handling takes it first.
    const WString vorher = box_von(f, 1)->GetText();
    taste(box_von(f, 1), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box_von(f, 1)->GetText(), vorher);
    EXPECT_EQ(text(f.textb_ergebnis), "49,03");
}

// With no parameter decimals the comma stays and what follows it is cut: "12,7" reads 12, never
// 127, also when the text is pasted or typed on. The box shows what the value is made of.
TEST_F(Formelhandler, WithNoDecimalsTheDigitsAfterACommaNeverJoinTheWholePart) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "13,14");
    QFile ini("nmrl.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[KOMMA]\r\nparameter=0\r\nergebnis=3\r\n");
    ini.close();
    tippe(box_von(f, 3), "3,");
    EXPECT_EQ(text(box_von(f, 3)), "3,");
    tippe(box_von(f, 3), "7");
    EXPECT_EQ(text(box_von(f, 3)), "3,");
    EXPECT_EQ(box_von(f, 3)->GetCaretPosition(), 2);
    EXPECT_EQ(text(box_von(f, 1)), "13,");       // every editable box is cut on each key
    EXPECT_EQ(text(f.textb_ergebnis), "6,672");  // 13 · 9.80665 · sin 3° = 6.6721
    EXPECT_EQ(text(box_von(f, 2)), "9,806650");  // a read-only box is never cut

    box_von(f, 1)->SetFocus();
    box_von(f, 1)->SetText("");
    tippe(box_von(f, 1), "12,7");
    EXPECT_EQ(text(box_von(f, 1)), "12,");
    EXPECT_EQ(text(f.textb_ergebnis), "6,159");  // 12 · 9.80665 · sin 3° = 6.1589

    QApplication::clipboard()->setText("3,25");
    box_von(f, 3)->SetText("");
    box_von(f, 3)->SetFocus();
    sende_taste(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(text(box_von(f, 3)), "3,");
    tippe(box_von(f, 3), "7");
    EXPECT_EQ(text(box_von(f, 3)), "3,");
    EXPECT_EQ(text(f.textb_ergebnis), "6,159");
}

struct TippFall {
    const char* tasten;
    const char* bleibt;
};

// Each filter typed key by key into a real box.
TEST_F(Formelhandler, KeyFiltersByEingabeart) {
    const struct {
        int eingabeart;
        std::vector<TippFall> faelle;
    } tabellen[] = {
        {4,
         {{"1e5", "1e"},
          {"1e+5", "1e+5"},
          {",5", "5"},
          {"e3", "3"},
          {"00", "0"},
          {"05", "05"},
          {"-00", "-0"},
          {"-1,5e-3", "-1,5e-3"},
          {"+1", "1"},
          {"1-2", "12"},
          {"12,5,3", "12,53"},
          {"ä7", "7"}}},
        {1, {{"Af9", "Af9"}, {"0A", "A"}, {"G1", "1"}, {"A0", "A0"}, {"ä", ""}}},
        {2, {{"1012", "101"}, {"2", ""}, {"a1", "1"}}},
        {3, {{"1,5", "15"}, {"-3", "3"}, {"9e9", "99"}}},
        {5, {{"-12", "-12"}, {"5-", "5"}, {"--1", "-1"}, {"1,5", "15"}}},
    };
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    for (const auto& tabelle : tabellen) {
        for (const TippFall& fall : tabelle.faelle) {
            SCOPED_TRACE(testing::Message() << "eingabeart " << tabelle.eingabeart << ": " << fall.tasten);
            f.eingabeart = tabelle.eingabeart;
            box_von(f, 1)->SetText("");
            tippe(box_von(f, 1), QString::fromUtf8(fall.tasten));
            EXPECT_EQ(text(box_von(f, 1)), fall.bleibt);
        }
    }
    // The text is judged with the key at its end, wherever the caret stands.
    f.eingabeart = 4;
    box_von(f, 1)->SetText("12");
    taste(box_von(f, 1), Qt::Key_Home);
    tippe(box_von(f, 1), "-");
    EXPECT_EQ(text(box_von(f, 1)), "12");
    // Backspace passes every filter.
    for (int art = 1; art <= 5; ++art) {
        f.eingabeart = art;
        box_von(f, 1)->SetText("11");
        box_von(f, 1)->SetCaretPosition(2);
        taste(box_von(f, 1), Qt::Key_Backspace);
        EXPECT_EQ(text(box_von(f, 1)), "1") << art;
    }
}

TEST_F(Formelhandler, TextLimitOfTheBoxes) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "12345678901234567890");
    EXPECT_EQ(text(box_von(f, 1)), "1234567890123456");
    f.fachgebiet = 0;  // no formula runs, so the title lookup does not set 16 again
    setze_textlaenge(f, 4);
    box_von(f, 3)->SetText("");
    tippe(box_von(f, 3), "123456");
    EXPECT_EQ(text(box_von(f, 3)), "1234");
    box_von(f, 3)->SetText("123456789");  // the limit restricts the user only
    EXPECT_EQ(text(box_von(f, 3)), "123456789");
}

TEST_F(Formelhandler, OptionChangeRenewsRowsPictureAndSign) {
    Form1_Numarel& f = waehle_titel(QUADRAT);
    klicke(optionsknopf_von(f, 3));
    EXPECT_EQ(f.aktuelle_option, 3);
    EXPECT_TRUE(f.optb_vorzeichen_minus->GetVisible());
    tippe(box_von(f, 1), "16");
    EXPECT_EQ(text(f.textb_ergebnis), "4,00");

    const int eintraege = verlaufseintraege();
    klicke(f.optb_vorzeichen_minus);
    EXPECT_FALSE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_minus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_EQ(text(f.textb_ergebnis), "-4,00");
    EXPECT_EQ(text(box_von(f, 1)), "16");
    EXPECT_EQ(verlaufseintraege(), eintraege);  // the sign is not recorded
    EXPECT_EQ(f.aktuelle_option, 3);
    EXPECT_TRUE(box_von(f, 1)->HasFocus());

    // The same option again: values stay, a new entry.
    klicke(optionsknopf_von(f, 3));
    EXPECT_EQ(text(box_von(f, 1)), "16");
    EXPECT_FALSE(f.vorzeichen_plus);
    EXPECT_EQ(verlaufseintraege(), eintraege + 1);

    // Another option: rows renewed and emptied, sign back to plus, the effect plays, a new entry.
    const long long pausen = WPausedMillisecondsTotal();
    klicke(optionsknopf_von(f, 2));
    EXPECT_EQ(WPausedMillisecondsTotal() - pausen, 150);  // the frames, not the option row
    EXPECT_EQ(text(box_von(f, 1)), "");
    EXPECT_EQ(text(f.textb_ergebnis), "");
    EXPECT_TRUE(f.vorzeichen_plus);
    EXPECT_TRUE(f.optb_vorzeichen_plus->GetChecked());
    EXPECT_FALSE(f.optb_vorzeichen_minus->GetVisible());
    EXPECT_EQ(text(label_von(f, 1)), "a - Seite ( cm )");
    EXPECT_EQ(verlaufseintraege(), eintraege + 2);
    EXPECT_TRUE(box_von(f, 1)->HasFocus());
    tippe(box_von(f, 1), "1,5");
    EXPECT_EQ(text(f.textb_ergebnis), "2,25");

    // "Grundformel" hides the rows; a calculating option brings them back empty.
    klicke(optionsknopf_von(f, 1));
    EXPECT_FALSE(box_von(f, 1)->GetVisible());
    EXPECT_FALSE(f.textb_ergebnis->GetVisible());
    klicke(optionsknopf_von(f, 2));
    EXPECT_TRUE(box_von(f, 1)->GetVisible());
    EXPECT_EQ(text(box_von(f, 1)), "");
}

TEST_F(Formelhandler, OptionChangeKeepsOnlyTheConstants) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    tippe(box_von(f, 1), "10");
    tippe(box_von(f, 3), "30");
    overlay_von(f, 3)->SetText("x");
    klicke(optionsknopf_von(f, 2));
    EXPECT_EQ(text(box_von(f, 1)), "");
    EXPECT_EQ(text(box_von(f, 2)), "9,806650");
    EXPECT_EQ(text(box_von(f, 3)), "");
    EXPECT_EQ(text(overlay_von(f, 3)), "a");  // the Greek labels are drawn again
    EXPECT_EQ(text(label_von(f, 1)), "F - Hangabtriebskraft ( N )");
    tippe(box_von(f, 1), "49,03");
    tippe(box_von(f, 3), "30");
    EXPECT_EQ(text(f.textb_ergebnis), "10,00");  // 49.03 / (9.80665 · 0.5) = 9.9994
}

TEST_F(Formelhandler, OutsideTheSubjectsNothingRuns) {
    Form1_Numarel& f = waehle_titel(SCHIEFE_EBENE);
    f.fachgebiet = 0;
    f.label_formelname->SetVisible(false);
    box_von(f, 3)->SetText("30");
    f.textb_ergebnis->SetText("alt");
    tippe(box_von(f, 1), "10");
    EXPECT_EQ(icon_nummer(f, 1), icon_gegeben);  // the rows are still checked
    EXPECT_EQ(icon_nummer(f, 3), icon_gegeben);
    EXPECT_EQ(text(f.textb_ergebnis), "alt");  // but nothing is calculated
    EXPECT_FALSE(f.label_formelname->GetVisible());
}

}  // namespace
