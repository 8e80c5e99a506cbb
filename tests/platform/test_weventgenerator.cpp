/*
 * Checks how an event source calls the handlers bound to it, singly or through tables, and how Qt
 * input becomes the layer's events and codes. Protokoll's handlers log their names in lauf, so the
 * tests read the dispatch order from it; a handler that returns true ends the dispatch. Further
 * tests unbind a table or delete the source from inside a handler. A small text box and the key
 * mapping tie the events to real Qt widgets and key codes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "platform/kern/wstring.h"
#include "platform/weventgenerator.h"

namespace {

// A handler object that records which of its handlers ran.
struct Protokoll : WObject {
    std::vector<std::string> lauf;
    // What b returns; true makes b the last handler to run for that event.
    bool b_behandelt = false;
    // Deleted by loesche while this source is still dispatching, so it must come from new and the
    // test must not delete it again.
    WEventGenerator* loesche_quelle = nullptr;
    WEventGenerator* quelle_fuer_trennung = nullptr;

    bool a(WObject*, WEventData*) {
        lauf.push_back("a");
        return false;
    }
    bool b(WObject*, WEventData*) {
        lauf.push_back("b");
        return b_behandelt;
    }
    bool c(WObject*, WEventData*) {
        lauf.push_back("c");
        return false;
    }
    bool taste(WObject* quelle, WEventData* daten) {
        // The cast holds only for key events, so taste may be bound to nothing but events that
        // carry WKeyEventData.
        auto* k = static_cast<WKeyEventData*>(daten);
        lauf.push_back("taste " + std::to_string(k->key) + (quelle ? " mit quelle" : ""));
        return k->key == WKeySpace;  // swallows the space bar
    }
    // Defined below the tables because it names tabelle_c, whose entries in turn need the members
    // of Protokoll.
    bool trenne(WObject*, WEventData*);
    bool loesche(WObject*, WEventData*) {
        lauf.push_back("loesche");
        delete loesche_quelle;
        return false;
    }
};

// A table is read up to its WNullEvent entry, and its handlers for one event run in the order of
// the rows.
const WEventMap<Protokoll> tabelle_ab[] = {
    {WClickEvent, &Protokoll::a}, {WClickEvent, &Protokoll::b}, {WKeyDownEvent, &Protokoll::taste},
    {WNullEvent, nullptr},        {WClickEvent, &Protokoll::c},  // behind the end: never bound
};
const WEventMap<Protokoll> tabelle_c[] = {
    {WClickEvent, &Protokoll::c},
    {WNullEvent, nullptr},
};

bool Protokoll::trenne(WObject*, WEventData*) {
    lauf.push_back("trenne");
    quelle_fuer_trennung->RemoveEventHandlerList(tabelle_c, this);
    return false;
}

TEST(WEventGenerator, HandlersRunInBindingOrderAcrossTablesAndSingleBindings) {
    WEventGenerator quelle;
    Protokoll p;
    quelle.SetEventHandler(WClickEvent, &p, &Protokoll::c);
    ASSERT_TRUE(quelle.SetEventHandlerList(tabelle_ab, &p));
    ASSERT_TRUE(quelle.SetEventHandlerList(tabelle_c, &p));
    EXPECT_FALSE(quelle.CallEventHandler(WClickEvent, nullptr));
    // The single binding was made first, so its c leads; then come a and b of the first table and
    // c of the second. All return false, so none stops the dispatch and the call reports
    // unhandled.
    EXPECT_EQ(p.lauf, (std::vector<std::string>{"c", "a", "b", "c"}));
}

TEST(WEventGenerator, FirstTrueStopsTheRestAndReportsHandled) {
    WEventGenerator quelle;
    Protokoll p;
    p.b_behandelt = true;
    quelle.SetEventHandlerList(tabelle_ab, &p);
    quelle.SetEventHandlerList(tabelle_c, &p);
    EXPECT_TRUE(quelle.CallEventHandler(WClickEvent, nullptr));
    // b returns true, so c of the table bound later is not reached.
    EXPECT_EQ(p.lauf, (std::vector<std::string>{"a", "b"}));

    // The key handler gets source and data and decides per key.
    p.lauf.clear();
    WKeyEventData leer;
    leer.key = WKeySpace;
    WKeyEventData ziffer;
    ziffer.key = '7';
    EXPECT_TRUE(quelle.CallEventHandler(WKeyDownEvent, &leer));
    EXPECT_FALSE(quelle.CallEventHandler(WKeyDownEvent, &ziffer));
    // The space bar has code 32 and is swallowed; '7' has code 55 and is passed on, hence true and
    // then false above.
    EXPECT_EQ(p.lauf, (std::vector<std::string>{"taste 32 mit quelle", "taste 55 mit quelle"}));
    EXPECT_FALSE(quelle.CallEventHandler(WChangeEvent, nullptr));  // nothing bound
}

TEST(WEventGenerator, TablesConnectAndDisconnectAsAWhole) {
    WEventGenerator quelle;
    Protokoll p, q;
    quelle.SetEventHandlerList(tabelle_ab, &p);
    quelle.SetEventHandlerList(tabelle_ab, &p);  // twice: still one binding
    quelle.SetEventHandlerList(tabelle_c, &p);
    // The same table bound to another object is a binding of its own and is called as well.
    quelle.SetEventHandlerList(tabelle_c, &q);
    quelle.SetEventHandler(WClickEvent, &p, &Protokoll::a);

    // Takes out a, b and taste together. What remains, in order, is c for p, c for q and the
    // single a for p.
    EXPECT_TRUE(quelle.RemoveEventHandlerList(tabelle_ab, &p));
    EXPECT_FALSE(quelle.RemoveEventHandlerList(tabelle_ab, &p));  // already gone
    EXPECT_FALSE(quelle.HasEventHandler(WKeyDownEvent));
    quelle.CallEventHandler(WClickEvent, nullptr);
    EXPECT_EQ(p.lauf, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(q.lauf, (std::vector<std::string>{"c"}));

    // Removing single bindings leaves the tables alone.
    p.lauf.clear();
    // Names the event and the object but no method; the single a goes, while c from p's table
    // stays.
    EXPECT_TRUE(quelle.RemoveEventHandler(WClickEvent, &p));
    quelle.CallEventHandler(WClickEvent, nullptr);
    EXPECT_EQ(p.lauf, (std::vector<std::string>{"c"}));

    // Connecting again appends at the end of the order.
    p.lauf.clear();
    quelle.SetEventHandlerList(tabelle_ab, &p);
    quelle.CallEventHandler(WClickEvent, nullptr);
    // The table was bound first originally, but its old place is not kept: a and b now follow c.
    EXPECT_EQ(p.lauf, (std::vector<std::string>{"c", "a", "b"}));

    // A null table and the end mark used as an event are both refused with false.
    EXPECT_FALSE(quelle.SetEventHandlerList<Protokoll>(nullptr, &p));
    EXPECT_FALSE(quelle.SetEventHandler(WNullEvent, &p, &Protokoll::a));
}

TEST(WEventGenerator, AHandlerMayUnbindOrDeleteDuringDispatch) {
    {
        // A table removed by an earlier handler of the same event no longer runs.
        WEventGenerator quelle;
        Protokoll p;
        p.quelle_fuer_trennung = &quelle;
        // Bound ahead of tabelle_c, so c is still waiting its turn when trenne removes its table.
        quelle.SetEventHandler(WClickEvent, &p, &Protokoll::trenne);
        quelle.SetEventHandlerList(tabelle_c, &p);
        quelle.CallEventHandler(WClickEvent, nullptr);
        EXPECT_EQ(p.lauf, (std::vector<std::string>{"trenne"}));
    }
    {
        // A handler that deletes its source ends the dispatch; later handlers do not run.
        auto* quelle = new WEventGenerator;
        Protokoll p;
        p.loesche_quelle = quelle;
        quelle->SetEventHandler(WDestroyEvent, &p, &Protokoll::loesche);
        quelle->SetEventHandler(WDestroyEvent, &p, &Protokoll::a);
        // The result is true although loesche returned false: after the source is deleted, the
        // dispatch must touch it no more and reports the event as handled. The pointer dangles
        // from here on.
        EXPECT_TRUE(quelle->CallEventHandler(WDestroyEvent, nullptr));
        EXPECT_EQ(p.lauf, (std::vector<std::string>{"loesche"}));
    }
}

// The smallest control: a text box that raises ChangeEvent for the user's edits only, the way
// the layer's controls must (the program relies on its own SetText raising nothing).
class BlosseTextBox : public WEventGenerator {
  public:
    BlosseTextBox() {
        // textEdited is emitted for user edits only, whereas textChanged would also fire on
        // setText and raise the event for the program's own changes. The lambda holds this, which
        // is sound because feld_ is a member and its connection ends with it.
        QObject::connect(&feld_, &QLineEdit::textEdited, [this](const QString&) {
            WEventData daten;
            CallEventHandler(WChangeEvent, &daten);
        });
    }
    void SetText(const WString& text) { feld_.setText(text.qt()); }
    QLineEdit& feld() { return feld_; }

  private:
    QLineEdit feld_;
};

struct Zaehler : WObject {
    int aenderungen = 0;
    bool bei_aenderung(WObject*, WEventData*) {
        ++aenderungen;
        return false;
    }
};

TEST(WEventGenerator, ProgramSetTextRaisesNoChangeEventButTypingDoes) {
    BlosseTextBox box;
    Zaehler z;
    box.SetEventHandler(WChangeEvent, &z, &Zaehler::bei_aenderung);
    box.SetText("12,5");
    EXPECT_EQ(z.aenderungen, 0);
    QTest::keyClicks(&box.feld(), "3");
    EXPECT_EQ(z.aenderungen, 1);
    // setText leaves the cursor at the end, so the typed 3 is appended to "12,5".
    EXPECT_EQ(box.feld().text(), QString("12,53"));
}

TEST(WEvents, QtKeysMapToVirtualKeyCodes) {
    struct Fall {
        int qt, vk;
    };
    // Letters and digits map to their character codes, both Enter keys to the same code, F12 to
    // eleven past F1, and an unknown key to 0.
    for (Fall f : {Fall{Qt::Key_Space, WKeySpace}, Fall{Qt::Key_A, 'A'}, Fall{Qt::Key_9, '9'},
                   Fall{Qt::Key_Return, WKeyReturn}, Fall{Qt::Key_Enter, WKeyReturn},
                   Fall{Qt::Key_Delete, WKeyDelete}, Fall{Qt::Key_Backspace, WKeyBackspace},
                   Fall{Qt::Key_F12, WKeyF1 + 11}, Fall{Qt::Key_Down, WKeyDown}, Fall{Qt::Key_unknown, 0}}) {
        EXPECT_EQ(WVirtualKeyFromQt(f.qt), f.vk) << f.qt;
    }
    // Modifiers and mouse buttons are merged into one mask, so each pair of arguments yields a
    // single value with all their bits.
    EXPECT_EQ(WKeyStateFromQt(Qt::ShiftModifier | Qt::ControlModifier, Qt::RightButton),
              unsigned(WKeyStateShift | WKeyStateControl | WKeyStateRightButton));
    EXPECT_EQ(WKeyStateFromQt(Qt::AltModifier, Qt::LeftButton | Qt::MiddleButton),
              unsigned(WKeyStateAlt | WKeyStateLeftButton | WKeyStateMiddleButton));
}

}  // namespace
