// The set-up of the main window: window rectangle, screen check, texts, menu and accelerators.
#include <QMenu>
#include <QMenuBar>

#include "formula_core/formularzugriff.h"
#include "tests/ui/fixture.h"

namespace {

class Einrichten : public FensterTest {};

TEST_F(Einrichten, WindowIsCentredInTheWorkAreaAndMayOverhangIt) {
    struct Fall {
        int rechts, unten;
        int links, oben;
    };
    const Fall faelle[] = {
        {1280, 1024, 128, 128}, {1000, 768, -12, 0},  // accepted, though narrower than the window
        {1024, 738, 0, -15},                          // a 768-pixel screen with a task bar
        {1025, 768, 0, 0},                            // (1025 - 1024) / 2 cuts to 0
        {1023, 767, 0, 0},                            // -1 / 2 cuts toward zero
    };
    for (const Fall& fall : faelle) {
        WApplication::SetWorkAreaForTests(WRect{0, 0, fall.rechts, fall.unten});
        Form1_Numarel& f = hauptform();
        const WRect r = f.GetRectangle();
        EXPECT_EQ(r.left, fall.links) << fall.rechts << " x " << fall.unten;
        EXPECT_EQ(r.top, fall.oben) << fall.rechts << " x " << fall.unten;
        EXPECT_EQ(r.GetWidth(), 1024);
        EXPECT_EQ(r.GetHeight(), 768);
        schliesse_hauptform();
    }
}

TEST_F(Einrichten, ANarrowScreenShowsTheBoxWithTheTemplateCaption) {
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    Form1_Numarel& f = hauptform();
    struct Fall {
        int rechts;
        bool breit_genug;
    };
    for (const Fall fall : {Fall{999, false}, Fall{1000, true}, Fall{640, false}}) {
        WApplication::SetWorkAreaForTests(WRect{0, 0, fall.rechts, 768});
        f.SetText("NM_Hauptfenster");
        if (!fall.breit_genug)
            erwarte_meldung("NM_Hauptfenster", "Bildschirmauflösung\nminimal 1024 x 768");
        EXPECT_EQ(f.pruefe_bildschirm(), fall.breit_genug) << fall.rechts;
    }
    ASSERT_EQ(meldungen().size(), 2u);
    EXPECT_EQ(meldungen()[0].style, 0x12010u);
}

TEST_F(Einrichten, AfterTheStartOnlyTheMathematikListShows) {
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.GetText(), "Numarel 1.0 - Mit uns können Sie Rechnen !");
    const std::pair<WWindow*, bool> sichtbar[] = {
        {f.lb_mathematik, true},   {f.label_mathematik, true},
        {f.lb_physik, false},      {f.label_physik, false},
        {f.lb_chemie, false},      {f.label_chemie, false},
        {f.lb_informatik, false},  {f.label_informatik, false},
        {f.lb_biologie, false},    {f.label_biologie, false},
        {f.lb_beruf, false},       {f.label_beruf, false},
        {f.pictb_1, false},        {box_von(f, 1), false},
        {f.textb_ergebnis, false}, {optionsknopf_von(f, 1), false},
        {f.cb_reset, false},       {f.cb_drucken, false},
        {f.rtb_notizen, true},     {f.label_notizen, true},
    };
    for (const auto& [fenster, soll] : sichtbar)
        EXPECT_EQ(fenster->GetVisible(), soll) << fenster->GetName().qt().toStdString();
    for (WListBox* l :
         {f.lb_mathematik, f.lb_physik, f.lb_chemie, f.lb_informatik, f.lb_biologie, f.lb_beruf}) {
        EXPECT_TRUE(l->GetEnabled());
        EXPECT_EQ(l->GetRectangle(), (WRect{30, 120, 420, 530}));
    }
    EXPECT_EQ(f.rtb_notizen->GetRectangle(), (WRect{30, 565, 420, 695}));
    EXPECT_EQ(f.lb_mathematik->GetToolTipText(), "Wähle eine Berechnung");
    EXPECT_EQ(f.lb_beruf->GetToolTipText(), "");
    EXPECT_EQ(f.rtb_notizen->GetToolTipText(), "für Notizen aller Art");
    EXPECT_EQ(f.cb_reset->GetText(), "Berechnung verwerfen");
    EXPECT_EQ(f.label_beruf->GetText(), "Beruf");
    EXPECT_EQ(f.label_1->GetText(), "Fachgebiete");
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(box_von(f, k)->GetTextLimit(), 16u);
        EXPECT_FALSE(icon_von(f, k)->GetIcon().IsEmpty());
    }
}

TEST_F(Einrichten, MenuTextsAreByteExact) {
    Form1_Numarel& f = hauptform();
    const std::pair<WMenuObject*, const char*> texte[] = {
        {f.popup_programm, "Programm"},
        {f.menue_hilfe, "Programmhilfe            Strg+H"},
        {f.menue_komplettliste, "Komplettliste\tCtrl+K"},
        {f.menue_legende, "Legende                     Strg+L"},
        {f.menue_optionen, "Optionen                    Strg+O"},
        {f.menue_rechner, "Rechner                     Strg+R"},
        {f.menue_beenden, "Beenden                    Strg+Q"},
        {f.popup_suchen, "Suchen"},
        {f.menue_suchen_mathe, "Mathematik     Strg+M"},
        {f.menue_suchen_phys, "Physik              Strg+P"},
        {f.menue_suchen_chem, "Chemie            Strg+E"},
        {f.menue_suchen_inf, "Informatik        Strg+I"},
        {f.menue_suchen_bio, "Biologie            Strg+B"},
        {f.menue_suchen_beruf, "Beruf               Strg+F"},
        {f.popup_impressum, "Impressum"},
        {f.menue_info, "Info              Strg+F"},
    };
    for (const auto& [objekt, text] : texte) {
        ASSERT_NE(objekt, nullptr) << text;
        EXPECT_EQ(objekt->GetText().ToCp1252().toStdString(), WString(text).ToCp1252().toStdString());
    }
    EXPECT_EQ(f.menue_suchen_mathe->GetHintText(), "Formel Suchen");
    // What the menu bar shows is what the items hold, in resource order, with the separators.
    QMenuBar* leiste = f.hauptmenue->qt_menubar();
    ASSERT_EQ(leiste->actions().size(), 3);
    QStringList programm;
    for (QAction* a : leiste->actions()[0]->menu()->actions())
        programm << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(programm.join("|").toStdString(),
              "Programmhilfe            Strg+H|Komplettliste\tCtrl+K|Legende                     Strg+L|-|"
              "Optionen                    Strg+O|-|Rechner                     Strg+R|-|"
              "Beenden                    Strg+Q");
}

// Which menu item each Ctrl+letter runs, from wherever the focus is.
TEST_F(Einrichten, AcceleratorsRunTheFirstMatchingCommandFromAnyControl) {
    Form1_Numarel& f = hauptform();
    struct Befehl {
        WMenuItem* item;
        Zaehler zaehler;
    };
    Befehl befehle[] = {{f.menue_hilfe, {}},       {f.menue_komplettliste, {}}, {f.menue_legende, {}},
                        {f.menue_optionen, {}},    {f.menue_rechner, {}},       {f.menue_suchen_mathe, {}},
                        {f.menue_suchen_phys, {}}, {f.menue_suchen_chem, {}},   {f.menue_suchen_inf, {}},
                        {f.menue_suchen_bio, {}},  {f.menue_suchen_beruf, {}},  {f.menue_info, {}}};
    // The commands' own handlers stay bound; the counters come after them. Komplettliste and
    // Rechner report their failure: here neither the list nor a calculator exists, and the first
    // says that the list is missing.
    for (Befehl& b : befehle) b.item->SetEventHandler(WClickEvent, &b.zaehler, &Zaehler::zaehle);
    const QByteArray alter_pfad = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");

    struct Fall {
        Qt::Key taste;
        WMenuItem* erwartet;
    };
    const Fall faelle[] = {
        {Qt::Key_H, f.menue_hilfe},        {Qt::Key_K, f.menue_komplettliste},
        {Qt::Key_L, f.menue_legende},      {Qt::Key_O, f.menue_optionen},
        {Qt::Key_R, f.menue_rechner},      {Qt::Key_M, f.menue_suchen_mathe},
        {Qt::Key_P, f.menue_suchen_phys},  {Qt::Key_E, f.menue_suchen_chem},
        {Qt::Key_I, f.menue_suchen_inf},   {Qt::Key_B, f.menue_suchen_bio},
        {Qt::Key_F, f.menue_suchen_beruf},  // not "Info"
    };
    box_von(f, 1)->SetVisible(true);
    for (WWindow* fokus : {static_cast<WWindow*>(box_von(f, 1)), static_cast<WWindow*>(f.rtb_notizen),
                           static_cast<WWindow*>(f.lb_mathematik)}) {
        for (const Fall& fall : faelle) {
            for (Befehl& b : befehle) b.zaehler.anzahl = 0;
            if (fall.erwartet == f.menue_komplettliste)
                erwarte_meldung("Fehler", ohne_komplettliste(QDir::currentPath(), QDir::currentPath()));
            if (fall.erwartet == f.menue_rechner)
                erwarte_meldung("Fehler", "Der Windows Rechner ist nicht installiert !");
            taste(fokus, fall.taste, Qt::ControlModifier);
            for (const Befehl& b : befehle)
                EXPECT_EQ(b.zaehler.anzahl, b.item == fall.erwartet ? 1 : 0)
                    << "Ctrl+" << char('A' + (fall.taste - Qt::Key_A)) << " in "
                    << fokus->GetName().qt().toStdString() << ": " << b.item->GetText().qt().toStdString();
        }
    }
    qputenv("PATH", alter_pfad);
    // The key is not typed into the box that had the focus.
    EXPECT_EQ(box_von(f, 1)->GetText(), "");
    EXPECT_EQ(f.rtb_notizen->GetText(), "");
}

}  // namespace

namespace {

class EinrichtenNebenfenster : public FensterTest {};

// An owned secondary window passes the accelerators on to the main window.
TEST_F(EinrichtenNebenfenster, AcceleratorsAlsoWorkFromAnOpenSecondaryWindow) {
    Form1_Numarel& f = hauptform();
    f.menue_hilfe->Click();
    ASSERT_TRUE(f.fenster_hilfe->HasWindow());
    Zaehler biologie;
    f.menue_suchen_bio->SetEventHandler(WClickEvent, &biologie, &Zaehler::zaehle);
    QTest::keyClick(f.fenster_hilfe->qt_widget(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(biologie.anzahl, 1);
    // A window that the main window does not own does not.
    QWidget fremd;
    fremd.show();
    QTest::keyClick(&fremd, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(biologie.anzahl, 1);
}

}  // namespace
