/*
 * Turns a grey image into a bitmap in memory: information header, colour table, then pixels, with
 * multi-byte numbers low byte first. schreibe_dib maps the grey values to table indices and passes
 * the rows to the run-length encoder or to the plain packing loop. Rows arrive top-down, and both
 * paths emit them from the last to the first, as the positive height in the header declares.
 * daten_von is the one source of bit depth, compression and table size, so that header, table and
 * indices agree.
 */
#include "tools/piclib/dib.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

struct FormatDaten {
    int bits;
    std::uint32_t kompression;  // 0 plain, 1 RLE8, 2 RLE4
    // Entries of the colour table, which may be fewer than the bits allow: 200 with 8 bits.
    int farben;
};

FormatDaten daten_von(DibFormat format) {
    switch (format) {
        case DibFormat::bit8_rle:
            return {8, 1, 256};
        case DibFormat::bit8:
            return {8, 0, 256};
        case DibFormat::bit8_rle200:
            return {8, 1, 200};
        case DibFormat::bit4:
            return {4, 0, 16};
        case DibFormat::bit4_rle:
            return {4, 2, 16};
    }
    throw std::logic_error("unknown bitmap format");
}

void u16(std::vector<std::uint8_t>& aus, std::uint32_t wert) {
    aus.push_back(std::uint8_t(wert));
    aus.push_back(std::uint8_t(wert >> 8));
}

void u32(std::vector<std::uint8_t>& aus, std::uint32_t wert) {
    u16(aus, wert & 0xffff);
    u16(aus, wert >> 16);
}

// Length of the run of equal pixels starting at i, which must lie inside the row. It is capped at
// 255 because the count is stored in one byte: 300 equal pixels come out as 255 and then 45.
std::size_t lauf_ab(const std::vector<std::uint8_t>& zeile, std::size_t i) {
    std::size_t j = i + 1;
    while (j < zeile.size() && zeile[j] == zeile[i] && j - i < 255) ++j;
    return j - i;
}

// Encodes one row: runs of three or more equal pixels as (count, value), everything between them in
// absolute mode (0, count, pixels, padded to a 16-bit boundary); stretches too short for absolute
// mode (which needs at least three pixels) as runs. `nibbles` packs two pixels per byte (RLE4).
void kodiere_zeile(const std::vector<std::uint8_t>& zeile, bool nibbles, std::vector<std::uint8_t>& aus) {
    // RLE4 fills a run from the two nibbles in turn, so both must hold the index: 5 becomes 0x55.
    auto lauf_byte = [&](std::uint8_t wert) { return nibbles ? std::uint8_t(wert << 4 | wert) : wert; };
    std::size_t i = 0;
    while (i < zeile.size()) {
        const std::size_t lauf = lauf_ab(zeile, i);
        if (lauf >= 3) {
            aus.push_back(std::uint8_t(lauf));
            aus.push_back(lauf_byte(zeile[i]));
            i += lauf;
            continue;
        }
        // Gathers pixels up to the next run of three or more. The row 1 1 2 3 3 3 stops at
        // position 3 and gives 0, 3, 1, 1, 2 and a padding 0 in RLE8. At least one pixel is taken,
        // as the run at i is shorter than 3.
        std::size_t ende = i;
        while (ende < zeile.size() && ende - i < 255 && lauf_ab(zeile, ende) < 3) ++ende;
        const std::size_t laenge = ende - i;
        // After a 0 byte the values 0, 1 and 2 mean end of line, end of bitmap and a jump, so they
        // cannot serve as a pixel count.
        if (laenge < 3) {
            while (i < ende) {
                const std::size_t stueck = std::min(lauf_ab(zeile, i), ende - i);
                aus.push_back(std::uint8_t(stueck));
                aus.push_back(lauf_byte(zeile[i]));
                i += stueck;
            }
            continue;
        }
        aus.push_back(0);
        // The count is in pixels, also in RLE4: 1 2 3 4 5 is stored as 0, 5, 0x12, 0x34, 0x50 and
        // a padding 0.
        aus.push_back(std::uint8_t(laenge));
        std::size_t bytes = 0;
        for (std::size_t k = i; k < ende; k += nibbles ? 2 : 1, ++bytes) {
            if (nibbles) {
                const std::uint8_t zweites = k + 1 < ende ? zeile[k + 1] : 0;
                aus.push_back(std::uint8_t(zeile[k] << 4 | zweites));
            } else {
                aus.push_back(zeile[k]);
            }
        }
        if (bytes % 2 != 0)
            aus.push_back(0);
        i = ende;
    }
}

std::vector<std::uint8_t> rle_kodieren(const std::vector<std::vector<std::uint8_t>>& zeilen, bool nibbles) {
    std::vector<std::uint8_t> aus;
    for (std::size_t n = zeilen.size(); n-- > 0;) {
        kodiere_zeile(zeilen[n], nibbles, aus);
        aus.push_back(0);
        aus.push_back(n == 0 ? 1 : 0);  // end of bitmap after the top row, end of line otherwise
    }
    // Without rows the loop writes nothing, and the end-of-bitmap code is still needed.
    if (zeilen.empty()) {
        aus.push_back(0);
        aus.push_back(1);
    }
    return aus;
}

}  // namespace

std::optional<DibFormat> dib_format_aus_name(std::string_view name) {
    if (name == "8rle")
        return DibFormat::bit8_rle;
    if (name == "8")
        return DibFormat::bit8;
    if (name == "8rle200")
        return DibFormat::bit8_rle200;
    if (name == "4")
        return DibFormat::bit4;
    if (name == "4rle")
        return DibFormat::bit4_rle;
    return std::nullopt;
}

std::vector<std::uint8_t> dib_palette(DibFormat format) {
    const int farben = daten_von(format).farben;
    std::vector<std::uint8_t> grau(static_cast<std::size_t>(farben));
    // Spreads the entries evenly from 0 to 255, rounded to nearest: with 200 entries, entry 100 is
    // (25500 + 99) / 199 = 128.
    for (int n = 0; n < farben; ++n)
        grau[std::size_t(n)] = std::uint8_t((n * 255 + (farben - 1) / 2) / (farben - 1));
    return grau;
}

std::uint8_t dib_index(DibFormat format, std::uint8_t grau) {
    const int farben = daten_von(format).farben;
    // The rounded inverse of dib_palette: with 16 entries, grey 130 gives (1950 + 127) / 255 = 8,
    // whose table value is 136.
    return std::uint8_t((int(grau) * (farben - 1) + 127) / 255);
}

std::vector<std::uint8_t> rle8_kodieren(const std::vector<std::vector<std::uint8_t>>& zeilen) {
    return rle_kodieren(zeilen, false);
}

std::vector<std::uint8_t> rle4_kodieren(const std::vector<std::vector<std::uint8_t>>& zeilen) {
    return rle_kodieren(zeilen, true);
}

std::vector<std::uint8_t> schreibe_dib(const GrauBild& bild, DibFormat format) {
    const FormatDaten f = daten_von(format);
    std::vector<std::vector<std::uint8_t>> zeilen(std::size_t(bild.hoehe),
                                                  std::vector<std::uint8_t>(std::size_t(bild.breite)));
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            zeilen[std::size_t(y)][std::size_t(x)] = dib_index(format, bild.at(x, y));

    std::vector<std::uint8_t> pixel;
    if (f.kompression == 1) {
        pixel = rle8_kodieren(zeilen);
    } else if (f.kompression == 2) {
        pixel = rle4_kodieren(zeilen);
    } else {
        // Plain rows are padded to a multiple of 4 bytes: 5 pixels of 4 bits are 20 bits and take
        // 4 bytes.
        const std::size_t zeilen_bytes = ((std::size_t(bild.breite) * std::size_t(f.bits) + 31) / 32) * 4;
        for (std::size_t n = zeilen.size(); n-- > 0;) {
            std::vector<std::uint8_t> zeile(zeilen_bytes, 0);
            for (std::size_t x = 0; x < zeilen[n].size(); ++x) {
                if (f.bits == 8) {
                    zeile[x] = zeilen[n][x];
                } else {
                    // The left pixel of a pair goes into the high nibble; the row starts zeroed,
                    // so the halves can be or-ed in.
                    zeile[x / 2] |= std::uint8_t(x % 2 == 0 ? zeilen[n][x] << 4 : zeilen[n][x]);
                }
            }
            pixel.insert(pixel.end(), zeile.begin(), zeile.end());
        }
    }

    std::vector<std::uint8_t> aus;
    u32(aus, 40);
    u32(aus, std::uint32_t(bild.breite));
    u32(aus, std::uint32_t(bild.hoehe));  // positive: rows bottom-up
    u16(aus, 1);
    u16(aus, std::uint32_t(f.bits));
    u32(aus, f.kompression);
    // The size of the encoded pixels, which is why they are built before the header.
    u32(aus, std::uint32_t(pixel.size()));
    u32(aus, 0);
    u32(aus, 0);
    // Written out because 0 would mean the full 256 entries, and the table may hold 200.
    u32(aus, std::uint32_t(f.farben));
    u32(aus, 0);
    for (std::uint8_t grau : dib_palette(format)) {
        aus.insert(aus.end(), {grau, grau, grau, 0});
    }
    aus.insert(aus.end(), pixel.begin(), pixel.end());
    return aus;
}
