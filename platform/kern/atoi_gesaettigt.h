#pragma once
// Numbers read from the program's files (settings, history), converted like the C library's
// atoi: leading white space, an optional sign, then the decimal digits up to the first other
// character; no digits give 0. A number beyond the int range gives INT_MAX or INT_MIN instead
// of atoi's undefined behaviour.

#include "platform/kern/wstring.h"

int atoi_gesaettigt(const WString& text);
