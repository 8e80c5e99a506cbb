#pragma once
// Decoding the bytes of text files that other programs wrote: plain text of any origin and the
// 8-bit text of Rich Text files in the code page they name. Nothing read becomes U+FFFD: a byte
// that no decoding takes is kept as the character of the same number, a UTF-16 unit without its
// partner as that unit.

#include <QByteArray>
#include <QString>

// Plain text: UTF-16 in either byte order when it begins with its byte order mark; otherwise
// UTF-8 (without its byte order mark) when every byte is valid UTF-8, otherwise Windows-1252 with
// the unassigned bytes kept (cp1252::dekodiere_verlustfrei).
QString dekodiere_textdatei(const QByteArray& bytes);

// The 8-bit characters of one Windows code page ("\ansicpgN" of Rich Text). Code page 1252 and
// any page the system's iconv does not know decode as Windows-1252; 65001 is UTF-8. Multi-byte
// pages (932, 936, 949, 950, 65001) take a character's bytes together, so decode whole runs of
// bytes at once.
class Codeseite {
  public:
    explicit Codeseite(int nummer = 1252);
    ~Codeseite();
    Codeseite(const Codeseite&) = delete;
    Codeseite& operator=(const Codeseite&) = delete;

    QString dekodiere(const QByteArray& bytes) const;

  private:
    void* iconv_ = nullptr;  // iconv_t, null for Windows-1252
};
