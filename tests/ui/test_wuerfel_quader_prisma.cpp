// The cube and cuboid groups when the user empties a box after a result: the result goes with the
// value it was computed from, and comes back when the box is filled again. A case line cannot state
// this, for it cannot type a Backspace. (Results and labels are in tests/cases/wuerfel_quader_prisma.tsv.)
#include "tests/ui/formel_test.h"

namespace {

class WuerfelQuaderPrisma : public FormelTest {
  protected:
    Form1_Numarel& zeige(const char* titel, int option) {
        Form1_Numarel& f = hauptform();
        f.qt_widget()->window()->show();
        QApplication::setActiveWindow(f.qt_widget()->window());
        doppelklicke_titel(f, 1, titel);
        klicke(optionsknopf_von(f, option));
        return f;
    }

    static void leere(WTextBox* box) {
        // Writing a box back puts its caret at the start, so the user goes to the end first.
        taste(box, Qt::Key_End);
        while (!box->GetText().IsEmpty()) taste(box, Qt::Key_Backspace);
    }
};

TEST_F(WuerfelQuaderPrisma, EmptyingABoxEmptiesTheResult) {
    struct Fall {
        const char* titel;
        int option;
        std::vector<const char*> werte;  // rows 1, 2, ...
        int geleert;                     // the row emptied afterwards
        const char* ergebnis;
    };
    // V = 2³ = 8; the cuboid 3 x 4 x 12 has the diagonal 13.
    const Fall faelle[] = {
        {"Würfel - Volumen (gegeben: Kantenl. a)", 1, {"2"}, 1, "8,00"},
        {"Quader - Körperdiagonale (gegeben: Kantenl. a, b, c)", 1, {"3", "4", "12"}, 2, "13,00"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        Form1_Numarel& f = zeige(fall.titel, fall.option);
        for (size_t i = 0; i < fall.werte.size(); ++i)
            tippe(box_von(f, static_cast<int>(i) + 1), fall.werte[i]);
        ASSERT_EQ(text(f.textb_ergebnis), fall.ergebnis);

        WTextBox* box = box_von(f, fall.geleert);
        leere(box);
        EXPECT_EQ(text(f.textb_ergebnis), "");
        EXPECT_EQ(icon_nummer(f, fall.geleert), icon_fehlt);

        tippe(box, fall.werte[fall.geleert - 1]);
        EXPECT_EQ(text(f.textb_ergebnis), fall.ergebnis);
        EXPECT_EQ(icon_nummer(f, fall.geleert), icon_gegeben);
    }
}

}  // namespace
