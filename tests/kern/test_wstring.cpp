/*
 * Pins down how WString treats null, bounds, formatting and encodings. Text enters as UTF-8
 * literals, single cp1252 chars or cp1252 byte arrays, and is indexed by character, not by byte.
 * Reads and writes outside the text are tolerated, and GetText has to follow every change made to
 * the string.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "platform/kern/wstring.h"
#include "tests/kern/wstring_ausgabe.h"

namespace {

TEST(WString, NullAndEmptyAreDistinct) {
    EXPECT_TRUE(WString().IsNull());
    EXPECT_TRUE(WString().IsEmpty());
    EXPECT_FALSE(WString("").IsNull());
    EXPECT_TRUE(WString("").IsEmpty());
    EXPECT_TRUE(WString(static_cast<const char*>(nullptr)).IsNull());
}

TEST(WString, JoinsAndComparesExactly) {
    // The caption is joined with the empty text and stays that text alone.
    WString titel = WString("Numarel 1.0 - Mit uns können Sie Rechnen !") + WString("");
    EXPECT_EQ(titel, "Numarel 1.0 - Mit uns können Sie Rechnen !");
    EXPECT_EQ(WString("parameter=") + "2", "parameter=2");
    EXPECT_EQ("nach " + WString("m"), "nach m");
    EXPECT_EQ(WString("BEDIENUNG") + '\n' + "x", "BEDIENUNG\nx");
    EXPECT_EQ(WString("a") + char('\xE4'), "aä");  // a char is one cp1252 byte
    EXPECT_NE(WString("nach "), "nach");
    EXPECT_NE(WString("Fehler"), "fehler");
    WString s("Es gilt:");
    s += "  ";
    EXPECT_EQ(s.GetLength(), 10);
}

TEST(WString, CharacterAccessOutsideTheTextIsHarmless) {
    WString s("1,5");
    EXPECT_EQ(s.GetCharacter(1), u',');
    EXPECT_EQ(s.GetCharacter(3), 0);
    // The cast turns -1 into the largest unsigned long, so a bounds check that adds to the index
    // first would wrap round.
    EXPECT_EQ(s.GetCharacter(static_cast<unsigned long>(-1)), 0);
    s.SetCharacter(1, L'.');
    EXPECT_EQ(s, "1.5");
    s.SetCharacter(3, L'x');
    s.SetCharacter(static_cast<unsigned long>(-1), L'x');
    // Writing at index 3, one past the end, neither changes nor lengthens the text.
    EXPECT_EQ(s, "1.5");
    // This code point does not fit one 16-bit unit, so the replacement character is stored instead
    // of half a surrogate pair.
    s.SetCharacter(0, static_cast<wchar_t>(0x1F600));
    EXPECT_EQ(s.GetCharacter(0), 0xFFFD);
}

TEST(WString, FindAndSubstring) {
    WString zeile("Name=Umformungen nach x - Variante:  a * x = b");
    int gleich = zeile.Find(u'=');
    EXPECT_EQ(gleich, 4);
    // The search includes its start index; starting at 4 again would find the first sign once
    // more.
    EXPECT_EQ(zeile.Find(u'=', gleich + 1), 43);
    EXPECT_EQ(zeile.Find(u'#'), -1);
    EXPECT_EQ(zeile.Substring(0, gleich + 1), "Name=");
    EXPECT_EQ(zeile.Substring(gleich + 1), "Umformungen nach x - Variante:  a * x = b");
    EXPECT_EQ(zeile.Substring(200), "");
    // A negative start yields empty text and is not moved up to 0, while an excessive length is
    // merely cut to what remains.
    EXPECT_EQ(zeile.Substring(-1, 3), "");
    EXPECT_EQ(WString("abc").Substring(1, 99), "bc");
}

TEST(WString, SprintfIgnoresAGermanNumericLocale) {
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    std::string gemerkt = vorher ? vorher : "C";
    bool deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    WString s;
    s.Sprintf("%f", 2.5);
    EXPECT_EQ(s, "2.500000");
    s.Sprintf("%d", -17);
    EXPECT_EQ(s, "-17");
    s.Sprintf("%.3e", 6.67259e-11);
    EXPECT_EQ(s, "6.673e-11");
    s.Sprintf("%s=%d", "ergebnis", 2);
    EXPECT_EQ(s, "ergebnis=2");
    // Longer than any fixed buffer.
    EXPECT_EQ(s.Sprintf("%0400d", 1), 400);
    EXPECT_EQ(s.GetCharacter(399), u'1');
    // The locale is process-wide, so it is put back for later tests; the EXPECT checks above do
    // not return early and skip this.
    std::setlocale(LC_NUMERIC, gemerkt.c_str());
    if (!deutsch)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed; ran under the C locale only";
}

TEST(WString, TextBytesStayValidWhileTheTextIsUnchanged) {
    WString s("Größe");
    const char* a = s.GetText();
    const char* b = s.GetText();
    // Equal pointers show that a second call does not replace the buffer handed out by the first.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "Größe");
    s += "n";
    EXPECT_STREQ(s.GetText(), "Größen");
    s.SetCharacter(0, L'g');
    EXPECT_STREQ(s.GetText(), "größen");
    s.Sprintf("%d", 12);
    EXPECT_STREQ(s.GetText(), "12");
    WString kopie = s;
    EXPECT_STREQ(kopie.GetText(), "12");
    EXPECT_STREQ(WString().GetText(), "");
}

TEST(WString, Cp1252BytesRoundTrip) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // would join \xDF.
    QByteArray bytes(
        "Gr\xF6\xDF"
        "e in \x89 \x80");
    WString s = WString::FromCp1252(bytes);
    EXPECT_EQ(s, "Größe in ‰ €");
    EXPECT_EQ(s.ToCp1252(), bytes);
    EXPECT_EQ(WString("a\xCE\xB1").ToCp1252(), QByteArray("a?"));  // α has no cp1252 byte
}

}  // namespace
