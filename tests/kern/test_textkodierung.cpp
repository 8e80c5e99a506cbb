#include <gtest/gtest.h>

#include "platform/kern/textkodierung.h"

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

TEST(Textkodierung, PlainTextIsUtf8WhenValidAndLosslessWindows1252Otherwise) {
    struct Fall {
        const char* was;
        QByteArray bytes;
        QString text;
    };
    const Fall faelle[] = {
        {"UTF-8 with the letter whose second byte cp1252 leaves unassigned", "Y\xc3\x9d und \xc3\xa4",
         QString::fromUtf8("YÝ und ä")},
        {"UTF-8 byte order mark", "\xef\xbb\xbf\xe2\x82\xac", QString::fromUtf8("€")},
        {"cp1252 with the unassigned bytes", "\xe4\x81\x8d\x8f\x90\x9d\x80",
         QString::fromUtf16(u"ä\u0081\u008d\u008f\u0090\u009d€")},
        {"UTF-8 cut off in its last letter", "ok\xc3", QString::fromUtf16(u"ok\u00c3")},
        {"an overlong UTF-8 form is not UTF-8", "\xc0\xaf", QString::fromUtf16(u"\u00c0\u00af")},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(utf8(dekodiere_textdatei(fall.bytes)), utf8(fall.text)) << fall.was;
}

TEST(Textkodierung, CodePagesDecodeTheirOwnLetters) {
    struct Fall {
        int seite;
        QByteArray bytes;
        QString text;
    };
    const Fall faelle[] = {
        {1251, "\xcf\xf0\xe8\xe2\xe5\xf2", QString::fromUtf8("Привет")},
        {1250, "\x8a\xe8", QString::fromUtf8("Šč")},
        {1252, "\xe4\x81\x80", QString::fromUtf16(u"ä\u0081€")},
        {932, "\x93\xfa\x96\x7b", QString::fromUtf8("日本")},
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
    const QByteArray bytes = QByteArray(100000, '\xe0');
    EXPECT_EQ(Codeseite(1251).dekodiere(bytes), QString(100000, QChar(0x0430)));
}

}  // namespace
