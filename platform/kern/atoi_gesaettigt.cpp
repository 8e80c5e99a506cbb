/*
 * Scans the text once, gathering sign and digits in a wider integer that is clamped to int at the
 * end.
 */
#include "platform/kern/atoi_gesaettigt.h"

#include <climits>

int atoi_gesaettigt(const WString& text) {
    const QString& t = text.qt();
    qsizetype i = 0;
    // The C locale's white space: blank, \t, \n, \v, \f, \r.
    while (i < t.size() && (t[i] == u' ' || (t[i] >= u'\t' && t[i] <= u'\r'))) ++i;
    bool negativ = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negativ = t[i] == u'-';
        ++i;
    }
    long long wert = 0;
    for (; i < t.size() && t[i] >= u'0' && t[i] <= u'9'; ++i) {
        wert = wert * 10 + (t[i].unicode() - u'0');
        // One above INT_MAX, so that -2147483648 stays exact: "-99999999999" stops at 2147483648
        // and gives INT_MIN, without the minus INT_MAX.
        if (wert > static_cast<long long>(INT_MAX) + 1)
            wert = static_cast<long long>(INT_MAX) + 1;  // keeps the loop bounded
    }
    if (negativ)
        wert = -wert;
    if (wert > INT_MAX)
        return INT_MAX;
    if (wert < INT_MIN)
        return INT_MIN;
    return static_cast<int>(wert);
}
