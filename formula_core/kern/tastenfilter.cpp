/*
 * Decides for each typed character whether a box must refuse it. pruefe_taste picks the filter by
 * input kind; the simple filters look at the character alone, while the others also consider the
 * box text. The decimal filter appends the character and accepts it only if bereinige_zahlentext
 * leaves the result uncut, so that scanner defines what a decimal number may look like while it is
 * being typed.
 */
#include "formula_core/kern/tastenfilter.h"

namespace {

constexpr char16_t ruecktaste = 8;
constexpr unsigned nur_strg = 2;  // the Ctrl bit and nothing else

// ASCII only: an umlaut counts as not printable and is refused unless only Ctrl is held.
bool druckbar(char16_t c) {
    return c >= 32 && c <= 126;
}
bool ziffer(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool hexziffer(char16_t c) {
    return ziffer(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}
bool exponent(char16_t c) {
    return c == u'e' || c == u'E';
}

// Backspace and anything typed while only Ctrl is held (copy, paste, cut) pass.
bool steuerzeichen_durch(char16_t c, unsigned tastenstatus) {
    // The whole state is compared, not masked, so Ctrl together with Shift does not pass.
    return c == ruecktaste || tastenstatus == nur_strg;
}

}  // namespace

bool pruefe_taste_binaer(char16_t zeichen, unsigned tastenstatus) {
    return !(zeichen == u'0' || zeichen == u'1' || steuerzeichen_durch(zeichen, tastenstatus));
}

bool pruefe_taste_ziffer(char16_t zeichen, unsigned tastenstatus) {
    return !(ziffer(zeichen) || steuerzeichen_durch(zeichen, tastenstatus));
}

bool pruefe_taste_ganzzahl(char16_t zeichen, unsigned tastenstatus, const WString& text) {
    if (ziffer(zeichen) || steuerzeichen_durch(zeichen, tastenstatus))
        return false;
    // A minus is accepted only as the first character of an empty box.
    return !(zeichen == u'-' && text.IsEmpty());
}

bool pruefe_taste_hex(char16_t zeichen, unsigned tastenstatus, const WString& text) {
    if (!druckbar(zeichen))
        return !steuerzeichen_durch(zeichen, tastenstatus);
    const QString t = text.qt() + QChar(zeichen);
    // A leading 0 is refused, and a box that already starts with 0 takes no further digit.
    return !hexziffer(zeichen) || t.startsWith(u'0');
}

bool pruefe_taste_dezimalzahl(char16_t zeichen, unsigned tastenstatus, const WString& text) {
    if (!druckbar(zeichen))
        return !steuerzeichen_durch(zeichen, tastenstatus);
    const WString t(text.qt() + QChar(zeichen));
    // "1,5" plus a second comma is cut back to "1,5", differs from the candidate and is refused.
    if (!(bereinige_zahlentext(t) == t))
        return true;
    // The scanner itself lets repeated zeros through; a single 0 stays possible, as "0,5" needs
    // it.
    return t.qt().startsWith(u"00") || t.qt().startsWith(u"-00");
}

WString bereinige_zahlentext(const WString& text) {
    const QString& t = text.qt();
    bool komma_erlaubt = true;
    bool exponent_erlaubt = true;
    bool minus_erlaubt = true;
    qsizetype i = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (i == 0 && (c == u',' || exponent(c)))
            break;
        bool bleibt;
        // Directly after the exponent letter a sign is mandatory: "1e-5" survives whole, "1e5" is
        // cut to "1e".
        if (i >= 1 && exponent(t[i - 1].unicode())) {
            bleibt = c == u'-' || c == u'+';
        } else {
            bleibt = ziffer(c) || (c == u',' && komma_erlaubt) || (c == u'-' && minus_erlaubt) ||
                     (exponent(c) && exponent_erlaubt);
        }
        if (!bleibt)
            break;
        if (c == u',')
            komma_erlaubt = false;
        // The exponent also rules out a later comma, so exponents stay whole numbers.
        if (exponent(c))
            exponent_erlaubt = komma_erlaubt = false;
        // After the first character a plain minus is no longer accepted, so "1-2" is cut to "1".
        minus_erlaubt = exponent(c);
    }
    return WString(t.left(i));
}

bool pruefe_taste(int eingabeart, char16_t zeichen, unsigned tastenstatus, const WString& text) {
    switch (eingabeart) {
        case 1:
            return pruefe_taste_hex(zeichen, tastenstatus, text);
        case 2:
            return pruefe_taste_binaer(zeichen, tastenstatus);
        case 3:
            return pruefe_taste_ziffer(zeichen, tastenstatus);
        case 4:
            return pruefe_taste_dezimalzahl(zeichen, tastenstatus, text);
        case 5:
            return pruefe_taste_ganzzahl(zeichen, tastenstatus, text);
        default:
            // This refuses even backspace and Ctrl combinations, which the other filters let
            // through.
            return true;
    }
}
