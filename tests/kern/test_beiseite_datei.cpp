// What is kept beside a file goes only into the user's own regular file: whatever else another
// user (or the user) put at the name gets nothing, and the next name of the user's own takes it;
// the take-in moves each file to a private name first, so that what is appended meanwhile
// survives, and removes the copy only once its parts are saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "tests/als_benutzer.h"
#include "tests/gestoerte_systemaufrufe.h"

namespace {

using std::chrono::milliseconds;
using Uhr = std::chrono::steady_clock;

QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct stat lstat_von(const QString& datei) {
    struct stat st {};
    ::lstat(QFile::encodeName(datei).constData(), &st);
    return st;
}

// The saved file a file kept beside at `name` belongs to.
QString datei_von(const QString& name) {
    return QFileInfo(name).dir().filePath("gespeichert.log");
}

// A class folder (1777), as the superuser makes it; the program runs in it as the ordinary user.
class BeiseiteDatei : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(ordner_.path()).constData(), 01777), 0);
    }
    QString pfad(const char* name) const { return ordner_.filePath(name); }

    QTemporaryDir ordner_;
};

// What stands at the name before the append: made by the superuser, another user for the
// program's user, where `fremd`; else given to the program's user. `ziel` is a file of another's
// that a link at the name leads to.
struct Belegt {
    const char* was;
    std::function<bool(const QByteArray& name, const QByteArray& ziel)> anlegen;
    bool fremd;  // only where the tests can be the superuser
};

bool lege_offene_datei_an(const QByteArray& p) {
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    return fd >= 0 && ::close(fd) == 0 && ::chmod(p.constData(), 0666) == 0;
}

// The names a file's neighbours take, asked again and again in turns as a save asks them, and from
// a second thread: each is the file's name with its addition, whatever was asked before.
TEST(BeiseiteName, EachNameIsItsFilesWithItsAdditionWhateverWasAskedBefore) {
    struct Fall {
        const char *pfad, *zusatz, *vorne, *name;
    };
    const Fall faelle[] = {
        {"nmrl_log.log", "_beiseite", "", "nmrl_log_beiseite.log"},
        {"nmrl_log.log", "_quittung", ".", ".nmrl_log_quittung.log"},
        {"nmrl_log.log", "_beiseite", ".", ".nmrl_log_beiseite.log"},
        {"/home/a/nmrl.ini", "_beiseite", "", "/home/a/nmrl_beiseite.ini"},
        {"/home/a/nmrl.ini", "_quittung", ".", "/home/a/.nmrl_quittung.ini"},
        {"ordner/notizen", "_2", "", "ordner/notizen_2"},
        {"/home/a/nmrl.ini", "_unlesbar", "", "/home/a/nmrl_unlesbar.ini"},
        {"a.b.txt", "_genommen", ".", ".a.b_genommen.txt"},
    };
    const auto frage_alle = [&](std::vector<std::string>& falsch) {
        for (int runde = 0; runde < 3; ++runde)
            for (const Fall& f : faelle) {
                const QString name = mit_zusatz(QString::fromUtf8(f.pfad), QString::fromUtf8(f.zusatz),
                                                QString::fromUtf8(f.vorne));
                if (name != QString::fromUtf8(f.name))
                    falsch.push_back(std::string(f.pfad) + " " + f.zusatz + ": " + name.toStdString());
            }
    };
    std::vector<std::string> hier, dort;
    std::thread anderer([&] { frage_alle(dort); });
    frage_alle(hier);
    anderer.join();
    EXPECT_TRUE(hier.empty()) << hier.front();
    EXPECT_TRUE(dort.empty()) << dort.front();
}

// A name is taken apart at the last dot of the file's own name: not at a dot of its folder's, not at a
// dot nothing follows, and a name that begins with its only dot is all extension. A file of the root
// folder has one slash before its neighbours' names, as before its own.
TEST(BeiseiteName, ANameIsTakenApartAtTheLastDotOfTheFilesOwnName) {
    struct Fall {
        const char *pfad, *zusatz, *name;
    };
    const Fall faelle[] = {
        {"/home/a.b/notizen", "_2", "/home/a.b/notizen_2"},
        {"/home/a.b/nmrl.ini", "_beiseite", "/home/a.b/nmrl_beiseite.ini"},
        {"notizen.", "_2", "notizen_2"},
        {"/home/a/.notizen", "_2", "/home/a/_2.notizen"},
        {"/nmrl_log.log", "_beiseite", "/nmrl_log_beiseite.log"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(mit_zusatz(QString::fromUtf8(f.pfad), QString::fromUtf8(f.zusatz)).toStdString(), f.name);
}

TEST(BeiseiteName, ANameHoldingAnythingButTheUsersOwnFileGetsNothingAndTheNextOwnNameTakesIt) {
    const QByteArray teil = "[Fenster]\nNummer=1\nGespeichert=\n";
    int leser = -1;
    const Belegt faelle[] = {
        {"another user's file of mode 0666",
         [](const QByteArray& p, const QByteArray&) { return lege_offene_datei_an(p); }, true},
        {"a FIFO with no reader",
         [](const QByteArray& p, const QByteArray&) { return ::mkfifo(p.constData(), 0666) == 0; }, false},
        {"a FIFO with a reader",
         [&leser](const QByteArray& p, const QByteArray&) {
             leser = ::mkfifo(p.constData(), 0666) == 0 ? ::open(p.constData(), O_RDONLY | O_NONBLOCK) : -1;
             return leser >= 0;
         },
         false},
        {"the user's link to another's file",
         [](const QByteArray& p, const QByteArray& ziel) {
             return lege_offene_datei_an(ziel) && ::symlink(ziel.constData(), p.constData()) == 0;
         },
         false},
        {"a second name of a file",
         [](const QByteArray& p, const QByteArray& ziel) {
             return lege_offene_datei_an(ziel) && ::link(ziel.constData(), p.constData()) == 0;
         },
         false},
        {"a folder", [](const QByteArray& p, const QByteArray&) { return ::mkdir(p.constData(), 0777) == 0; },
         false},
    };
    for (const Belegt& c : faelle) {
        SCOPED_TRACE(c.was);
        if (c.fremd && !als_root())
            continue;
        QTemporaryDir ordner;
        ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 01777), 0);
        const QString name = ordner.filePath("nmrl_log_beiseite.log");
        const QString ziel = ordner.filePath("ziel");
        const QByteArray roh = QFile::encodeName(name);
        ASSERT_TRUE(c.anlegen(roh, QFile::encodeName(ziel)));
        if (!c.fremd && als_root()) {
            ASSERT_EQ(::lchown(roh.constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe), 0);
        }
        const struct stat vorher = lstat_von(name);
        ::testing::internal::CaptureStderr();
        const auto anfang = Uhr::now();
        const int ergebnis = als_benutzer([&] {
            // An open that blocks ends the step, as a failure.
            ::alarm(10);
            return lege_zum_ende_beiseite(name, teil) == ordner.filePath("nmrl_log_beiseite_2.log") ? 0 : 1;
        });
        const auto gedauert = Uhr::now() - anfang;
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ergebnis, 0);
        EXPECT_LT(gedauert, milliseconds{5000});
        const struct stat nachher = lstat_von(name);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_EQ(S_ISREG(nachher.st_mode) ? nachher.st_size : 0, 0) << "written there";
        EXPECT_EQ(inhalt(ziel), "") << "written through the link";
        if (leser >= 0) {
            char byte = 0;
            EXPECT_LE(::read(leser, &byte, 1), 0) << "the FIFO's reader got the part";
            ::close(leser);
            leser = -1;
        }
        const QString zweiter = ordner.filePath("nmrl_log_beiseite_2.log");
        EXPECT_EQ(inhalt(zweiter), teil);
        const struct stat eigen = lstat_von(zweiter);
        EXPECT_TRUE(S_ISREG(eigen.st_mode));
        EXPECT_EQ(eigen.st_mode & 07777, 0600u);
        EXPECT_EQ(eigen.st_uid, als_root() ? gewoehnlicher_benutzer : ::geteuid());
        EXPECT_NE(gesagt.find("nmrl_log_beiseite.log ist keine eigene Datei des Benutzers; was beiseite "
                              "gelegt wird, steht in nmrl_log_beiseite_2.log."),
                  std::string::npos)
            << gesagt;
        // The take-in finds the other name, and only the user's own.
        EXPECT_EQ(als_benutzer(
                      [&] { return eigene_beiseite_dateien(name).values() == QStringList{zweiter} ? 0 : 1; }),
                  0);
    }
}

// Another user's files at names of the row: at a thousand of its names, at a take-in's private names
// (the last the row once had, and one before the last an int can count), at the damaged parts' file. Nothing they hold is read, none
// stops an end, a keeping of notes or a take-in: everything kept is taken in, the damaged parts kept.
TEST_F(BeiseiteDatei, AnotherUsersFilesAtNamesOfTheRowArePassedOver) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    struct Fall {
        const char* wie;
        std::vector<QString> namen;
    };
    std::vector<QString> tausend{"nmrl_log_beiseite.log"};
    for (int n = 2; n <= 1000; ++n) tausend.push_back(QString("nmrl_log_beiseite_%1.log").arg(n));
    const Fall faelle[] = {
        {"a thousand names of the row", tausend},
        {"a take-in's private names",
         {".nmrl_log_beiseite_genommen.log", ".nmrl_log_beiseite_genommen_2.log",
          ".nmrl_log_beiseite_genommen_1000.log", ".nmrl_log_beiseite_genommen_2147483646.log"}},
        {"the damaged parts' file", {"nmrl_log_beiseite_unlesbar.log"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QTemporaryDir ordner;
        ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 01777), 0);
        for (const QString& n : c.namen) {
            QFile f(ordner.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("des anderen\n");
            ASSERT_TRUE(f.setPermissions(QFileDevice::Permissions(0x6666)));
        }
        const QString name = ordner.filePath("nmrl_log_beiseite.log");
        ::testing::internal::CaptureStderr();
        const int ergebnis = als_benutzer([&] {
            QString notizen;
            if (lege_zum_ende_beiseite(name, "eins\n").isEmpty() ||
                lege_zum_ende_beiseite(name, "zwei\n").isEmpty() ||
                !lege_beiseite_an(name, "drei\n", notizen).gespeichert)
                return 1;
            // A take-in whose save failed leaves its copies, under private names of their own.
            { const BeiseiteAufnahme gescheitert(name, datei_von(name)); }
            if (lege_zum_ende_beiseite(name, "vier\n").isEmpty())
                return 2;
            BeiseiteAufnahme aufnahme(name, datei_von(name));
            QByteArray alles;
            for (const BeiseiteText& text : aufnahme.texte()) alles += text.bytes;
            if (alles != "eins\nzwei\ndrei\nvier\n")
                return 3;
            const QString unlesbar = aufnahme.erledigt("kaputt").first;
            QFile f(unlesbar);
            return f.open(QIODevice::ReadOnly) && f.readAll() == "kaputt" && !liegt_beiseite(name) ? 0 : 4;
        });
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ergebnis, 0);
        for (const QString& n : c.namen) {
            QFile f(ordner.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            ASSERT_EQ(f.readAll(), "des anderen\n") << n.toStdString();
        }
    }
}

// A file an earlier version kept beside, open to all: appended to as before, now for the user alone.
TEST_F(BeiseiteDatei, TheUsersOwnFileOpenToAllIsAppendedToAndClosed) {
    const QString name = pfad("nmrl_beiseite.ini");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[KOMMA]\r\nergebnis=3\r\n");
        ASSERT_TRUE(
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(lege_zum_ende_beiseite(name, "[KOMMA]\r\nergebnis=4\r\n"), name);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(inhalt(name), "[KOMMA]\r\nergebnis=3\r\n[KOMMA]\r\nergebnis=4\r\n");
    EXPECT_EQ(lstat_von(name).st_mode & 07777, 0600u);
}

// The take-in holds what it read as its own: what is appended after the move lands in a new file
// and stays for the next take-in; an append that had the file before the move is read with it.
TEST_F(BeiseiteDatei, WhatIsAppendedWhileTheFileIsTakenInSurvives) {
    const QString name = pfad("nmrl_log_beiseite.log");
    ASSERT_EQ(lege_zum_ende_beiseite(name, "eins\n"), name);
    // An append in the middle of its write: it holds the file, the take-in moves it meanwhile.
    const int anhang = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(anhang, 0);
    ASSERT_EQ(::flock(anhang, LOCK_EX), 0);
    std::thread schreibt([anhang] {
        std::this_thread::sleep_for(milliseconds{300});
        EXPECT_EQ(::write(anhang, "zwei\n", 5), 5);
        ::close(anhang);
    });
    std::optional<BeiseiteAufnahme> aufnahme(std::in_place, name, datei_von(name));
    schreibt.join();
    ASSERT_EQ(aufnahme->texte().size(), 1u);
    EXPECT_EQ(aufnahme->texte()[0].bytes, "eins\nzwei\n");
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_EQ(lege_zum_ende_beiseite(name, "drei\n"), name);
    aufnahme->erledigt({});
    EXPECT_EQ(inhalt(name), "drei\n") << "the take-in removed what came after it";
    EXPECT_FALSE(liegt_beiseite(name) && !QFile::exists(name));
    const BeiseiteAufnahme danach(name, datei_von(name));
    ASSERT_EQ(danach.texte().size(), 1u);
    EXPECT_EQ(danach.texte()[0].bytes, "drei\n");
}

// An append that opened the file just before a take-in moved it, and waited for the take-in's hold of
// it: it opens the name anew, so its part lands in a new file, not in the copy already read; also where
// another window's end made a new file at the name meanwhile, which the part then joins.
TEST_F(BeiseiteDatei, AnAppendWhoseFileWasMovedMeanwhileMakesANewOne) {
    const QString name = pfad("nmrl_log_beiseite.log");
    const QString kopie = pfad(".nmrl_log_beiseite_genommen.log");
    for (const QByteArray& dazwischen : {QByteArray(), QByteArray("drei\n")}) {
        SCOPED_TRACE(dazwischen.isEmpty() ? "nothing at the name meanwhile" : "a new file at the name");
        ASSERT_EQ(lege_zum_ende_beiseite(name, "eins\n"), name);
        // The take-in's hold while it reads, taken before the append opens the file.
        const int aufnahme = ::open(QFile::encodeName(name).constData(), O_RDONLY);
        ASSERT_GE(aufnahme, 0);
        ASSERT_EQ(::flock(aufnahme, LOCK_EX), 0);
        std::thread haengt_an([&] { EXPECT_EQ(lege_zum_ende_beiseite(name, "zwei\n"), name); });
        std::this_thread::sleep_for(milliseconds{300});
        ASSERT_EQ(::rename(QFile::encodeName(name).constData(), QFile::encodeName(kopie).constData()), 0);
        if (!dazwischen.isEmpty()) {
            EXPECT_EQ(lege_zum_ende_beiseite(name, dazwischen), name);
        }
        ::close(aufnahme);
        {
            const EigenerSchrittBinnen schranke("the append let go", ordner_.path());
            haengt_an.join();
        }
        EXPECT_EQ(inhalt(kopie), "eins\n");
        EXPECT_EQ(inhalt(name), dazwischen + "zwei\n");
        QFile::remove(kopie);
        QFile::remove(name);
    }
}

// An append stopped in the middle of its write holds the file: the end waits for it 5 s at most, the end
// at once not at all, then keeps its part under the row's next name, says why, and the held file gets
// nothing more.
TEST_F(BeiseiteDatei, AFileHeldPastFiveSecondsIsPassedOverForTheNextName) {
    for (const bool sofort : {false, true}) {
        const QString name = pfad("nmrl_log_beiseite.log");
        QFile::remove(pfad("nmrl_log_beiseite_2.log"));
        ASSERT_TRUE(QFile::remove(name) || !QFile::exists(name));
        ASSERT_EQ(lege_zum_ende_beiseite(name, "eins\n"), name);
        const int angehalten = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_APPEND);
        ASSERT_GE(angehalten, 0);
        ASSERT_EQ(::flock(angehalten, LOCK_EX), 0);
        ::testing::internal::CaptureStderr();
        const auto anfang = Uhr::now();
        // In a child of the same user, so that a wait without end ends as a failure, and the end's
        // hand-off holds for the child alone.
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::alarm(30);
            if (sofort)
                uebergabe_zum_ende();
            ::_exit(lege_zum_ende_beiseite(name, "zwei\n") == pfad("nmrl_log_beiseite_2.log") ? 0 : 1);
        }
        const int ergebnis = ergebnis_von(kind, kind_hoechstens + std::chrono::seconds{5});
        const auto gedauert = Uhr::now() - anfang;
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        ::close(angehalten);
        // The user's own file, held: said as held, not as another's file.
        EXPECT_NE(gesagt.find("nmrl_log_beiseite.log wird von einem anderen Vorgang gehalten; was beiseite "
                              "gelegt wird, steht in nmrl_log_beiseite_2.log."),
                  std::string::npos)
            << gesagt;
        EXPECT_EQ(ergebnis, 0) << "-1: still waiting after 30 s";
        EXPECT_EQ(gedauert >= milliseconds{5000}, !sofort) << sofort;
        EXPECT_EQ(inhalt(name), "eins\n");
        EXPECT_EQ(inhalt(pfad("nmrl_log_beiseite_2.log")), "zwei\n");
    }
}

// A part whose sync fails may never reach the disk: not taken as kept, it is said not to be, and why,
// and no file is named as holding it.
TEST_F(BeiseiteDatei, APartWhoseSyncFailsIsNotTakenAsKept) {
    sync_stoerung = [](int) { return EIO; };
    ::testing::internal::CaptureStderr();
    const QString genommen = lege_zum_ende_beiseite(pfad("nmrl_log_beiseite.log"), "eins\n");
    sync_stoerung = nullptr;
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(genommen, "");
    EXPECT_NE(gesagt.find("nmrl_log_beiseite.log konnte nicht beiseite gelegt werden. Beim Schreiben auf den "
                          "Datenträger ist ein Fehler aufgetreten."),
              std::string::npos)
        << gesagt;
}

// The writer's own keeping beside that reaches its append after the end at once has looked: the end keeps
// those changes itself and says where, so the writer's append lands nothing and says no failure.
TEST_F(BeiseiteDatei, AnAppendTheEndAtOnceTookOverSaysNoFailure) {
    const QString name = pfad("nmrl_log_beiseite.log");
    // In a child: the end's hand-off holds for the rest of the process.
    const pid_t kind = ::fork();
    if (kind == 0) {
        const int dokument = 0;
        uebergabe_beginnt(&dokument, pfad("nmrl_log.log"));
        uebergabe_genommen();
        uebergabe_zum_ende();
        (void)uebergabe_umbenannt();
        ::testing::internal::CaptureStderr();
        const QString genommen = lege_zum_ende_beiseite(name, "eins\n");
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        ::_exit((genommen.isEmpty() ? 0 : 1) | (gesagt.empty() ? 0 : 2));
    }
    EXPECT_EQ(ergebnis_von(kind), 0) << "1: kept by the writer, 2: said on stderr";
    EXPECT_EQ(inhalt(name), "");
}

// The user's own kept file that the disk lets no append open: the keeping fails, and is said to, with
// its reason; the row's next name is for what another put at a name, not for a failing disk. One the
// user made read-only by its mode (EACCES) is passed over, as before: what is kept goes to the next
// name, and stderr says the file is the user's own, but read-only.
TEST_F(BeiseiteDatei, AnOwnFileThatCannotBeOpenedFailsTheKeepingAndNoOtherNameTakesIt) {
    static std::atomic<int> fehler_beim_oeffnen{0};
    const QString name = pfad("nmrl_log_beiseite.log");
    ASSERT_EQ(lege_zum_ende_beiseite(name, "eins\n"), name);
    struct Fall {
        int fehler;
        const char* grund;
    };
    const Fall faelle[] = {
        {EIO, "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
    };
    for (const auto& [fehler, grund] : faelle) {
        SCOPED_TRACE(fehler);
        fehler_beim_oeffnen = fehler;
        speicher_stoerung = [](Speicherschritt schritt, const QString& ziel) {
            return schritt == Speicherschritt::anlegen && ziel.endsWith("/nmrl_log_beiseite.log")
                       ? fehler_beim_oeffnen.load()
                       : 0;
        };
        ::testing::internal::CaptureStderr();
        const QString genommen = lege_zum_ende_beiseite(name, "zwei\n");
        speicher_stoerung = nullptr;
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(genommen, "");
        EXPECT_FALSE(QFile::exists(pfad("nmrl_log_beiseite_2.log")));
        EXPECT_EQ(inhalt(name), "eins\n");
        EXPECT_NE(
            gesagt.find("nmrl_log_beiseite.log konnte nicht beiseite gelegt werden. " + std::string(grund)),
            std::string::npos)
            << gesagt;
        EXPECT_EQ(gesagt.find("keine eigene Datei"), std::string::npos) << gesagt;
    }
    speicher_stoerung = [](Speicherschritt schritt, const QString& ziel) {
        return schritt == Speicherschritt::anlegen && ziel.endsWith("/nmrl_log_beiseite.log") ? EACCES : 0;
    };
    ::testing::internal::CaptureStderr();
    const QString genommen = lege_zum_ende_beiseite(name, "zwei\n");
    speicher_stoerung = nullptr;
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(
        gesagt.find("nmrl_log_beiseite.log ist eine eigene Datei des Benutzers, aber schreibgeschützt; was "
                    "beiseite gelegt wird, steht in nmrl_log_beiseite_2.log."),
        std::string::npos)
        << gesagt;
    EXPECT_EQ(gesagt.find("keine eigene Datei"), std::string::npos) << gesagt;
    EXPECT_EQ(genommen, pfad("nmrl_log_beiseite_2.log"));
    EXPECT_EQ(inhalt(name), "eins\n");
    EXPECT_EQ(inhalt(pfad("nmrl_log_beiseite_2.log")), "zwei\n");
}

// An append that makes the file syncs its folder once, as a save's rename is followed by, so that the
// new entry survives a power loss; one to a file that was there syncs none, but where a take-in moved
// that file away between the look and the open, the open made it anew. A failed sync of the folder
// leaves the part kept, as a save whose folder's sync fails leaves the file saved.
TEST_F(BeiseiteDatei, AnAppendThatMakesTheFileSyncsItsFolderOnce) {
    static std::atomic<int> ordner_synchronisiert{0};
    static std::atomic<int> ordner_fehler{0};
    sync_stoerung = [](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))
            return 0;
        ++ordner_synchronisiert;
        return ordner_fehler.load();
    };
    const QString name = pfad("nmrl_log_beiseite.log");
    struct Fall {
        const char* wie;
        bool neu;
        int fehler;
        bool weggenommen = false;  // moved away just before the open
    };
    const Fall faelle[] = {
        {"made by the append", true, 0},
        {"there before", false, 0},
        {"made, the folder's sync failing", true, EIO},
        {"there at the look, moved away before the open", false, 0, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        if (fall.neu)
            QFile::remove(name);
        const QByteArray davor = fall.weggenommen ? QByteArray() : inhalt(name);
        ordner_synchronisiert = 0;
        ordner_fehler = fall.fehler;
        if (fall.weggenommen)
            speicher_stoerung = [](Speicherschritt schritt, const QString& ziel) {
                if (schritt == Speicherschritt::anlegen)
                    QFile::rename(ziel, ziel + ".genommen");
                return 0;
            };
        ::testing::internal::CaptureStderr();
        const QString genommen = lege_zum_ende_beiseite(name, "teil\n");
        ::testing::internal::GetCapturedStderr();
        speicher_stoerung = nullptr;
        EXPECT_EQ(genommen, name);
        EXPECT_EQ(inhalt(name), davor + "teil\n");
        EXPECT_EQ(ordner_synchronisiert, fall.neu || fall.weggenommen ? 1 : 0);
    }
    sync_stoerung = nullptr;
}

// A take-in whose save failed leaves its copy: the next one reads it first, then what came since,
// and the unreadable is kept under its own name once the save succeeds, said with it.
TEST_F(BeiseiteDatei, ACopyWhoseSaveFailedIsTakenInFirstNextTime) {
    const QString name = pfad("nmrl_log_beiseite.log");
    ASSERT_EQ(lege_zum_ende_beiseite(name, "alt\n"), name);
    { const BeiseiteAufnahme gescheitert(name, datei_von(name)); }
    EXPECT_TRUE(liegt_beiseite(name));
    ASSERT_EQ(lege_zum_ende_beiseite(name, "neu\n"), name);
    BeiseiteAufnahme aufnahme(name, datei_von(name));
    ASSERT_EQ(aufnahme.texte().size(), 2u);
    EXPECT_EQ(aufnahme.texte()[0].bytes, "alt\n");
    EXPECT_EQ(aufnahme.texte()[1].bytes, "neu\n");
    ::testing::internal::CaptureStderr();
    aufnahme.erledigt("kaputt");
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(liegt_beiseite(name));
    EXPECT_EQ(inhalt(pfad("nmrl_log_beiseite_unlesbar.log")), "kaputt");
    EXPECT_NE(gesagt.find("nmrl_log_beiseite.log"), std::string::npos) << gesagt;
    EXPECT_NE(gesagt.find("nmrl_log_beiseite_unlesbar.log"), std::string::npos) << gesagt;
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"nmrl_log_beiseite_unlesbar.log"});
}

// The pieces lies_beiseite cuts `text` into, each read as it stands: first what stands before them.
std::vector<QByteArray> schneide_vor(const QByteArray& text, const std::vector<QByteArray>& anfaenge) {
    struct Stueck {
        long long folge = 0, zeit = 0;
        QByteArray bytes;
    };
    std::vector<QByteArray> teile;
    for (const Stueck& stueck :
         lies_beiseite<Stueck>({{text}}, anfaenge, {}, [](const QByteArray&teil, std::vector<Stueck>&datei) {
             datei.push_back({0, 0, teil});
         }))
        teile.push_back(stueck.bytes);
    if (teile.empty() ||
        std::ranges::any_of(anfaenge, [&](const QByteArray& a) { return teile[0].startsWith(a); }))
        teile.insert(teile.begin(), "");
    return teile;
}

TEST(LiesTeile, CutsBeforeEachBeginningAlsoWithinALine) {
    using Teile = std::vector<QByteArray>;
    EXPECT_EQ(schneide_vor("", {"[A]\n"}), Teile{""});
    EXPECT_EQ(schneide_vor("[A]\nx\n[A]\ny\n", {"[A]\n"}), (Teile{"", "[A]\nx\n", "[A]\ny\n"}));
    EXPECT_EQ(schneide_vor("Mist[A]\nx\n[B]\nInd[A]\ny", {"[A]\n", "[B]\n"}),
              (Teile{"Mist", "[A]\nx\n", "[B]\nInd", "[A]\ny"}));
}

// The end at once keeps the bytes of an append that hung at a fresh name, and the append may land after
// all: a numbered part, with the pieces after its beginning, that stands in two files is read once, also
// where the first was taken in before. Parts of earlier programs, with no number, and two parts of one
// number but other bytes, are each read.
TEST(LiesTeile, ANumberedPartInTwoFilesIsReadOnce) {
    struct Stueck {
        long long folge = 0, zeit = 0;
        QByteArray bytes;
    };
    const auto gelesen = [](const std::vector<BeiseiteText>& texte) {
        std::vector<QByteArray> stuecke;
        lies_beiseite<Stueck>(texte, {"[A]\n", "[B]\n"}, {},
                              [&](const QByteArray& teil, std::vector<Stueck>&) { stuecke.push_back(teil); });
        return stuecke;
    };
    using Stuecke = std::vector<QByteArray>;
    const QByteArray teil = "[A]\nFolge=3\nx\n[B]\ny\n";
    EXPECT_EQ(gelesen({{teil}, {teil + "[A]\nFolge=4\n"}}),
              (Stuecke{"[A]\nFolge=3\nx\n", "[B]\ny\n", "[A]\nFolge=4\n"}));
    EXPECT_EQ(gelesen({{teil, true}, {"Mist" + teil}}), (Stuecke{"[A]\nFolge=3\nx\n", "[B]\ny\n", "Mist"}));
    EXPECT_EQ(gelesen({{"[A]\nx\n"}, {"[A]\nx\n"}}), (Stuecke{"[A]\nx\n", "[A]\nx\n"}));
    EXPECT_EQ(gelesen({{teil}, {"[A]\nFolge=3\nz\n"}}),
              (Stuecke{"[A]\nFolge=3\nx\n", "[B]\ny\n", "[A]\nFolge=3\nz\n"}));
}

}  // namespace
