#include "platform/wlistenansicht.h"

#include <QFocusEvent>

#include "platform/wqt_einrichtung.h"

bool WListenAnsicht::nur_fokuszeilen_zeigen_ihn() const {
    // Without the focus a row takes its colours from the inactive group; where no colour an
    // unselected row uses differs, only the selected rows and the caret's frame change. An
    // editable row would also switch the input method.
    const QPalette& p = palette();
    for (QPalette::ColorRole rolle :
         {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText, QPalette::AlternateBase,
          QPalette::Light, QPalette::Dark, QPalette::Mid})
        if (p.brush(QPalette::Active, rolle) != p.brush(QPalette::Inactive, rolle))
            return false;
    return !currentIndex().isValid() || !(currentIndex().flags() & Qt::ItemIsEditable);
}

void WListenAnsicht::zeichne_fokuszeilen() {
    // Besides those rows only the frame may show the focus, and a choice moves the focus into the
    // list and out again: a frame drawn alike either way is left as it stands, with what lies
    // beneath it. The scroll bar inside it paints itself and does not change.
    if (w_rahmen_zeigt_fokus(this))
        update(QRegion(rect()) - QRegion(contentsRect()));
    if (currentIndex().isValid())
        viewport()->update(visualRect(currentIndex()));
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        viewport()->update(visualRect(index));
}

void WListenAnsicht::focusInEvent(QFocusEvent* ereignis) {
    // The layer keeps the caret on a row whenever the list has rows, so the view's own focus
    // handling would only repaint.
    if (!nur_fokuszeilen_zeigen_ihn() || (!currentIndex().isValid() && model()->rowCount() > 0)) {
        QListWidget::focusInEvent(ereignis);
        return;
    }
    setAttribute(Qt::WA_InputMethodEnabled, false);
    zeichne_fokuszeilen();
}

void WListenAnsicht::focusOutEvent(QFocusEvent* ereignis) {
    if (!nur_fokuszeilen_zeigen_ihn()) {
        QListWidget::focusOutEvent(ereignis);
        return;
    }
    zeichne_fokuszeilen();
}
