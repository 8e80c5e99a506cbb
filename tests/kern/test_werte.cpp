// The layer's plain value types: colours, file paths, rectangles.
#include <gtest/gtest.h>

#include "platform/kern/wcolor.h"
#include "platform/kern/wfilepath.h"
#include "platform/kern/wrect.h"

namespace {

TEST(WColor, FixedColourValues) {
    struct Fall {
        int wert, r, g, b;
    };
    const Fall faelle[] = {
        {1, 255, 0, 0},     {2, 0, 255, 0},      {3, 0, 0, 255},    {4, 128, 0, 0},
        {5, 0, 128, 0},     {6, 0, 0, 128},      {7, 0, 0, 0},      {8, 255, 255, 255},
        {9, 128, 128, 128}, {10, 192, 192, 192}, {11, 255, 0, 255}, {12, 128, 0, 128},
        {13, 255, 255, 0},  {14, 128, 128, 0},   {15, 0, 255, 255}, {16, 0, 128, 128},
    };
    for (const Fall& f : faelle) {
        // The number picks the colour and stays readable afterwards, so 7 gives black but still
        // reports 7 from GetColorValue.
        WColor c(f.wert);
        EXPECT_EQ(c.GetRed(), f.r) << f.wert;
        EXPECT_EQ(c.GetGreen(), f.g) << f.wert;
        EXPECT_EQ(c.GetBlue(), f.b) << f.wert;
        EXPECT_EQ(c.GetColorValue(), f.wert);
    }
}

TEST(WColor, ActiveBorderIsASystemColourDistinctFromTheYellowDesign) {
    WColor rahmen(WColor::AktiverRahmen);
    EXPECT_EQ(rahmen.GetColorValue(), 30);
    // Equality is checked against a second object built from the plain number, so the named
    // constant and 30 must stay interchangeable.
    EXPECT_EQ(rahmen, WColor(30));
    EXPECT_FALSE(rahmen == WColor(255, 255, 204));
    // A colour built from components reports 0, the same value an unknown number gives, so 0 does
    // not identify a colour.
    EXPECT_EQ(WColor(255, 255, 204).GetColorValue(), 0);
    // Unknown values are black and carry no value.
    EXPECT_EQ(WColor(0), WColor(0, 0, 0));
    EXPECT_EQ(WColor(44).GetColorValue(), 0);
    EXPECT_EQ(WColor(-3).GetColorValue(), 0);
    // Components are clamped to 0..255, not wrapped: 300 becomes 255, -5 becomes 0 and 7 stays.
    EXPECT_EQ(WColor(300, -5, 7), WColor(255, 0, 7));
}

TEST(WFilePath, BackslashIsTheDirectorySeparator) {
    EXPECT_EQ(WFilePath(".\\camera.wav").GetText(), "./camera.wav");
    EXPECT_EQ(WFilePath("nmrl.ini").GetText(), "nmrl.ini");
    EXPECT_EQ(WFilePath("a\\b\\c.txt").qt(), QString("a/b/c.txt"));
    // An empty path must not count as an existing file.
    EXPECT_FALSE(WFilePath("").Exists());
    EXPECT_FALSE(WFilePath(".\\gibt_es_nicht.wav").Exists());
    EXPECT_FALSE(WFilePath(".").Exists());  // a directory is not a file
}

TEST(WRect, EdgesAreExclusive) {
    WRect r{0, 0, 1024, 768};
    EXPECT_EQ(r.GetWidth(), 1024);
    EXPECT_EQ(r.GetHeight(), 768);
    // Width is right minus left, 1010 - 10 = 1000; the rectangle above starts at 0 and would not
    // notice a forgotten left edge.
    EXPECT_EQ((WRect{10, 20, 1010, 788}).GetWidth(), 1000);
}

}  // namespace
