// clang-format off
#pragma once
inline constexpr const char* METER = " ( m )";
inline constexpr const char* NEWTON = " ( N )";
