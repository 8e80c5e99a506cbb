// The options window: what it shows of the settings file, its decimals and "OK" rules, the two
// pairs that act as option buttons, and the exact file that "OK" writes.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <random>
#include <set>

#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/kern/speichersperre.h"
#include "tests/ini_datei.h"
#include "tests/schreiberauftraege.h"

#include "tests/als_benutzer.h"
#include "tests/fehlende_speicherung.h"
#include "tests/gewartete_sperre.h"
#include "tests/ui/fixture.h"

namespace {

// Fixture shared by the tests in this document. They put bytes into nmrl.ini, open the window
// through the main form's menu, act on its controls and compare the file or the controls
// afterwards. Set the file before calling oeffne() if the window is to show it.
class Optionen : public FensterTest {
  protected:
    // Goes through the menu item as a user would, then lets the pending events run before handing
    // out the window. The reference is to the object that fenster_optionen points to;
    // OkWritesTheWholeFileAndAbbrechenNothing keeps the first one across later calls, so it relies
    // on the same object being opened again.
    Form2_NMoptionen& oeffne() {
        Form1_Numarel& f = hauptform();
        f.menue_optionen->Click();
        verarbeite_ereignisse();
        return *f.fenster_optionen;
    }
    // Replaces the whole content, byte for byte, with no line end translation. The QFile closes on
    // return, so the bytes are out before the next step. An ASSERT in here ends only this helper,
    // not the calling test.
    void schreibe_ini(const QByteArray& inhalt) {
        QFile ini(pfad("nmrl.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(inhalt);
    }
    // Waits for an outstanding save first, because "OK" does not write the file before it returns.
    // The marker "<no file>" keeps a missing file apart from an empty one, and a contains() check
    // on it for a key simply fails.
    QByteArray lies_ini() {
        warte_auf_speicher("nmrl.ini");
        QFile ini(pfad("nmrl.ini"));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray("<no file>");
    }
};

TEST_F(Optionen, OpensWithTheValuesOfTheSettingsFile) {
    struct Fall {
        const char* ini;  // nullptr: no file
        const char* parameter;
        const char* ergebnis;
        bool sound, color, standard, deutsch, englisch;
    };
    // Without a file both decimals are 2, the sound is on, the colour design is chosen and the
    // language is German. The two flags read odd numbers differently: effekt=7 still counts as on,
    // while color=7 selects "Standard" just as color=0 does. The space in "ergebnis= 3" is kept in
    // the box.
    const Fall faelle[] = {
        {nullptr, "2", "2", true, true, false, true, false},
        {"[KOMMA]\r\nparameter=5\r\nergebnis=0", "5", "0", true, true, false, true, false},
        {"[KOMMA]\r\nparameter=15\r\nergebnis=10", "1", "10", true, true, false, true,
         false},  // above 10: cut
        {"[KOMMA]\r\nparameter=\r\nergebnis= 3", "2", " 3", true, true, false, true, false},
        {"[SOUND]\r\neffekt=0", "2", "2", false, true, false, true, false},
        {"[SOUND]\r\neffekt=abc", "2", "2", false, true, false, true, false},
        {"[SOUND]\r\neffekt=7", "2", "2", true, true, false, true, false},
        {"[COLOR]\r\ncolor=0", "2", "2", true, false, true, true, false},
        {"[COLOR]\r\ncolor=7", "2", "2", true, false, true, true, false},
        {"[SPRACHE]\r\ndeutsch=0", "2", "2", true, true, false, false, true},
    };
    for (const Fall& fall : faelle) {
        // Clears what the previous row left, since the row with a null ini needs the file to be
        // absent, not empty.
        QFile::remove(pfad("nmrl.ini"));
        if (fall.ini)
            schreibe_ini(fall.ini);
        Form2_NMoptionen& o = oeffne();
        const std::string was = fall.ini ? fall.ini : "no file";
        EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), fall.parameter) << was;
        EXPECT_EQ(o.textb_nachkomma_ergebnis->GetText(), fall.ergebnis) << was;
        EXPECT_EQ(o.checkbox_sound->GetChecked(), fall.sound) << was;
        EXPECT_EQ(o.checkbox_color_color->GetChecked(), fall.color) << was;
        EXPECT_EQ(o.checkbox_color_standard->GetChecked(), fall.standard) << was;
        EXPECT_EQ(o.checkbox_sprache_deutsch->GetChecked(), fall.deutsch) << was;
        EXPECT_EQ(o.checkbox_sprache_englisch->GetChecked(), fall.englisch) << was;
        EXPECT_TRUE(o.cb_ok->GetEnabled()) << was;
        // HasFocus() needs an active window, which a test run may not have. The window's
        // focusWidget() names the child that would get the focus, so either answer proves that the
        // first box is preselected.
        EXPECT_TRUE(o.textb_nachkomma_parameter->HasFocus() ||
                    o.qt_widget()->focusWidget() == o.textb_nachkomma_parameter->qt_widget())
            << was;
        // Ends the row with the main form closed, so that the next one starts again from
        // hauptform() and its own file.
        schliesse_hauptform();
    }
}

TEST_F(Optionen, ShowsOnlyTheDecimalsTheSoundAndTheButtons) {
    Form2_NMoptionen& o = oeffne();
    // A widget's geometry is given in its parent's coordinates, so it can be compared directly
    // with the client rectangle, which starts at 0,0.
    const QRect sichtbar = o.client()->rect();
    for (WWindow* w : std::initializer_list<WWindow*>{o.textb_nachkomma_parameter, o.textb_nachkomma_ergebnis,
                                                      o.checkbox_sound, o.cb_ok, o.cb_abbrechen,
                                                      o.label_nachkomma_parameter, o.label_sound_effekt})
        EXPECT_TRUE(sichtbar.contains(w->qt_widget()->geometry())) << w->GetName().qt().toStdString();
    // These must not overlap the client area by even one pixel, whereas the controls above must
    // lie in it completely. A control cut by the edge would therefore fail in either list.
    for (WWindow* w : std::initializer_list<WWindow*>{o.checkbox_color_color, o.checkbox_color_standard,
                                                      o.checkbox_sprache_deutsch, o.checkbox_sprache_englisch,
                                                      o.label_sprache_englisch})
        EXPECT_TRUE(sichtbar.intersected(w->qt_widget()->geometry()).isEmpty())
            << w->GetName().qt().toStdString() << " at " << w->qt_widget()->geometry().x() << ","
            << w->qt_widget()->geometry().y() << " " << w->qt_widget()->geometry().width() << "x"
            << w->qt_widget()->geometry().height();
    EXPECT_EQ(o.label_nachkomma_ergebnis->GetText(), "Kommastellen des Ergebnis");
    EXPECT_EQ(o.label_einstellen_nachkomma->GetText(), "Setzen der Kommastellen");
    EXPECT_EQ(o.label_sound_effekt->GetText(), "Effekt");
    EXPECT_EQ(o.cb_ok->GetText(), "OK");
}

TEST_F(Optionen, TypedDecimalsAboveTenKeepTheirFirstDigitAndAnEmptyBoxLocksOk) {
    Form2_NMoptionen& o = oeffne();
    struct Fall {
        // A pointer to member lets the table name a box without an instance; it is applied to the
        // open window with o.*fall.box.
        WTextBox* Form2_NMoptionen::*box;
        const char* getippt;  // after emptying the box; "\b" is Backspace
        const char* text;
        int caret;
        bool ok;
    };
    // The rows run in one window and build on each other, because "OK" needs both boxes filled: ""
    // in the result box locks it, "3" frees it again, and the same follows for the parameter box.
    // Typing "15" passes through "1", and the 5 would make 15, above ten, so "1" stays with the
    // caret behind it. With "105" the box is full at "10" and the 5 is not taken.
    const Fall faelle[] = {
        {&Form2_NMoptionen::textb_nachkomma_parameter, "15", "1", 1, true},
        {&Form2_NMoptionen::textb_nachkomma_parameter, "10", "10", 2, true},
        {&Form2_NMoptionen::textb_nachkomma_parameter, "99", "9", 1, true},
        {&Form2_NMoptionen::textb_nachkomma_ergebnis, "7a-,", "7", 1, true},  // digits only
        {&Form2_NMoptionen::textb_nachkomma_ergebnis, "", "", 0, false},
        {&Form2_NMoptionen::textb_nachkomma_ergebnis, "3", "3", 1, true},
        {&Form2_NMoptionen::textb_nachkomma_parameter, "", "", 0, false},
        {&Form2_NMoptionen::textb_nachkomma_parameter, "105", "10", 2, true},  // at most two characters
    };
    for (const Fall& fall : faelle) {
        WTextBox* box = o.*fall.box;
        box->SetFocus();
        // Backspace deletes to the left, so the caret has to be at the end first. Three strokes
        // are enough to empty a box that holds at most two characters.
        QTest::keyClick(box->qt_widget(), Qt::Key_End);
        for (int i = 0; i < 3; ++i) taste(box, Qt::Key_Backspace);
        tippe(box, fall.getippt);
        const std::string was = std::string(box->GetName().GetText()) + " <- " + fall.getippt;
        EXPECT_EQ(box->GetText(), fall.text) << was;
        EXPECT_EQ(box->GetCaretPosition(), fall.caret) << was;
        EXPECT_EQ(o.cb_ok->GetEnabled(), fall.ok) << was;
    }
}

TEST_F(Optionen, TheDesignAndLanguagePairsActLikeOptionButtons) {
    Form2_NMoptionen& o = oeffne();
    struct Fall {
        WCheckBox* Form2_NMoptionen::*geklickt;
        WCheckBox* Form2_NMoptionen::*an;
        WCheckBox* Form2_NMoptionen::*aus;
    };
    using O = Form2_NMoptionen;
    // The order matters, as each row starts from the state the last one left. The first clicks a
    // box that is already ticked, the second moves the tick, the third clicks the newly ticked box
    // again and the fourth moves it back. A plain toggle would fail in the first row already.
    const Fall faelle[] = {
        {&O::checkbox_color_color, &O::checkbox_color_color,
         &O::checkbox_color_standard},  // ticked stays ticked
        {&O::checkbox_color_standard, &O::checkbox_color_standard, &O::checkbox_color_color},
        {&O::checkbox_color_standard, &O::checkbox_color_standard, &O::checkbox_color_color},
        {&O::checkbox_color_color, &O::checkbox_color_color, &O::checkbox_color_standard},
        {&O::checkbox_sprache_englisch, &O::checkbox_sprache_englisch, &O::checkbox_sprache_deutsch},
        {&O::checkbox_sprache_deutsch, &O::checkbox_sprache_deutsch, &O::checkbox_sprache_englisch},
    };
    for (const Fall& fall : faelle) {
        klicke(o.*fall.geklickt);
        EXPECT_TRUE((o.*fall.an)->GetChecked()) << (o.*fall.geklickt)->GetName().GetText();
        EXPECT_FALSE((o.*fall.aus)->GetChecked()) << (o.*fall.geklickt)->GetName().GetText();
    }
    // The sound box has no rule of its own: it toggles.
    klicke(o.checkbox_sound);
    // With no settings file the sound starts ticked, so the first click has to clear it and the
    // second to set it.
    EXPECT_FALSE(o.checkbox_sound->GetChecked());
    klicke(o.checkbox_sound);
    EXPECT_TRUE(o.checkbox_sound->GetChecked());
}

TEST_F(Optionen, OkWritesTheWholeFileAndAbbrechenNothing) {
    Form1_Numarel& f = hauptform();
    Form2_NMoptionen& o = oeffne();
    klicke(o.cb_abbrechen);
    verarbeite_ereignisse();
    EXPECT_FALSE(o.HasWindow());
    // The test has written no file up to here, so one that exists now could only come from opening
    // the window or from "Abbrechen".
    EXPECT_FALSE(QFile::exists(pfad("nmrl.ini"))) << "Abbrechen writes nothing";

    oeffne();
    klicke(o.cb_ok);
    verarbeite_ereignisse();
    EXPECT_FALSE(o.HasWindow());
    // Saved from nothing, the file ends without a line end after deutsch=1. The second save below,
    // made over this file, does end with one; both forms are expected exactly.
    EXPECT_EQ(lies_ini(),
              QByteArray("[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\n"
                         "color=1\r\n\r\n[SPRACHE]\r\ndeutsch=1"));

    oeffne();
    o.textb_nachkomma_parameter->SetFocus();
    // Removes the "2" that the box shows. Were it still there, typing 4 would give "24", which is
    // above ten and would be cut back to "2".
    taste(o.textb_nachkomma_parameter, Qt::Key_Backspace);
    tippe(o.textb_nachkomma_parameter, "4");
    klicke(o.checkbox_sound);
    klicke(o.checkbox_color_standard);
    klicke(o.checkbox_sprache_englisch);
    klicke(o.cb_ok);
    verarbeite_ereignisse();
    EXPECT_EQ(lies_ini(),
              QByteArray("[KOMMA]\r\nergebnis=2\r\nparameter=4\r\n\r\n[SOUND]\r\neffekt=0\r\n\r\n[COLOR]\r\n"
                         "color=0\r\n\r\n[SPRACHE]\r\ndeutsch=0\r\n"));

    // The new design shows when the main window is next activated.
    EXPECT_EQ(f.GetBackColor(), WColor(255, 255, 204));
    // sendEvent() delivers the event before it returns, so the colour can be checked on the next
    // line without running the event loop.
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.qt_widget(), &aktiv);
    EXPECT_EQ(f.GetBackColor(), WColor(WColor::AktiverRahmen));

    // Opening once more shows that the four changed values come back from the settings, not just
    // that they were written.
    oeffne();
    EXPECT_EQ(o.textb_nachkomma_parameter->GetText(), "4");
    EXPECT_FALSE(o.checkbox_sound->GetChecked());
    EXPECT_TRUE(o.checkbox_color_standard->GetChecked());
    EXPECT_TRUE(o.checkbox_sprache_englisch->GetChecked());
}

// Enter presses "OK" from the decimals boxes and the check boxes, and the focused button itself;
// Escape is "Abbrechen" from anywhere. A locked "OK" is not pressed by Enter either.
TEST_F(Optionen, EnterPressesOkOrTheFocusedButtonAndEscapeAbbrechen) {
    // The values index the array ziele below, so both must keep the same order.
    enum Fokus { parameter, ergebnis, sound, ok, abbrechen };
    struct Fall {
        Fokus fokus;
        Qt::Key taste;
        bool gespeichert;
    };
    // "gespeichert" is true where the key should end in "OK". Return on "Abbrechen" presses that
    // button itself, and Escape saves nothing even while "OK" has the focus.
    const Fall faelle[] = {
        {parameter, Qt::Key_Return, true},  {ergebnis, Qt::Key_Enter, true},
        {sound, Qt::Key_Return, true},      {ok, Qt::Key_Return, true},
        {abbrechen, Qt::Key_Return, false}, {parameter, Qt::Key_Escape, false},
        {sound, Qt::Key_Escape, false},     {ok, Qt::Key_Escape, false},
    };
    for (const Fall& fall : faelle) {
        // A file saved by the previous row would also contain parameter=4 and make a row that must
        // not save look as if it had.
        QFile::remove(pfad("nmrl.ini"));
        Form2_NMoptionen& o = oeffne();
        // Changes the default 2 to 4, so that the entry parameter=4 can only come from a save in
        // this row.
        taste(o.textb_nachkomma_parameter, Qt::Key_End);
        taste(o.textb_nachkomma_parameter, Qt::Key_Backspace);
        tippe(o.textb_nachkomma_parameter, "4");
        WWindow* const ziele[] = {o.textb_nachkomma_parameter, o.textb_nachkomma_ergebnis, o.checkbox_sound,
                                  o.cb_ok, o.cb_abbrechen};
        WWindow* ziel = ziele[fall.fokus];
        const std::string was =
            ziel->GetName().qt().toStdString() + " " + QKeySequence(fall.taste).toString().toStdString();
        ziel->SetFocus();
        // Qt reports the Enter key of the number pad as Key_Enter with the keypad modifier, and
        // the main one as Key_Return without it.
        taste(ziel, fall.taste, fall.taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        verarbeite_ereignisse();
        EXPECT_FALSE(o.HasWindow()) << was;
        EXPECT_EQ(lies_ini().contains("parameter=4\r\n"), fall.gespeichert) << was;
        schliesse_hauptform();
    }

    // The last row of the table saves nothing and the file was removed at its start, so the checks
    // below may expect that no file exists. A saving row at the end of the table would break them.
    Form2_NMoptionen& o = oeffne();
    taste(o.textb_nachkomma_ergebnis, Qt::Key_End);
    taste(o.textb_nachkomma_ergebnis, Qt::Key_Backspace);
    // An ASSERT, because pressing Enter proves nothing about a locked "OK" unless it really is
    // locked.
    ASSERT_FALSE(o.cb_ok->GetEnabled());
    taste(o.textb_nachkomma_ergebnis, Qt::Key_Return);
    verarbeite_ereignisse();
    EXPECT_TRUE(o.HasWindow()) << "Enter with an empty decimals box";
    EXPECT_FALSE(QFile::exists(pfad("nmrl.ini")));
    taste(o.textb_nachkomma_ergebnis, Qt::Key_Escape);
    verarbeite_ereignisse();
    EXPECT_FALSE(o.HasWindow());
    EXPECT_FALSE(QFile::exists(pfad("nmrl.ini")));
}

// Tab walks only what the window shows: the design and language pairs lie outside it (loaded and
// saved all the same), so no key meant for a control on screen changes a setting no one can see.
// Tab three times, Space, Tab, Space, Enter once ticked the unseen "Standard" and saved color=0.
TEST_F(Optionen, TabStopsOnlyOnTheControlsTheWindowShows) {
    Form2_NMoptionen& o = oeffne();
    // QApplication::focusWidget() returns null unless a window of the application is active, and
    // the loop below depends on it.
    QApplication::setActiveWindow(o.qt_widget());
    o.textb_nachkomma_parameter->SetFocus();
    const QRect sichtbar = o.client()->rect();
    std::set<std::string> erreicht;
    // Ten steps go twice round the five visible controls, so the starting box is reached again as
    // well. An additional stop would show up in the set or fail the check of its position.
    for (int i = 0; i < 10; ++i) {
        sende_taste(Qt::Key_Tab, "\t");
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr) << i;
        EXPECT_TRUE(sichtbar.contains(fokus->geometry())) << fokus->objectName().toStdString();
        erreicht.insert(fokus->objectName().toStdString());
    }
    const std::set<std::string> gezeigt = {"textb_nachkomma_parameter", "textb_nachkomma_ergebnis",
                                           "checkbox_sound", "cb_ok", "cb_abbrechen"};
    // Comparing whole sets finds a visible control that Tab skips as well as a hidden one that it
    // reaches.
    EXPECT_EQ(erreicht, gezeigt);

    o.textb_nachkomma_parameter->SetFocus();
    const std::pair<int, const char*> tasten[] = {
        {Qt::Key_Tab, "\t"}, {Qt::Key_Tab, "\t"},  {Qt::Key_Tab, "\t"},   {Qt::Key_Space, " "},
        {Qt::Key_Tab, "\t"}, {Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}};
    // A Space may already press a button and close the window, so each round looks first whether
    // it is still open. The keys are sent without naming a target, unlike taste(), because where
    // the focus has moved is the point here.
    for (const auto& [schluessel, text] : tasten) {
        if (!o.HasWindow())
            break;
        sende_taste(schluessel, QString::fromLatin1(text));
        verarbeite_ereignisse();
    }
    EXPECT_FALSE(o.HasWindow());
    // Also proves that a save took place: after "Abbrechen" there would be no file and the text
    // would be missing.
    EXPECT_TRUE(lies_ini().contains("[COLOR]\r\ncolor=1\r\n")) << lies_ini().toStdString();
}

// "OK" writes its five values in one save; the file then holds the bytes that the store's five
// writes, each reading and saving the file, leave on a copy of it, whatever the file held before.
TEST_F(Optionen, OkLeavesTheBytesOfFiveSeparateWrites) {
    // std::nullopt stands for no file at all, which is a different start from the empty file in
    // the second entry.
    const std::optional<QByteArray> anfaenge[] = {
        std::nullopt,
        QByteArray(""),
        QByteArray(
            "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor=1\r\n"
            "\r\n[SPRACHE]\r\ndeutsch=1"),
        QByteArray("[SPRACHE]\ndeutsch=1\n[KOMMA]\nparameter=9\n"),       // LF only, no empty lines
        QByteArray("\r\n\r\n[COLOR]\r\ncolor=0\r\n\r\n\r\n[KOMMA]\r\n"),  // empty lines first and between
        QByteArray("[KOMMA]\r\n" + QByteArray(300, 'x') + "\r\nparameter=3\r\n[SOUND]"),  // a line of 300
        QByteArray("[KOMMA]\r\nparameter=1\r\n[KOMMA]\r\nergebnis=1\r\nanders=\xe4"),     // a section twice
    };
    for (const std::optional<QByteArray>& anfang : anfaenge) {
        const WString referenz(pfad("referenz.ini"));
        QFile::remove(pfad("nmrl.ini"));
        // QFile::copy() does not overwrite an existing file, so the reference of the previous
        // round has to go first. With no starting file both stay absent.
        QFile::remove(referenz.qt());
        if (anfang) {
            schreibe_ini(*anfang);
            QFile::copy(pfad("nmrl.ini"), referenz.qt());
        }
        // Shown as hex because the contents include line ends and a byte outside ASCII.
        const std::string was = anfang ? anfang->toHex().toStdString() : "no file";
        Form2_NMoptionen& o = oeffne();
        o.textb_nachkomma_parameter->SetText("7");
        o.textb_nachkomma_ergebnis->SetText("5");
        klicke(o.checkbox_sound);
        // The flags are taken from the window after the click and before "OK", since they depend
        // on the starting file: with color=0 in it the reference must get color=0 too.
        const QByteArray sound = o.checkbox_sound->GetChecked() ? "1" : "0";
        const QByteArray color = o.checkbox_color_color->GetChecked() ? "1" : "0";
        const QByteArray deutsch = o.checkbox_sprache_deutsch->GetChecked() ? "1" : "0";
        klicke(o.cb_ok);
        verarbeite_ereignisse();
        // The order of the writes is part of the expected bytes. parameter goes in before
        // ergebnis, yet a file made from nothing has ergebnis above parameter, as the test of "OK"
        // and "Abbrechen" spells out.
        speichere_gebunden("the five writes of the reference", [&] {
            for (const auto& [sektion, zeile] : {std::pair<const char*, QByteArray>{"[KOMMA]", "parameter=7"},
                                                 {"[KOMMA]", "ergebnis=5"},
                                                 {"[SOUND]", "effekt=" + sound},
                                                 {"[COLOR]", "color=" + color},
                                                 {"[SPRACHE]", "deutsch=" + deutsch}})
                schreibe_ini_wert(referenz, sektion, WString(QString::fromLatin1(zeile)));
        });
        QFile erwartet(referenz.qt());
        ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly)) << was;
        EXPECT_EQ(lies_ini(), erwartet.readAll()) << was;
        schliesse_hauptform();
    }
}

// "OK" is one save of the settings file; one that fails at any step leaves the old file as it
// was, or the new one whole when only the folder's sync after the rename failed. The values stay
// pending, and the end, with the disk working again, saves them.
TEST_F(Optionen, OkIsOneSaveThatFailsWhole) {
    const QByteArray alt =
        "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor=1\r\n\r\n"
        "[SPRACHE]\r\ndeutsch=1";
    // Runs one complete change from the same old file and returns its content twice: after "OK"
    // and after the main form has closed. Without a step nothing is made to fail.
    const auto waehle_und_ok = [&](std::optional<Speicherschritt> schritt) {
        schreibe_ini(alt);
        Form2_NMoptionen& o = oeffne();
        o.textb_nachkomma_parameter->SetText("7");
        o.textb_nachkomma_ergebnis->SetText("5");
        klicke(o.checkbox_sound);
        // Set up after the old file is written and just before the click, so that it meets the
        // save of "OK". It lives until the lambda returns, but only one save is to fail, so the
        // one at closing gets through. Without a step the count is 0 and the step passed is a mere
        // filler.
        const FehlendeSpeicherung fehler("nmrl.ini", schritt.value_or(Speicherschritt::anlegen),
                                         schritt ? 1 : 0);
        klicke(o.cb_ok);
        verarbeite_ereignisse();
        // The save has to be over before it is counted. Exactly one is expected; five separate
        // writes would count five.
        warte_auf_speicher("nmrl.ini");
        EXPECT_EQ(fehler.speicherungen(), 1);
        const QByteArray nach_ok = lies_ini();
        schliesse_hauptform();
        return std::pair{nach_ok, lies_ini()};
    };
    // The undisturbed run supplies the yardstick for the failing ones. It is first compared with
    // the literal bytes, so a wrong result cannot confirm itself.
    const QByteArray neu = waehle_und_ok(std::nullopt).first;
    EXPECT_EQ(
        neu,
        "[KOMMA]\r\nergebnis=5\r\nparameter=7\r\n\r\n[SOUND]\r\neffekt=0\r\n\r\n[COLOR]\r\ncolor=1\r\n\r\n"
        "[SPRACHE]\r\ndeutsch=1\r\n");
    for (const auto& [schritt, name] : alle_speicherschritte) {
        const auto [nach_ok, am_ende] = waehle_und_ok(schritt);
        // The folder's sync comes after the rename, so at that step the new content is already in
        // place; at every other step the old bytes must still be there.
        EXPECT_EQ(nach_ok, schritt == Speicherschritt::ordner_sync ? neu : alt) << name;
        EXPECT_EQ(am_ende, neu) << name;
    }
}

// "OK" saves under the lock and never makes the window wait for it: the window goes on while
// another instance holds the lock in the middle of its save, and the file is read for the save
// only once the lock is had, so the key that the other saved stays beside the five values. What
// the window reads of the settings next waits for its own save: the new design shows.
TEST_F(Optionen, OkSavesUnderTheLockKeepingAnotherInstancesSave) {
    Form1_Numarel& f = hauptform();
    schreibe_ini("[KOMMA]\r\nparameter=3\r\n");
    // The child sends one byte through this pipe once it holds the lock, so the parent does not
    // open the window too early.
    int gesagt[2];
    ASSERT_EQ(::pipe(gesagt), 0);
    const pid_t anderer = ::fork();
    if (anderer == 0) {
        // The child takes the lock, reads the file into its working copy and only then reports.
        // Its copy thus still has parameter=3, and saving it three seconds later would undo a
        // value that "OK" had written in between.
        const GewarteteSperre sperre(pfad("nmrl.ini"));
        IniArbeitskopie kopie{WString(pfad("nmrl.ini"))};
        if (!sperre.gehalten() || ::write(gesagt[1], "x", 1) != 1)
            ::_exit(1);
        ::usleep(3000 * 1000);
        // The child leaves through _exit() on both paths, so it never runs the destructors and
        // exit handlers of the test program it was forked from. Status 0 means that its save
        // succeeded.
        kopie.schreibe_wert("[ANDERE]", "wert=1");
        ::_exit(kopie.speichere() ? 0 : 1);
    }
    // Stands ahead of the next ASSERT, which would leave the test at once with the child still
    // running. The parent then closes its writing end, so that a child that dies early gives an
    // end of file instead of a silent wait.
    const KindGetoetetAmEnde wache(anderer);
    ::close(gesagt[1]);
    ASSERT_TRUE(byte_binnen(gesagt[0], kind_hoechstens))
        << "the other instance did not say within 20 s it held the lock";
    ::close(gesagt[0]);
    Form2_NMoptionen& o = oeffne();
    o.textb_nachkomma_parameter->SetText("7");
    klicke(o.checkbox_color_standard);
    klicke(o.cb_ok);
    verarbeite_ereignisse();
    EXPECT_FALSE(o.HasWindow());
    // Reads the file directly, not through lies_ini(), which would wait for the window's save and
    // so for the very lock that the child holds.
    QFile jetzt(pfad("nmrl.ini"));
    ASSERT_TRUE(jetzt.open(QIODevice::ReadOnly));
    const QByteArray waehrenddessen = jetzt.readAll();
    // The other still holds the lock: the window did not wait for it, and nothing was saved.
    EXPECT_EQ(::waitpid(anderer, nullptr, WNOHANG), 0) << "the window waited for the other instance's save";
    EXPECT_FALSE(waehrenddessen.contains("parameter=7")) << "saved while another instance held the lock";
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.qt_widget(), &aktiv);
    EXPECT_EQ(f.GetBackColor(), WColor(WColor::AktiverRahmen))
        << "the design read before the window's own save";
    // The limit is three seconds longer than for the first byte because the child sleeps that long
    // before it saves.
    EXPECT_EQ(ergebnis_von(anderer, kind_hoechstens + std::chrono::seconds{3}), 0);
    const WString datei(pfad("nmrl.ini"));
    warte_auf_speicher("nmrl.ini");
    // Both keys together prove the order: the 7 replaced the 3 that the child saved again, and
    // wert=1 survived because the window's save read the file after the child's.
    EXPECT_EQ(lies_ini_wert(datei, "[KOMMA]", "parameter=").qt(), QString("7"));
    EXPECT_EQ(lies_ini_wert(datei, "[ANDERE]", "wert=").qt(), QString("1")) << lies_ini().toStdString();
}

}  // namespace

namespace {

// Whatever a hand-edited settings file holds, the window opens with its rules in force.
TEST_F(Optionen, RandomSettingsFilesOpenWithTheRulesInForce) {
    // The fixed seed gives the same files on each run. The standard defines the output of mt19937
    // exactly, and taking remainders avoids the distributions, whose results may differ between
    // libraries.
    std::mt19937 zufall(4711);
    // Mixes whole headings and keys with broken ones, lone line ends, bytes outside ASCII and a
    // number too large for 32 bits. Joined at random they give cases such as a key outside its
    // section or a value without a key.
    const std::vector<QByteArray> stuecke = {
        "[KOMMA]",  "[SOUND]", "[COLOR]", "[SPRACHE]", "parameter=", "ergebnis=", "effekt=", "color=",
        "deutsch=", "=",       "\r\n",    "\n",        "",           " ",         "-",       "99999999999",
        "15",       "0",       "1",       "7",         "abc",        "\xe4\xdf",  "\x89",    "[KOMMA"};
    for (int runde = 0; runde < 150; ++runde) {
        QByteArray inhalt;
        // From 0 to 23 pieces; 0 gives an empty file.
        const int teile = int(zufall() % 24);
        for (int i = 0; i < teile; ++i) inhalt += stuecke[zufall() % stuecke.size()];
        schreibe_ini(inhalt);
        Form2_NMoptionen& o = oeffne();
        const std::string was = "file: " + inhalt.toHex().toStdString();
        for (WTextBox* box : {o.textb_nachkomma_parameter, o.textb_nachkomma_ergebnis}) {
            const WString text = box->GetText();
            EXPECT_FALSE(text.IsEmpty()) << was << ": an empty value shows the default";
            // A single character cannot stand for more than 9 and may even be a letter, so only
            // longer texts are measured: "10" passes, "15" would have had to be cut to "1".
            if (text.GetLength() > 1) {
                EXPECT_LE(atoi_gesaettigt(text), 10) << was;
            }
        }
        EXPECT_TRUE(o.cb_ok->GetEnabled()) << was;
        // Unequal means that exactly one box of the pair is ticked, whichever it is.
        EXPECT_NE(o.checkbox_color_color->GetChecked(), o.checkbox_color_standard->GetChecked()) << was;
        EXPECT_NE(o.checkbox_sprache_deutsch->GetChecked(), o.checkbox_sprache_englisch->GetChecked()) << was;
        klicke(o.cb_abbrechen);
        verarbeite_ereignisse();
        // Compares all bytes, so opening the window must not tidy up a damaged file either.
        EXPECT_EQ(lies_ini(), inhalt) << "Abbrechen leaves the file as it was";
    }
}

}  // namespace
