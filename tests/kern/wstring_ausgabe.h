#pragma once
// Shows a WString as its text in test failures.
#include <ostream>

#include "platform/kern/wstring.h"

inline void PrintTo(const WString& s, std::ostream* os) {
    *os << '"' << s.qt().toStdString() << '"';
}
