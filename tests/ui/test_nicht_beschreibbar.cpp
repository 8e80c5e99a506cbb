// A folder or file system that cannot be written loses nothing typed: the changes stay pending and
// in force in the window, its line says once per file why, Ctrl+Q keeps the window while its notes
// can go nowhere, and a save that succeeds later holds them all. A save whose folder's sync failed
// after the rename is one outcome for the three files: saved, not yet durable, and said.
#include <sys/mount.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTextEdit>
#include <algorithm>
#include <cerrno>

#include "app/form2_nmoptionen.h"
#include "app/kern/einstellungen.h"
#include "formula_core/formularzugriff.h"
#include "tests/als_benutzer.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/meldungszeile.h"
#include "tests/ui/testprozess.h"

namespace {

class NichtBeschreibbar : public KatalogTest {
  protected:
    void TearDown() override {
        speicher_stoerung = nullptr;
        KatalogTest::TearDown();
    }

    // A title with a value, 7 decimals at the options' OK and notes, as a user gives them.
    void gib_alles_ein(Form1_Numarel& f) {
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        tippe(box_von(f, 1), "77");
        f.menue_optionen->Click();
        verarbeite_ereignisse();
        f.fenster_optionen->textb_nachkomma_parameter->SetText("7");
        klicke(f.fenster_optionen->cb_ok);
        verarbeite_ereignisse();
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "Notiz");
    }

    static void beende(Form1_Numarel& f) {
        taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
        verarbeite_ereignisse();
    }

    static bool zeile_sagt(const Form1_Numarel& f, const QString& teil) {
        return meldungszeile(f).join('\n').contains(teil);
    }

    // Ctrl+Q, and a second one where the window stayed; then the program's end. Its bits: the window
    // stayed with the line that its notes can go nowhere (and the decimals still 7, where asked), and
    // it is gone at last.
    static constexpr int geblieben = 1, beendet = 2;
    static int beende_zweimal(Form1_Numarel& f, bool sieben_in_kraft) {
        int gefunden = 0;
        beende(f);
        if (f.HasWindow()) {
            if (zeile_sagt(f, notizen_nirgends()) &&
                (!sieben_in_kraft ||
                 lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::parameter) == 7))
                gefunden |= geblieben;
            beende(f);
        }
        if (!f.HasWindow())
            gefunden |= beendet;
        loesche_hauptfenster();
        sichere_wie_am_ende();
        return gefunden;
    }

    // A child's part, as the ordinary user in the case's folder `ordner`: the fixture's own, still
    // empty, is not its.
    // Its /tmp its own: the private lock's names there are no other test's.
    static void werde_benutzer_in(const char* ordner) {
        QDir().rmdir(QDir::currentPath());
        if (!QDir::setCurrent(QString::fromLocal8Bit(ordner)) || (als_root() && !nimm_eigenes_tmp()) ||
            !werde_gewoehnlicher_benutzer())
            ::_exit(126);
    }

    static QString notizen_nirgends() {
        return QString::fromUtf8("Die Notizen konnten weder gespeichert noch daneben");
    }
};

int ordner_sync_scheitert(Speicherschritt schritt, const QString&) {
    return schritt == Speicherschritt::ordner_sync ? EIO : 0;
}

// As ext4 does after a disk error (errors=remount-ro): a file system of its own in the working folder,
// made read-only while the window runs, refuses every save and every keeping beside. The decimals
// stay in force and the line says why for each file; Ctrl+Q keeps the window and a second one ends.
// Writable again before Ctrl+Q, that end saves all three.
TEST_F(NichtBeschreibbar, AFileSystemTurnedReadOnlyKeepsWhatWasTypedInForceAndTheWindowAtCtrlQ) {
    if (!als_root())
        GTEST_SKIP() << "needs a file system of its own";
    constexpr int gesagt = 4, in_kraft = 8, gespeichert = 16;
    if (const char* rolle = testprozess_rolle()) {
        // The fixture's folder, still empty, is not this part's: it runs in the case's.
        QDir().rmdir(QDir::currentPath());
        const bool wieder_beschreibbar = rolle[0] == 'w';
        const QByteArray hier = rolle + 1;
        const auto nur_lesbar = [&](bool ja) {
            return ::mount(nullptr, hier.constData(), nullptr, MS_REMOUNT | (ja ? MS_RDONLY : 0), nullptr) ==
                   0;
        };
        // Its own /tmp, which holds the folder: nothing of it is another test's.
        if (::chdir(hier.constData()) != 0 || !nimm_eigenes_tmp() ||
            ::mount("tmpfs", hier.constData(), "tmpfs", 0, "mode=0755") != 0 ||
            ::chdir(hier.constData()) != 0)
            ::_exit(126);
        int gefunden = 0;
        Form1_Numarel& f = hauptform();
        if (!nur_lesbar(true))
            ::_exit(126);
        gib_alles_ein(f);
        // The notes' save comes with their timer.
        const QString grund = QString::fromUtf8("Der Datenträger ist schreibgeschützt.");
        const bool drei = warte_bis([&] { return meldungszeile(f).size() == 3; });
        const QStringList meldungen = meldungszeile(f);
        if (drei && std::all_of(meldungen.begin(), meldungen.end(), [&](const QString& m) {
                return m.contains(grund) && knoepfe_bei(f, m) == "Wiederholen OK";
            }))
            gefunden |= gesagt;
        if (lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::parameter) == 7)
            gefunden |= in_kraft;
        if (wieder_beschreibbar && !nur_lesbar(false))
            ::_exit(126);
        gefunden |= beende_zweimal(f, true);
        // In the case's folder, not the fixture's.
        const auto enthaelt = [](const char* name, const char* was) {
            QFile datei(name);
            return datei.open(QIODevice::ReadOnly) && datei.readAll().contains(was);
        };
        const bool alle = enthaelt("nmrl.ini", "parameter=7") &&
                          enthaelt("nmrl_log.log", "Parameter1=77\r\n") && enthaelt("notizen.txt", "Notiz");
        if (alle)
            gefunden |= gespeichert;
        ::_exit(gefunden);
    }
    ASSERT_TRUE(QDir().mkdir("platte"));
    const QByteArray platte = QFile::encodeName(pfad("platte"));
    EXPECT_EQ(ergebnis_von(starte_testprozess("r" + platte)), gesagt | in_kraft | geblieben | beendet)
        << "read-only to the end";
    EXPECT_EQ(ergebnis_von(starte_testprozess("w" + platte)), gesagt | in_kraft | beendet | gespeichert)
        << "writable again before Ctrl+Q";
}

// The user's own folder made read-only while notes are typed: Ctrl+Q keeps the window with its line.
TEST_F(NichtBeschreibbar, NotesTypedInAFolderMadeReadOnlyKeepTheWindowAtCtrlQ) {
    if (const char* ordner = testprozess_rolle()) {
        werde_benutzer_in(ordner);
        Form1_Numarel& f = hauptform();
        // The history saved: the folder was the user's to write, its lock file is there.
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        warte_auf_verlauf();
        ::chmod(".", 0555);
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "Notiz");
        const int gefunden = beende_zweimal(f, false);
        ::chmod(".", 0755);
        ::_exit(gefunden);
    }
    const QString ordner = pfad("eigener");
    ASSERT_TRUE(QDir().mkdir(ordner));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(QDir::currentPath())));
    EXPECT_EQ(ergebnis_von(starte_testprozess(QFile::encodeName(ordner))), geblieben | beendet);
}

// A teacher's folder the user may not write: the notes box at the start and the history at its
// first save say so, with what to do, and offer no retry that could not help.
TEST_F(NichtBeschreibbar, AFolderTheUserMayNotWriteIsSaidAtTheFirstSave) {
    if (!als_root())
        GTEST_SKIP() << "needs a folder of another user's";
    constexpr int notizen_gesagt = 1, verlauf_gesagt = 2, ohne_wiederholen = 4;
    if (const char* ordner = testprozess_rolle()) {
        werde_benutzer_in(ordner);
        const QString grund = QString::fromUtf8("In den Ordner %1 darf nicht geschrieben werden.\n")
                                  .arg(QString::fromLocal8Bit(ordner));
        const QString verlauf_text =
            QString::fromUtf8("Der Rechenverlauf konnte nicht gespeichert werden !\n") + grund +
            "Die Werte bleiben im Fenster stehen. Arbeiten Sie in einem eigenen Ordner.";
        int gefunden = 0;
        Form1_Numarel& f = hauptform();
        if (f.rtb_notizen->GetReadOnly() && zeile_sagt(f, "Die Notizen k") && zeile_sagt(f, grund))
            gefunden |= notizen_gesagt;
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        if (warte_bis([&] { return meldungszeile(f).contains(verlauf_text); }))
            gefunden |= verlauf_gesagt;
        if (knoepfe_bei(f, verlauf_text) == "OK")
            gefunden |= ohne_wiederholen;
        schliesse_hauptform();
        ::_exit(gefunden);
    }
    // The test's folder the user's, the class folder in it root's, open to all to read.
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(QDir::currentPath())));
    const QString ordner = pfad("lehrer");
    ASSERT_TRUE(QDir().mkdir(ordner));
    ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
    // The window's part ends within a fraction of a second: one that keeps trying for good is stopped.
    EXPECT_EQ(ergebnis_von(starte_testprozess(QFile::encodeName(ordner)), std::chrono::seconds(20)),
              notizen_gesagt | verlauf_gesagt | ohne_wiederholen)
        << "-1: the window did not end in 20 s";
}

// The folder's sync fails after each rename: every file holds its change, nothing stays pending for
// the end to keep beside, and the line says of each that it is saved but not yet durable.
TEST_F(NichtBeschreibbar, AFailedFolderSyncIsOneOutcomeForTheThreeFiles) {
    Form1_Numarel& f = hauptform();
    speicher_stoerung = &ordner_sync_scheitert;
    gib_alles_ein(f);
    ASSERT_TRUE(warte_bis([&] { return meldungszeile(f).size() == 3; }))
        << meldungszeile(f).join('|').toStdString();
    for (const char* name : {"nmrl_log.log", "nmrl.ini", "notizen.txt"}) {
        EXPECT_TRUE(zeile_sagt(
            f,
            QString::fromUtf8("%1 ist gespeichert, aber noch nicht sicher auf dem Datenträger !").arg(name)))
            << name << ": " << meldungszeile(f).join('|').toStdString();
    }
    EXPECT_TRUE(lies_datei("nmrl.ini").contains("parameter=7"));
    EXPECT_TRUE(lies_datei("nmrl_log.log").contains("Parameter1=77\r\n"));
    EXPECT_TRUE(lies_datei("notizen.txt").contains("Notiz"));
    ::testing::internal::CaptureStderr();
    beende(f);
    EXPECT_FALSE(f.HasWindow()) << "the notes are in their file";
    loesche_hauptfenster();
    sichere_wie_am_ende();
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"nmrl.ini", "nmrl_log.log", "notizen.txt"}))
        << gesagt;
    EXPECT_EQ(gesagt.find("numarel:"), std::string::npos) << gesagt;
}

}  // namespace
