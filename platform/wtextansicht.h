#pragma once
// The widget of the layer's rich text boxes. Pasted or dropped data without a format is ignored:
// Qt 6.4's text control reads the first format of what it inserts without asking whether there is
// one, and the X clipboard and selection give exactly that when nothing owns them (the program
// that copied has ended, nothing is selected). Everything else is inserted as QTextEdit does,
// as plain text where the box takes no rich text.

#include <QTextEdit>
#include <functional>

class WTextAnsicht : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

    // From now on a paste or a drop of more than `zeichen` characters inserts nothing and runs
    // `abgelehnt` instead: Qt lays a paragraph out again whole after each change, so a very long
    // paste leaves the window unresponsive for a long time.
    void begrenze_einfuegen(qsizetype zeichen, std::function<void()> abgelehnt);

  protected:
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;

  private:
    qsizetype groesste_einfuegung_ = -1;
    std::function<void()> abgelehnt_;
};
