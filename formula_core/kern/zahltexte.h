#pragma once
// Number texts of the formula area: the result format, the texts of fixed values, the cut of a
// box to its decimals, and the reading of a box. Widget-free, and independent of the process locale:
// every text is made and read by our own code with "." inside and "," shown to the user.

#include <string>
#include <string_view>

#include "platform/kern/wstring.h"

// 1e-08 <= v <= 9999999999 or -14294967295 <= v <= -1e-08 (both ends included).
bool im_festkommabereich(double wert);

// "%.nf" for n from 0 to 10, rounding an exact tie away from zero on the value's exact decimal
// digits; any zero gives "0.000000" whatever n is; other n give "". Infinite and undefined values
// give "inf", "-inf" and "nan".
std::string formatiere_dezimalen(double wert, int stellen);

// "%e" as the system shows it: one digit, six decimals, a signed exponent of at least three digits
// ("6.672590e-011"), ties away from zero; "inf", "-inf", "nan".
std::string exponententext(double wert);

// The text of the result box for `wert` with `stellen` result decimals, with the decimal comma.
std::string ergebnistext(double wert, int stellen);

// The text a fixed value shows in its read-only box, with the decimal comma.
std::string festwerttext(double wert);

// A text of our own code (UTF-8) as a box takes it: up to a NUL, where a C string of it would end,
// and "" rather than a null string where it is empty.
WString als_wstring(std::string_view text);
// Whether `text` is what als_wstring makes of `utf8`, found without making it: a formula sets its
// captions again on every run, and one that stands already is left as it is.
bool ist_als_wstring(const WString& text, std::string_view utf8);

// Cuts `text` n characters after a decimal comma, without rounding; the exponent stays. The text is
// changed in place and returned. A negative n cuts nothing.
WString kuerze_nachkomma(WString& text, int n);

// The same cut for a box the user types in: with n = 0 the comma stays and only what follows it
// goes, so that a digit typed after the comma is dropped instead of joining the whole part
// ("12,7" becomes "12,", which reads 12, and never "127").
WString kuerze_nachkomma_eingabe(WString& text, int n);

// The value of a box text: "," read as ".", leading blanks skipped, an optional sign, digits with an
// optional point, an optional exponent; reading stops at the first other character; no number gives 0.
double lies_zahl(const WString& text);
