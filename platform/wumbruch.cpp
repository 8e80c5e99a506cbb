#include "platform/wumbruch.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace wumbruch {
namespace {

// Word wrapping a run of this length costs well under a millisecond.
constexpr int laengster_lauf = 2000;

bool hat_langen_lauf(const QString& text) {
    int lauf = 0;
    for (QChar z : text) {
        lauf = z.isSpace() ? 0 : lauf + 1;
        if (lauf > laengster_lauf)
            return true;
    }
    return false;
}

// True when a paragraph from the one holding `von` to the one holding `bis` has a long run.
bool lange_laeufe(const QTextDocument& dokument, int von, int bis) {
    for (QTextBlock block = dokument.findBlock(von); block.isValid() && block.position() <= bis;
         block = block.next())
        if (block.length() > laengster_lauf && hat_langen_lauf(block.text()))
            return true;
    return false;
}

}  // namespace

void passe_an(QTextEdit& feld) {
    const QTextDocument& dokument = *feld.document();
    feld.setWordWrapMode(lange_laeufe(dokument, 0, dokument.characterCount())
                             ? QTextOption::WrapAnywhere
                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void beobachte(QTextEdit& feld) {
    QTextEdit* f = &feld;
    // The layout of the change follows this signal, so the new wrapping already applies to it.
    QObject::connect(feld.document(), &QTextDocument::contentsChange, f, [f](int stelle, int, int neu) {
        if (f->wordWrapMode() != QTextOption::WrapAnywhere &&
            lange_laeufe(*f->document(), stelle, stelle + neu))
            f->setWordWrapMode(QTextOption::WrapAnywhere);
    });
}

}  // namespace wumbruch
