// The bitmap writer on images made to hit the edges of run-length encoding: runs longer than one
// count can hold, literal stretches of odd length and longer than 255, stretches too short for
// absolute mode, single pixels and single columns. Each is written in every format and read back by
// the test's own reader and by Qt, and both must give the pixels that went in.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "bilddaten.h"
#include "dib_leser.h"
#include "tools/piclib/dib.h"

namespace {

using Muster = std::function<int(int x, int y)>;  // a palette index of a 16-entry table, 0 to 15

struct Fall {
    const char* name;
    int breite;
    int hoehe;
    Muster index;
};

const Fall faelle[] = {
    {"one pixel", 1, 1, [](int, int) { return 0; }},
    {"one column", 1, 9, [](int, int y) { return y % 16; }},
    {"long run", 600, 2, [](int, int) { return 15; }},
    {"run of exactly 255 then 1", 256, 1, [](int x, int) { return x < 255 ? 3 : 4; }},
    {"alternating, odd width", 7, 3, [](int x, int) { return x % 2 ? 15 : 0; }},
    {"literal longer than 255", 601, 2, [](int x, int y) { return (x * 7 + y) % 16; }},
    {"two then run", 40, 2, [](int x, int) { return x == 0   ? 1
                                                    : x == 1 ? 2
                                                             : 9; }},
    {"pairs", 33, 3, [](int x, int) { return (x / 2) % 16; }},
    {"three-pixel literal between runs", 20, 1, [](int x, int) { return x < 8    ? 0
                                                                        : x < 11 ? x - 5
                                                                                 : 15; }},
    {"white picture with a dot", 403, 119, [](int x, int y) { return x == 200 && y == 60 ? 0 : 15; }},
};

const DibFormat formate[] = {DibFormat::bit8_rle, DibFormat::bit8, DibFormat::bit8_rle200, DibFormat::bit4,
                             DibFormat::bit4_rle};

TEST(DibSchreiber, JedesMusterKommtInJedemFormatUnveraendertZurueck) {
    for (const Fall& f : faelle) {
        for (DibFormat format : formate) {
            SCOPED_TRACE(std::string(f.name) + ", format " + std::to_string(int(format)));
            const std::vector<std::uint8_t> palette = dib_palette(format);
            GrauBild bild;
            bild.breite = f.breite;
            bild.hoehe = f.hoehe;
            bild.grau.resize(std::size_t(f.breite) * std::size_t(f.hoehe));
            // Spread the 16 levels over the format's table, so each survives the quantisation.
            for (int y = 0; y < f.hoehe; ++y)
                for (int x = 0; x < f.breite; ++x) bild.at(x, y) = std::uint8_t(f.index(x, y) * 17);
            const std::vector<std::uint8_t> dib = schreibe_dib(bild, format);

            std::string fehler;
            const auto gelesen = lies_dib(dib, fehler);
            ASSERT_TRUE(gelesen) << fehler;
            const QImage qt = als_qimage(dib);
            ASSERT_EQ(qt.width(), f.breite);
            ASSERT_EQ(qt.height(), f.hoehe);
            for (int y = 0; y < f.hoehe; ++y) {
                for (int x = 0; x < f.breite; ++x) {
                    const std::uint8_t index = gelesen->zeilen[std::size_t(y)][std::size_t(x)];
                    ASSERT_EQ(index, dib_index(format, bild.at(x, y))) << x << "," << y;
                    const std::uint32_t g = palette[index];
                    ASSERT_EQ(qt.pixel(x, y) & 0xffffff, g << 16 | g << 8 | g) << x << "," << y;
                    // The 16- and 256-level tables hold every level of the pattern exactly.
                    if (format != DibFormat::bit8_rle200) {
                        ASSERT_EQ(int(g), int(bild.at(x, y))) << "grey level lost at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(DibSchreiber, GrauwerteWerdenAufDenNaechstenEintragAbgebildet) {
    struct Stufe {
        DibFormat format;
        std::uint8_t grau;
        std::uint8_t index;
    };
    const Stufe stufen[] = {
        {DibFormat::bit4, 0, 0},
        {DibFormat::bit4, 8, 0},
        {DibFormat::bit4, 9, 1},
        {DibFormat::bit4, 255, 15},
        {DibFormat::bit4, 247, 15},
        {DibFormat::bit8, 77, 77},
        {DibFormat::bit8_rle200, 0, 0},
        {DibFormat::bit8_rle200, 255, 199},
        {DibFormat::bit8_rle200, 128, 100},
    };
    for (const Stufe& s : stufen) EXPECT_EQ(dib_index(s.format, s.grau), s.index) << int(s.grau);
    EXPECT_EQ(dib_palette(DibFormat::bit4)[15], 255);
    EXPECT_EQ(dib_palette(DibFormat::bit4)[3], 51);
    EXPECT_EQ(dib_palette(DibFormat::bit8_rle200).size(), 200u);
    EXPECT_EQ(dib_palette(DibFormat::bit8_rle200)[199], 255);
}

// A bitmap that the resource loader refuses yields a null image instead of reaching the decoder.
TEST(DibSchreiber, KaputteBitmapsGebenEinLeeresBild) {
    GrauBild bild{4, 2, std::vector<std::uint8_t>(8, 255)};
    const std::vector<std::uint8_t> gut = schreibe_dib(bild, DibFormat::bit4);
    ASSERT_FALSE(als_qimage(gut).isNull());
    struct Verderben {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> tu;
    };
    const Verderben arten[] = {
        {"empty", [](auto& d) { d.clear(); }},
        {"short header", [](auto& d) { d.resize(39); }},
        {"header size", [](auto& d) { d[0] = 12; }},
        {"zero width", [](auto& d) { d[4] = 0; }},
        {"huge height", [](auto& d) { d[10] = 0x7f; }},
        {"24 bits", [](auto& d) { d[14] = 24; }},
        {"RLE8 on 4 bits", [](auto& d) { d[16] = 1; }},
        {"colour table too long", [](auto& d) { d[32] = 17; }},
        {"pixels cut", [](auto& d) { d.resize(d.size() - 1); }},
    };
    for (const Verderben& v : arten) {
        std::vector<std::uint8_t> d = gut;
        v.tu(d);
        EXPECT_TRUE(als_qimage(d).isNull()) << v.name;
    }
}

}  // namespace
