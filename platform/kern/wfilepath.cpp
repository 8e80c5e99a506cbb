/*
 * Turns backslashes into slashes once, at construction, so that the Qt file check gets usable
 * separators.
 */
#include "platform/kern/wfilepath.h"

#include <QFileInfo>

WFilePath::WFilePath(const WString& pfad) {
    QString text = pfad.qt();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    pfad_ = WString(text);
}

bool WFilePath::Exists() const {
    return !pfad_.IsEmpty() && QFileInfo(pfad_.qt()).isFile();
}
