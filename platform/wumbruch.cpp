#include "platform/wumbruch.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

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

// Each long paragraph from the one holding `von` to the one holding `bis` keeps its glyphs; true
// when one of them has a long run (looked for only when `laeufe_suchen`).
bool behalte_glyphen(const QTextDocument& dokument, int von, int bis, bool laeufe_suchen) {
    bool lauf = false;
    for (QTextBlock block = dokument.findBlock(von); block.isValid() && block.position() <= bis;
         block = block.next()) {
        if (block.length() <= laengster_lauf)
            continue;
        block.layout()->setCacheEnabled(true);
        lauf = lauf || (laeufe_suchen && hat_langen_lauf(block.text()));
    }
    return lauf;
}

}  // namespace

void passe_an(QTextEdit& feld) {
    const QTextDocument& dokument = *feld.document();
    feld.setWordWrapMode(behalte_glyphen(dokument, 0, dokument.characterCount(), true)
                             ? QTextOption::WrapAnywhere
                             : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void beobachte(QTextEdit& feld) {
    QTextEdit* f = &feld;
    // The layout of the change follows this signal, so the new wrapping and the kept glyphs
    // already apply to it.
    QObject::connect(feld.document(), &QTextDocument::contentsChange, f, [f](int stelle, int, int neu) {
        const bool umbrochen = f->wordWrapMode() == QTextOption::WrapAnywhere;
        if (behalte_glyphen(*f->document(), stelle, stelle + neu, !umbrochen) && !umbrochen)
            f->setWordWrapMode(QTextOption::WrapAnywhere);
    });
}

}  // namespace wumbruch
