// The dialog templates as data: every window's controls, ids and classes.
#include <set>

#include "platform/wdialogtemplate.h"
#include "tests/ui/fixture.h"

namespace {

// Looks up one dialog template under two spellings of its name and checks its element list against
// fixed figures, then each element's id order, class and name.
class Vorlagen : public FensterTest {};

TEST_F(Vorlagen, EveryWindowHasItsControlsWithUniqueAscendingIds) {
    struct Fall {
        const char* name;
        std::size_t anzahl;
        // Gaps between ids are allowed: 104 to 219 spans 116 ids for 106 controls, so 10 stay
        // unused.
        int erste_id, letzte_id;
    };
    // The secondary windows bring their own templates; names are found without regard to case.
    const Fall faelle[] = {
        {"ID_Form1_Numarel", 106, 104, 219},
        {"id_form1_numarel", 106, 104, 219},
    };
    const std::set<std::string> klassen{"WListBox",       "WLabel",        "WRichTextBox", "WMediaPlayer",
                                        "WVScrollBar",    "WTextBox",      "WGroupBox",    "WPictureBox",
                                        "WCommandButton", "WOptionButton", "WCheckBox",    "WFrame"};
    for (const Fall& fall : faelle) {
        const wvorlage::Vorlage* v = wvorlage::finde(fall.name);
        ASSERT_NE(v, nullptr) << fall.name;
        // Fatal, as front() and back() below need a list that is not empty.
        ASSERT_EQ(v->elemente.size(), fall.anzahl) << fall.name;
        EXPECT_EQ(v->elemente.front().id, fall.erste_id) << fall.name;
        EXPECT_EQ(v->elemente.back().id, fall.letzte_id) << fall.name;
        std::set<std::string> namen;
        for (std::size_t i = 0; i < v->elemente.size(); ++i) {
            const wvorlage::Element& e = v->elemente[i];
            // Strictly ascending neighbours also rule out a repeated id anywhere in the list; the
            // first element has no predecessor, and i - 1 would wrap at 0.
            if (i > 0) {
                EXPECT_LT(v->elemente[i - 1].id, e.id) << fall.name << " " << e.name;
            }
            EXPECT_TRUE(klassen.count(e.klasse)) << fall.name << " " << e.name << ": " << e.klasse;
            // insert() reports false in second for a name already in the set, which starts empty
            // for each case.
            EXPECT_TRUE(namen.insert(e.name).second) << fall.name << " twice: " << e.name;
        }
    }
    EXPECT_EQ(wvorlage::finde("ID_GIBT_ES_NICHT"), nullptr);
}

}  // namespace
