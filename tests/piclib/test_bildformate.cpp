// Format audit of every stored bitmap: header, bits per pixel, compression and colour table as the
// format table gives them for the key, the size bounds of the library, a well-formed pixel stream
// whose decoding by the test's own reader equals Qt's, and a picture that is dark on a white border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "bilddaten.h"
#include "dib_leser.h"
#include "tests/umfang.h"
#include "tools/piclib/tabellen.h"

namespace {

struct ErwartetesFormat {
    std::uint16_t bits;
    std::uint32_t kompression;
    std::uint32_t farben;
};

ErwartetesFormat erwartet(DibFormat f) {
    switch (f) {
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
    return {};
}

std::uint32_t grau(std::uint32_t n, std::uint32_t farben) {
    const std::uint32_t g = (n * 255 + (farben - 1) / 2) / (farben - 1);
    return g << 16 | g << 8 | g;
}

// Keys of each format the table holds, the library's own and the rarer ones.
TEST(Bildformate, FormattabelleGibtDenBesonderenSchluesselnIhrFormat) {
    const auto tabelle = lies_schluessel(quellpfad("piclib/schluessel.tsv"));
    const auto formate = lies_formate(quellpfad("piclib/formate.tsv"), tabelle);
    const std::map<std::string, DibFormat> einzeln = {
        {"m_6_2", DibFormat::bit8_rle200},  {"p_8_1", DibFormat::bit8},
        {"c_3_1", DibFormat::bit8},         {"p_196_1_1", DibFormat::bit4_rle},
        {"e_1_bild", DibFormat::bit4_rle},  {"e_18_bild", DibFormat::bit4_rle},
        {"e_29_bild", DibFormat::bit4_rle}, {"m_39_bild", DibFormat::bit4},
        {"m_1_2", DibFormat::bit4},         {"m_1_1", DibFormat::bit8_rle},
    };
    for (const auto& [schluessel, format] : einzeln) EXPECT_EQ(formate.at(schluessel), format) << schluessel;
}

TEST(Bildformate, JedesGespeicherteBildHaeltSeinFormat) {
    const auto tabelle = lies_schluessel(quellpfad("piclib/schluessel.tsv"));
    const auto formate = lies_formate(quellpfad("piclib/formate.tsv"), tabelle);
    const auto grenzen = lies_groessen(quellpfad("piclib/groessen.tsv"));
    ASSERT_EQ(static_cast<int>(gespeicherte_bilder().size()), umfang::schluessel) << umfang::hinweis;
    for (const GespeichertesBild& bild : gespeicherte_bilder()) {
        SCOPED_TRACE(bild.bibliothek + " " + bild.schluessel);
        std::string fehler;
        const auto gelesen = lies_dib(bild.dib, fehler);
        ASSERT_TRUE(gelesen) << fehler;
        const DibKopf& k = gelesen->kopf;
        const ErwartetesFormat f = erwartet(formate.at(bild.schluessel));
        EXPECT_EQ(k.bits, f.bits);
        EXPECT_EQ(k.kompression, f.kompression);
        ASSERT_EQ(gelesen->palette.size(), f.farben);
        for (std::uint32_t n = 0; n < f.farben; ++n)
            EXPECT_EQ(gelesen->palette[n], grau(n, f.farben)) << "entry " << n;
        const GroessenGrenzen& g = grenzen.at(bild.bibliothek);
        EXPECT_GE(k.breite, g.min_breite);
        EXPECT_LE(k.breite, g.max_breite);
        EXPECT_GE(k.hoehe, g.min_hoehe);
        EXPECT_LE(k.hoehe, g.max_hoehe);
        EXPECT_LE(k.breite, 403);
        EXPECT_LE(k.hoehe, 119);

        const QImage qt = als_qimage(bild.dib);
        ASSERT_FALSE(qt.isNull());
        ASSERT_EQ(qt.width(), k.breite);
        ASSERT_EQ(qt.height(), k.hoehe);
        bool gleich = true;
        int dunkel = 0, links = k.breite, rechts = -1;
        bool rand_weiss = true;
        for (int y = 0; y < k.hoehe && gleich; ++y) {
            for (int x = 0; x < k.breite; ++x) {
                const std::uint8_t index = gelesen->zeilen[std::size_t(y)][std::size_t(x)];
                const std::uint32_t farbe = gelesen->palette[index];
                if ((qt.pixel(x, y) & 0xffffff) != farbe) {
                    gleich = false;
                    ADD_FAILURE() << "own decoding differs from Qt's at " << x << "," << y;
                    break;
                }
                const bool ist_dunkel = (farbe & 0xff) < 128;
                dunkel += ist_dunkel;
                if (ist_dunkel) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
                if ((x == 0 || y == 0 || x == k.breite - 1 || y == k.hoehe - 1) && farbe != 0xffffff)
                    rand_weiss = false;
            }
        }
        EXPECT_TRUE(rand_weiss) << "the border is not white";
        EXPECT_GT(dunkel, 20) << "no ink";
        // A formula is centred in its picture. One that stops early (as when a renderer drops the
        // rest after a nested <svg>) leaves more room on the right than on the left.
        if (bild.art == "formel" || bild.art == "grund" || bild.art == "beispiel") {
            EXPECT_LE(std::abs(links - (k.breite - 1 - rechts)), 10)
                << "formula off centre (ink from x " << links << " to " << rechts
                << "): part of it was not drawn";
        }
    }
}

}  // namespace
