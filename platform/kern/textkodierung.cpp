#include "platform/kern/textkodierung.h"

#include <iconv.h>

#include <cerrno>

#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

#include "platform/kern/cp1252.h"

namespace {

// The units behind the byte order mark, each kept as it stands (an unpaired surrogate too); an
// odd last byte stays as the character of its number.
QString dekodiere_utf16(const QByteArray& bytes, bool big_endian) {
    const qsizetype einheiten = (bytes.size() - 2) / 2;
    QString text(einheiten, Qt::Uninitialized);
    if (big_endian)
        qFromBigEndian<char16_t>(bytes.constData() + 2, einheiten, text.data());
    else
        qFromLittleEndian<char16_t>(bytes.constData() + 2, einheiten, text.data());
    if (bytes.size() % 2 != 0)
        text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes.back())));
    return text;
}

}  // namespace

QString dekodiere_textdatei(const QByteArray& bytes) {
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        return dekodiere_utf16(bytes, bytes[0] == '\xfe');
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? cp1252::dekodiere_verlustfrei(bytes) : text;
}

Codeseite::Codeseite(int nummer) {
    if (nummer == 1252 || nummer <= 0 || nummer > 65535)
        return;
    // UTF-16 in the machine's own byte order, without a byte order mark. iconv knows UTF-8 by its
    // name only.
    const QByteArray name = nummer == 65001 ? QByteArray("UTF-8") : "CP" + QByteArray::number(nummer);
    const iconv_t cd =
        iconv_open(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", name.constData());
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_ = cd;
}

Codeseite::~Codeseite() {
    if (iconv_)
        iconv_close(static_cast<iconv_t>(iconv_));
}

QString Codeseite::dekodiere(const QByteArray& bytes) const {
    if (!iconv_)
        return cp1252::dekodiere_verlustfrei(bytes);
    const iconv_t cd = static_cast<iconv_t>(iconv_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QString text(bytes.size() + 16, Qt::Uninitialized);
    qsizetype fertig = 0;  // UTF-16 units written
    char* ein = const_cast<char*>(bytes.constData());
    std::size_t ein_rest = static_cast<std::size_t>(bytes.size());
    for (;;) {
        char* aus = reinterpret_cast<char*>(text.data() + fertig);
        std::size_t aus_rest = static_cast<std::size_t>(text.size() - fertig) * sizeof(QChar);
        const bool ganz = ein_rest == 0 ? iconv(cd, nullptr, nullptr, &aus, &aus_rest) != std::size_t(-1)
                                        : iconv(cd, &ein, &ein_rest, &aus, &aus_rest) != std::size_t(-1);
        const int fehler = errno;
        fertig = reinterpret_cast<QChar*>(aus) - text.constData();
        if (ganz && ein_rest == 0)
            break;
        if (text.size() - fertig < 2 || (!ganz && fehler == E2BIG)) {
            text.resize(text.size() * 2 + 16);
            continue;
        }
        if (ganz)
            continue;
        // A byte the page does not take, or a character cut off at the end: it stays as its
        // number, and decoding goes on behind it.
        text[fertig++] = QChar(static_cast<char16_t>(static_cast<unsigned char>(*ein)));
        ++ein;
        --ein_rest;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    text.truncate(fertig);
    return text;
}
