// The rows that changed between two pictures, kept for pairs compared before: a kept answer must
// never outlive a change of either picture, nor answer for another pair.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "platform/geaenderte_zeilen.h"

namespace {

QImage weiss_mit_schwarzer_zeile(int zeile) {
    QImage bild(8, 12, QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int x = 0; x < bild.width(); ++x) bild.setPixel(x, zeile, qRgb(0, 0, 0));
    return bild;
}

TEST(Zeilenvergleiche, AnswerAsTheComparisonDoesAfterEitherPictureChanged) {
    Zeilenvergleiche vergleiche;
    QImage alt = weiss_mit_schwarzer_zeile(2);
    QImage neu = weiss_mit_schwarzer_zeile(5);
    const Zeilenlaeufe erst{{2, 3}, {5, 6}};
    EXPECT_EQ(vergleiche.zwischen(alt, neu), erst);
    EXPECT_EQ(vergleiche.zwischen(alt, neu), erst) << "the same pair asked again";
    // The same image objects, their pixels changed in place: what was kept is no longer true.
    for (int x = 0; x < neu.width(); ++x) neu.setPixel(x, 9, qRgb(0, 0, 0));
    EXPECT_EQ(vergleiche.zwischen(alt, neu), (Zeilenlaeufe{{2, 3}, {5, 6}, {9, 10}}));
    alt.setPixel(0, 9, qRgb(0, 0, 0));
    EXPECT_EQ(vergleiche.zwischen(alt, neu), (Zeilenlaeufe{{2, 3}, {5, 6}, {9, 10}}));
    for (int x = 0; x < alt.width(); ++x) alt.setPixel(x, 9, qRgb(0, 0, 0));
    EXPECT_EQ(vergleiche.zwischen(alt, neu), (Zeilenlaeufe{{2, 3}, {5, 6}}));
}

TEST(Zeilenvergleiche, APairIsBothPicturesInTheirOrder) {
    Zeilenvergleiche vergleiche;
    const QImage a = weiss_mit_schwarzer_zeile(1), b = weiss_mit_schwarzer_zeile(4);
    const QImage c = weiss_mit_schwarzer_zeile(4).copy();
    const QImage schmal(4, 12, QImage::Format_RGB32);
    EXPECT_EQ(vergleiche.zwischen(a, b), (Zeilenlaeufe{{1, 2}, {4, 5}}));
    EXPECT_EQ(vergleiche.zwischen(c, b), Zeilenlaeufe{}) << "the same new picture after another";
    EXPECT_EQ(vergleiche.zwischen(b, a), (Zeilenlaeufe{{1, 2}, {4, 5}}));
    EXPECT_EQ(vergleiche.zwischen(b, schmal), std::nullopt) << "another size: the whole picture";
    EXPECT_EQ(vergleiche.zwischen(QImage(), b), std::nullopt);
    // A copy shares the image and its key, and so the answer.
    const QImage kopie = b;
    EXPECT_EQ(vergleiche.zwischen(a, kopie), (Zeilenlaeufe{{1, 2}, {4, 5}}));
}

TEST(Zeilenvergleiche, PairsPushedOutAreComparedAgain) {
    Zeilenvergleiche vergleiche;
    // Rows two apart, so that two pictures' rows never make one run.
    const auto zeile = [](std::size_t n) { return static_cast<int>(n % 6) * 2; };
    std::vector<QImage> bilder;
    for (std::size_t n = 0; n < 80; ++n) bilder.push_back(weiss_mit_schwarzer_zeile(zeile(n)));
    // More pairs than are kept, then the first ones again, each with its own answer.
    for (int runde = 0; runde < 2; ++runde)
        for (std::size_t n = 1; n < bilder.size(); ++n) {
            const int oben = std::min(zeile(n - 1), zeile(n)), unten = std::max(zeile(n - 1), zeile(n));
            EXPECT_EQ(vergleiche.zwischen(bilder[n - 1], bilder[n]),
                      (Zeilenlaeufe{{oben, oben + 1}, {unten, unten + 1}}))
                << "round " << runde << ", pair " << n;
        }
}

}  // namespace
