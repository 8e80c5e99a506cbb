/*
 * Checks the CP1252 conversion in both directions, one character at a time and for whole strings.
 * The single-character calls return an empty optional where there is no counterpart, while the
 * ordinary string forms put in a replacement. The lossless pair carries all 256 byte values
 * through text and back, and the reversible form is held against that pair over every UTF-16 unit.
 */
#include <gtest/gtest.h>

#include "platform/kern/cp1252.h"

namespace {

bool unbelegt(int b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

TEST(Cp1252, EveryAssignedByteRoundTrips) {
    int belegt = 0;
    for (int b = 0; b < 256; ++b) {
        auto z = cp1252::zeichen(static_cast<unsigned char>(b));
        if (unbelegt(b)) {
            EXPECT_FALSE(z.has_value()) << b;
            continue;
        }
        // Stops the test here, since dereferencing an empty optional below would be undefined.
        ASSERT_TRUE(z.has_value()) << b;
        ++belegt;
        auto zurueck = cp1252::byte_von(*z);
        ASSERT_TRUE(zurueck.has_value()) << b;
        EXPECT_EQ(*zurueck, b);
    }
    // 256 values less the five unassigned ones.
    EXPECT_EQ(belegt, 251);
}

TEST(Cp1252, TypographicBlockIsNotLatin1) {
    struct Fall {
        unsigned char byte;
        char16_t zeichen;
    };
    for (Fall f :
         {Fall{0x80, u'€'}, Fall{0x89, u'‰'}, Fall{0x84, u'„'}, Fall{0x96, u'–'}, Fall{0x9F, u'Ÿ'}}) {
        // An empty optional compares unequal to any character, so this also fails where nothing
        // was decoded.
        EXPECT_EQ(cp1252::zeichen(f.byte), f.zeichen);
    }
    EXPECT_EQ(cp1252::kodiere(QString::fromUtf8("ä ß ° ² ‰ €")), QByteArray("\xE4 \xDF \xB0 \xB2 \x89 \x80"));
}

TEST(Cp1252, RejectsWhatItCannotHold) {
    // U+20AD ends in AD, so a conversion that merely dropped the high byte would wrongly accept
    // it.
    for (char16_t z : {u'α', u'\u0081', u'\u20AD', u'中'}) {
        EXPECT_FALSE(cp1252::byte_von(z).has_value()) << int(z);
    }
    EXPECT_FALSE(cp1252::darstellbar(QString::fromUtf8("Winkel α")));
    EXPECT_TRUE(cp1252::darstellbar(QString::fromUtf8("Größe in ‰")));
    EXPECT_EQ(cp1252::kodiere(QString::fromUtf8("aαb")), QByteArray("a?b"));
    EXPECT_EQ(cp1252::dekodiere(QByteArray("\x81")), QString(QChar(0xFFFD)));
}

TEST(Cp1252, LosslessFormKeepsAllByteValues) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b) alle.append(static_cast<char>(b));
    const QString text = cp1252::dekodiere_verlustfrei(alle);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::kodiere_verlustfrei(text), alle);
    // Only the unassigned bytes differ from the ordinary decoding.
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    EXPECT_EQ(text.at(0x89), QChar(0x2030));
    EXPECT_EQ(cp1252::kodiere_verlustfrei(QString::fromUtf8("\u0080 α")),
              QByteArray("? ?"));  // U+0080 is not €
}

TEST(Cp1252, ReversibleFormIsTheRoundTripOfTheLosslessOne) {
    // Every character alone and beside an ASCII one: the bytes when they decode back to the
    // text, nothing otherwise.
    for (int z = 0; z <= 0xFFFF; ++z) {
        const QString text = QString(QChar(char16_t(z))) + QStringLiteral("a");
        const QByteArray rund = cp1252::kodiere_verlustfrei(text);
        const std::optional<QByteArray> umkehrbar = cp1252::kodiere_umkehrbar(text);
        // For α the bytes are "?a", which decode to other text, so no result is expected; a real
        // question mark comes back unchanged and must succeed.
        if (cp1252::dekodiere_verlustfrei(rund) == text) {
            ASSERT_TRUE(umkehrbar.has_value()) << z;
            EXPECT_EQ(*umkehrbar, rund) << z;
        } else {
            EXPECT_FALSE(umkehrbar.has_value()) << z;
        }
    }
    // Empty text is a success with no bytes, not a refusal.
    EXPECT_EQ(cp1252::kodiere_umkehrbar(QString()), QByteArray());
}

}  // namespace
