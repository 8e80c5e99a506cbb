// A key's release comes up in the window that has the focus by then. The keys of Ctrl+O, pressed in
// the main window's first box, and the Escape that closes the options window again may come up in
// that box, or not, by the timing of the windows; none of them is a key of the box, whose release
// would calculate and record the boxes into the history's new entry.
#include <QApplication>
#include <QKeyEvent>

#include "app/form2_nmoptionen.h"
#include "formula_core/formularzugriff.h"
#include "tests/ui/katalog_probe.h"

namespace {

class Tastenwege : public KatalogTest {};

void sende(QWidget* ziel, QEvent::Type art, int taste, Qt::KeyboardModifiers mod, const QString& text = {}) {
    QKeyEvent ereignis(art, taste, mod, text);
    QApplication::sendEvent(ziel, &ereignis);
}

TEST_F(Tastenwege, ReleasesOfAShortcutAndOfAnotherWindowsKeyRecordNothing) {
    struct Fall {
        const char* wie;
        bool befehl_im_kasten;  // Ctrl+O's releases come up in the box: the options window came late
        bool escape_im_kasten;  // Escape's release comes up in the box: the options window went first
    };
    const Fall faelle[] = {
        {"every release in the options window", false, false},
        {"Ctrl+O's releases in the box", true, false},
        {"Escape's release in the box", false, true},
        {"all of them in the box", true, true},
    };
    QByteArray erwartet;
    for (const Fall& c : faelle) {
        QFile::remove(pfad("nmrl_log.log"));
        Form1_Numarel& f = hauptform();
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        verarbeite_ereignisse();
        QWidget* kasten = box_von(f, 1)->qt_widget();
        ASSERT_EQ(QApplication::focusWidget(), kasten) << c.wie;
        sende(kasten, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        sende(kasten, QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier, "\x0f");
        verarbeite_ereignisse();
        Form2_NMoptionen& o = *f.fenster_optionen;
        ASSERT_TRUE(o.HasWindow()) << c.wie;
        QWidget* optionen = o.textb_nachkomma_parameter->qt_widget();
        QWidget* befehl_ziel = c.befehl_im_kasten ? kasten : optionen;
        sende(befehl_ziel, QEvent::KeyRelease, Qt::Key_O, Qt::ControlModifier, "\x0f");
        sende(befehl_ziel, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        sende(optionen, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        verarbeite_ereignisse();
        ASSERT_FALSE(o.HasWindow()) << c.wie;
        if (c.escape_im_kasten)
            sende(kasten, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        verarbeite_ereignisse();
        const QByteArray jetzt = verlauf();
        EXPECT_FALSE(jetzt.contains("Parameter")) << c.wie << ": " << jetzt.toStdString();
        if (erwartet.isEmpty())
            erwartet = jetzt;
        EXPECT_EQ(jetzt, erwartet) << c.wie;
        schliesse_hauptform();
    }
    // A key pressed and released in the box is the box's, as before.
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    verarbeite_ereignisse();
    sende(box_von(f, 1)->qt_widget(), QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    sende(box_von(f, 1)->qt_widget(), QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(verlauf().contains("Parameter1=")) << "an arrow key's release records the boxes";
}

}  // namespace
