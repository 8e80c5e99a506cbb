/*
 * Fills, reads and watches a QListWidget, which itself holds the rows, their data, the selection
 * and the caret; only the sorted flag is kept beside it. Add finds a sorted place by binary
 * search, so it relies on the rows already standing in the order of vergleiche. AddItems picks
 * between one bulk insertion and single calls of Add. Keys and left clicks pass through
 * qt_ereignis, which returns the event handler's answer to its caller.
 */
#include "platform/wlistbox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <cstring>

#include "platform/kern/wsortierung.h"
#include "platform/welemente.h"

namespace {
// The role under which Add stores a row's data pointer and GetItemData reads it back.
constexpr int daten_rolle = Qt::UserRole + 1;
}

QListWidget* WListBox::liste() const {
    return qobject_cast<QListWidget*>(widget_.data());
}

bool WListBox::anbinden(QWidget* widget, const char* klasse) {
    auto* l = qobject_cast<QListWidget*>(widget);
    if (!l || std::strcmp(klasse, "WListBox") != 0)
        return false;
    // Sorting is read from the template's style once, here; rows that are already in the list are
    // not rearranged.
    sortiert_ = welemente::stil(widget) & wvorlage::sortiert;
    // Mouse events of a scrolling view arrive at its viewport, not at the list, so the viewport is
    // watched as well.
    beobachte(l->viewport());
    return true;
}

int WListBox::vergleiche(const QString& a, const QString& b) {
    return vergleiche_listentexte(WString(a), WString(b));
}

int WListBox::Add(const WString& text, int position, void* daten, bool) {
    QListWidget* l = liste();
    if (!l)
        return -1;
    const int anzahl = l->count();
    int ziel = position;
    // A position past the end means the end: with 3 rows, 7 becomes 3. Only a negative position
    // asks for the sorted place, so a caller that names a position in a sorted list has to keep
    // the order itself.
    if (position < 0 || position > anzahl) {
        ziel = anzahl;
        // After the last row that does not sort behind the new text. Texts that come in order
        // take one comparison with the last row.
        if (sortiert_ && position < 0 && anzahl > 0 &&
            vergleiche(l->item(anzahl - 1)->text(), text.qt()) > 0) {
            // The last row is known to sort behind the text, so the place lies between 0 and that
            // row. For a new C in A, C, C, E the middle is row 1, then row 2, both not behind C,
            // and the place becomes 3: equal texts keep the order in which they were added.
            int unten = 0, oben = anzahl - 1;
            while (unten < oben) {
                const int mitte = (unten + oben) / 2;
                if (vergleiche(l->item(mitte)->text(), text.qt()) <= 0)
                    unten = mitte + 1;
                else
                    oben = mitte;
            }
            ziel = unten;
        }
    }
    auto* eintrag = new QListWidgetItem(text.qt());
    // The row carries only the address as a number. Removing the row does not free what it points
    // to.
    eintrag->setData(daten_rolle, QVariant::fromValue(reinterpret_cast<quintptr>(daten)));
    l->insertItem(ziel, eintrag);
    caret_oben_lassen();
    return ziel;
}

void WListBox::AddItems(const std::vector<WString>& texte) {
    QListWidget* l = liste();
    if (!l)
        return;
    // In order: each text sorts no earlier than the one before it, the first no earlier than
    // the last row.
    bool der_reihe_nach = true;
    QString vorher = l->count() > 0 ? l->item(l->count() - 1)->text() : QString();
    // In an unsorted list this loop does not run and the texts go in at once. In a sorted list one
    // text out of order sends the whole batch through Add: behind D, the texts E and B fail at B,
    // and E is then added singly too.
    for (std::size_t i = 0; sortiert_ && der_reihe_nach && i < texte.size(); ++i) {
        der_reihe_nach = (i == 0 && l->count() == 0) || vergleiche(vorher, texte[i].qt()) <= 0;
        vorher = texte[i].qt();
    }
    if (!der_reihe_nach) {
        for (const WString& text : texte) Add(text);
        return;
    }
    haenge_geordnet_an(texte);
}

// These rows get no data, so GetItemData returns null for them.
void WListBox::haenge_geordnet_an(const std::vector<WString>& texte) {
    QListWidget* l = liste();
    if (!l)
        return;
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(texte.size()));
    for (const WString& text : texte) zeilen.append(text.qt());
    // One insertion for all rows: the view reacts once instead of once per row.
    l->insertItems(l->count(), zeilen);
    caret_oben_lassen();
}

void WListBox::caret_oben_lassen() {
    QListWidget* l = liste();
    // NoUpdate moves the caret without selecting the row. Where something is selected, the caret
    // stays where it is. The list is not checked for null here, so callers check it first.
    if (l->count() > 0 && l->currentRow() != 0 && !l->selectionModel()->hasSelection())
        l->selectionModel()->setCurrentIndex(l->model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

bool WListBox::Delete(int index) {
    QListWidget* l = liste();
    if (!l || index < 0 || index >= l->count())
        return false;
    // takeItem only takes the row out and hands over its ownership, so the item has to be deleted
    // here.
    delete l->takeItem(index);
    return true;
}

void WListBox::Reset() {
    if (QListWidget* l = liste())
        l->clear();
}

int WListBox::GetCount() const {
    return liste() ? liste()->count() : 0;
}

WString WListBox::GetText(int index) const {
    QListWidget* l = liste();
    if (!l || index < 0 || index >= l->count())
        return WString("");
    return WString(l->item(index)->text());
}

void* WListBox::GetItemData(int index) const {
    QListWidget* l = liste();
    if (!l || index < 0 || index >= l->count())
        return nullptr;
    return reinterpret_cast<void*>(l->item(index)->data(daten_rolle).value<quintptr>());
}

int WListBox::GetSelected() const {
    QListWidget* l = liste();
    if (!l)
        return -1;
    // Asks for the selection and not for the current row, because caret_oben_lassen makes row 0
    // current without selecting it.
    const auto auswahl = l->selectedItems();
    return auswahl.isEmpty() ? -1 : l->row(auswahl.first());
}

bool WListBox::SetSelected(int index, bool ausgewaehlt) {
    QListWidget* l = liste();
    if (!l || index < -1 || index >= l->count())
        return false;
    // Silences the list's own signals until the method returns. The selection model is a separate
    // object and still tells the view to repaint.
    const QSignalBlocker still(l);
    // Index -1 clears the selection whatever ausgewaehlt says.
    if (index == -1) {
        l->clearSelection();
        caret_oben_lassen();
        return true;
    }
    if (ausgewaehlt) {
        l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        l->scrollToItem(l->item(index));
    } else {
        // Takes just this row out of the selection and leaves the caret alone.
        l->item(index)->setSelected(false);
    }
    return true;
}

int WListBox::GetIndexAt(const WPoint& punkt) const {
    QListWidget* l = liste();
    QListWidgetItem* eintrag = l ? l->itemAt(punkt.x, punkt.y) : nullptr;
    return eintrag ? l->row(eintrag) : -1;
}

int WListBox::GetTopIndex() const {
    QListWidget* l = liste();
    if (!l || l->count() == 0)
        return 0;
    QListWidgetItem* oben = l->itemAt(2, 2);
    return oben ? l->row(oben) : 0;
}

bool WListBox::SetTopIndex(int index) {
    QListWidget* l = liste();
    if (!l || index < 0 || index >= l->count())
        return false;
    // Rows one below the other with no space above the first: at the scroll's start the first row
    // is on top. A press in a subject's list puts the five others back to their top on every press,
    // where a scroll would work out the row's place in the layout each time.
    const QScrollBar* bildlauf = l->verticalScrollBar();
    if (index == 0 && bildlauf->value() == bildlauf->minimum() && l->flow() == QListView::TopToBottom &&
        !l->isWrapping() && l->spacing() == 0)
        return true;
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
    return true;
}

bool WListBox::qt_ereignis(QObject* objekt, QEvent* ereignis) {
    QListWidget* l = liste();
    if (!l)
        return false;
    if (objekt == l && ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        WKeyEventData daten;
        daten.key = WVirtualKeyFromQt(taste->key());
        daten.keyState = WKeyStateFromQt(taste->modifiers(), QGuiApplication::mouseButtons());
        return CallEventHandler(WKeyDownEvent, &daten);
    }
    if (objekt == l->viewport() &&
        (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick)) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton)
            return false;
        WMouseEventData daten;
        daten.position = {static_cast<int>(maus->position().x()), static_cast<int>(maus->position().y())};
        daten.keyState = WKeyStateFromQt(maus->modifiers(), maus->buttons());
        // Qt delivers the second press of a double click as MouseButtonDblClick instead of a
        // press, so one double click gives one WLeftButtonDownEvent and then one
        // WDoubleClickEvent.
        if (ereignis->type() == QEvent::MouseButtonPress)
            return CallEventHandler(WLeftButtonDownEvent, &daten);
        // A double click first selects as a press does, then reports.
        if (QListWidgetItem* eintrag = l->itemAt(maus->position().toPoint()))
            l->setCurrentItem(eintrag);
        return CallEventHandler(WDoubleClickEvent, &daten);
    }
    return false;
}
