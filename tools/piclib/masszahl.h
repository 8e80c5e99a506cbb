#pragma once
// A measure as the drawing rules' messages write it: two decimals, a point, whatever the locale.

#include <cstdio>
#include <string>

inline std::string zahl(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}
