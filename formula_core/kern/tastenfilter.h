#pragma once
// The key filters of the parameter boxes. Each judges a typed character, the key state
// (WKeyState... bits) and the box text, and returns true to swallow the character. Where a filter
// looks at the text it judges the box text with the character appended, wherever the caret is.
// Widget-free.

#include "platform/kern/wstring.h"

bool pruefe_taste_hex(char16_t zeichen, unsigned tastenstatus, const WString& text);
bool pruefe_taste_binaer(char16_t zeichen, unsigned tastenstatus);
bool pruefe_taste_ziffer(char16_t zeichen, unsigned tastenstatus);
bool pruefe_taste_dezimalzahl(char16_t zeichen, unsigned tastenstatus, const WString& text);
bool pruefe_taste_ganzzahl(char16_t zeichen, unsigned tastenstatus, const WString& text);

// The longest beginning of `text` that is a valid start of a decimal number.
WString bereinige_zahlentext(const WString& text);

// The filter chosen by `eingabeart` (1 hex, 2 binary, 3 digits, 4 decimal number, 5 integer). No
// box takes input under another value; such a character is swallowed.
bool pruefe_taste(int eingabeart, char16_t zeichen, unsigned tastenstatus, const WString& text);
