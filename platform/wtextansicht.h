#pragma once
// The widget of the layer's rich text boxes. Pasted or dropped data without a format is ignored:
// Qt 6.4's text control reads the first format of what it inserts without asking whether there is
// one, and the X clipboard and selection give exactly that when nothing owns them (the program
// that copied has ended, nothing is selected). Everything else is inserted as QTextEdit does.

#include <QTextEdit>

class WTextAnsicht : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;
};
