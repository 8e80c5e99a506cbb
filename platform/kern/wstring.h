#pragma once
// The text type of every control, file and table. It holds Unicode; files and the
// text boxes limit it to what Windows-1252 can hold (see cp1252.h).
//
// Source files are UTF-8, so a WString made from a `const char*` decodes UTF-8. Bytes read
// from a file are cp1252 and go through FromCp1252 / ToCp1252.

#include <QByteArray>
#include <QString>

class WString {
  public:
    // The null text: distinct from the empty text "" (a missing optional argument).
    WString() = default;
    WString(const char* utf8) : text_(utf8 ? QString::fromUtf8(utf8) : QString()) {}  // NOLINT: literals
    WString(char zeichen);                               // NOLINT: one cp1252 byte
    WString(const QString& text) : text_(text) {}        // NOLINT
    WString(QString&& text) : text_(std::move(text)) {}  // NOLINT

    static WString FromCp1252(const QByteArray& bytes);
    QByteArray ToCp1252() const;

    const QString& qt() const { return text_; }
    // UTF-8 bytes, valid until the text changes (for atoi, file names and the like); calls on
    // an unchanged text give the same pointer.
    const char* GetText() const;

    bool IsNull() const { return text_.isNull(); }
    bool IsEmpty() const { return text_.isEmpty(); }
    int GetLength() const { return static_cast<int>(text_.size()); }

    // The character at a position, 0 past the end, as the original class did.
    char16_t GetCharacter(unsigned long index) const;
    // Outside the text nothing happens; a character beyond 16 bits is stored as U+FFFD.
    void SetCharacter(unsigned long index, wchar_t zeichen);

    // Position of the first occurrence of a character at or after `start`, -1 when none.
    int Find(char16_t zeichen, int start = 0) const;
    // `anzahl` characters from `start` (the rest when negative); out-of-range parts are empty.
    WString Substring(int start, int anzahl = -1) const;

    // printf-style formatting under the "C" numeric locale, whatever the process locale:
    // a German LC_NUMERIC must not turn "%f" into a comma. %s takes UTF-8 text. Returns
    // the new length. The result formatting of the calculations lives in formula_core.
    int Sprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    WString& operator+=(const WString& other) {
        text_ += other.text_;
        utf8_gueltig_ = false;
        return *this;
    }
    friend WString operator+(const WString& a, const WString& b) { return WString(a.text_ + b.text_); }
    friend WString operator+(const WString& a, const char* b) { return a + WString(b); }
    friend WString operator+(const char* a, const WString& b) { return WString(a) + b; }
    friend WString operator+(const WString& a, char b) { return a + WString(b); }
    // Exact comparison: case and every blank count.
    friend bool operator==(const WString& a, const WString& b) { return a.text_ == b.text_; }
    friend bool operator==(const WString& a, const char* b) { return a == WString(b); }

  private:
    QString text_;
    mutable QByteArray utf8_;
    mutable bool utf8_gueltig_ = false;
};
