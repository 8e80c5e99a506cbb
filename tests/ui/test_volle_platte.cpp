// A save that the disk refuses part-way (a full disk, a file-size limit) keeps the old file whole,
// for both whole-file writers: the key=value store (settings, history) and the notes box.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <functional>

#include "tests/als_benutzer.h"
#include "tests/ini_datei.h"
#include "tests/ui/fixture.h"

namespace {

class VollePlatte : public FensterTest {};

// Runs the save in a child process that may write no file beyond `grenze` bytes (the signal a
// process gets there is ignored, so the write itself fails, as on a full disk). The child's exit
// status tells whether the save reported failure: 0 for failure, 1 for claimed success; -1 where it
// did not end within its bound, killed.
int speichere_mit_grenze(rlim_t grenze, const std::function<bool()>& speichern) {
    const pid_t kind = fork();
    if (kind == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{grenze, grenze};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(speichern() ? 1 : 0);
    }
    // Bounded: a save that retried the refused write without end would hang the test, not fail it.
    return ergebnis_von(kind, std::chrono::seconds{20});
}

TEST_F(VollePlatte, AStoreSaveBeyondTheLimitFailsAndKeepsTheOldFile) {
    const QByteArray alt = "[KOMMA]\r\nergebnis=2\r\nparameter=2";
    schreibe_datei("nmrl.ini", alt);
    IniZeilen zeilen = lade_zeilen(pfad("nmrl.ini"));
    for (int i = 0; i < 200; ++i) zeilen.push_back(WString("Parameter1=12345678901234567890"));
    EXPECT_EQ(speichere_mit_grenze(64, [&] { return speichere_zeilen(pfad("nmrl.ini"), zeilen); }), 0);
    EXPECT_EQ(lies_datei("nmrl.ini"), alt);
    // The same save without the limit goes through.
    {
        const EigenerSchrittBinnen schranke("the save without the limit", pfad("nmrl.ini"));
        EXPECT_TRUE(speichere_zeilen(pfad("nmrl.ini"), zeilen));
    }
    EXPECT_GT(lies_datei("nmrl.ini").size(), 1000);
}

TEST_F(VollePlatte, ANotesSaveBeyondTheLimitFailsAndKeepsTheOldFile) {
    const QByteArray alt = "{\\rtf1 alte Notiz}";
    schreibe_datei("notizen.txt", alt);
    Form1_Numarel& f = hauptform();
    f.rtb_notizen->SetText(WString(QString(5000, QChar('x'))));
    const WFilePath datei(pfad("notizen.txt"));
    EXPECT_EQ(speichere_mit_grenze(64, [&] { return f.rtb_notizen->Save(datei, false); }), 0);
    EXPECT_EQ(lies_datei("notizen.txt"), alt);
}

// Where no new file can be made beside the target (a folder the user may not write to), the save
// fails instead of writing the file in place, which a kill at that moment would leave empty.
TEST_F(VollePlatte, NoSaveWritesInPlaceWhenTheFolderIsReadOnly) {
    const QString ordner = pfad("nur_lesen");
    ASSERT_TRUE(QDir().mkdir(ordner));
    const QString datei = ordner + "/nmrl.ini";
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[KOMMA]\r\nergebnis=2");
    }
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A user who may write anywhere (root) can make files in it all the same: nothing to show then.
    QFile probe(ordner + "/probe");
    const bool beschreibbar = probe.open(QIODevice::WriteOnly);
    if (beschreibbar)
        probe.remove();
    if (!beschreibbar) {
        EXPECT_FALSE(speichere_zeilen(datei, {WString("[KOMMA]"), WString("ergebnis=5")}));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "[KOMMA]\r\nergebnis=2");
    }
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
