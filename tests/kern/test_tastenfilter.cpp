#include <gtest/gtest.h>

#include "formula_core/kern/tastenfilter.h"

namespace {

constexpr unsigned strg = 2, umschalt = 1, alt = 4;

TEST(BereinigeZahlentext, LongestValidBeginning) {
    const struct {
        const char* text;
        const char* bleibt;
    } faelle[] = {
        {"12,5", "12,5"},   {"-0,5", "-0,5"},  {"1,5e-3", "1,5e-3"}, {"1e+5", "1e+5"},
        {"-,5", "-,5"},     {"1e5", "1e"},     {"1,2,3", "1,2"},     {"+1", ""},
        {"1-2", "1"},       {",5", ""},        {"e3", ""},           {"E", ""},
        {"1E-12", "1E-12"}, {"1e-5e", "1e-5"}, {"1e-5,", "1e-5"},    {"1e--", "1e-"},
        {"--1", "-"},       {"", ""},          {"12a", "12"},        {"1,e+3", "1,e+3"},
        {"-e", "-e"},       {"1ä", "1"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(bereinige_zahlentext(WString(fall.text)).qt().toStdString(), fall.bleibt) << fall.text;
}

// Types the characters one by one into an empty text, as the box would take them.
std::string tippe(int eingabeart, const std::u16string& zeichen, unsigned status = 0,
                  const char* anfang = "") {
    WString text(anfang);
    for (char16_t c : zeichen) {
        if (pruefe_taste(eingabeart, c, status, text))
            continue;
        if (c == 8) {
            text = WString(text.qt().chopped(text.IsEmpty() ? 0 : 1));
        } else if (c >= 32) {
            text = WString(text.qt() + QChar(c));
        }
    }
    return text.qt().toStdString();
}

struct TippFall {
    std::u16string zeichen;
    const char* ergebnis;
    const char* anfang = "";
    unsigned status = 0;
};

void pruefe_tabelle(int eingabeart, std::initializer_list<TippFall> faelle) {
    for (const auto& fall : faelle)
        EXPECT_EQ(tippe(eingabeart, fall.zeichen, fall.status, fall.anfang), fall.ergebnis)
            << "eingabeart " << eingabeart << ": " << QString::fromStdU16String(fall.zeichen).toStdString();
}

TEST(Tastenfilter, Dezimalzahl) {
    pruefe_tabelle(4, {
                          {u"1e5", "1e"},
                          {u"1e+5", "1e+5"},
                          {u",5", "5"},
                          {u"e3", "3"},
                          {u"00", "0"},
                          {u"05", "05"},
                          {u"-00", "-0"},
                          {u"12,5,3", "12,53"},
                          {u"-1,5e-3", "-1,5e-3"},
                          {u"+1", "1"},
                          {u"1-", "1"},
                          {u"ä1", "1"},
                          {u"12\b\b3", "3"},
                          {u"2,5", "2,5", "", umschalt},  // the key state does not matter for printable keys
                      });
    // "-" typed with the caret before "12" is judged as "12-".
    EXPECT_TRUE(pruefe_taste_dezimalzahl(u'-', 0, WString("12")));
}

TEST(Tastenfilter, Hex) {
    pruefe_tabelle(1, {
                          {u"Af9", "Af9"},
                          {u"0", ""},
                          {u"G", ""},
                          {u"A0", "A0"},
                          {u"ä", ""},
                          {u"F\b", ""},
                      });
    // A pasted text that begins with "0" takes no printable character any more.
    EXPECT_TRUE(pruefe_taste_hex(u'A', 0, WString("0")));
    EXPECT_TRUE(pruefe_taste_hex(u'A', strg, WString("0")));
}

TEST(Tastenfilter, Binaer) {
    pruefe_tabelle(2, {{u"1012", "101"}, {u"2", ""}, {u"10\b\b", ""}, {u"a1", "1"}});
}

TEST(Tastenfilter, Ziffer) {
    pruefe_tabelle(3, {{u"1,5", "15"}, {u"-3", "3"}, {u"9e9", "99"}, {u"12\b", "1"}});
}

TEST(Tastenfilter, Ganzzahl) {
    pruefe_tabelle(5, {{u"-12", "-12"}, {u"5-", "5"}, {u"--1", "-1"}, {u"1,5", "15"}, {u"-\b-3", "-3"}});
}

// Ctrl+C, Ctrl+V and Ctrl+X arrive as control characters with only Ctrl held and pass every filter;
// with Shift or Alt held as well they do not. Above code 126 nothing passes unless only Ctrl is held.
TEST(Tastenfilter, ControlCharactersAndKeyStates) {
    const char16_t ctrl_c = 3, ctrl_v = 0x16, ctrl_x = 0x18;
    for (int art = 1; art <= 5; ++art) {
        for (char16_t c : {ctrl_c, ctrl_v, ctrl_x}) {
            EXPECT_FALSE(pruefe_taste(art, c, strg, WString("")));
            EXPECT_TRUE(pruefe_taste(art, c, strg | umschalt, WString(""))) << art;
            EXPECT_TRUE(pruefe_taste(art, c, strg | alt, WString(""))) << art;
            EXPECT_TRUE(pruefe_taste(art, c, strg | 8u, WString(""))) << art;  // with the left button held
        }
        EXPECT_FALSE(pruefe_taste(art, 8, 0, WString("1")));  // backspace
        EXPECT_TRUE(pruefe_taste(art, u'ä', 0, WString(""))) << art;
        EXPECT_TRUE(pruefe_taste(art, u'\u20ac', umschalt, WString(""))) << art;
    }
    EXPECT_TRUE(pruefe_taste(0, u'1', 0, WString("")));
    EXPECT_TRUE(pruefe_taste(6, u'1', 0, WString("")));
}

}  // namespace
