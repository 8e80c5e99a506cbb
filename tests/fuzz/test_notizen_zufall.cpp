// Random and damaged notes files for the Rich Text reader: no crash, no hang, no sanitizer
// finding, and whatever it reads survives a save and a second load unchanged.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTextDocument>
#include <random>

#include "platform/wrtf.h"

namespace {

// Four tests produce notes files as random Rich Text pieces, random UTF-16 units, damaged copies
// of a saved document and a few extreme inputs. Each goes through pruefe, which reads the bytes,
// saves the document, reads the saved bytes and compares the two plain texts. The input itself is
// never compared with the result, since damaged input may lose text on the first reading. The
// application object must exist before the first QTextDocument, so the suite's setup creates it.
class NotizenZufall : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Text documents measure fonts, which needs a GUI application.
        if (!QCoreApplication::instance()) {
            // The application object refers to argc and argv for as long as it lives, so they are
            // static like the object itself.
            static int argc = 1;
            static char name[] = "fuzz_tests";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    // Reads the bytes, writes the result and reads that again: both readings show the same text.
    static void pruefe(const QByteArray& bytes) {
        QTextDocument erst;
        wrtf::lies(bytes, erst);
        const QByteArray gespeichert = wrtf::schreibe(erst);
        // Holds for an empty document too, as any input, however damaged, must be saved as Rich
        // Text.
        ASSERT_TRUE(gespeichert.startsWith("{\\rtf1"));
        QTextDocument zweit;
        wrtf::lies(gespeichert, zweit);
        ASSERT_EQ(zweit.toPlainText(), erst.toPlainText()) << bytes.left(200).toStdString();
    }
};

// Pieces that make Rich Text structure, its risky control words and plain characters.
const char* const bausteine[] = {
    "{",
    "}",
    "\\",
    "\\par ",
    "\\line ",
    "\\tab ",
    "\\b ",
    "\\b0 ",
    "\\i",
    "\\ul ",
    "\\ulnone ",
    "\\strike0",
    "\\plain ",
    "\\pard",
    "\\qc ",
    "\\qr",
    "\\f0 ",
    "\\f99 ",
    "\\fs24 ",
    "\\fs-7 ",
    "\\fs999999999999 ",
    "\\cf1 ",
    "\\cf-3 ",
    "\\cf40000 ",
    "\\'e4",
    "\\'",
    "\\'z",
    "\\u8364?",
    "\\u-1?",
    "\\u99999999 ",
    "\\uc0 ",
    "\\uc9 ",
    "\\bin5 ",
    "\\bin-2 ",
    "\\bin2147483647 ",
    "\\*",
    "{\\*\\unbekannt x}",
    "{\\fonttbl{\\f0 Arial;}",
    "{\\colortbl;\\red255\\green0\\blue0;",
    "\\red300 ",
    ";",
    "{\\pict abc}",
    "\\ansicpg1251 ",
    "\\ansicpg932 ",
    "\\ansicpg-5 ",
    "\\'93",
    "\\cell ",
    "\\row ",
    "\\~",
    "\\_",
    "\\-",
    "x",
    "Wort ",
    "\xe4",
    "\x81",
    "\x89",
    "\r\n",
    "\n",
    "\0",
};

TEST_F(NotizenZufall, RandomPiecesNeverBreakTheReader) {
    std::mt19937 zufall(20261218);
    std::uniform_int_distribution<int> anzahl(0, 120), stueck(0, std::size(bausteine) - 1), byte(0, 255),
        art(0, 9);
    for (int runde = 0; runde < 1500; ++runde) {
        // Rounds 0, 5, 10 and so on start without the header, so the reader also meets bytes that
        // don't announce themselves as Rich Text.
        QByteArray bytes = runde % 5 == 0 ? QByteArray() : QByteArray("{\\rtf1\\ansi ");
        const int n = anzahl(zufall);
        for (int i = 0; i < n; ++i) {
            if (art(zufall) < 8) {
                const char* s = bausteine[stueck(zufall)];
                // The NUL piece has a strlen of 0; the explicit length 1 gets its byte into the
                // file, where the measured length would append nothing.
                bytes.append(s, *s ? static_cast<qsizetype>(std::strlen(s)) : 1);
            } else {
                bytes.append(static_cast<char>(byte(zufall)));
            }
        }
        pruefe(bytes);
        // A failed ASSERT only leaves pruefe, not its caller; without this check the loop would
        // run on and report later rounds as well.
        if (HasFatalFailure())
            return;
    }
}

// UTF-16 files of random units, many of them the ones a text document gives a meaning of its own
// (block and frame marks, the object character) or that stand only in pairs (surrogates).
TEST_F(NotizenZufall, RandomUtf16NeverBreaksTheReader) {
    const char16_t besondere[] = {0x0000, 0x000a, 0x000d, 0x2028, 0x2029, 0xfdd0, 0xfdd1, 0xfffc,
                                  0xfeff, 0xfffe, 0xd83d, 0xde00, 0xdc00, 0x00e4, u'{',   u'\\'};
    std::mt19937 zufall(20261219);
    std::uniform_int_distribution<int> anzahl(0, 200), art(0, 3), einheit(0, 0xffff),
        welche(0, std::size(besondere) - 1);
    for (int runde = 0; runde < 1000; ++runde) {
        const bool big_endian = runde % 2 == 1;
        QByteArray bytes = big_endian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
        const int n = anzahl(zufall);
        for (int i = 0; i < n; ++i) {
            const char16_t e =
                art(zufall) == 0 ? static_cast<char16_t>(einheit(zufall)) : besondere[welche(zufall)];
            // The mark at the start and the order of the halves must agree: 0x2028 is written as
            // 20 28 in big endian and as 28 20 in little endian.
            const char hoch = static_cast<char>(e >> 8), tief = static_cast<char>(e & 0xff);
            bytes.append(big_endian ? hoch : tief);
            bytes.append(big_endian ? tief : hoch);
        }
        // Cuts the last unit in half. As 7 is odd, this falls on both byte orders (round 0 little
        // endian, round 7 big endian); with n = 0 a single byte of the mark is left.
        if (runde % 7 == 0)
            bytes.chop(1);
        pruefe(bytes);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(NotizenZufall, DamagedCopiesOfARealFileNeverBreakTheReader) {
    QTextDocument vorlage;
    vorlage.setPlainText(QString::fromUtf8("Erste Zeile mit ä, ß und ‰\n\tzweite {Zeile} \\ mit ω\ndritte"));
    // The writer's own output is the starting point, so a few changes leave most of the structure
    // intact and the damage lies deep inside a plausible file.
    const QByteArray echt = wrtf::schreibe(vorlage);
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> aenderungen(1, 12), art(0, 3), byte(0, 255);
    for (int runde = 0; runde < 1500; ++runde) {
        QByteArray bytes = echt;
        const int n = aenderungen(zufall);
        // A removal or a cut at position 0 can empty the array; the loop then ends, since the
        // range 0 to size - 1 below would be invalid.
        for (int i = 0; i < n && !bytes.isEmpty(); ++i) {
            // Built anew for each change because the length differs after a removal, an insertion
            // or a cut.
            std::uniform_int_distribution<qsizetype> stelle(0, bytes.size() - 1);
            const qsizetype p = stelle(zufall);
            switch (art(zufall)) {
                case 0:
                    bytes[p] = static_cast<char>(byte(zufall));
                    break;
                case 1:
                    // Takes 1 to 7 bytes, for example 4 at p = 10; near the end remove stops at
                    // the last byte.
                    bytes.remove(p, 1 + p % 7);
                    break;
                case 2:
                    bytes.insert(p, bausteine[byte(zufall) % std::size(bausteine)]);
                    break;
                default:
                    bytes.truncate(p);
                    break;
            }
        }
        pruefe(bytes);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(NotizenZufall, ExtremeNestingAndSizesStayBounded) {
    // In order: nesting so deep that one call per group could exhaust the stack, far more closing
    // than opening braces, a huge control word whose number exceeds a signed 64-bit integer, and a
    // long run of backslashes. That run has an even length, so it pairs up into escaped
    // backslashes and the last brace still closes the group.
    const QByteArray faelle[] = {
        "{\\rtf1 " + QByteArray(200000, '{') + "tief" + QByteArray(200000, '}'),
        "{\\rtf1 " + QByteArray(200000, '}') + "zu" + QByteArray(100, '{'),
        "{\\rtf1 \\" + QByteArray(100000, 'a') + "12345678901234567890 ende}",
        "{\\rtf1 " + QByteArray(50000, '\\') + "}",
    };
    for (const QByteArray& bytes : faelle) {
        pruefe(bytes);
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
