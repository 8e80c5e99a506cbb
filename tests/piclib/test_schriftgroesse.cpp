// The glyph-size check of the picture build: a picture fails below MathJax's first script level as the
// window shows it (also when a formula with subscripts is shrunk to fit), or with a fraction in text
// style; the report lists every picture, smallest first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/piclib/schriftgroesse.h"

namespace fs = std::filesystem;

namespace {

struct Ordner {
    fs::path pfad =
        fs::temp_directory_path() / ("schrift-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    explicit Ordner(const std::string& schrift_tsv) {
        fs::create_directories(pfad);
        std::ofstream(pfad / "schrift.tsv") << "# key\trelative\tfraction\n" << schrift_tsv;
    }
    ~Ordner() { fs::remove_all(pfad); }
    std::string bericht() const {
        std::ifstream ein(pfad / "schriftgroessen.txt");
        std::ostringstream s;
        s << ein.rdbuf();
        return s.str();
    }
};

std::string fehler_von(const SchriftBericht& b, const fs::path& pfad) {
    try {
        b.pruefe(pfad);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Schriftgroesse, GrenzeIstDieErsteSkriptstufeUngeschrumpft) {
    // key, smallest glyph relative to the main line, fraction in text style, scale of the bitmap, fails
    const struct {
        const char* schluessel;
        const char* relativ;
        const char* bruch;
        double massstab;
        bool faellt;
    } faelle[] = {
        {"ohne_skript", "1", "0", 1.0, false},     {"ohne_skript_verkleinert", "1", "0", 0.75, false},
        {"index", "0.707", "0", 1.0, false},       {"index_verkleinert", "0.707", "0", 0.96, true},
        {"index_im_index", "0.5", "0", 1.0, true}, {"bruch_im_bruch", "0.707", "1", 1.0, true},
    };
    std::string tsv;
    for (const auto& f : faelle) tsv += std::string(f.schluessel) + '\t' + f.relativ + '\t' + f.bruch + '\n';
    const Ordner o(tsv);
    SchriftBericht b(o.pfad);
    for (const auto& f : faelle) b.erfasse(f.schluessel, f.massstab);
    b.erfasse("ohne_glyphen", 1.0);  // a key the renderer listed no glyph for
    const std::string fehler = fehler_von(b, o.pfad);
    for (const auto& f : faelle)
        EXPECT_EQ(fehler.find(std::string("\n  ") + f.schluessel + '\t') != std::string::npos, f.faellt)
            << f.schluessel << "\n"
            << fehler;
    EXPECT_NE(fehler.find("bruch_im_bruch\t6.36\t1.000\tfraction in text style"), std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("index_im_index\t4.50\t1.000\tglyphs too small"), std::string::npos) << fehler;

    const std::string bericht = o.bericht();
    const auto stelle = [&](const char* s) { return bericht.find(std::string("\n") + s + '\t'); };
    EXPECT_LT(stelle("index_im_index"), stelle("index_verkleinert"));
    EXPECT_LT(stelle("index_verkleinert"), stelle("ohne_skript"));
    EXPECT_NE(bericht.find("ohne_skript_verkleinert\t6.75\t0.750"), std::string::npos) << bericht;
    EXPECT_EQ(bericht.find("ohne_glyphen"), std::string::npos);
}

TEST(Schriftgroesse, AllesLesbarLaeuftDurch) {
    const Ordner o("a\t0.707\t0\nb\t1\t0\n");
    SchriftBericht b(o.pfad);
    b.erfasse("a", 1.0);
    b.erfasse("b", 0.8);
    EXPECT_EQ(fehler_von(b, o.pfad), "");
}

TEST(Schriftgroesse, KaputteZeileNenntDateiUndZeile) {
    for (const char* zeile : {"a\t0.7x\t0\n", "a\t0.7\n", "a\t0\t0\n", "a\t0.7\tja\n", "a\t-1\t0\n"}) {
        const Ordner o(zeile);
        try {
            SchriftBericht b(o.pfad);
            ADD_FAILURE() << "accepted " << zeile;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("schrift.tsv:2: malformed"), std::string::npos) << e.what();
        }
    }
}
