// The four secondary windows: which stay open after which menu command, their captions, texts
// and colour designs, and "Schließen".
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <cmath>
#include <set>

#include "app/kern/globale_texte.h"
#include "formula_core/formularzugriff.h"
#include "resources/info_bilder.h"
#include "tests/ui/fixture.h"

namespace {

// Drives the frame's menu commands and checks which secondary windows are then open, what they
// show and how they close. Tests open windows through befehle(), which clicks a menu item and then
// runs the event loop, so posted opens and closes are handled before the next step looks at the
// result. The window objects belong to the main form and can be asked HasWindow() while closed,
// but their controls are fetched anew after each opening. Tests that depend on the settings write
// nmrl.ini before the main form is made, and those with a table of command sequences or settings
// close the form after each case. The last test needs no window and checks how a font's string
// form is read.
class Nebenfenster_ : public FensterTest {
  protected:
    // Runs menu commands by their letters: H(ilfe), L(egende), O(ptionen), I(nfo).
    void befehle(Form1_Numarel& f, const std::string& folge) {
        // Letters run from left to right, with the events handled after each, so a sequence such
        // as "HLI" sees the windows that "HL" left. A letter other than H, L or O opens the info
        // window, so a typing error in a sequence is not reported.
        for (char b : folge) {
            WMenuItem* item = b == 'H'   ? f.menue_hilfe
                              : b == 'L' ? f.menue_legende
                              : b == 'O' ? f.menue_optionen
                                         : f.menue_info;
            item->Click();
            verarbeite_ereignisse();
        }
    }
    // Builds the letters in the fixed order H, L, O, I, not in the order of opening: after "LH"
    // and after "HL" the result is "HL". Expected values must be written in this order.
    static std::string offen(Form1_Numarel& f) {
        std::string s;
        if (f.fenster_hilfe->HasWindow())
            s += 'H';
        if (f.fenster_legende->HasWindow())
            s += 'L';
        if (f.fenster_optionen->HasWindow())
            s += 'O';
        if (f.fenster_info->HasWindow())
            s += 'I';
        return s;
    }
    // Replaces the whole file; the QFile closes at the end of the scope, so the content is on disk
    // when the caller goes on. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void schreibe_ini(const QByteArray& inhalt) {
        QFile ini(pfad("nmrl.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(inhalt);
    }
};

TEST_F(Nebenfenster_, EachCommandClosesItsListOfWindowsAndOpensItsOwn) {
    struct Fall {
        const char* befehle;
        const char* offen;  // in the order H, L, O, I
    };
    // The table amounts to four rules: help closes info; legend closes info and options; info
    // closes help and options; options closes the other three. For "HLIO" the open windows go H,
    // HL, LI, O. For "OHL" they go O, HO, HL, since help leaves options open but legend closes it.
    // A doubled letter leaves the one window open.
    const Fall faelle[] = {
        {"H", "H"},   {"HH", "H"},  {"IH", "H"},   {"HI", "I"},   {"LI", "LI"},  {"IL", "L"},
        {"HL", "HL"}, {"LH", "HL"}, {"OH", "HO"},  {"HO", "O"},   {"OL", "L"},   {"LO", "O"},
        {"OI", "I"},  {"IO", "O"},  {"HLI", "LI"}, {"HLIO", "O"}, {"OHL", "HL"}, {"II", "I"},
    };
    for (const Fall& fall : faelle) {
        // A main form for each case, so no window left by the previous sequence counts in this
        // one.
        Form1_Numarel& f = hauptform();
        befehle(f, fall.befehle);
        EXPECT_EQ(offen(f), fall.offen) << "after " << fall.befehle;
        EXPECT_TRUE(f.HasWindow()) << "a secondary window never ends the program";
        schliesse_hauptform();
    }
}

TEST_F(Nebenfenster_, CaptionsAndTheirButtonSchliessenWhichClosesOnlyItsWindow) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        char befehl;
        Nebenfenster* fenster;
        // A function instead of the button itself: the table is built before the windows are
        // opened, and the button has to be read from the window object afterwards. It also allows
        // the same member to be read again after the close.
        WCommandButton* (*knopf)(Form1_Numarel&);
        const char* titel;
    };
    const Fall faelle[] = {
        {'H', f.fenster_hilfe, [](Form1_Numarel& g) { return g.fenster_hilfe->cb_abbrechen; },
         "Numarel Programmhilfe"},
        {'I', f.fenster_info, [](Form1_Numarel& g) { return g.fenster_info->cb_abbrechen; },
         "Numarel Impressum"},
        {'L', f.fenster_legende, [](Form1_Numarel& g) { return g.fenster_legende->cb_abbrechen; },
         "Numarel Legende"},
        {'O', f.fenster_optionen, [](Form1_Numarel& g) { return g.fenster_optionen->cb_abbrechen; },
         "Numarel Optionen"},
    };
    for (const Fall& fall : faelle) {
        befehle(f, std::string(1, fall.befehl));
        ASSERT_TRUE(fall.fenster->HasWindow()) << fall.titel;
        EXPECT_EQ(fall.fenster->GetText(), fall.titel);
        const Qt::WindowFlags flags = fall.fenster->qt_widget()->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowCloseButtonHint) << fall.titel << ": no close box";
        EXPECT_EQ(fall.fenster->qt_widget()->parentWidget(), f.qt_widget()) << "owned by the main window";
        // Fetched only now that the window is open, and kept to be compared after the close.
        WCommandButton* knopf = fall.knopf(f);
        EXPECT_EQ(knopf->GetText(), fall.befehl == 'O' ? "Abbrechen" : "Schließen");
        klicke(knopf);
        EXPECT_TRUE(fall.fenster->HasWindow()) << "the close is posted";
        // The click only queues the close; without this run of the event loop the window would
        // still be there at the next check.
        verarbeite_ereignisse();
        EXPECT_FALSE(fall.fenster->HasWindow()) << fall.titel;
        // Compares addresses only. After the close the old pointer must not be used to reach the
        // button.
        EXPECT_EQ(knopf == fall.knopf(f), false) << "the controls went with the window";
    }
    EXPECT_TRUE(f.HasWindow());
    EXPECT_EQ(offen(f), "");
    // The legend has no title bar at all, and draws its thin border itself: the window's outermost
    // pixels are the border's, not its back colour's as those a little further in are.
    befehle(f, "L");
    QWidget* legende = f.fenster_legende->qt_widget();
    EXPECT_TRUE(legende->windowFlags() & Qt::FramelessWindowHint);
    const QImage bild = legende->grab().toImage();
    // The grabbed image is in device pixels, so the distance of two logical pixels is scaled and
    // rounded up: 2 at a ratio of 1, 3 at 1.5. The row at half height keeps the comparison away
    // from the corners.
    const int mitte = bild.height() / 2, innen = static_cast<int>(std::ceil(2 * bild.devicePixelRatio()));
    // Keeps the read at column innen inside the image.
    ASSERT_GT(bild.width(), innen);
    EXPECT_NE(bild.pixel(0, mitte), bild.pixel(innen, mitte));
}

// Enter and Escape close the help, info and legend window as their one button does, from whichever
// control has the focus: the close is posted, as the button's is.
TEST_F(Nebenfenster_, EnterAndEscapeCloseHelpInfoAndLegendAsSchliessenDoes) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        char befehl;
        Nebenfenster* fenster;
        QWidget* (*fokus)(Form1_Numarel&);  // the control the key goes to
    };
    // Each window is tried with the focus on its button and on something else, because a key goes
    // to the focused control first and that control could swallow it. The text box and the list
    // have key handling of their own.
    const Fall faelle[] = {
        {'H', f.fenster_hilfe, [](Form1_Numarel& g) { return g.fenster_hilfe->h_rtb_1->qt_widget(); }},
        {'H', f.fenster_hilfe, [](Form1_Numarel& g) { return g.fenster_hilfe->cb_abbrechen->qt_widget(); }},
        {'I', f.fenster_info, [](Form1_Numarel& g) { return g.fenster_info->cb_abbrechen->qt_widget(); }},
        {'I', f.fenster_info, [](Form1_Numarel& g) { return g.fenster_info->qt_widget(); }},
        {'L', f.fenster_legende, [](Form1_Numarel& g) { return g.fenster_legende->lb_legende->qt_widget(); }},
        {'L', f.fenster_legende,
         [](Form1_Numarel& g) { return g.fenster_legende->cb_abbrechen->qt_widget(); }},
    };
    // The Enter key of the number pad arrives with KeypadModifier set, so this modifier must not
    // count as one that keeps the window open.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                {Qt::Key_Enter, Qt::KeypadModifier},
                                                                {Qt::Key_Escape, Qt::NoModifier}};
    for (const Fall& fall : faelle)
        for (const auto& [taste, mod] : tasten) {
            befehle(f, std::string(1, fall.befehl));
            ASSERT_TRUE(fall.fenster->HasWindow()) << fall.befehl;
            QWidget* ziel = fall.fokus(f);
            ziel->setFocus();
            // Put together before the key is sent, because it reads the class name from a control
            // that goes with the window.
            const std::string was = std::string(1, fall.befehl) + " " + ziel->metaObject()->className() +
                                    " " + QKeySequence(taste).toString().toStdString();
            QTest::keyClick(ziel, taste, mod);
            EXPECT_TRUE(fall.fenster->HasWindow()) << was << ": the close is posted";
            verarbeite_ereignisse();
            EXPECT_FALSE(fall.fenster->HasWindow()) << was;
        }
    // Other keys, and Enter or Escape with a modifier, leave the window open.
    for (const auto& [taste, mod] :
         {std::pair{Qt::Key_Space, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::ShiftModifier},
          std::pair{Qt::Key_Escape, Qt::ControlModifier}}) {
        // None of these keys closes the legend, so from the second round on this command meets a
        // legend that is already open and must leave it open.
        befehle(f, "L");
        QTest::keyClick(f.fenster_legende->lb_legende->qt_widget(), taste, mod);
        verarbeite_ereignisse();
        EXPECT_TRUE(f.fenster_legende->HasWindow()) << QKeySequence(taste | mod).toString().toStdString();
    }
}

// The main window has no default button: Enter and Escape in a parameter box or on a focused
// button press nothing and close nothing, as before.
TEST_F(Nebenfenster_, TheMainWindowLeavesEnterAndEscapeToItsControls) {
    Form1_Numarel& f = hauptform();
    waehle_in_liste(f, 2, "Mechanik - Kraft - Reibungskraft");
    // QSignalSpy can be neither copied nor moved, hence the pointers in the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spione;
    // Takes in the buttons at every depth of the window, not just the focused one, so a press that
    // a default button elsewhere picked up would be counted too.
    for (QPushButton* knopf : f.qt_widget()->findChildren<QPushButton*>()) {
        EXPECT_FALSE(knopf->isDefault()) << knopf->objectName().toStdString();
        spione.push_back(std::make_unique<QSignalSpy>(knopf, &QPushButton::clicked));
    }
    for (QWidget* ziel : {box_von(f, 1)->qt_widget(), f.cb_physik->qt_widget()})
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            ziel->setFocus();
            QTest::keyClick(ziel, taste);
            verarbeite_ereignisse();
        }
    EXPECT_TRUE(f.HasWindow());
    for (const auto& spion : spione) EXPECT_EQ(spion->count(), 0);
}

TEST_F(Nebenfenster_, HelpAndLegendMoveBackOverTheMainWindowInfoAndOptionsStayPut) {
    Form1_Numarel& f = hauptform();
    for (char b : std::string("HLIO")) {
        // The casts give the branches one common type; the four window classes are different, and
        // the conditional operator would not find the base class by itself.
        Nebenfenster* fenster = b == 'H'   ? static_cast<Nebenfenster*>(f.fenster_hilfe)
                                : b == 'L' ? static_cast<Nebenfenster*>(f.fenster_legende)
                                : b == 'I' ? static_cast<Nebenfenster*>(f.fenster_info)
                                           : static_cast<Nebenfenster*>(f.fenster_optionen);
        befehle(f, std::string(1, b));
        // The position that the window took at its opening, read after befehle() has handled the
        // events, is the one that help and legend must return to.
        const QPoint mitte = fenster->qt_widget()->pos();
        fenster->qt_widget()->move(mitte + QPoint(37, 23));
        // The same command again, now with its window open and 37 by 23 pixels away from its
        // place.
        befehle(f, std::string(1, b));
        EXPECT_EQ(fenster->qt_widget()->pos(), (b == 'H' || b == 'L') ? mitte : mitte + QPoint(37, 23)) << b;
    }
}

TEST_F(Nebenfenster_, EachOpeningShowsTheColourDesignOfTheSettingsFile) {
    const WColor gelb(255, 255, 204), rahmen(WColor::AktiverRahmen), grau(192, 192, 192);
    struct Fall {
        const char* ini;  // nullptr: no file
        WColor hilfe;
        bool eigene_farbe;  // legend, options and info get a back colour of their own
        WColor farbe;
        int bild;  // the info window's bitmap
    };
    // A missing file and an empty value act like color=1. Only 0 gives the frame colour and bitmap
    // 109. Other numbers, here 7 and 2, leave legend, options and info without a colour of their
    // own, make the help grey and keep bitmap 108; their farbe is never compared.
    const Fall faelle[] = {
        {nullptr, gelb, true, gelb, 108},
        {"[COLOR]\r\ncolor=1", gelb, true, gelb, 108},
        {"[COLOR]\r\ncolor=", gelb, true, gelb, 108},
        {"[COLOR]\r\ncolor=0", rahmen, true, rahmen, 109},
        {"[COLOR]\r\ncolor=7", grau, false, {}, 108},
        {"[COLOR]\r\ncolor=2", grau, false, {}, 108},
    };
    for (const Fall& fall : faelle) {
        // The file of the previous case has to go, or the case without a file would depend on its
        // place in the table.
        QFile::remove(pfad("nmrl.ini"));
        if (fall.ini)
            schreibe_ini(fall.ini);
        Form1_Numarel& f = hauptform();
        const std::string was = fall.ini ? fall.ini : "no file";
        // Help and legend can be open together. Both are checked before the next commands, as info
        // closes the help and options closes the legend and the info window.
        befehle(f, "HL");
        EXPECT_EQ(f.fenster_hilfe->GetBackColor(), fall.hilfe) << was;
        EXPECT_EQ(f.fenster_hilfe->h_rtb_1->GetBackColor(), WColor(255, 255, 255)) << "the text stays white";
        EXPECT_EQ(f.fenster_hilfe->h_rtb_1->GetForeColor(), WColor(0, 0, 0));
        // Whether the widget fills its own background tells if a back colour was set; the colour
        // itself is compared only in that case.
        EXPECT_EQ(f.fenster_legende->qt_widget()->autoFillBackground(), fall.eigene_farbe) << was;
        if (fall.eigene_farbe) {
            EXPECT_EQ(f.fenster_legende->GetBackColor(), fall.farbe) << was;
        }
        befehle(f, "I");
        EXPECT_EQ(f.fenster_info->qt_widget()->autoFillBackground(), fall.eigene_farbe) << was;
        if (fall.eigene_farbe) {
            EXPECT_EQ(f.fenster_info->GetBackColor(), fall.farbe) << was;
        }
        EXPECT_EQ(f.fenster_info->pictb_1->GetBitmap().qt(), info_bild(fall.bild).qt()) << was;
        befehle(f, "O");
        EXPECT_EQ(f.fenster_optionen->qt_widget()->autoFillBackground(), fall.eigene_farbe) << was;
        if (fall.eigene_farbe) {
            EXPECT_EQ(f.fenster_optionen->GetBackColor(), fall.farbe) << was;
        }
        schliesse_hauptform();
    }
}

TEST_F(Nebenfenster_, TheHelpShowsItsTenRowsReadOnly) {
    Form1_Numarel& f = hauptform();
    befehle(f, "H");
    // Adjacent literals join into one string, so only a comma ends a row. A comma lost or added
    // between the pieces changes the number of rows.
    const std::vector<QString> zeilen = {
        "BEDIENUNG",
        "Klicken Sie in der Listbox auf der linken Seite, um eine Berechnung auszuwählen (Doppelklick links "
        "oder "
        "Leertaste). Durch Doppelklick auf eine Zeile öffnet sich rechts die bildliche Ansicht der gewählten "
        "Formel "
        "mit den dazugehörigen Eingabefeldern.",
        "Die Eingabefelder müssen nun mit den zur Berechnung nötigen Parametern ausgefüllt werden. Wurden "
        "alle zur "
        "Berechnung notwendigen Felder ausgefüllt (grünes Häkchen), wird das Ergebnis unten angezeigt. Es "
        "lassen sich "
        "einzelne Parameter beliebig oft ändern - bei jeder Eingabe erfolgt eine erneute Berechnung. Mittels "
        "der "
        "beiden Buttons über der bildlichen Ansicht der Formel können Sie durch die letzten 20 bereits "
        "benutzten "
        "Formeln 'blättern'. Vollständig ausgefüllte Berechnungen werden gespeichert und vom Programm "
        "selbsttätig "
        "wieder ausgefüllt.",
        "Über die Druckfunktion können Sie Ihre Berechnung mit allen Werten, Ergebnis und der Formel "
        "ausdrucken. In "
        "der Notizen Box unten links haben Sie die Möglichkeit etwas zu notieren, was solange erhalten "
        "bleibt bis Sie "
        "es überschreiben.",
        "",
        "OPTIONEN",
        "Unter dem Menüpunkt Optionen lässt sich die Genauigkeit der Kommastellen ändern. Desweiteren können "
        "Sie das "
        "akkustische Signal ab- und anschalten.",
        "",
        "SUCHFUNKTION",
        "Starten Sie die integrierte Suchfunktion im Menü bzw. durch Doppelklick auf den Namen der zu "
        "durchsuchenden "
        "Listbox. Geben Sie einen Suchbegriff (oder den Teil eines solchen) in die Suchbox ein. Beim "
        "Betätigen der "
        "'Weitersuchen-Taste' wird die entsprechende Listbox von oben nach unten durchsucht. Wird etwas "
        "gefunden, "
        "markiert das Programm die entsprechende Zeile. Bei wiederholter Suche wird nacheinander jede Zeile "
        "markiert, "
        "in welcher der Suchbegriff vorkommt. Ist die Listbox 1x vollständig durchsucht, erhalten Sie eine "
        "Meldung, "
        "und die Suche beginnt erneut von Anfang an.",
    };
    WRichTextBox* text = f.fenster_hilfe->h_rtb_1;
    const QStringList ist = text->GetText().qt().split('\n');
    // Stops the test on a different count, since the loop below indexes the shown rows by the
    // expected ones.
    ASSERT_EQ(ist.size(), qsizetype(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        EXPECT_EQ(ist[qsizetype(i)], zeilen[i]) << "row " << i + 1;
    EXPECT_TRUE(text->GetReadOnly());
    // A character that got through at the start of the text would make the first row "xBEDIENUNG";
    // a line break would change the count.
    tippe(text, "x");
    EXPECT_EQ(text->GetText().qt().split('\n').size(), qsizetype(zeilen.size()));
    EXPECT_EQ(text->GetText().qt().split('\n')[0], "BEDIENUNG");
}

TEST_F(Nebenfenster_, TheLegendHoldsItsRowsSortedAlignedAndUnselectable) {
    Form1_Numarel& f = hauptform();
    // Filling the list at each command would give 154 rows instead of 77.
    befehle(f, "LL");  // the second command fills nothing twice
    WListBox* liste = f.fenster_legende->lb_legende;
    ASSERT_EQ(liste->GetCount(), 77);
    EXPECT_EQ(liste->GetText(0), " %       = Prozent");
    // Multisets compare the content without regard to the sorting, yet still notice a row that is
    // missing or appears twice. The numbers 1636 to 1712 inclusive make 77 texts.
    std::multiset<QString> erwartet, ist;
    for (int n = 1636; n <= 1712; ++n) erwartet.insert(globale_texte(n).qt());
    for (int i = 0; i < 77; ++i) {
        const QString zeile = liste->GetText(i).qt();
        ist.insert(zeile);
        // In " %       = Prozent" one blank, the sign and seven more blanks fill the indexes 0 to
        // 8, which puts the equals sign at 9. Longer abbreviations need fewer blanks.
        EXPECT_EQ(zeile.indexOf('='), 9) << zeile.toStdString();
        EXPECT_TRUE(zeile.startsWith(' ')) << zeile.toStdString();
        if (i > 0) {
            // The order is judged by the list box's own comparison, not by QString's. Equal
            // neighbours are allowed.
            EXPECT_LE(WListBox::vergleiche(liste->GetText(i - 1).qt(), zeile), 0) << zeile.toStdString();
        }
    }
    EXPECT_EQ(ist, erwartet);
    EXPECT_TRUE(QFontInfo(liste->qt_widget()->font()).fixedPitch()) << "the columns need a fixed pitch";

    auto* widget = qobject_cast<QListWidget*>(liste->qt_widget());
    ASSERT_NE(widget, nullptr);
    // The rectangle is in the coordinates of the viewport, so the click has to go to the viewport
    // and not to the list widget.
    const QRect zeile3 = widget->visualItemRect(widget->item(3));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, zeile3.center());
    // Selecting by keyboard is a separate way in from the mouse and must have no effect either.
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(liste->GetSelected(), -1);
    EXPECT_TRUE(widget->selectedItems().isEmpty());
}

TEST_F(Nebenfenster_, TheInfoWindowNamesTheProgram) {
    Form1_Numarel& f = hauptform();
    befehle(f, "I");
    Form4_NMinfo* info = f.fenster_info;
    EXPECT_EQ(info->label_1->GetText() + info->label_2->GetText(), "Numarel");
    EXPECT_EQ(info->label_1->GetForeColor(), WColor(0, 0, 255));
    EXPECT_EQ(info->label_2->GetForeColor(), WColor(255, 0, 0));
    // One word: the red part begins where the blue part's text ends.
    const QWidget* blau = info->label_1->qt_widget();
    // The label must be exactly as wide as its text: spare width would show as a gap inside the
    // word, and a smaller one would cut it. The text is read as a property, so the widget's class
    // does not matter here.
    EXPECT_EQ(blau->width(), blau->fontMetrics().horizontalAdvance(blau->property("text").toString()));
    EXPECT_EQ(info->label_2->qt_widget()->x(), blau->x() + blau->width());
    EXPECT_EQ(info->label_2->qt_widget()->y(), blau->y());
    EXPECT_EQ(info->label_3->GetText(), "1.0");
    EXPECT_EQ(info->label_6->GetText(), globale_texte(1632));
    // Without this, the comparison above would also hold if both texts were empty.
    EXPECT_FALSE(globale_texte(1632).IsEmpty());
    // The check of the bitmap by colour design means something only if the two pictures differ; a
    // number without a picture, here 110, gives an empty bitmap.
    EXPECT_NE(info_bild(108).qt(), info_bild(109).qt());
    EXPECT_FALSE(info_bild(108).IsEmpty());
    EXPECT_TRUE(info_bild(110).IsEmpty());
}

}  // namespace

namespace {

TEST_F(Nebenfenster_, AMouseMoveOverTheInfoWindowReachesItsHandler) {
    Form1_Numarel& f = hauptform();
    befehle(f, "I");
    Zaehler zaehler;
    f.fenster_info->SetEventHandler(WMouseMoveEvent, &zaehler, &Zaehler::zaehle);
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    // sendEvent delivers at once, so the count can be read without running the event loop. The
    // event goes to the client area, while the handler is registered at the window.
    QCoreApplication::sendEvent(f.fenster_info->client(), &bewegung);
    EXPECT_EQ(zaehler.anzahl, 1);
    // The counter is a local of this test and ends before the main form is taken down, so the
    // window must not keep a pointer to it.
    f.fenster_info->RemoveEventHandler(WMouseMoveEvent, &zaehler);
}

TEST(WFontText, TheStringFormNamesSizeFaceAndAttributes) {
    struct Fall {
        const char* text;
        const char* face;
        int punkte;
        int gewicht;
    };
    // The parts are size, face and attribute, separated by dots. Bold gives weight 700, while
    // Italic leaves it at 400 and is checked separately below the loop.
    const Fall faelle[] = {
        {"8.Arial", "Arial", 8, 400},
        {"8.MS Sans Serif.Bold", "MS Sans Serif", 8, 700},
        {"8.Verdana.Bold", "Verdana", 8, 700},
        {"12.Tahoma.Italic", "Tahoma", 12, 400},
        {"Arial", "Arial", 8, 400},  // no size: 8 points
        {"", "MS Sans Serif", 8, 400},
    };
    for (const Fall& fall : faelle) {
        const WFont schrift(fall.text);
        EXPECT_EQ(schrift.GetFaceName(), fall.face) << fall.text;
        EXPECT_EQ(schrift.GetPointSize(), fall.punkte) << fall.text;
        EXPECT_EQ(schrift.GetWeight(), fall.gewicht) << fall.text;
    }
    EXPECT_TRUE(WFont("12.Tahoma.Italic").qt().italic());
    // The face name stays as it was asked for, "Verdana" in the table above, while the Qt font
    // behind it uses a substitute family. Code that needs the requested name must take
    // GetFaceName() and not the family.
    EXPECT_EQ(WFont("8.Verdana.Bold").qt().family(), "DejaVu Sans");
}

}  // namespace
