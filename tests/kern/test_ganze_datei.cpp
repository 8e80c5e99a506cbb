// Whole-file reads: the bytes exactly, and a missing file told apart from one that cannot be read.
// Whole-file saves: the old file or the complete new one, never anything between, and nothing left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/plattenstand.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/besondere_dateien.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/gewartete_sperre.h"

namespace {

// How long a test waits for a child's word or its end, as the look at a ring of links does: a fault
// that keeps a child from either then fails its test in that time, and leaves nothing behind.
constexpr std::chrono::seconds kind_wartezeit{10};

class GanzeDatei : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }
    QString pfad(const char* name) const { return ordner_.filePath(name); }
    void lege_an(const char* name, const QByteArray& bytes) const {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray inhalt(const char* name) const {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    mode_t modus(const char* name) const {
        struct stat st {};
        return ::stat(QFile::encodeName(pfad(name)).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    QStringList namen() const {
        return QDir(ordner_.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }
    QTemporaryDir ordner_;
    // The saves run in this very process.
    const GanzerTestBinnen binnen_{ordner_.path()};
};

class Speichern : public GanzeDatei {
  protected:
    void TearDown() override { speicher_stoerung = nullptr; }
};

TEST_F(GanzeDatei, ReadsEveryByteOfSmallEmptyAndLargeFiles) {
    // Sizes around the first buffer and its doublings, with every byte value in them.
    for (const qsizetype groesse : {0, 1, 4095, 4096, 4097, 8192, 1 << 20}) {
        QByteArray bytes(groesse, Qt::Uninitialized);
        for (qsizetype i = 0; i < groesse; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        lege_an("d.log", bytes);
        const GeleseneDatei gelesen = lies_datei(pfad("d.log"));
        EXPECT_EQ(gelesen.zustand, GeleseneDatei::Stand::gelesen) << groesse;
        EXPECT_EQ(gelesen.bytes, bytes) << groesse;
    }
}

TEST_F(GanzeDatei, AMissingFileIsToldApartFromOneThatCannotBeRead) {
    EXPECT_EQ(lies_datei(pfad("fehlt.log")).zustand, GeleseneDatei::Stand::fehlt);
    // A path through a file, and a link to nothing, name no file either.
    lege_an("datei", "x");
    EXPECT_EQ(lies_datei(pfad("datei/unter.log")).zustand, GeleseneDatei::Stand::fehlt);
    ASSERT_EQ(::symlink("nirgends", QFile::encodeName(pfad("verweis.log")).constData()), 0);
    EXPECT_EQ(lies_datei(pfad("verweis.log")).zustand, GeleseneDatei::Stand::fehlt);

    ASSERT_TRUE(QDir(ordner_.path()).mkdir("ordner.log"));
    const GeleseneDatei ordner = lies_datei(pfad("ordner.log"));
    EXPECT_EQ(ordner.zustand, GeleseneDatei::Stand::unlesbar);
    EXPECT_TRUE(ordner.bytes.isEmpty());

    // Without read permission; the superuser reads it all the same.
    lege_an("gesperrt.log", "geheim");
    ASSERT_TRUE(QFile::setPermissions(pfad("gesperrt.log"), QFileDevice::WriteOwner));
    if (::geteuid() != 0) {
        EXPECT_EQ(lies_datei(pfad("gesperrt.log")).zustand, GeleseneDatei::Stand::unlesbar);
    }
}

// None of these has an end that a read could wait for: each counts as unreadable at once, and stays;
// the read and a save say what it is.
TEST_F(GanzeDatei, WhatIsNotARegularFileIsUnreadableWithoutWaiting) {
    for (const BesondereArt& art : besondere_arten) {
        for (const char* name : {"nmrl.ini", "nmrl_log.log", "notizen.txt"}) {
            const QByteArray p = QFile::encodeName(pfad(name));
            ASSERT_TRUE(art.anlegen(p)) << art.was;
            const GeleseneDatei gelesen = lies_datei(pfad(name));
            EXPECT_EQ(gelesen.zustand, GeleseneDatei::Stand::unlesbar) << art.was << " " << name;
            EXPECT_TRUE(gelesen.bytes.isEmpty()) << art.was << " " << name;
            EXPECT_EQ(gelesen.fehler, art.fehler) << art.was << " " << name;
            EXPECT_EQ(ersetze_datei_mit_ergebnis(pfad(name), "x").fehler, art.fehler)
                << art.was << " " << name;
            ASSERT_EQ(::remove(p.constData()), 0);
        }
    }
}

// A FIFO that a writer holds open and feeds is not read either, however much it would send.
TEST_F(GanzeDatei, AFifoWithAWriterIsUnreadableToo) {
    const QByteArray p = QFile::encodeName(pfad("notizen.txt"));
    ASSERT_EQ(::mkfifo(p.constData(), 0600), 0);
    const int leser = ::open(p.constData(), O_RDONLY | O_NONBLOCK);
    const int schreiber = ::open(p.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(schreiber, 0);
    ASSERT_EQ(::write(schreiber, "abc", 3), 3);
    EXPECT_EQ(lies_datei(pfad("notizen.txt")).zustand, GeleseneDatei::Stand::unlesbar);
    ::close(schreiber);
    ::close(leser);
}

// The bound holds for the bytes themselves: one byte more is refused, the bound itself read whole.
TEST_F(GanzeDatei, AFileBeyondTheBoundIsUnreadable) {
    for (const qsizetype groesse : {groesste_lesbare_datei, groesste_lesbare_datei + 1}) {
        QFile f(pfad("gross.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("{\\rtf1 ");
        ASSERT_TRUE(f.resize(groesse));
        f.close();
        const GeleseneDatei gelesen = lies_datei(pfad("gross.txt"));
        if (groesse <= groesste_lesbare_datei) {
            EXPECT_EQ(gelesen.zustand, GeleseneDatei::Stand::gelesen);
            EXPECT_EQ(gelesen.bytes.size(), groesse);
            EXPECT_TRUE(gelesen.bytes.startsWith("{\\rtf1 "));
        } else {
            EXPECT_EQ(gelesen.zustand, GeleseneDatei::Stand::unlesbar);
            EXPECT_TRUE(gelesen.bytes.isEmpty());
        }
    }
}

TEST_F(Speichern, AFailingStepLeavesTheOldFileOrTheWholeNewOneAndNoNewFileBeside) {
    const char* const dateien[] = {"nmrl.ini", "nmrl_log.log", "notizen.txt"};
    const QByteArray alt = "[1]\r\nTitel=alt\r\n";
    const QByteArray neu = QByteArray(100000, 'n') + "\r\n";
    for (const auto& [schritt, was] : alle_speicherschritte) {
        for (const char* datei : dateien) {
            for (const char* d : dateien) lege_an(d, alt + d);
            const FehlendeSpeicherung stoerung(datei, schritt);
            // Once renamed, the new bytes stand complete: saved, with the folder's sync's failure.
            const bool neu_steht = schritt == Speicherschritt::ordner_sync;
            const Speicherergebnis ergebnis = ersetze_datei_mit_ergebnis(pfad(datei), neu);
            EXPECT_EQ(ergebnis.gespeichert, neu_steht) << was << " " << datei;
            EXPECT_EQ(ergebnis.fehler, EIO) << was << " " << datei;
            EXPECT_EQ(inhalt(datei), neu_steht ? neu : alt + datei) << was << " " << datei;
            EXPECT_EQ(namen(), QStringList({"nmrl.ini", "nmrl_log.log", "notizen.txt"}))
                << was << " " << datei;
            // The other files' saves go ahead.
            for (const char* d : dateien) {
                if (std::strcmp(d, datei) != 0) {
                    EXPECT_TRUE(ersetze_datei_mit_ergebnis(pfad(d), neu + d).gespeichert) << was << " " << d;
                    EXPECT_EQ(inhalt(d), neu + d) << was << " " << d;
                }
            }
        }
    }
}

// A file system that cannot sync a folder at all, or a folder opened as a place only, says nothing of
// the file: the save is whole and durable as far as that system offers, and nothing is said of it.
// Any other failure of that sync leaves the file saved but not yet durable.
TEST_F(Speichern, AFolderSyncTheFileSystemCannotDoSaysNothingOfTheSave) {
    struct Fall {
        int fehler;
        int gesagt;
    };
    const Fall faelle[] = {{EINVAL, 0}, {EBADF, 0}, {EIO, EIO}, {ENOSPC, ENOSPC}};
    static int ordner_fehler;
    for (const Fall& f : faelle) {
        lege_an("nmrl.ini", "alt");
        ordner_fehler = f.fehler;
        speicher_stoerung = [](Speicherschritt schritt, const QString&) {
            return schritt == Speicherschritt::ordner_sync ? ordner_fehler : 0;
        };
        const Speicherergebnis ergebnis = ersetze_datei_mit_ergebnis(pfad("nmrl.ini"), "neu");
        speicher_stoerung = nullptr;
        EXPECT_TRUE(ergebnis.gespeichert) << std::strerror(f.fehler);
        EXPECT_EQ(ergebnis.fehler, f.gesagt) << std::strerror(f.fehler);
        EXPECT_EQ(inhalt("nmrl.ini"), "neu") << std::strerror(f.fehler);
    }
}

TEST_F(Speichern, ANewFileKeepsTheOldPermissionsAndALinkStaysALink) {
    lege_an("ziel.ini", "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("ziel.ini")).constData(), 0604), 0);
    ASSERT_EQ(::symlink("ziel.ini", QFile::encodeName(pfad("nmrl.ini")).constData()), 0);
    ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("nmrl.ini"), "neu").gespeichert);
    EXPECT_TRUE(QFileInfo(pfad("nmrl.ini")).isSymLink());
    EXPECT_EQ(inhalt("ziel.ini"), "neu");
    EXPECT_EQ(modus("ziel.ini"), 0604u);
    // Also where the umask would take some of them from a file made new.
    const mode_t vorher = ::umask(022);
    lege_an("offen.ini", "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("offen.ini")).constData(), 0666), 0);
    ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("offen.ini"), "neu").gespeichert);
    ::umask(vorher);
    EXPECT_EQ(modus("offen.ini"), 0666u);

    // A file that is new gets what the user's umask allows.
    const mode_t maske = ::umask(027);
    ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("frisch.log"), "x").gespeichert);
    ::umask(maske);
    EXPECT_EQ(modus("frisch.log"), 0640u);
}

TEST_F(Speichern, WhatIsNotARegularFileIsNeverReplaced) {
    for (const BesondereArt& art : besondere_arten) {
        const QByteArray p = QFile::encodeName(pfad("notizen.txt"));
        ASSERT_TRUE(art.anlegen(p)) << art.was;
        const Dateistand vorher = stand_von(p);
        EXPECT_FALSE(ersetze_datei_mit_ergebnis(pfad("notizen.txt"), "neu").gespeichert) << art.was;
        EXPECT_TRUE(stand_von(p) == vorher) << art.was;
        EXPECT_EQ(namen(), QStringList{"notizen.txt"}) << art.was;
        ASSERT_EQ(::remove(p.constData()), 0);
    }
}

// A ring of the user's own links at the name leads to no file: it is neither read nor replaced, and
// neither the look at it nor the lock waits on it.
TEST_F(Speichern, ARingOfTheUsersLinksIsNeitherReadNorReplaced) {
    ASSERT_EQ(::symlink("nmrl_log.log", QFile::encodeName(pfad("zwischen")).constData()), 0);
    ASSERT_EQ(::symlink("zwischen", QFile::encodeName(pfad("nmrl_log.log")).constData()), 0);
    // In a child, so that a look without end ends as a failure.
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(10);
        const bool gelesen = lies_datei(pfad("nmrl_log.log")).zustand != GeleseneDatei::Stand::unlesbar;
        const bool gehalten = Speichersperre(pfad("nmrl_log.log")).gehalten();
        const bool ersetzt = ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "neu").gespeichert;
        ::_exit((gelesen ? 1 : 0) | (gehalten ? 0 : 2) | (ersetzt ? 4 : 0));
    }
    EXPECT_EQ(ergebnis_von(kind), 0) << "-1: still looking after 10 s; 1: read, 2: no lock, 4: replaced";
    EXPECT_TRUE(QFileInfo(pfad("nmrl_log.log")).isSymLink());
    EXPECT_TRUE(QFileInfo(pfad("zwischen")).isSymLink());
}

// The end takes a running save's changes as gone to their file only once that file's own rename has
// begun: the rename of another file meanwhile (a take-in's receipt) leaves them for the end to keep.
TEST_F(Speichern, OnlyTheRunningSavesOwnRenameHandsItsChangesToTheFile) {
    struct Fall {
        const char* wie;
        const char* umbenannt;  // the file renamed before the end
        bool genommen;
    };
    const Fall faelle[] = {
        {"the save's own file", "nmrl_log.log", true},
        {"a take-in's receipt", ".nmrl_log_quittung.log", false},
    };
    for (const Fall& c : faelle) {
        // In a child: the end's hand-off holds for the rest of the process.
        const pid_t kind = ::fork();
        if (kind == 0) {
            const int dokument = 0;
            uebergabe_beginnt(&dokument, pfad("nmrl_log.log"));
            if (!ersetze_datei_mit_ergebnis(pfad(c.umbenannt), "neu").gespeichert)
                ::_exit(2);
            ::_exit(uebergabe_zum_ende() == &dokument ? 1 : 0);
        }
        EXPECT_EQ(ergebnis_von(kind), c.genommen ? 1 : 0) << c.wie << " (2: not saved)";
    }
}

// The end's look at a running save once it has waited for it: through where the save's rename came back
// before it, or where the writer keeps the changes beside itself and their bytes are on disk; else not,
// with the bytes the rename puts there, and a rename that comes back after the look leaves the writer
// standing, so that nothing of the document changes under the end's hands.
int umbenennen_nach_dem_blick(Speicherschritt schritt, const QString&) {
    if (schritt != Speicherschritt::umbenennen)
        return 0;
    uebergabe_zum_ende();
    const LaufendesUmbenennen blick = uebergabe_umbenannt();
    const int gesehen = (blick.durch ? 1 : 0) | (blick.umbenannt_wird == "neu" ? 2 : 0);
    std::thread([gesehen] {
        std::this_thread::sleep_for(std::chrono::milliseconds{300});
        ::_exit(gesehen | 4);
    }).detach();
    return 0;
}
TEST_F(Speichern, TheEndsLookAtARunningSaveTellsWhetherItsRenameIsThrough) {
    enum class Wie { umbenannt, selbst_beiseite, beiseite_unterwegs, umbenennen_laeuft };
    struct Fall {
        const char* wie;
        Wie was;
        int gesehen;  // 1: through, 2: the bytes the rename puts there, 4: the writer stood after it
    };
    const Fall faelle[] = {
        {"the rename came back before the look", Wie::umbenannt, 1 | 2},
        {"the writer keeps the changes beside itself, on disk", Wie::selbst_beiseite, 1},
        {"the writer keeps the changes beside itself, on their way", Wie::beiseite_unterwegs, 0},
        {"the rename came back after the look", Wie::umbenennen_laeuft, 2 | 4},
    };
    for (const Fall& c : faelle) {
        // In a child: the end's hand-off holds for the rest of the process.
        const pid_t kind = ::fork();
        if (kind == 0) {
            const int dokument = 0;
            uebergabe_beginnt(&dokument, pfad("nmrl_log.log"));
            if (c.was == Wie::selbst_beiseite || c.was == Wie::beiseite_unterwegs) {
                uebergabe_genommen();
                if (c.was == Wie::selbst_beiseite)
                    beiseite_gelandet();
            } else {
                speicher_stoerung = c.was == Wie::umbenennen_laeuft ? &umbenennen_nach_dem_blick : nullptr;
                if (!ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "neu").gespeichert)
                    ::_exit(16);
                if (c.was == Wie::umbenennen_laeuft)
                    ::_exit(8);
            }
            uebergabe_zum_ende();
            const LaufendesUmbenennen blick = uebergabe_umbenannt();
            ::_exit((blick.durch ? 1 : 0) | (blick.umbenannt_wird == "neu" ? 2 : 0));
        }
        EXPECT_EQ(ergebnis_von(kind), c.gesehen) << c.wie << " (8: the writer went on, 16: not saved)";
    }
}

// A classmate's window, whose lock is its own, makes the file at a name that was free at the look,
// before the save's rename: the classmate's file stays, and the save says the file is another's.
TEST_F(Speichern, AFileAnotherUserMadeAtAFreeNameBeforeTheRenameStays) {
    static QString ziel;
    ziel = pfad("nmrl_log.log");
    speicher_stoerung = [](Speicherschritt schritt, const QString&) {
        if (schritt == Speicherschritt::umbenennen) {
            QFile f(ziel);
            if (!f.open(QIODevice::WriteOnly) || f.write("des anderen") != 11)
                return EIO;
            f.close();
            if (::chown(QFile::encodeName(ziel).constData(), 65534, 65534) != 0)
                return EIO;
        }
        return 0;
    };
    ::testing::internal::CaptureStderr();
    const Speicherergebnis ergebnis = ersetze_datei_mit_ergebnis(ziel, "eigenes");
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ergebnis.gespeichert);
    EXPECT_TRUE(ergebnis.fremd);
    EXPECT_EQ(inhalt("nmrl_log.log"), "des anderen");
    EXPECT_NE(gesagt.find("einem anderen Benutzer"), std::string::npos) << gesagt;
}

// In a class folder anyone sees the name of a save's new file while it is written, and may put a file
// of their own there: no name seen so, nor all of them, keeps a later save from being made.
TEST_F(Speichern, NoNewFilesNameSeenAndTakenBlocksALaterSave) {
    static QString ordner;
    static QStringList genommen, gesehen;
    ordner = ordner_.path();
    genommen.clear();
    gesehen.clear();
    speicher_stoerung = [](Speicherschritt schritt, const QString&) {
        if (schritt == Speicherschritt::schreiben)
            for (const QString& name : QDir(ordner).entryList({"nmrl_log.log.nmrl_neu_*"}, QDir::Files))
                if (!genommen.contains(name))
                    gesehen += name;
        return 0;
    };
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), QByteArray::number(i)).gespeichert) << i;
        ASSERT_EQ(gesehen.size(), i + 1);
        genommen += gesehen.back();
        lege_an(qPrintable(genommen.back()), "von einem anderen");
    }
    EXPECT_EQ(inhalt("nmrl_log.log"), "19");
    EXPECT_EQ(QSet<QString>(genommen.begin(), genommen.end()).size(), 20);
}

// A child forked after a save names its new file apart from its parent's next: a generator's state,
// copied by the fork, would have two processes saving in one folder take each other's names.
TEST_F(Speichern, AForkedChildsNewFileIsNamedApartFromItsParentsNext) {
    static QString ordner;
    static QString gesehen;
    ordner = ordner_.path();
    speicher_stoerung = [](Speicherschritt schritt, const QString&) {
        if (schritt == Speicherschritt::schreiben)
            gesehen = QDir(ordner).entryList({"nmrl_log.log.nmrl_neu_*"}, QDir::Files).value(0);
        return 0;
    };
    // The parent's own saves are bounded too: one that stood would keep the test from its child.
    {
        const EigenerSchrittBinnen schranke("the parent's save before the fork", ordner_.path());
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "vorher").gespeichert);
    }
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        const bool gut = ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "kind").gespeichert;
        const QByteArray name = gesehen.toLatin1();
        ::_exit(gut && ::write(rohr[1], name.constData(), name.size()) == name.size() ? 0 : 1);
    }
    const KindGetoetetAmEnde wache(kind);
    ::close(rohr[1]);
    const std::optional<int> status = status_binnen(kind, kind_wartezeit);
    ASSERT_TRUE(status) << "the child's save did not end within 10 s";
    ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    char puffer[64] = {};
    const ssize_t n = ::read(rohr[0], puffer, sizeof puffer - 1);
    ::close(rohr[0]);
    ASSERT_GT(n, 0);
    {
        const EigenerSchrittBinnen schranke("the parent's save after the child's", ordner_.path());
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "eltern").gespeichert);
    }
    EXPECT_NE(std::string(puffer, static_cast<std::size_t>(n)), gesehen.toStdString());
    EXPECT_EQ(inhalt("nmrl_log.log"), "eltern");
}

// Under the lock, a look at a file (the held copy's state before its save) serves that file's save
// once: never the save of another file, nor a second save after the first renamed anew.
TEST_F(Speichern, ALookUnderTheLockServesOnlyTheNextSaveOfItsOwnFile) {
    lege_an("nmrl_log.log", "alt");
    const QByteArray fifo = QFile::encodeName(pfad("notizen.txt"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const GewarteteSperre sperre(pfad("nmrl_log.log"));
    ASSERT_TRUE(sperre.gehalten());
    ASSERT_TRUE(plattenstand(QFile::encodeName(pfad("nmrl_log.log")).constData()).vorhanden);
    EXPECT_FALSE(ersetze_datei_mit_ergebnis(pfad("notizen.txt"), "neu").gespeichert)
        << "another file's look served";
    ASSERT_TRUE(plattenstand(QFile::encodeName(pfad("nmrl_log.log")).constData()).vorhanden);
    EXPECT_TRUE(ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "neu").gespeichert);
    const QByteArray log = QFile::encodeName(pfad("nmrl_log.log"));
    ASSERT_EQ(::unlink(log.constData()), 0);
    ASSERT_EQ(::mkfifo(log.constData(), 0600), 0);
    EXPECT_FALSE(ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), "neuer").gespeichert)
        << "a look served twice";
    struct stat st {};
    EXPECT_TRUE(::lstat(log.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(::lstat(fifo.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

// A save's state tells a later write in place at once, however soon it comes: one of the same size
// right after the save, within one step of the file system's clock, still changes the state, so a
// holder of the file need not compare its bytes at its next look. Saves one after another keep
// that, each its own state.
TEST_F(Speichern, ASavedFilesStateShowsAWriteRightAfterItWithoutItsBytes) {
    const QByteArray log = QFile::encodeName(pfad("nmrl_log.log"));
    for (const QByteArray& bytes : {QByteArray("[1]\r\nGruppe=1\r\n"), QByteArray("[1]\r\nGruppe=2\r\n")}) {
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("nmrl_log.log"), bytes).gespeichert);
        const Plattenstand gespeichert = plattenstand(log.constData());
        EXPECT_FALSE(gespeichert.unsicher) << "the rename stamped the write's time";
        const int fd = ::open(log.constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, "9", 1, bytes.size() - 3), 1);
        ::close(fd);
        EXPECT_FALSE(plattenstand(log.constData()).gleich(gespeichert)) << "the write hid behind the save";
    }
}

// A save under the lock goes into the folder its name names at that save: after the folder of the
// last save was renamed and another made under its name, the new one gets the file and the old one
// keeps what it had.
TEST_F(Speichern, ASaveGoesIntoTheFolderItsNameNamesNowAfterTheLastOneWasRenamed) {
    ASSERT_TRUE(QDir(ordner_.path()).mkdir("klasse"));
    const QString datei = pfad("klasse/nmrl_log.log");
    for (const char* bytes : {"eins", "zwei"}) {
        const GewarteteSperre sperre(datei);
        ASSERT_TRUE(sperre.gehalten());
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(datei, bytes).gespeichert);
    }
    ASSERT_TRUE(QDir(ordner_.path()).rename("klasse", "alt"));
    ASSERT_TRUE(QDir(ordner_.path()).mkdir("klasse"));
    {
        const GewarteteSperre sperre(datei);
        ASSERT_TRUE(sperre.gehalten());
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(datei, "drei").gespeichert);
    }
    EXPECT_EQ(inhalt("klasse/nmrl_log.log"), "drei");
    EXPECT_EQ(inhalt("alt/nmrl_log.log"), "zwei");
}

// What the user protects stays so: a save run as an ordinary user never replaces a file that user
// may not write, although the folder would allow the rename; nor anything in a folder they may not
// write. The file keeps its bytes and its mode, and no new file is left beside it.
TEST_F(Speichern, AFileTheUserMayNotWriteIsNeverReplaced) {
    struct Fall {
        const char* wie;
        const char* name;
        mode_t datei;
        mode_t ordner;
        bool fremd;    // the file belongs to another user (only the superuser can set that up)
        bool verweis;  // `name` is a link to the file
        bool ersetzt;
    };
    const Fall faelle[] = {
        {"history at 444", "nmrl_log.log", 0444, 0755, false, false, false},
        {"notes at 444", "notizen.txt", 0444, 0755, false, false, false},
        {"settings at 444", "nmrl.ini", 0444, 0755, false, false, false},
        {"settings behind a link, the file at 444", "nmrl.ini", 0444, 0755, false, true, false},
        {"another user's file at 644 in the user's folder", "nmrl.ini", 0644, 0755, true, false, false},
        {"a read-only folder, the file at 644", "nmrl_log.log", 0644, 0555, false, false, false},
        {"a file and folder the user may write", "notizen.txt", 0644, 0755, false, false, true},
    };
    const QByteArray alt = "[1]\r\nName=alt\r\n";
    const QByteArray neu = "[1]\r\nName=neu\r\n";
    // The test's own folder, which holds the cases' folders, is the user's too.
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    int nummer = 0;
    for (const Fall& c : faelle) {
        if (c.fremd && !als_root())
            continue;
        const QString ordner = ordner_.filePath(QString("fall%1").arg(++nummer));
        ASSERT_TRUE(QDir().mkdir(ordner));
        const QString datei = ordner + "/" + (c.verweis ? "ziel" : c.name);
        const QString name = ordner + "/" + c.name;
        {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        if (c.verweis) {
            ASSERT_EQ(::symlink("ziel", QFile::encodeName(name).constData()), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), c.datei), 0);
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner))) << c.wie;
        if (c.fremd) {
            ASSERT_EQ(::chown(QFile::encodeName(datei).constData(), 0, 0), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), c.ordner), 0);

        // Bit 0: the save reported success; bit 1: the check said it could.
        const int ergebnis = als_benutzer([&] {
            const bool moeglich = ersetzbarkeit(name).gespeichert;
            return (ersetze_datei_mit_ergebnis(name, neu).gespeichert ? 1 : 0) | (moeglich ? 2 : 0);
        });
        ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
        ASSERT_GE(ergebnis, 0) << c.wie << ": the step did not run as an ordinary user";
        EXPECT_EQ((ergebnis & 1) != 0, c.ersetzt) << c.wie;
        EXPECT_EQ((ergebnis & 2) != 0, c.ersetzt) << c.wie;
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.wie;
        EXPECT_EQ(f.readAll(), c.ersetzt ? neu : alt) << c.wie;
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.datei) << c.wie;
        EXPECT_EQ(
            QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            c.verweis ? QStringList({c.name, "ziel"}) : QStringList{c.name})
            << c.wie;
    }
}

// A save or a keeping beside killed at one step, which leaves its new file beside `ziel`: empty where
// killed before its first byte, complete just before its rename.
Speicherschritt getoetet_bei = Speicherschritt::umbenennen;
int toetet_bei_dem_schritt(Speicherschritt schritt, const QString&) {
    if (schritt == getoetet_bei)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

TEST_F(GanzeDatei, TheStartRemovesOnlyLeftOversOfItsOwnSaves) {
    // The files saved whole, and those kept beside them, which their keeping beside or a take-in makes new.
    struct Fall {
        const char* name;
        bool ersetzen;
        Speicherschritt getoetet;
    };
    const Fall faelle[] = {
        {"nmrl.ini", true, Speicherschritt::umbenennen},
        {"nmrl_log.log", true, Speicherschritt::umbenennen},
        {"notizen.txt", true, Speicherschritt::umbenennen},
        {"notizen_aus_anderem_fenster.txt", false, Speicherschritt::schreiben},
        {"notizen_aus_anderem_fenster_2.txt", false, Speicherschritt::umbenennen},
        {".notizen_aus_anderem_fenster_gesehen.txt", false, Speicherschritt::schreiben},
        {".nmrl_log_beiseite_quittung.log", false, Speicherschritt::umbenennen},
        {".nmrl_beiseite_quittung_2.ini", true, Speicherschritt::sync},
    };
    for (const Fall& f : faelle) {
        if (f.ersetzen)
            lege_an(f.name, "alt");
        const pid_t kind = ::fork();
        if (kind == 0) {
            getoetet_bei = f.getoetet;
            speicher_stoerung = toetet_bei_dem_schritt;
            (void)(f.ersetzen ? ersetze_datei_mit_ergebnis(pfad(f.name), "neu")
                              : lege_datei_an(pfad(f.name), "neu"));
            ::_exit(1);
        }
        const KindGetoetetAmEnde wache(kind);
        const std::optional<int> status = status_binnen(kind, kind_wartezeit);
        ASSERT_TRUE(status) << f.name << ": the save was not killed at its step within 10 s";
        ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << f.name;
    }
    QStringList reste = namen().filter(".nmrl_neu_");
    ASSERT_EQ(reste.size(), std::size(faelle));

    const auto altere = [&](const QString& name, int sekunden) {
        const timespec zeiten[2] = {{::time(nullptr) - sekunden, 0}, {::time(nullptr) - sekunden, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad(name.toUtf8().constData())).constData(),
                              zeiten, AT_SYMLINK_NOFOLLOW),
                  0)
            << name.toStdString();
    };
    // However old or young: no save of the user's is running while the lock is had.
    const int alt = 2 * 60 * 60;
    altere(reste[0], alt);
    altere(reste[1], -alt);

    // Names like the pattern that the saves do not make, or that are not regular files, are not theirs.
    const char* const fremde[] = {
        "nmrl.ini.nmrl_neu_abcde",         "nmrl.ini.nmrl_neu_abcdefg",
        "nmrl.ini.nmrl_neu_abc-ef",        "notizen.txt.Backup",
        "notizen.txt.nmrl_neu_äbcde",      "andere.txt.nmrl_neu_ABCDEF",
        "nmrl_log.log.nmrl_neu_ABCDE.bak", "notizen_aus_anderem_fenster.log.nmrl_neu_ABCDEF",
        "notizenx.txt.nmrl_neu_ABCDEF",
    };
    for (const char* name : fremde) {
        lege_an(name, "des Benutzers");
        altere(name, alt);
    }
    // Another user's, of the pattern and left by a kill as far as any lock tells: theirs to clear.
    for (const char* name :
         {"notizen.txt.nmrl_neu_Fremd0", "notizen_aus_anderem_fenster.txt.nmrl_neu_Fremd1"}) {
        lege_an(name, "des anderen");
        ASSERT_EQ(::chown(QFile::encodeName(pfad(name)).constData(), 65534, 65534), 0);
        altere(name, alt);
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("nmrl.ini.nmrl_neu_FIFO00")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("ziel", QFile::encodeName(pfad("nmrl.ini.nmrl_neu_Link00")).constData()), 0);
    lege_an("ziel", "des Benutzers");
    altere("ziel", alt);
    altere("nmrl.ini.nmrl_neu_Link00", alt);
    altere("nmrl.ini.nmrl_neu_FIFO00", alt);
    const QStringList vorher = namen();

    entferne_speicherreste(ordner_.path(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
    QStringList erwartet = vorher;
    for (const QString& rest : reste) erwartet.removeOne(rest);
    erwartet.push_back(sperrdatei_name);
    erwartet.sort();
    QStringList danach = namen();
    danach.sort();
    EXPECT_EQ(danach, erwartet);
    for (const Fall& f : faelle) EXPECT_EQ(inhalt(f.name), f.ersetzen ? "alt" : "(fehlt)") << f.name;
}

int halt_an[2] = {-1, -1}, weiter_an[2] = {-1, -1};  // the held save says it is held, and is let go
// A held child ends itself after this: a start that waited on the lock of the file it holds, as the
// child waits for the test's word, would keep both waiting, past every bound of the test's own.
constexpr unsigned gehaltenes_kind_hoechstens_s = 20;

// Holds a save before its rename, until the test lets it go.
int haelt_vor_dem_umbenennen(Speicherschritt schritt, const QString&) {
    char byte = 'x';
    if (schritt == Speicherschritt::umbenennen &&
        (::write(halt_an[1], &byte, 1) != 1 || ::read(weiter_an[0], &byte, 1) != 1))
        ::_exit(3);
    return 0;
}

// Another machine's save in progress, under its lock, whose new file looks an hour and more old to this
// machine, whose clock runs ahead: the start beside it leaves it, and the save holds, nothing said.
TEST_F(GanzeDatei, AStartBesideASaveInProgressLeavesItWhateverTheClocks) {
    lege_an("nmrl.ini", "alt");
    ASSERT_EQ(::pipe(halt_an) + ::pipe(weiter_an), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(gehaltenes_kind_hoechstens_s);
        const Speichersperre sperre(pfad("nmrl.ini"));
        if (!sperre.gehalten())
            ::_exit(2);
        speicher_stoerung = haelt_vor_dem_umbenennen;
        ::_exit(ersetze_datei_mit_ergebnis(pfad("nmrl.ini"), "neu").gespeichert ? 0 : 1);
    }
    const KindGetoetetAmEnde wache(kind);
    char byte = 0;
    ASSERT_TRUE(byte_binnen(halt_an[0], kind_wartezeit)) << "the save did not say within 10 s it was held";
    const QStringList neue = namen().filter(".nmrl_neu_");
    ASSERT_EQ(neue.size(), 1);
    const timespec zeiten[2] = {{::time(nullptr) - 62 * 60, 0}, {::time(nullptr) - 62 * 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad(qPrintable(neue[0]))).constData(), zeiten, 0), 0);
    ::testing::internal::CaptureStderr();
    entferne_speicherreste(ordner_.path(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
    EXPECT_EQ(namen().filter(".nmrl_neu_"), neue);
    ASSERT_EQ(::write(weiter_an[1], &byte, 1), 1);
    const std::optional<int> status = status_binnen(kind, kind_wartezeit);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(status) << "the save let go did not end within 10 s";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(inhalt("nmrl.ini"), "neu");
    for (int fd : {halt_an[0], halt_an[1], weiter_an[0], weiter_an[1]}) ::close(fd);
}

// An earlier build's save locks only the folder, not its new file: a start beside it while it writes
// leaves that file, as it waits for the folder's lock.
TEST_F(GanzeDatei, AStartBesideAnEarlierBuildsSaveInProgressLeavesItsNewFile) {
    ASSERT_EQ(::pipe(halt_an) + ::pipe(weiter_an), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(gehaltenes_kind_hoechstens_s);
        const Speichersperre sperre(pfad("nmrl.ini"));
        const int neu = ::open(QFile::encodeName(pfad("nmrl.ini.nmrl_neu_Frueh0")).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        char byte = 'x';
        if (!sperre.gehalten() || neu < 0 || ::write(halt_an[1], &byte, 1) != 1 ||
            ::read(weiter_an[0], &byte, 1) != 1)
            ::_exit(2);
        ::_exit(0);
    }
    const KindGetoetetAmEnde wache(kind);
    char byte = 0;
    ASSERT_TRUE(byte_binnen(halt_an[0], kind_wartezeit)) << "the save did not say within 10 s it was writing";
    entferne_speicherreste(ordner_.path(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
    EXPECT_EQ(namen().filter(".nmrl_neu_"), QStringList{"nmrl.ini.nmrl_neu_Frueh0"});
    ASSERT_EQ(::write(weiter_an[1], &byte, 1), 1);
    const std::optional<int> status = status_binnen(kind, kind_wartezeit);
    ASSERT_TRUE(status) << "the save let go did not end within 10 s";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    for (int fd : {halt_an[0], halt_an[1], weiter_an[0], weiter_an[1]}) ::close(fd);
}

Speicherschritt gehalten_bei = Speicherschritt::umbenennen;

// Holds a save at one step, until the test lets it go.
int haelt_bei_dem_schritt(Speicherschritt schritt, const QString&) {
    char byte = 'x';
    if (schritt == gehalten_bei &&
        (::write(halt_an[1], &byte, 1) != 1 || ::read(weiter_an[0], &byte, 1) != 1))
        ::_exit(3);
    return 0;
}

// A window's end keeps its notes beside while another holds the folder's lock, so its new file is made
// without that lock: a start meanwhile leaves it, however old or young it looks, from before its
// first byte to its rename, and the notes are kept.
TEST_F(GanzeDatei, AStartBesideAKeepingBesideUnderWayLeavesItsNewFileWhateverItsAge) {
    struct Fall {
        Speicherschritt gehalten;
        int alter;  // seconds before now; in the future where negative
    };
    for (const Fall& f :
         {Fall{Speicherschritt::umbenennen, 60 * 60}, Fall{Speicherschritt::umbenennen, -60 * 60},
          Fall{Speicherschritt::schreiben, 60 * 60}}) {
        const QString wie =
            QString("held at step %1, %2 s old").arg(static_cast<int>(f.gehalten)).arg(f.alter);
        ASSERT_EQ(::pipe(halt_an) + ::pipe(weiter_an), 0);
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::alarm(gehaltenes_kind_hoechstens_s);
            gehalten_bei = f.gehalten;
            speicher_stoerung = haelt_bei_dem_schritt;
            ::_exit(lege_datei_an(pfad("notizen_aus_anderem_fenster.txt"), "Notizen").gespeichert ? 0 : 1);
        }
        const KindGetoetetAmEnde wache(kind);
        char byte = 0;
        ASSERT_TRUE(byte_binnen(halt_an[0], kind_wartezeit))
            << qPrintable(wie) << ": the keeping beside did not say within 10 s it was held";
        const QStringList neue = namen().filter(".nmrl_neu_");
        ASSERT_EQ(neue.size(), 1) << qPrintable(wie);
        const timespec zeiten[2] = {{::time(nullptr) - f.alter, 0}, {::time(nullptr) - f.alter, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad(qPrintable(neue[0]))).constData(), zeiten, 0),
                  0);
        entferne_speicherreste(ordner_.path(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
        EXPECT_EQ(namen().filter(".nmrl_neu_"), neue) << qPrintable(wie);
        ASSERT_EQ(::write(weiter_an[1], &byte, 1), 1);
        const std::optional<int> status = status_binnen(kind, kind_wartezeit);
        ASSERT_TRUE(status) << qPrintable(wie) << ": the keeping beside let go did not end within 10 s";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << qPrintable(wie) << " " << *status;
        EXPECT_EQ(inhalt("notizen_aus_anderem_fenster.txt"), "Notizen") << qPrintable(wie);
        EXPECT_EQ(namen().filter(".nmrl_neu_"), QStringList()) << qPrintable(wie);
        for (int fd : {halt_an[0], halt_an[1], weiter_an[0], weiter_an[1]}) ::close(fd);
        ASSERT_TRUE(QFile::remove(pfad("notizen_aus_anderem_fenster.txt")));
    }
}

// Another window's start clears the folder between a keeping beside's making of its new file and its
// lock on it, done before that lock, or holding the file's lock then and removing it a moment later:
// the notes go into a file made anew, not lost with the one removed.
struct RaeumenderStart {
    static inline QString ordner;
    static inline bool fertig_vor_der_sperre = true;
    static inline bool geraeumt = false;
    static inline int gehalten = -1;  // the clean-up's descriptor of the file it holds
    static inline QByteArray gehaltener_pfad;

    // Before the keeping beside's lock of its new file.
    static void vor_dem_sperren(int fd) {
        char name[PATH_MAX] = {};
        const QByteArray verweis = "/proc/self/fd/" + QByteArray::number(fd);
        if (geraeumt || ::readlink(verweis.constData(), name, sizeof name - 1) < 0 ||
            std::strstr(name, zwischendatei_zusatz) == nullptr)
            return;
        geraeumt = true;
        if (fertig_vor_der_sperre) {
            entferne_speicherreste(ordner, {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
            return;
        }
        gehaltener_pfad = name;
        gehalten = ::open(name, O_WRONLY | O_CLOEXEC);
        if (gehalten < 0 || ::flock(gehalten, LOCK_EX | LOCK_NB) != 0)
            ADD_FAILURE() << "the clean-up could not lock " << name;
    }
    // The held file removed at the keeping beside's first write, as the clean-up goes on.
    static int beim_schritt(Speicherschritt schritt, const QString&) {
        if (schritt == Speicherschritt::schreiben && gehalten >= 0) {
            ::unlink(gehaltener_pfad.constData());
            ::close(std::exchange(gehalten, -1));
        }
        return 0;
    }
};

TEST_F(Speichern, ANewFileAStartClearsBeforeItsLockIsMadeAnew) {
    for (const bool fertig : {true, false}) {
        RaeumenderStart::ordner = ordner_.path();
        RaeumenderStart::fertig_vor_der_sperre = fertig;
        RaeumenderStart::geraeumt = false;
        vor_dem_sperren = &RaeumenderStart::vor_dem_sperren;
        speicher_stoerung = &RaeumenderStart::beim_schritt;
        const Speicherergebnis ergebnis = lege_datei_an(pfad("notizen_aus_anderem_fenster.txt"), "Notizen");
        vor_dem_sperren = nullptr;
        speicher_stoerung = nullptr;
        ASSERT_TRUE(RaeumenderStart::geraeumt) << fertig;
        EXPECT_EQ(RaeumenderStart::gehalten, -1) << fertig;
        EXPECT_TRUE(ergebnis.gespeichert) << fertig << " " << ergebnis.fehler;
        EXPECT_EQ(inhalt("notizen_aus_anderem_fenster.txt"), "Notizen") << fertig;
        EXPECT_EQ(namen().filter(".nmrl_neu_"), QStringList()) << fertig;
        QFile::remove(pfad("notizen_aus_anderem_fenster.txt"));
    }
}

// The number in a name of a numbered row, only as it is spelled when made: any other spelling
// would give one number two files.
TEST(NummerImNamen, OnlyTheNumbersOwnSpellingCounts) {
    struct Fall {
        const char* name;
        const char* ende;
        int nummer;
    };
    const Fall faelle[] = {
        {"x_2.log", ".log", 2},  {"x_17.log", ".log", 17}, {"x_02.log", ".log", 0},
        {"x_+2.log", ".log", 0}, {"x_ 2.log", ".log", 0},  {"x_-2.log", ".log", 0},
        {"x_0.log", ".log", 0},  {"x_.log", ".log", 0},    {"x_2.log.bak", ".log", 0},
        {"y_2.log", ".log", 0},  {"x_2x.log", ".log", 0},  {"x_99999999999.log", ".log", 0},
        {"x_3", "", 3},          {"x_3.1", "", 0},         {"x_", "", 0},
    };
    for (const Fall& c : faelle) EXPECT_EQ(nummer_im_namen(c.name, "x_", c.ende), c.nummer) << c.name;
}

}  // namespace
