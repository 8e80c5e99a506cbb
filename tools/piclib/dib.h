#pragma once
// Writes device-independent bitmaps in the formats the picture libraries store: 8 bits per pixel,
// plain or RLE8, and 4 bits per pixel, plain or RLE4, each with a grey colour table.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class DibFormat {
    bit8_rle,     // RLE8, 256 grey levels (entry n = n, n, n)
    bit8,         // uncompressed, 256 grey levels
    bit8_rle200,  // RLE8, 200 grey levels
    bit4,         // uncompressed, 16 grey levels (entry n = 17 n)
    bit4_rle,     // RLE4, 16 grey levels
};

std::optional<DibFormat> dib_format_aus_name(std::string_view name);

// An image of grey values (0 black, 255 white), rows top-down.
struct GrauBild {
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint8_t> grau;
    std::uint8_t& at(int x, int y) { return grau[std::size_t(y) * std::size_t(breite) + std::size_t(x)]; }
    std::uint8_t at(int x, int y) const {
        return grau[std::size_t(y) * std::size_t(breite) + std::size_t(x)];
    }
};

// The colour table of a format, as the grey value of each entry.
std::vector<std::uint8_t> dib_palette(DibFormat format);

// The entry of the format's colour table nearest to a grey value.
std::uint8_t dib_index(DibFormat format, std::uint8_t grau);

// The bitmap: 40-byte information header, colour table, pixels bottom-up.
std::vector<std::uint8_t> schreibe_dib(const GrauBild& bild, DibFormat format);

// Run-length encoding of rows of palette indices (top-down), as stored: bottom-up, with end-of-line
// and end-of-bitmap codes.
std::vector<std::uint8_t> rle8_kodieren(const std::vector<std::vector<std::uint8_t>>& zeilen);
std::vector<std::uint8_t> rle4_kodieren(const std::vector<std::vector<std::uint8_t>>& zeilen);
