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

void WTextAnsicht::insertFromMimeData(const QMimeData* quelle) {
    if (hat_format(quelle))
        QTextEdit::insertFromMimeData(quelle);
}
