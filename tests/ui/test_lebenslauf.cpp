// The road from the start to the end: the application's events, the close order, the exit code.
#include <QFile>
#include <QTimer>

#include "app/anwendung.h"
#include "tests/ui/fixture.h"

namespace {

// Both tests bring the program to its end and look at what is left. The first runs the
// application's entry point and closes the window from inside it, once for each way of closing;
// the second destroys the form directly and watches the order of the steps. Each calls
// sichere_wie_am_ende before expecting the notes on disk.
class Lebenslauf : public FensterTest {};

TEST_F(Lebenslauf, BeendenEndsTheRunWithZeroAndDeletesTheForm) {
    struct Weg {
        const char* name;
        std::function<void()> schliessen;
    };
    const Weg wege[] = {
        {"Beenden", [] { hauptfenster->menue_beenden->Click(); }},
        {"close box", [] { hauptfenster->qt_widget()->close(); }},
    };
    for (const Weg& weg : wege) {
        // Notes left by the previous way would satisfy the check for the file below.
        QFile::remove(pfad("notizen.txt"));
        // EntryPoint returns only after the window has closed, so the closing step must be queued
        // before the call; its lambda reads hauptfenster only when it fires.
        QTimer::singleShot(0, weg.schliessen);
        EXPECT_EQ(anwendung().EntryPoint(nullptr, nullptr, "", 10), 0) << weg.name;
        EXPECT_EQ(hauptfenster, nullptr) << weg.name;
        sichere_wie_am_ende();  // as the program's end does
        EXPECT_TRUE(QFile::exists(pfad("notizen.txt"))) << weg.name;
        verarbeite_ereignisse();
    }
}

TEST_F(Lebenslauf, TheSearchEndsBeforeTheNotesAreSavedAndTheTablesGoBeforeTheControls) {
    Form1_Numarel& f = hauptform();
    struct Beobachter : WObject {
        QString datei;
        // Starts as true, so that the check also fails if the handler is never called.
        bool notizen_schon_da = true;
        int aufrufe = 0;
        bool suche_endet(WObject*, WEventData*) {
            ++aufrufe;
            notizen_schon_da = QFile::exists(datei);
            return false;
        }
    } beobachter;
    beobachter.datei = pfad("notizen.txt");
    // The handler looks for the notes file at the moment the search dialog is destroyed, which is
    // the only time the order can be seen.
    f.suchdialog->SetEventHandler(WDestroyEvent, &beobachter, &Beobachter::suche_endet);
    f.suchdialog->PromptForFind();
    Zaehler aktivierungen;
    f.SetEventHandler(WActivateEvent, &aktivierungen, &Zaehler::zaehle);

    EXPECT_TRUE(f.Destroy());
    sichere_wie_am_ende();  // as the program's end does
    EXPECT_EQ(beobachter.aufrufe, 1);
    EXPECT_FALSE(beobachter.notizen_schon_da) << "the search ended before the notes were saved";
    EXPECT_TRUE(QFile::exists(pfad("notizen.txt")));
    EXPECT_EQ(f.suchdialog, nullptr);
    EXPECT_EQ(f.rtb_notizen, nullptr);
    EXPECT_EQ(f.hauptmenue, nullptr);
    EXPECT_EQ(f.menue_beenden, nullptr);
    EXPECT_FALSE(f.HasWindow());
    EXPECT_FALSE(f.Destroy()) << "a second destroy finds no window";
    loesche_hauptfenster();
}

}  // namespace
