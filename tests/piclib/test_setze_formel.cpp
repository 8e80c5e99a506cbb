// setze_formel through the three real libraries: every key of every table yields the bitmap of its
// own id from its own library, and everything else yields the empty bitmap.
#include <gtest/gtest.h>

#include <functional>

#include "bilddaten.h"
#include "piclib/dll_nm.h"
#include "piclib/dll_nm_b.h"
#include "piclib/dll_nm_e.h"
#include "platform/wresource.h"
#include "tests/umfang.h"

namespace {

WBitmap frage(const std::string& bibliothek, const char* schluessel) {
    static dll_nm nm;
    static dll_nm_e nm_e;
    static dll_nm_b nm_b;
    if (bibliothek == "nmrl001")
        return nm.setze_formel(WString(schluessel));
    if (bibliothek == "nmrl002")
        return nm_e.setze_formel(WString(schluessel));
    return nm_b.setze_formel(WString(schluessel));
}

// Every picture of one library asked for: more than the kept pictures hold, so that a picture of
// another library asked for before is no longer kept and is loaded anew when asked for.
void verdraenge_den_vorrat() {
    for (const GespeichertesBild& bild : gespeicherte_bilder())
        if (bild.bibliothek == "nmrl001")
            frage(bild.bibliothek, bild.schluessel.c_str());
}

bool gleich(const WBitmap& geliefert, const GespeichertesBild& erwartet) {
    return !geliefert.IsEmpty() && geliefert.qt() == als_qimage(erwartet.dib);
}

// Every row of every table, looked up in its own library, gives the resource of its id. The stored
// pictures differ from key to key (a placeholder names its key), so a wrong row, a swapped id or a
// library that reads another library's table fails here.
TEST(SetzeFormel, JederSchluesselLiefertDasBildSeinerId) {
    ASSERT_EQ(static_cast<int>(gespeicherte_bilder().size()), umfang::schluessel) << umfang::hinweis;
    for (const GespeichertesBild& bild : gespeicherte_bilder()) {
        const WBitmap geliefert = frage(bild.bibliothek, bild.schluessel.c_str());
        ASSERT_TRUE(gleich(geliefert, bild))
            << bild.bibliothek << " " << bild.schluessel << " (id " << bild.id << ")";
    }
}

TEST(SetzeFormel, UnbekannteSchluesselGebenDasLeereBild) {
    struct Fall {
        const char* bibliothek;
        const char* schluessel;
    };
    const Fall faelle[] = {
        {"nmrl001", ""},        {"nmrl001", "M_1_1"},     {"nmrl001", " m_1_1"},    {"nmrl001", "m_1_1 "},
        {"nmrl001", "m_1_"},    {"nmrl001", "m_38_1"},    {"nmrl001", "m_83_1"},    {"nmrl001", "m_84_1"},
        {"nmrl001", "p_205_1"}, {"nmrl001", "m_1_1_1"},   {"nmrl001", "e_1_1"},     {"nmrl001", "m_1_1\t"},
        {"nmrl002", ""},        {"nmrl002", "m_177_1"},   {"nmrl002", "M_177_1_1"}, {"nmrl002", "e_1_1"},
        {"nmrl002", "p_209_1"}, {"nmrl002", "p_209_1_1"}, {"nmrl002", "m_1_1"},     {"nmrl002", "m_177_1_1 "},
        {"nmrl003", ""},        {"nmrl003", "m_177_1_1"}, {"nmrl003", "E_1_1"},     {"nmrl003", "e_1_"},
        {"nmrl003", "e_28_1"},  {"nmrl003", "e_36_1"},    {"nmrl003", " e_1_1"},    {"nmrl003", "m_1_1"},
    };
    for (const Fall& f : faelle) {
        const WBitmap b = frage(f.bibliothek, f.schluessel);
        EXPECT_TRUE(b.IsEmpty()) << f.bibliothek << " \"" << f.schluessel << "\"";
        EXPECT_EQ(b.GetHeight(), 0);
        EXPECT_EQ(b.GetWidth(), 0);
    }
}

TEST(SetzeFormel, WiederholteAbfragenUndEinFehlgriffDazwischenAendernNichts) {
    const WBitmap erstes = frage("nmrl001", "m_1_1");
    EXPECT_TRUE(frage("nmrl001", "m_38_1").IsEmpty());
    const WBitmap zweites = frage("nmrl001", "m_1_1");
    ASSERT_FALSE(erstes.IsEmpty());
    EXPECT_EQ(erstes.qt(), zweites.qt());
    EXPECT_EQ(erstes.qt(), als_qimage(finde_bild("m_1_1")->dib));
}

TEST(SetzeFormel, DieErstenIdsDerDreiBibliothekenSindVerschiedeneBilder) {
    const WBitmap a = frage("nmrl001", "i_1_1"), b = frage("nmrl002", "m_177_1_1"),
                  c = frage("nmrl003", "e_1_1");
    ASSERT_FALSE(a.IsEmpty() || b.IsEmpty() || c.IsEmpty());
    EXPECT_NE(a.qt(), b.qt());
    EXPECT_NE(b.qt(), c.qt());
    EXPECT_NE(a.qt(), c.qt());
}

// The libraries' objects load nothing until a picture is asked for; then its picture once, whatever
// the tests before asked for, and a key no table holds nothing.
TEST(SetzeFormel, ObjekteOhneAbfrageLadenKeinBild) {
    verdraenge_den_vorrat();
    const auto vorher = w_ressourcen_ladezahl();
    {
        dll_nm nm;
        dll_nm_e nm_e;
        dll_nm_b nm_b;
    }
    EXPECT_EQ(w_ressourcen_ladezahl(), vorher);
    frage("nmrl003", "e_1_1");
    EXPECT_EQ(w_ressourcen_ladezahl(), vorher + 1);
    frage("nmrl003", "e_28_1");
    EXPECT_EQ(w_ressourcen_ladezahl(), vorher + 1);
}

// A picture asked for again comes from the kept ones, the same picture without a second load;
// after many others it is loaded anew, as the kept pictures are bounded.
TEST(SetzeFormel, EinBildKommtBeimZweitenMalAusDemVorrat) {
    const WBitmap erstes = frage("nmrl003", "e_1_1");
    const auto geladen = w_ressourcen_ladezahl();
    const WBitmap zweites = frage("nmrl003", "e_1_1");
    EXPECT_EQ(w_ressourcen_ladezahl(), geladen);
    EXPECT_EQ(zweites.qt(), erstes.qt());
    verdraenge_den_vorrat();
    const auto danach = w_ressourcen_ladezahl();
    EXPECT_EQ(frage("nmrl003", "e_1_1").qt(), erstes.qt());
    EXPECT_EQ(w_ressourcen_ladezahl(), danach + 1);
}

}  // namespace
