// A paste into a one-line box (the parameter boxes, the find dialog's text) on every way it comes
// in: the box takes the clipboard's first line, and the history never gets a line of a paste's.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "catalogue/kern/verlaufsdatei.h"
#include "tests/ui/formel_test.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

class Einfuegen : public FormelTest {
  protected:
    // Shown and active, so that the focus and the keys go where a user's would.
    Form1_Numarel& zeige_gruppe() {
        Form1_Numarel& f = waehle_gruppe(SCHIEFE_EBENE);
        f.qt_widget()->show();
        QApplication::setActiveWindow(f.qt_widget());
        verarbeite_ereignisse();
        return f;
    }
    static void klicke_einfuegen_im_menue(QLineEdit* feld) {
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, feld->rect().center(),
                                   feld->mapToGlobal(feld->rect().center()));
        QApplication::sendEvent(feld, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        QAction* einfuegen = nullptr;
        for (QAction* aktion : menue->actions())
            if (aktion->text().startsWith("&Paste"))
                einfuegen = aktion;
        ASSERT_NE(einfuegen, nullptr);
        einfuegen->trigger();
        menue->close();
        verarbeite_ereignisse();
    }
    // As a drag from another program ends over the box: it enters, then drops.
    static void lege_ab(QLineEdit* feld, const QString& text) {
        QMimeData daten;
        daten.setText(text);
        QDragEnterEvent eintritt(feld->rect().center(), Qt::CopyAction, &daten, Qt::LeftButton,
                                 Qt::NoModifier);
        QApplication::sendEvent(feld, &eintritt);
        QDropEvent ablage(QPointF(feld->rect().center()), Qt::CopyAction, &daten, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(feld, &ablage);
    }
};

struct Weg {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> fuege_ein;
};

TEST_F(Einfuegen, EveryWayOfPastingPutsInTheFirstLineOnly) {
    Form1_Numarel& f = zeige_gruppe();
    const auto ueber_ablage = [](std::function<void(QLineEdit*)> weg) {
        return [weg](QLineEdit* feld, const QString& text) {
            QApplication::clipboard()->setText(text);
            weg(feld);
        };
    };
    const Weg wege[] = {
        {"Ctrl+V", ueber_ablage([](QLineEdit*) { sende_taste(Qt::Key_V, "\x16", Qt::ControlModifier); })},
        {"Shift+Insert",
         ueber_ablage([](QLineEdit*) { sende_taste(Qt::Key_Insert, "", Qt::ShiftModifier); })},
        {"the context menu", ueber_ablage(klicke_einfuegen_im_menue)},
        {"a drop", lege_ab},
    };
    struct Fall {
        QString ablage;
        const char* box;
    };
    const Fall faelle[] = {
        {"12,5\n", "12,5"},          // a spreadsheet cell
        {" 12,5\t\r\n", "12,5"},     // its blanks trimmed
        {"7\n[2]\nName=EVIL", "7"},  // lines that would stand as a history's own
        {QString::fromUtf16(u"3\u2028"
                            "4"),
         "3"},  // a Unicode line separator ends the line too
        {QString::fromLatin1("1\0"
                             "2\x01"
                             "5\a9",
                             8),
         "1259"},     // other control characters dropped
        {"\n5", ""},  // the first line is empty
    };
    QLineEdit* box = qobject_cast<QLineEdit*>(box_von(f, 1)->qt_widget());
    f.bei_klick_menue_suchen_phys(nullptr, nullptr);
    auto* suchtext = f.suchdialog->qt_widget()->findChild<QLineEdit*>("suchtext");
    ASSERT_NE(suchtext, nullptr);
    for (QLineEdit* feld : {box, suchtext}) {
        for (const Weg& weg : wege) {
            for (const Fall& fall : faelle) {
                SCOPED_TRACE(testing::Message() << feld->objectName().toStdString() << ", " << weg.name
                                                << ": " << fall.ablage.toStdString());
                feld->window()->activateWindow();
                QApplication::setActiveWindow(feld->window());
                feld->setFocus();
                feld->setText("");
                weg.fuege_ein(feld, fall.ablage);
                EXPECT_EQ(feld->text().toStdString(), fall.box);
            }
        }
    }
}

// A text that an input method commits goes past the key filter and the paste handling: each box's own
// check refuses one with a control character whole, and takes one without.
TEST_F(Einfuegen, AnInputMethodsCommitWithAControlCharacterIsRefusedWhole) {
    Form1_Numarel& f = zeige_gruppe();
    QLineEdit* box = qobject_cast<QLineEdit*>(box_von(f, 1)->qt_widget());
    f.bei_klick_menue_suchen_phys(nullptr, nullptr);
    auto* suchtext = f.suchdialog->qt_widget()->findChild<QLineEdit*>("suchtext");
    ASSERT_NE(suchtext, nullptr);
    const auto schreibe = [](QLineEdit* feld, const QString& text) {
        QInputMethodEvent ereignis;
        ereignis.setCommitString(text);
        QApplication::sendEvent(feld, &ereignis);
    };
    struct Fall {
        QString festgelegt;
        const char* box;
    };
    const Fall faelle[] = {
        {"12", "512"},
        {"1\n2", "5"},
        {"\t", "5"},
        {QString::fromLatin1("3\x01"), "5"},
        {QString::fromLatin1("\x7f"
                             "4"),
         "5"},
        {QString::fromLatin1("\0", 1), "5"},
    };
    for (QLineEdit* feld : {box, suchtext}) {
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(testing::Message() << feld->objectName().toStdString() << ": "
                                            << fall.festgelegt.toUtf8().toHex().toStdString());
            feld->window()->activateWindow();
            QApplication::setActiveWindow(feld->window());
            feld->setFocus();
            feld->setText("5");
            feld->end(false);
            schreibe(feld, fall.festgelegt);
            EXPECT_EQ(feld->text().toStdString(), fall.box);
        }
    }
}

TEST_F(Einfuegen, APastedLineBreakNeverReachesTheHistory) {
    Form1_Numarel& f = zeige_gruppe();
    box_von(f, 1)->SetFocus(true);
    QApplication::clipboard()->setText("12,5\n");
    sende_taste(Qt::Key_V, "\x16", Qt::ControlModifier);
    tippe(box_von(f, 1), "3");
    box_von(f, 3)->SetFocus(true);
    QApplication::clipboard()->setText("7\n[2]\nName=EVIL");
    sende_taste(Qt::Key_V, "\x16", Qt::ControlModifier);
    tippe(box_von(f, 3), "0");
    const QByteArray eintrag =
        "[1]\r\nParameter3=70\r\nParameter2=9,806650\r\nParameter1=12,53\r\nOButton=1\r\nName=" +
        QByteArray(SCHIEFE_EBENE) + "\r\nGruppe=2\r\n";
    EXPECT_EQ(verlauf(), eintrag);
    // The next choice opens entry 2, as after any whole entry.
    doppelklicke_titel(f, 2, QUADRAT);
    warte_auf_verlauf();
    EXPECT_EQ(zaehle_verlaufseintraege(WString("nmrl_log.log")), 2);
}

}  // namespace
