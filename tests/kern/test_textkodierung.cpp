/*
 * Turns raw bytes into text along two paths and compares the result with tables of expected text.
 * dekodiere_textdatei has to find the encoding from the bytes themselves, while Codeseite decodes
 * by a page number that the caller supplies. The two differ in what happens to bytes that do not
 * fit: a file falls back as a whole to Windows-1252, whereas a known code page keeps the number of
 * an undecodable byte as the character code.
 */
#include <gtest/gtest.h>

#include "platform/kern/textkodierung.h"

namespace {

// A lone surrogate has no UTF-8 form and would be lost here, so this comparison suits only
// expected texts made of whole characters.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// Unit by unit, so that a surrogate without its partner compares too.
std::u16string einheiten(const QString& text) {
    return text.toStdU16String();
}

TEST(Textkodierung, PlainTextIsUtf16ByItsMarkUtf8WhenValidAndLosslessWindows1252Otherwise) {
    struct Fall {
        const char* was;
        QByteArray bytes;
        QString text;
    };
    // A literal converted to QByteArray ends at its first zero byte, so rows containing zeros pass
    // their length, such as 24 for the mark plus eleven two-byte letters. Literals are split where
    // the next letter would be read as a further hex digit, as in "\xff\xfe" before "a".
    const Fall faelle[] = {
        {"UTF-8 with the letter whose second byte cp1252 leaves unassigned", "Y\xc3\x9d und \xc3\xa4",
         QString::fromUtf8("YÝ und ä")},
        {"UTF-8 byte order mark", "\xef\xbb\xbf\xe2\x82\xac", QString::fromUtf8("€")},
        {"cp1252 with the unassigned bytes", "\xe4\x81\x8d\x8f\x90\x9d\x80",
         QString::fromUtf16(u"ä\u0081\u008d\u008f\u0090\u009d€")},
        {"UTF-8 cut off in its last letter", "ok\xc3", QString::fromUtf16(u"ok\u00c3")},
        {"an overlong UTF-8 form is not UTF-8", "\xc0\xaf", QString::fromUtf16(u"\u00c0\u00af")},
        {"UTF-16LE with its mark", QByteArray("\xff\xfeH\0a\0l\0l\0o\0 \0\xa9\x03m\0e\0g\0a\0", 24),
         QString::fromUtf8("Hallo Ωmega")},
        {"UTF-16BE with its mark, a letter beyond the first 64K",
         QByteArray("\xfe\xff\0G\0\xfc\xd8\x3d\xde\x00", 10), QString::fromUtf8("Gü😀")},
        {"only the mark", "\xff\xfe", QString()},
        {"UTF-16LE with an odd last byte",
         QByteArray("\xff\xfe"
                    "a\0\xe4",
                    5),
         QString::fromUtf16(u"a\u00e4")},
        {"UTF-16LE with a surrogate that has no partner", QByteArray("\xff\xfe\x3d\xd8z\0", 6),
         QString::fromUtf16(u"\xd83dz")},
        {"the marks of UTF-16 in the middle are cp1252", "a\xff\xfe", QString::fromUtf8("aÿþ")},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(einheiten(dekodiere_textdatei(fall.bytes)), einheiten(fall.text)) << fall.was;
}

TEST(Textkodierung, CodePagesDecodeTheirOwnLetters) {
    struct Fall {
        int seite;
        QByteArray bytes;
        QString text;
    };
    // With 65001, byte 0x82 of a cut-off letter is expected as U+0082, not as the low quotation
    // mark that Windows-1252 has there.
    const Fall faelle[] = {
        {1251, "\xcf\xf0\xe8\xe2\xe5\xf2", QString::fromUtf8("Привет")},
        {1250, "\x8a\xe8", QString::fromUtf8("Šč")},
        {1252, "\xe4\x81\x80", QString::fromUtf16(u"ä\u0081€")},
        {932, "\x93\xfa\x96\x7b", QString::fromUtf8("日本")},
        {65001,
         "Gr\xc3\xbc\xc3\x9f"
         "e \xf0\x9f\x98\x80",
         QString::fromUtf8("Grüße 😀")},
        // Bytes that are not UTF-8, and a letter cut off at the end of the run.
        {65001, "\xc3(\xe2\x82", QString::fromUtf16(u"\u00c3(\u00e2\u0082")},
        // A page the system does not know reads as Windows-1252.
        {4711, "\xe4\x80", QString::fromUtf8("ä€")},
        // 0x98 is unassigned in 1251; a lead byte without its second byte ends the run.
        {1251, "\xcf\x98\xf0", QString::fromUtf16(u"П\u0098р")},
        {932, "a\x93", QString::fromUtf16(u"a\u0093")},
        {1251, "", QString()},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(utf8(Codeseite(fall.seite).dekodiere(fall.bytes)), utf8(fall.text)) << fall.seite;
}

TEST(Textkodierung, LongRunsDecodeWhole) {
    // In page 1251 the byte 0xE0 is the single letter U+0430, so 100000 bytes must give exactly
    // 100000 letters, with none lost or doubled if the run is decoded in pieces.
    const QByteArray bytes = QByteArray(100000, '\xe0');
    EXPECT_EQ(Codeseite(1251).dekodiere(bytes), QString(100000, QChar(0x0430)));
}

}  // namespace
