// clang-format off
#pragma once
// Names unit texts for reuse, each written as a blank and a bracketed unit.
inline constexpr const char* METER = " ( m )";
inline constexpr const char* MILLIMETER = " ( mm )";
inline constexpr const char* NEWTON = " ( N )";
inline constexpr const char* KILOGRAMM = " ( kg )";
inline constexpr const char* GRAMM = " ( g )";
