#pragma once
// The widget of the layer's list boxes. Gaining or losing the focus repaints only what shows it,
// where QAbstractItemView repaints every row: a long list's rows cost more to paint than all the
// rest of a formula choice, and a choice moves the focus into the list and out again.

#include <QListWidget>

class WListenAnsicht : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

  private:
    // True when the focus shows only in the caret's frame and the selected rows, so that the
    // other rows look the same with and without it.
    bool nur_fokuszeilen_zeigen_ihn() const;
    void zeichne_fokuszeilen();
};
