#pragma once
// The text type of every control, file and table. It holds Unicode; files and the
// text boxes limit it to what Windows-1252 can hold (see cp1252.h).

#include <QString>

class WString {
public:
    WString() = default;
    WString(const char* utf8) : text_(utf8 ? QString::fromUtf8(utf8) : QString()) {}  // NOLINT: literals
    WString(const QString& text) : text_(text) {}                                     // NOLINT
    WString(QString&& text) : text_(std::move(text)) {}                               // NOLINT

    const QString& qt() const { return text_; }
    bool IsNull() const { return text_.isNull(); }
    bool IsEmpty() const { return text_.isEmpty(); }
    int GetLength() const { return static_cast<int>(text_.size()); }

    // The character at a position, 0 past the end, as the original class did.
    char16_t GetCharacter(int index) const;
    void SetCharacter(int index, char16_t zeichen);

    WString& operator+=(const WString& other) {
        text_ += other.text_;
        return *this;
    }
    friend WString operator+(const WString& a, const WString& b) { return WString(a.text_ + b.text_); }
    friend bool operator==(const WString& a, const WString& b) { return a.text_ == b.text_; }

private:
    QString text_;
};
