// Randomized robustness of the bitmap resource decoder: valid 4- and 8-bit bitmaps, plain and
// run-length encoded, with random bytes changed, cut or appended, and plain noise. Nothing may crash
// or read out of bounds (the sanitizer build checks that); a decoded image has the header's size.
#include <gtest/gtest.h>

#include <QByteArray>
#include <random>

#include "platform/wresource.h"

namespace {

// Two tests hand byte arrays to w_dib_dekodieren. The first builds a well-formed bitmap, requires
// that it decodes, then damages it in one of four ways and decodes it again; the second puts noise
// behind a header length. Both end in pruefe, which accepts a refusal and otherwise holds the
// image against the header bytes. The seeds are fixed, so a failing round comes back on the next
// run, but an added or moved draw from the generator changes all rounds after it.
void u32(QByteArray& d, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) d.append(char(w >> (8 * i)));
}

// A bitmap of random size and format with random pixels; for RLE a random but well-formed stream.
QByteArray zufalls_dib(std::mt19937& zufall) {
    const int breite = 1 + int(zufall() % 64), hoehe = 1 + int(zufall() % 32);
    const bool acht = zufall() % 2;
    const bool rle = zufall() % 2;
    const int farben = acht ? 256 : 16;
    QByteArray pixel;
    if (rle) {
        for (int y = 0; y < hoehe; ++y) {
            int x = 0;
            while (x < breite) {
                const int n = std::min(breite - x, 1 + int(zufall() % 20));
                // Counts 0, 1 and 2 after a zero byte are the escapes for end of line, end of
                // bitmap and a jump, so a literal run needs at least three pixels.
                if (n >= 3 && zufall() % 2) {
                    pixel.append(char(0)).append(char(n));
                    // Two 4-bit pixels share a byte: n = 5 takes 3 bytes, and a padding byte then
                    // brings the run to an even length.
                    const int bytes = acht ? n : (n + 1) / 2;
                    for (int k = 0; k < bytes; ++k) pixel.append(char(zufall()));
                    if (bytes % 2)
                        pixel.append(char(0));
                } else {
                    pixel.append(char(n)).append(char(zufall()));
                }
                x += n;
            }
            pixel.append(char(0)).append(char(y == hoehe - 1 ? 1 : 0));
        }
    } else {
        // Uncompressed rows fill whole 4-byte units: 5 pixels of 4 bits are 20 bits, (20 + 31) /
        // 32 = 1 unit, so 4 bytes.
        const int zeile = ((breite * (acht ? 8 : 4) + 31) / 32) * 4;
        for (int i = 0; i < zeile * hoehe; ++i) pixel.append(char(zufall()));
    }
    QByteArray d;
    u32(d, 40);
    u32(d, std::uint32_t(breite));
    u32(d, std::uint32_t(hoehe));
    d.append(char(1)).append(char(0)).append(char(acht ? 8 : 4)).append(char(0));
    u32(d, rle ? (acht ? 1 : 2) : 0);
    u32(d, std::uint32_t(pixel.size()));
    u32(d, 0);
    u32(d, 0);
    u32(d, std::uint32_t(farben));
    u32(d, 0);
    for (int i = 0; i < farben; ++i) u32(d, std::uint32_t(i * 0x010101));
    return d + pixel;
}

void pruefe(const QByteArray& d) {
    const QImage bild = w_dib_dekodieren(d);
    if (bild.isNull())
        return;
    ASSERT_GE(d.size(), 40);
    const auto* k = reinterpret_cast<const unsigned char*>(d.constData());
    const int breite = int(k[4] | k[5] << 8 | k[6] << 16 | unsigned(k[7]) << 24);
    EXPECT_EQ(bild.width(), breite);
}

TEST(DibFuzz, VeraenderteBitmapsStuerzenNichtAb) {
    std::mt19937 zufall(20261218);
    for (int runde = 0; runde < 3000; ++runde) {
        QByteArray d = zufalls_dib(zufall);
        // Checked before the damage, because pruefe also passes when the decoder refuses
        // everything.
        ASSERT_FALSE(w_dib_dekodieren(d).isNull()) << "round " << runde << ": a valid bitmap was refused";
        switch (zufall() % 4) {
            case 0:
                for (int n = 1 + int(zufall() % 8); n > 0; --n)
                    d[qsizetype(zufall() % std::uint32_t(d.size()))] = char(zufall());
                break;
            case 1:
                // The new length is below the old one, so at least one byte goes; it can be 0,
                // which tests empty input.
                d.truncate(qsizetype(zufall() % std::uint32_t(d.size())));
                break;
            case 2:
                for (int n = int(zufall() % 64); n > 0; --n) d.append(char(zufall()));
                break;
            default:
                // Offsets 40 to 55 lie in the first four palette entries, and even the 16-colour
                // palette is 64 bytes long, so the index exists.
                d[qsizetype(40 + zufall() % 16)] = char(zufall());
                break;
        }
        pruefe(d);
    }
}

TEST(DibFuzz, RauschenStuerztNichtAb) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 2000; ++runde) {
        QByteArray d;
        u32(d, 40);
        // Fewer than 36 bytes of noise leave the 40-byte header itself cut short.
        for (int n = int(zufall() % 300); n > 0; --n) d.append(char(zufall()));
        pruefe(d);
    }
}

}  // namespace
