// A click lands on the control the user sees under the pointer. Group boxes, frames and the
// labels drawn over other controls are only painted; they must not swallow the click meant for
// the button, list or box beneath them, as static controls never did.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "formula_core/formularzugriff.h"
#include "formula_core/schritte.h"
#include "tests/ui/fixture.h"

namespace {

class TrefferTest : public FensterTest {};

// The widget a click at the centre of the control's widget would reach.
QWidget* getroffen(QWidget* fensterflaeche, QWidget* ziel) {
    const QPoint mitte = ziel->mapTo(fensterflaeche, ziel->rect().center());
    return fensterflaeche->childAt(mitte);
}

bool gehoert_zu(QWidget* w, QWidget* ziel) {
    for (; w; w = w->parentWidget())
        if (w == ziel)
            return true;
    return false;
}

TEST_F(TrefferTest, ClicksReachTheVisibleControlBeneathStaticOnes) {
    Form1_Numarel& f = hauptform();
    // The formula area with its rows and option buttons, as a chosen formula shows it.
    for (auto* k : f.client()->findChildren<QWidget*>()) k->setVisible(true);
    int geprueft = 0;
    for (QWidget* w : f.client()->findChildren<QWidget*>()) {
        const bool bedienbar =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QLineEdit*>(w);
        if (!bedienbar || w->parentWidget() != f.client() || w->width() < 4 || w->height() < 4)
            continue;
        QWidget* treffer = getroffen(f.client(), w);
        // Another control may legitimately lie over it (the template overlaps some boxes); a
        // painted-only widget may not.
        if (treffer && !gehoert_zu(treffer, w)) {
            const bool nur_gemalt =
                qobject_cast<QLabel*>(treffer) || qobject_cast<QGroupBox*>(treffer) ||
                (qobject_cast<QFrame*>(treffer) && !qobject_cast<QAbstractScrollArea*>(treffer));
            EXPECT_FALSE(nur_gemalt) << w->objectName().toStdString() << " is covered by "
                                     << treffer->objectName().toStdString() << " ("
                                     << treffer->metaObject()->className() << ")";
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 0);
}

TEST_F(TrefferTest, AGreekLetterOverACaptionLeavesTheClickToItsOptionButton) {
    Form1_Numarel& f = hauptform();
    zeige_formelbereich(f);
    f.optionen_neu = true;  // as a list choice leaves it
    bereite_optionen_vor(f, 3);
    std::string beschriftung = "nach ";
    setze_option_mit_symbol(f, 3, beschriftung, "a");
    QWidget* symbol = optionssymbol_von(f, 3)->qt_widget();
    ASSERT_TRUE(symbol->isVisible());
    ASSERT_GT(symbol->width(), 0);
    ASSERT_TRUE(optionsknopf_von(f, 3)->qt_widget()->isVisible());
    QWidget* treffer = getroffen(f.client(), symbol);
    EXPECT_TRUE(gehoert_zu(treffer, optionsknopf_von(f, 3)->qt_widget()))
        << (treffer ? treffer->objectName().toStdString() : "nothing") << " at " << symbol->geometry().x()
        << "," << symbol->geometry().y() << " button " << optionsknopf_von(f, 3)->qt_widget()->geometry().x()
        << "," << optionsknopf_von(f, 3)->qt_widget()->geometry().y();
}

}  // namespace
