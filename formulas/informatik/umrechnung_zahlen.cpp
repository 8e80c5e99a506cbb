// The conversion steps of the Informatik list: reading the box text as the C library did on a
// 32-bit platform, and writing the result text.
#include <charconv>
#include <climits>
#include <cmath>

#include "formula_core/kern/zahltexte.h"
#include "formulas/informatik/umrechnung.h"
#include "platform/kern/atoi_gesaettigt.h"

namespace {

constexpr std::uint32_t groesster_wert = 0xFFFFFFFFu;  // ULONG_MAX of the 32-bit platform

bool leerraum(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int ziffernwert(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return INT_MAX;
}

// strtoul with a 32-bit unsigned long: white space, one sign, for base 16 an optional "0x" before
// a digit, then the digits up to the first other character. Too large a number gives FFFFFFFF; a
// "-" negates the value modulo 2^32.
std::uint32_t lies_wie_strtoul(std::string_view s, int basis) {
    std::size_t i = 0;
    while (i < s.size() && leerraum(s[i])) ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativ = s[i] == '-';
        ++i;
    }
    if (basis == 16 && i + 2 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X') &&
        ziffernwert(s[i + 2]) < basis)
        i += 2;
    std::uint64_t wert = 0;
    bool zu_gross = false;
    for (; i < s.size() && ziffernwert(s[i]) < basis; ++i) {
        wert = wert * basis + ziffernwert(s[i]);
        if (wert > groesster_wert) {
            zu_gross = true;
            wert = groesster_wert;  // keeps the product small; the rest of the digits still count
        }
    }
    if (zu_gross)
        return groesster_wert;
    const auto ergebnis = static_cast<std::uint32_t>(wert);
    return negativ ? 0u - ergebnis : ergebnis;
}

// atof of the text as it stands: reading stops at the first ",", which is no decimal point here.
double lies_wie_atof(std::string_view text) {
    return lies_zahl(als_wstring(text.substr(0, text.find(','))));
}

// "%x" of the 32 bits: lower case, no prefix, no leading zeros.
std::string hexadezimaltext(std::uint32_t wert) {
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, 16).ptr;
    return std::string(puffer, ende);
}

// "%d" of the 32 bits read as a signed two's-complement number.
std::string dezimaltext(std::uint32_t wert) {
    return std::to_string(static_cast<std::int32_t>(wert));
}

std::uint32_t lies_hexadezimal(std::string_view text) {
    return lies_wie_strtoul("0x" + std::string(text), 16);
}

}  // namespace

std::string binaertext_16(std::uint32_t wert) {
    std::string text;
    for (int bit = 15; bit >= 0; --bit) {
        text += ((wert >> bit) & 1u) != 0 ? '1' : '0';
        if (bit == 12 || bit == 8 || bit == 4)
            text += ' ';
    }
    return text;
}

// A number outside 0 ... 65535 is replaced in the box by the nearer end of that range, so that a
// negative number never shows as the largest one.
Umgerechnet dezimal_zu_binaer(std::string_view text) {
    const int zahl = atoi_gesaettigt(als_wstring(text));
    if (zahl < 0)
        return {binaertext_16(0), "0"};
    if (zahl > 65535)
        return {binaertext_16(65535), "65535"};
    return {binaertext_16(static_cast<std::uint32_t>(zahl)), std::nullopt};
}

// No range test: the bits above bit 15 are read but not shown.
Umgerechnet hexadezimal_zu_binaer(std::string_view text) {
    return {binaertext_16(lies_hexadezimal(text)), std::nullopt};
}

// The value is cut toward zero. One outside the signed 32-bit range is replaced in the box by the
// nearer end of that range, so that a large positive number never turns into the negative bound.
// The lower bound is written back also when it was typed, as it always was.
Umgerechnet dezimal_zu_hexadezimal(std::string_view text) {
    const double wert = std::trunc(lies_wie_atof(text));
    if (wert > INT_MAX)
        return {hexadezimaltext(static_cast<std::uint32_t>(INT_MAX)), "2147483647"};
    if (!(wert > INT_MIN))
        return {hexadezimaltext(static_cast<std::uint32_t>(INT_MIN)), "-2147483648"};
    return {hexadezimaltext(static_cast<std::uint32_t>(static_cast<std::int32_t>(wert))), std::nullopt};
}

Umgerechnet hexadezimal_zu_dezimal(std::string_view text) {
    return {dezimaltext(lies_hexadezimal(text)), std::nullopt};
}

Umgerechnet binaer_zu_dezimal(std::string_view text) {
    return {dezimaltext(lies_wie_strtoul(text, 2)), std::nullopt};
}

Umgerechnet binaer_zu_hexadezimal(std::string_view text) {
    return {hexadezimaltext(lies_wie_strtoul(text, 2)), std::nullopt};
}
