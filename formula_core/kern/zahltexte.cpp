#include "formula_core/kern/zahltexte.h"

#include <locale.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace {

// A double has at most 1074 decimals and 767 significant digits: with this precision the
// conversion is exact, so rounding decisions can be made on the true digits.
constexpr int genaue_nachkommastellen = 1100;
constexpr int genaue_mantissenstellen = 800;

std::string sonderwert(double wert) {
    if (std::isnan(wert))
        return "nan";
    return wert < 0 ? "-inf" : "inf";
}

// Rounds the decimal digit string `ziffern` (no sign, no point) to its first `behalten` digits,
// a 5 or more in the next digit rounding up: on exact digits that is a tie away from zero.
// Returns true when a carry ran out of the front (999 -> 1000).
bool runde_ziffern(std::string& ziffern, std::size_t behalten) {
    const bool aufrunden = behalten < ziffern.size() && ziffern[behalten] >= '5';
    ziffern.resize(behalten);
    if (!aufrunden)
        return false;
    for (std::size_t i = behalten; i-- > 0;) {
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return false;
        }
        ziffern[i] = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
    return true;
}

// The decimals of the value's exact expansion: a double is an odd integer times 2^e, and 2^-k
// has exactly k decimals.
int genaue_dezimalen(double betrag) {
    int exponent = 0;
    const double mantisse = std::frexp(betrag, &exponent);
    const auto ganz = static_cast<std::uint64_t>(std::ldexp(mantisse, 53));
    const int e = exponent - 53 + std::countr_zero(ganz);
    return e < 0 ? -e : 0;
}

std::string festkomma(double wert, int stellen) {
    // A value is halfway between two texts only when it has exactly one decimal more than is shown
    // (the last decimal of a binary fraction is a 5). to_chars rounds every other value to the
    // nearest text, as the exact digits below do, from fewer digits; a tie it would give the even
    // neighbour, where a result rounds away from zero.
    if (genaue_dezimalen(std::fabs(wert)) != stellen + 1) {
        char puffer[330];  // at most 309 whole digits, the point and 10 decimals
        const auto ende =
            std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::fixed, stellen)
                .ptr;
        std::string ergebnis = std::signbit(wert) ? "-" : "";
        ergebnis.append(puffer, ende);
        return ergebnis;
    }
    // The exact digits and the one after the last kept, no more: a number in the shown range has
    // about 20 to 80 of them, and the rest of 1100 would be zeros copied three times on every key.
    char puffer[1500];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::fixed,
                                    std::min(genaue_nachkommastellen,
                                             std::max(genaue_dezimalen(std::fabs(wert)), stellen + 1)))
                          .ptr;
    const std::string text(puffer, ende);
    const std::size_t punkt = text.find('.');
    std::string ziffern = text.substr(0, punkt) + text.substr(punkt + 1);
    std::size_t ganze = punkt;
    if (runde_ziffern(ziffern, ganze + stellen))
        ++ganze;
    std::string ergebnis = std::signbit(wert) ? "-" : "";
    ergebnis += ziffern.substr(0, ganze);
    // Appended piece by piece: "." + a temporary string inserts at its front, which GCC 12 at -O3
    // takes for an overlapping copy (a false -Wrestrict).
    if (stellen > 0) {
        ergebnis += '.';
        ergebnis.append(ziffern, ganze);
    }
    return ergebnis;
}

}  // namespace

bool im_festkommabereich(double wert) {
    return (wert >= 1e-08 && wert <= 9999999999.0) || (wert >= -14294967295.0 && wert <= -1e-08);
}

std::string formatiere_dezimalen(double wert, int stellen) {
    if (wert == 0)
        return "0.000000";
    if (!std::isfinite(wert))
        return sonderwert(wert);
    if (stellen < 0 || stellen > 10)
        return "";
    return festkomma(wert, stellen);
}

std::string exponententext(double wert) {
    if (!std::isfinite(wert))
        return sonderwert(wert);
    int exponent = 0;
    std::string ziffern = "0000000";
    if (wert != 0) {
        char puffer[900];
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                        std::chars_format::scientific, genaue_mantissenstellen)
                              .ptr;
        const std::string text(puffer, ende);
        const std::size_t e = text.find('e');
        exponent = std::atoi(text.c_str() + e + 1);
        ziffern = text.substr(0, 1) + text.substr(2, e - 2);
        if (runde_ziffern(ziffern, 7)) {
            ziffern.resize(7);
            ++exponent;
        }
    }
    std::string ergebnis = std::signbit(wert) ? "-" : "";
    ergebnis += ziffern.substr(0, 1) + "." + ziffern.substr(1, 6) + "e" + (exponent < 0 ? "-" : "+");
    std::string betrag = std::to_string(std::abs(exponent));
    ergebnis += std::string(betrag.size() < 3 ? 3 - betrag.size() : 0, '0') + betrag;
    return ergebnis;
}

namespace {
std::string mit_komma(std::string text) {
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}
}  // namespace

std::string ergebnistext(double wert, int stellen) {
    if (wert == 0 || im_festkommabereich(wert)) {
        std::string dezimal = mit_komma(formatiere_dezimalen(wert, stellen));
        // Only zero's text has other decimals than those asked for (always six): any other value's
        // has just those (none for a count outside 0..10), which the cut would leave as they are.
        if (wert != 0)
            return dezimal;
        WString text(dezimal.c_str());
        return kuerze_nachkomma(text, stellen).qt().toStdString();
    }
    return mit_komma(exponententext(wert));
}

std::string festwerttext(double wert) {
    return mit_komma(im_festkommabereich(wert) ? formatiere_dezimalen(wert, 6) : exponententext(wert));
}

namespace {
WString schneide_nachkomma(WString& text, int n, bool komma_bleibt) {
    if (n < 0)
        return text;
    QString t = text.qt();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u',')
            continue;
        qsizetype exponent = i + 1;
        while (exponent < t.size() && t[exponent] != u'e' && t[exponent] != u'E') ++exponent;
        const qsizetype behalten = n == 0 && !komma_bleibt ? i : i + 1 + n;
        if (behalten < exponent)
            t.remove(behalten, exponent - behalten);
    }
    text = WString(t);
    return text;
}
}  // namespace

WString als_wstring(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    return WString(QString::fromUtf8(text.empty() ? "" : text.data(), static_cast<qsizetype>(text.size())));
}

bool ist_als_wstring(const WString& text, std::string_view utf8) {
    utf8 = utf8.substr(0, utf8.find('\0'));
    return QtPrivate::equalStrings(QStringView(text.qt()),
                                   QUtf8StringView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

WString kuerze_nachkomma(WString& text, int n) {
    return schneide_nachkomma(text, n, false);
}

WString kuerze_nachkomma_eingabe(WString& text, int n) {
    return schneide_nachkomma(text, n, true);
}

namespace {
locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool ist_ziffer(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool ist_leerraum(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
}  // namespace

double lies_zahl(const WString& text) {
    const QString& t = text.qt();
    qsizetype i = 0;
    while (i < t.size() && ist_leerraum(t[i])) ++i;
    std::string zahl;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        zahl += static_cast<char>(t[i++].unicode());
    bool ziffern = false;
    while (i < t.size() && ist_ziffer(t[i])) {
        zahl += static_cast<char>(t[i++].unicode());
        ziffern = true;
    }
    if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
        zahl += '.';
        ++i;
        while (i < t.size() && ist_ziffer(t[i])) {
            zahl += static_cast<char>(t[i++].unicode());
            ziffern = true;
        }
    }
    if (!ziffern)
        return 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-'))
            exponent += static_cast<char>(t[j++].unicode());
        bool exponent_ziffern = false;
        while (j < t.size() && ist_ziffer(t[j])) {
            exponent += static_cast<char>(t[j++].unicode());
            exponent_ziffern = true;
        }
        if (exponent_ziffern)
            zahl += exponent;
    }
    // from_chars reads the same pattern to the same nearest double as strtod, without strtod's
    // locale and its setup; a value out of its range it leaves alone, and strtod gives the infinity
    // or the zero of such a value, as it did for every value before. It takes no plus sign.
    const char* const ende = zahl.data() + zahl.size();
    double wert = 0;
    const auto gelesen = std::from_chars(zahl.data() + (zahl.front() == '+' ? 1 : 0), ende, wert);
    if (gelesen.ec == std::errc() && gelesen.ptr == ende)
        return wert;
    return strtod_l(zahl.c_str(), nullptr, c_locale());
}
