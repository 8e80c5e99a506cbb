/*
 * Converts between the stored UTF-16 text and cp1252 or UTF-8 bytes, and gives bounds-checked
 * access by UTF-16 unit. The UTF-8 form is built on demand and kept beside the text. Code that
 * changes text_ must therefore clear utf8_gueltig_, or GetText keeps returning the old bytes.
 */
#include "platform/kern/wstring.h"

#include <locale.h>
#include <clocale>
#include <cstdarg>
#include <cstdio>

#include "platform/kern/cp1252.h"

namespace {

// One "C" locale object for the whole process; uselocale() switches only this thread.
locale_t c_locale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

WString::WString(char zeichen) : text_(cp1252::dekodiere(QByteArray(1, zeichen))) {}

WString WString::FromCp1252(const QByteArray& bytes) {
    return WString(cp1252::dekodiere(bytes));
}

QByteArray WString::ToCp1252() const {
    return cp1252::kodiere(text_);
}

const char* WString::GetText() const {
    if (!utf8_gueltig_) {
        utf8_ = text_.toUtf8();
        utf8_gueltig_ = true;
    }
    return utf8_.constData();
}

char16_t WString::GetCharacter(unsigned long index) const {
    if (index >= static_cast<unsigned long>(text_.size()))
        return 0;
    return text_.at(static_cast<qsizetype>(index)).unicode();
}

void WString::SetCharacter(unsigned long index, wchar_t zeichen) {
    if (index >= static_cast<unsigned long>(text_.size()))
        return;
    const auto code = static_cast<unsigned long>(zeichen);
    text_[static_cast<qsizetype>(index)] = QChar(code > 0xFFFF ? char16_t(0xFFFD) : char16_t(code));
    utf8_gueltig_ = false;
}

int WString::Find(char16_t zeichen, int start) const {
    if (start < 0)
        start = 0;
    return static_cast<int>(text_.indexOf(QChar(zeichen), start));
}

WString WString::Substring(int start, int anzahl) const {
    // A start at or past the end gives the empty text, not the null one. A count that runs past
    // the end is cut: "abcdef" from 4 for 5 gives "ef".
    if (start < 0 || start >= text_.size() || anzahl == 0)
        return WString("");
    return WString(text_.mid(start, anzahl < 0 ? -1 : anzahl));
}

// text_ is replaced only after formatting, so an argument may point into this object's own
// GetText().
int WString::Sprintf(const char* format, ...) {
    locale_t vorher = uselocale(c_locale());
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass needs its own copy. A result of 255 bytes
    // still fits the buffer with its terminator; 256 takes the second pass.
    va_list kopie;
    va_copy(kopie, args);
    char puffer[256];
    int laenge = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    if (laenge < 0) {
        text_ = QString("");
    } else if (static_cast<size_t>(laenge) < sizeof puffer) {
        text_ = QString::fromUtf8(puffer, laenge);
    } else {
        QByteArray gross(laenge + 1, '\0');
        std::vsnprintf(gross.data(), gross.size(), format, kopie);
        text_ = QString::fromUtf8(gross.constData(), laenge);
    }
    va_end(kopie);
    uselocale(vorher);
    utf8_gueltig_ = false;
    return GetLength();
}
