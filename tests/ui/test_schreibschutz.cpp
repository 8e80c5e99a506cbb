// Files the user made read-only, or keeps in a folder they may not write, as an ordinary user sees
// them: the window comes up, takes a title choice, keys, notes and the options' OK, ends with
// Ctrl+Q, and leaves every such file byte for byte as it was, the files made read-only without a
// word; notes it could not keep open read-only. A folder that cannot be written is said, and files
// of another user's are left so too, and the notes say why.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFrame>

#include "app/form2_nmoptionen.h"
#include "app/kern/einstellungen.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/schreiberauftraege.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/testprozess.h"

namespace {

class Schreibschutz : public KatalogTest {};

constexpr const char* dateinamen[] = {"nmrl.ini", "nmrl_log.log", "notizen.txt"};

QByteArray inhalt_von(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

mode_t modus_von(const QString& pfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// What the child found, as bits of its result.
constexpr int notizen_gesperrt = 1;
constexpr int meldung_erschienen = 2;
constexpr int fenster_fehlt = 4;
constexpr int nicht_in_kraft = 8;

TEST_F(Schreibschutz, WhatTheUserMayNotWriteStaysAsItWas) {
    // The window's part, in a process of its own, as the ordinary user in the case's folder.
    if (const char* ordner = testprozess_rolle()) {
        // The fixture's folder, still empty, is not this part's: it runs in the case's.
        QDir().rmdir(QDir::currentPath());
        if (!werde_gewoehnlicher_benutzer() || !QDir::setCurrent(QString::fromLocal8Bit(ordner)))
            ::_exit(126);
        int gefunden = 0;
        try {
            Form1_Numarel& f = hauptform();
            if (f.rtb_notizen->GetReadOnly())
                gefunden |= notizen_gesperrt;
            // Said in the window's message line, or by a box at the end.
            if (f.qt_widget()->findChild<QFrame*>("speichermeldung"))
                gefunden |= meldung_erschienen;
            doppelklicke_titel(f, 1, probe_titel_mathematik);
            tippe(box_von(f, 1), "77");
            tippe(f.rtb_notizen, "Neu ");
            f.menue_optionen->Click();
            verarbeite_ereignisse();
            f.fenster_optionen->textb_nachkomma_ergebnis->SetText("5");
            klicke(f.fenster_optionen->cb_ok);
            verarbeite_ereignisse();
            // Saved or not, the decimals chosen are in force for the session.
            warte_auf_speicher("nmrl.ini");
            verarbeite_ereignisse();
            if (lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis) != 5)
                gefunden |= nicht_in_kraft;
            // Once the saves are answered: files the user made read-only keep their content by choice.
            if (f.qt_widget()->findChild<QFrame*>("speichermeldung"))
                gefunden |= meldung_erschienen;
            taste(box_von(f, 1), Qt::Key_Q, Qt::ControlModifier);
            verarbeite_ereignisse();
            if (f.HasWindow())
                gefunden |= fenster_fehlt;
            loesche_hauptfenster();
        } catch (const std::exception&) {
            gefunden |= fenster_fehlt;
        }
        // The saves still on their way are made as the program's own end makes them, and say
        // what it would say.
        sichere_wie_am_ende();
        if (!meldungen().empty())
            gefunden |= meldung_erschienen;
        ::_exit(gefunden);
    }

    struct Fall {
        const char* wie;
        mode_t dateien;
        mode_t ordner;
        bool fremd;  // the files belong to another user (only the superuser can set that up)
        bool geschuetzt;
        bool gesagt;  // a folder that cannot be written, or another's files: the user is told
    };
    const Fall faelle[] = {
        {"history, notes and settings at 444", 0444, 0755, false, true, false},
        {"a read-only folder, the files at 644", 0644, 0555, false, true, true},
        {"another user's files at 644 in the user's folder", 0644, 0755, true, true, true},
        {"files and folder the user may write", 0644, 0755, false, false, false},
    };
    const QByteArray alt_ini = "[KOMMA]\r\nergebnis=3\r\n";
    const QByteArray alt_verlauf = "[1]\r\nParameter1=5\r\nOButton=2\r\nName=Alt\r\nGruppe=3\r\n";
    const QByteArray alt_notizen = "alte Notiz";
    const QByteArray alt[] = {alt_ini, alt_verlauf, alt_notizen};
    // The test's working folder, which holds the cases' folders, is the user's too.
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(QDir::currentPath())));
    int nummer = 0;
    for (const Fall& c : faelle) {
        if (c.fremd && !als_root())
            continue;
        const QString ordner = pfad(QString("fall%1").arg(++nummer));
        ASSERT_TRUE(QDir().mkdir(ordner));
        for (int i = 0; i < 3; ++i) {
            QFile f(ordner + "/" + dateinamen[i]);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt[i]);
            f.close();
            ASSERT_EQ(::chmod(QFile::encodeName(f.fileName()).constData(), c.dateien), 0);
        }
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner))) << c.wie;
        for (const char* name : dateinamen) {
            if (c.fremd) {
                ASSERT_EQ(::chown(QFile::encodeName(ordner + "/" + name).constData(), 0, 0), 0);
            }
        }
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), c.ordner), 0);

        // The window's part ends within a fraction of a second: one that keeps trying for good is stopped.
        const int ergebnis =
            ergebnis_von(starte_testprozess(QFile::encodeName(ordner)), std::chrono::seconds(20));
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
        ASSERT_GE(ergebnis, 0) << c.wie
                               << ": the window did not run as an ordinary user or did not end in 20 s";
        EXPECT_EQ(ergebnis & fenster_fehlt, 0) << c.wie << ": the window did not come up or end";
        EXPECT_EQ(ergebnis & nicht_in_kraft, 0) << c.wie << ": the decimals chosen";
        EXPECT_EQ((ergebnis & meldung_erschienen) != 0, c.gesagt) << c.wie << ": a message";
        EXPECT_EQ((ergebnis & notizen_gesperrt) != 0, c.geschuetzt) << c.wie;
        for (int i = 0; i < 3; ++i) {
            const QString datei = ordner + "/" + dateinamen[i];
            EXPECT_EQ(modus_von(datei), c.dateien) << c.wie << ": " << dateinamen[i];
            if (c.geschuetzt) {
                EXPECT_EQ(inhalt_von(datei), alt[i]) << c.wie << ": " << dateinamen[i];
            }
        }
        // Beside the lock file, where the folder let it be made, no file is added but, where the
        // files are another's, the user's own values that the end could not save there.
        QStringList namen =
            QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        namen.removeAll(sperrdatei_name);
        EXPECT_EQ(namen, c.fremd ? QStringList({"nmrl.ini", "nmrl_beiseite.ini", "nmrl_log.log",
                                                "nmrl_log_beiseite.log", "notizen.txt"})
                                 : QStringList({"nmrl.ini", "nmrl_log.log", "notizen.txt"}))
            << c.wie << ": " << namen.join(' ').toStdString();
        if (!c.geschuetzt) {
            // Where the user may write, the same steps leave the complete new version of each.
            EXPECT_EQ(inhalt_von(ordner + "/nmrl.ini").toStdString(),
                      "[KOMMA]\r\nparameter=2\r\nergebnis=5\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\n"
                      "color=1\r\n\r\n[SPRACHE]\r\ndeutsch=1");
            EXPECT_EQ(inhalt_von(ordner + "/nmrl_log.log").toStdString(),
                      (alt_verlauf + "\r\n[2]\r\nParameter3=\r\nParameter2=\r\nParameter1=77\r\nOButton=1\r\n"
                                     "Name=Test - Probe (Mathematik)\r\nGruppe=1\r\n")
                          .toStdString());
            EXPECT_TRUE(inhalt_von(ordner + "/notizen.txt").contains("Neu alte Notiz"));
        }
    }
}

}  // namespace
