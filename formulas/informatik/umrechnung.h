#pragma once
// The six number conversions of the Informatik list as plain text functions: the box text in, the
// result text out, and where the box text lay outside the range its label names, the text that
// replaces it in the box. Widget-free, so the tests can check them without a window.
//
// Numbers are read as the C library did on the 32-bit platform the results were always computed on:
// an unsigned long of 32 bits that saturates at FFFFFFFF, an int that saturates at its ends.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Umgerechnet {
    std::string ergebnis;                   // the text for the result box
    std::optional<std::string> ersatztext;  // set: the box text is replaced by it
};

// The conversion step of each routine formel_i_1_1 ... formel_i_1_6.
Umgerechnet dezimal_zu_binaer(std::string_view text);
Umgerechnet hexadezimal_zu_binaer(std::string_view text);
Umgerechnet dezimal_zu_hexadezimal(std::string_view text);
Umgerechnet hexadezimal_zu_dezimal(std::string_view text);
Umgerechnet binaer_zu_dezimal(std::string_view text);
Umgerechnet binaer_zu_hexadezimal(std::string_view text);

// Bits 15 to 0 of `wert` as 0 and 1, in four groups of four with one blank between them.
std::string binaertext_16(std::uint32_t wert);
