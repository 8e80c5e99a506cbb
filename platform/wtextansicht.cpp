/*
 * Narrows pasted and dropped data before Qt inserts it: data without a format stops in both
 * overrides, a rich box hands the rest on untouched, and a plain box first reduces it to text,
 * which is then measured against the limit.
 */
#include "platform/wtextansicht.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace {
bool hat_format(const QMimeData* quelle) {
    return quelle != nullptr && !quelle->formats().isEmpty();
}
}  // namespace

bool WTextAnsicht::canInsertFromMimeData(const QMimeData* quelle) const {
    return hat_format(quelle) && QTextEdit::canInsertFromMimeData(quelle);
}

void WTextAnsicht::begrenze_einfuegen(qsizetype zeichen, std::function<void()> abgelehnt) {
    groesste_einfuegung_ = zeichen;
    abgelehnt_ = std::move(abgelehnt);
}

void WTextAnsicht::insertFromMimeData(const QMimeData* quelle) {
    if (!hat_format(quelle))
        return;
    if (acceptRichText()) {
        QTextEdit::insertFromMimeData(quelle);
        return;
    }
    // A clipboard that holds only a page's HTML gives its text, as the page shows it, without
    // the marks of its pictures.
    QMimeData text;
    text.setText(quelle->hasText() || !quelle->hasHtml() ? quelle->text()
                                                         : QTextDocumentFragment::fromHtml(quelle->html())
                                                               .toPlainText()
                                                               .remove(QChar::ObjectReplacementCharacter));
    // A negative limit, as at the start, means no check. Only the inserted text counts, in UTF-16
    // units: with a limit of 5, five go in and six insert nothing.
    if (groesste_einfuegung_ >= 0 && text.text().size() > groesste_einfuegung_) {
        if (abgelehnt_)
            abgelehnt_();
        return;
    }
    QTextEdit::insertFromMimeData(&text);
}
