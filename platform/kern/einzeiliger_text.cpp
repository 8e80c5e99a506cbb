/*
 * Reduces pasted text to one printable line, with one shared control-character test behind both
 * the check and the removal, so that the two agree.
 */
#include "platform/kern/einzeiliger_text.h"

#include <algorithm>

namespace {

bool zeilenumbruch(QChar z) {
    switch (z.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x85:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

bool steuerzeichen(QChar z) {
    return z.category() == QChar::Other_Control;
}

}  // namespace

QString einzeiliger_text(const QString& eingefuegt) {
    const auto umbruch = std::find_if(eingefuegt.begin(), eingefuegt.end(), zeilenumbruch);
    // Cut before stripping: CR and LF are control characters too, so "12\r\n7" gives "12", where
    // stripping first would give "127".
    return ohne_steuerzeichen(QString(eingefuegt.begin(), umbruch - eingefuegt.begin())).trimmed();
}

bool hat_steuerzeichen(const QString& text) {
    return std::any_of(text.begin(), text.end(), steuerzeichen);
}

QString ohne_steuerzeichen(QString text) {
    text.removeIf(steuerzeichen);
    return text;
}
