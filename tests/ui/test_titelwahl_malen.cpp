// A title choice sets the whole formula area in one handler, so with the pauses off the window
// paints each of its widgets once, however many steps of the routine touched it.
#include <string>

#include "tests/ui/fixture.h"
#include "tests/ui/malprotokoll.h"

namespace {

class TitelwahlMalen : public FensterTest {};

TEST_F(TitelwahlMalen, EachWidgetOfTheAreaPaintsOnce) {
    Form1_Numarel& f = hauptform();
    f.qt_widget()->window()->show();
    verarbeite_ereignisse();
    // The first choice shows the area, the second renews rows, options and picture in place; the
    // third is a group with a Greek letter in its labels and options.
    for (const char* titel :
         {"Dreieck gleichseitig - Fläche", "Dreieck gleichseitig - Höhe", "Dreieck allgemein - Sinussatz"}) {
        Malprotokoll protokoll;
        waehle_in_liste(f, 1, WString(titel));
        verarbeite_ereignisse();
        EXPECT_GT(protokoll.von(f.pictb_1->qt_widget()), 0) << titel;
        for (const auto& [widget, mal] : protokoll.gemalt)
            EXPECT_EQ(mal, 1) << titel << ": " << widget->metaObject()->className() << " "
                              << widget->objectName().toStdString();
    }
}

}  // namespace
