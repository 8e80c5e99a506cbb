#include "platform/wtextansicht.h"

#include <QMimeData>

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
    if (groesste_einfuegung_ >= 0 && !acceptRichText() && quelle->text().size() > groesste_einfuegung_) {
        if (abgelehnt_)
            abgelehnt_();
        return;
    }
    QTextEdit::insertFromMimeData(quelle);
}
