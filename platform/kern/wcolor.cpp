#include "platform/kern/wcolor.h"

#include <array>

namespace {

struct Rgb {
    int r, g, b;
};

// Colour values 1 to 16.
constexpr std::array<Rgb, 16> feste_farben = {{
    {255, 0, 0},      // 1 red
    {0, 255, 0},      // 2 green
    {0, 0, 255},      // 3 blue
    {128, 0, 0},      // 4
    {0, 128, 0},      // 5
    {0, 0, 128},      // 6 navy
    {0, 0, 0},        // 7 black
    {255, 255, 255},  // 8 white
    {128, 128, 128},  // 9 grey
    {192, 192, 192},  // 10 silver
    {255, 0, 255},    // 11 magenta
    {128, 0, 128},    // 12
    {255, 255, 0},    // 13 yellow
    {128, 128, 0},    // 14
    {0, 255, 255},    // 15 cyan
    {0, 128, 128},    // 16
}};

// The desktop colours are fixed here rather than taken from the running style, so that the
// standard design looks the same on every machine (and in screenshots). Only the active
// window border is used by the program; it gets the classic light grey-beige.
constexpr Rgb aktiver_rahmen = {212, 208, 200};

}  // namespace

WColor::WColor(int farbwert) {
    Rgb rgb{0, 0, 0};
    if (farbwert >= 1 && farbwert <= 16) {
        rgb = feste_farben[static_cast<std::size_t>(farbwert - 1)];
    } else if (farbwert == AktiverRahmen) {
        rgb = aktiver_rahmen;
    } else if (farbwert < 17 || farbwert > 43) {
        farbwert = 0;
    }
    rot_ = rgb.r;
    gruen_ = rgb.g;
    blau_ = rgb.b;
    farbwert_ = farbwert;
}
