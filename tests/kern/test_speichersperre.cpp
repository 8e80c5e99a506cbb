// The lock around a read, change and save: instances that take it lose no update of each other's,
// one waits for another's save however long it takes (or as long as asked), another user cannot
// hold it, and beside a lock file that does not serve, or where none can be made, the user's
// private lock keeps the user's instances apart, also when the folder's file changes hands.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/besondere_dateien.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/gewartete_sperre.h"
#include "tests/ini_datei.h"
#include "tests/ordner_mit_sperren.h"

namespace {

using std::chrono::milliseconds;
using Uhr = std::chrono::steady_clock;

class SpeichersperreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }
    QString pfad(const char* name) const { return ordner_.filePath(name); }
    QStringList namen(const QString& ordner) const {
        return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }
    // Another instance that takes the lock for `datei`, says so, and holds it for `halten` or, with
    // a negative time, until it is ended. With `zeile`, it reads `datei` as settings once it has
    // the lock and, at the end of the hold, saves them with that line in "[ANDERE]".
    pid_t halte_sperre(const QString& datei, milliseconds halten, const char* zeile = nullptr) {
        int gesagt[2];
        if (::pipe(gesagt) != 0)
            return -1;
        const pid_t kind = ::fork();
        if (kind == 0) {
            const GewarteteSperre sperre(datei);
            IniArbeitskopie kopie{WString(datei)};
            const char ja = sperre.gehalten() ? 1 : 0;
            if (::write(gesagt[1], &ja, 1) != 1)
                ::_exit(1);
            if (halten.count() < 0)
                ::pause();
            ::usleep(static_cast<useconds_t>(halten.count() * 1000));
            if (zeile == nullptr)
                ::_exit(0);
            kopie.schreibe_wert("[ANDERE]", WString(zeile));
            ::_exit(kopie.speichere() ? 0 : 1);
        }
        ::close(gesagt[1]);
        const bool gehalten = byte_binnen(gesagt[0], kind_hoechstens) == char{1};
        ::close(gesagt[0]);
        EXPECT_TRUE(gehalten) << "the other instance did not get the lock, or said nothing within 20 s";
        return kind;
    }
    OrdnerMitSperren ordner_;
    // The saves run in this very process; the slowest test holds the lock for 6 s by design.
    const GanzerTestBinnen binnen_{ordner_.path(), kind_hoechstens + std::chrono::seconds{10}};
};

// Each instance reads a count, adds one and saves: with the lock none saves over another's count.
TEST_F(SpeichersperreTest, InstancesTakingItLoseNoUpdate) {
    constexpr int instanzen = 4;
    constexpr int schritte = 50;
    const WString datei(pfad("nmrl.ini"));
    std::vector<pid_t> kinder;
    for (int i = 0; i < instanzen; ++i) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            for (int s = 0; s < schritte; ++s) {
                const GewarteteSperre sperre(datei.qt());
                IniArbeitskopie kopie(datei);
                const int stand = atoi_gesaettigt(kopie.wert("[ZAEHLER]", "n="));
                kopie.schreibe_wert("[ZAEHLER]", WString(QString("n=%1").arg(stand + 1)));
                if (!sperre.gehalten() || !kopie.speichere())
                    ::_exit(1);
            }
            ::_exit(0);
        }
        kinder.push_back(kind);
    }
    for (const int ergebnis : ergebnisse_von(kinder)) EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(lies_ini_wert(datei, "[ZAEHLER]", "n=").qt().toStdString(),
              std::to_string(instanzen * schritte));
    // The lock is a file of its own, for the user alone.
    EXPECT_EQ(namen(ordner_.path()), (QStringList{sperrdatei_name, "nmrl.ini"}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad(sperrdatei_name)).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Two writers of the settings, each adding keys of its own through the store's writer: every key
// of both is in the file, as each read of the file comes after the other's save.
TEST_F(SpeichersperreTest, TwoWritersOfTheSettingsLoseNoKey) {
    constexpr int schritte = 40;
    const WString datei(pfad("nmrl.ini"));
    std::vector<pid_t> kinder;
    for (const char* schreiber : {"a", "b"}) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            for (int s = 0; s < schritte; ++s)
                schreibe_ini_wert(datei, "[WERTE]", WString(QString("%1%2=1").arg(schreiber).arg(s)));
            ::_exit(0);
        }
        kinder.push_back(kind);
    }
    for (const int ergebnis : ergebnisse_von(kinder)) EXPECT_EQ(ergebnis, 0);
    int fehlen = 0;
    for (const char* schreiber : {"a", "b"})
        for (int s = 0; s < schritte; ++s)
            fehlen +=
                lies_ini_wert(datei, "[WERTE]", WString(QString("%1%2=").arg(schreiber).arg(s))).IsEmpty();
    EXPECT_EQ(fehlen, 0);
}

// The lock is the folder's in which the save renames: a link from another folder to the file
// takes the same one, and so does another file of the folder.
TEST_F(SpeichersperreTest, OneWaitsForTheOthersSaveAndAtMostItsTime) {
    ASSERT_TRUE(QDir(ordner_.path()).mkdir("woanders"));
    ASSERT_EQ(::symlink(QFile::encodeName(pfad("nmrl_log.log")).constData(),
                        QFile::encodeName(pfad("woanders/nmrl_log.log")).constData()),
              0);
    struct Fall {
        const char* wie;
        const char* datei;
    };
    const Fall faelle[] = {
        {"the same file", "nmrl_log.log"},
        {"another file of the folder", "notizen.txt"},
        {"a link to the file from another folder", "woanders/nmrl_log.log"},
    };
    constexpr milliseconds halten{300};
    for (const Fall& c : faelle) {
        const pid_t anderer = halte_sperre(pfad("nmrl_log.log"), halten);
        const auto anfang = Uhr::now();
        {
            const GewarteteSperre sperre(pfad(c.datei));
            EXPECT_TRUE(sperre.gehalten()) << c.wie;
            // The other one is done when this one gets the lock: waited for, not overtaken.
            EXPECT_GE(Uhr::now() - anfang, halten - milliseconds{50}) << c.wie;
        }
        EXPECT_EQ(ergebnis_von(anderer), 0) << c.wie;
    }

    // A wait of a given length runs out without the lock, and so does the next one: no wait that
    // ran out makes a later one shorter.
    constexpr milliseconds warten{300};
    const pid_t haengt = halte_sperre(pfad("nmrl_log.log"), milliseconds{-1});
    for (const char* wie : {"the first wait", "the next one"}) {
        const auto anfang = Uhr::now();
        EXPECT_FALSE(GewarteteSperre(pfad("nmrl_log.log"), warten).gehalten()) << wie;
        EXPECT_GE(Uhr::now() - anfang, warten) << wie;
    }
    ::kill(haengt, SIGKILL);
    ergebnis_von(haengt);
    // The lock ends with its holder: the next one takes it at once.
    EXPECT_TRUE(Speichersperre(pfad("nmrl_log.log")).gehalten());
}

// Another instance reads the settings under the lock and saves them only after holding it longer
// than the time after which stderr names the lock file: a save of this one's meanwhile waits for
// it and keeps its key, where a save that went on without the lock would be saved over.
TEST_F(SpeichersperreTest, ASaveWaitsForALockHeldLongerThanItsSayingTime) {
    const WString datei(pfad("nmrl.ini"));
    const milliseconds gehalten = sperre_gesagt_nach + milliseconds{1000};
    const pid_t anderer = halte_sperre(datei.qt(), gehalten, "wert=1");
    ::testing::internal::CaptureStderr();
    {
        // The save waits for the other's hold by design, and then takes its own time.
        const EigenerSchrittBinnen schranke("this instance's save after the other's hold", ordner_.path(),
                                            gehalten + kind_hoechstens);
        schreibe_ini_wert(datei, "[EIGENE]", "wert=2");
    }
    const std::string stderr_zeilen = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ergebnis_von(anderer), 0);
    EXPECT_EQ(lies_ini_wert(datei, "[ANDERE]", "wert=").qt(), QString("1"));
    EXPECT_EQ(lies_ini_wert(datei, "[EIGENE]", "wert=").qt(), QString("2")) << "saved over by the other";
    EXPECT_NE(stderr_zeilen.find(sperrdatei_name), std::string::npos) << stderr_zeilen;
    EXPECT_EQ(std::count(stderr_zeilen.begin(), stderr_zeilen.end(), '\n'), 1) << stderr_zeilen;
}

// Another user who may read the folder and every file in it holds a flock on each of them: none
// of them is the lock, so it is had at once.
TEST_F(SpeichersperreTest, AnotherUserCannotHoldItOff) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const QString datei = pfad("nmrl_log.log");
    ASSERT_TRUE(QFile(datei).open(QIODevice::WriteOnly));
    ASSERT_TRUE(Speichersperre(datei).gehalten());  // the lock file made
    ASSERT_EQ(::chmod(QFile::encodeName(ordner_.path()).constData(), 0755), 0);
    char zahl = 0;
    bool gemeldet = false;
    const pid_t anderer = haltend_als_benutzer(
        [&](const auto& melde) {
            // Everything this user may open, locked and held until ended.
            int gesperrt = 0;
            const QStringList alle = QStringList{"."} + namen(ordner_.path());
            for (const QString& name : alle) {
                const int fd = ::open(QFile::encodeName(ordner_.filePath(name)).constData(), O_RDONLY);
                gesperrt += fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            }
            melde(static_cast<char>(gesperrt));
        },
        zahl, gemeldet);
    ASSERT_TRUE(gemeldet);
    EXPECT_EQ(zahl, 2) << "the folder and the history locked by the other user";
    const auto anfang = Uhr::now();
    EXPECT_TRUE(GewarteteSperre(datei, milliseconds{2000}).gehalten());
    EXPECT_LT(Uhr::now() - anfang, milliseconds{1000});
    ::kill(anderer, SIGKILL);
    ergebnis_von(anderer);
}

// Each save step slowed, so that a save without the lock overlaps another's.
int langsam(Speicherschritt, const QString&) {
    ::usleep(1000);
    return 0;
}

// Beside a lock file that does not serve, in a folder the user shares with everyone, the user's
// instances take the private lock instead: at once, every update kept, and each instance says once
// where the lock is taken.
TEST_F(SpeichersperreTest, BesideAnUnfitLockFileThePrivateLockServes) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    constexpr int instanzen = 3;
    constexpr int schritte = 30;
    for (const UnpassendeSperrdatei& c : unpassende_sperrdateien) {
        OrdnerMitSperren geteilt;
        const QByteArray sperre = QFile::encodeName(geteilt.filePath(sperrdatei_name));
        ASSERT_TRUE(lege_in_klassenordner_an(c, QFile::encodeName(geteilt.path()), sperre)) << c.was;
        const WString datei(geteilt.filePath("nmrl.ini"));
        std::vector<pid_t> kinder;
        for (int i = 0; i < instanzen; ++i) {
            const QByteArray ausgabe = QFile::encodeName(geteilt.filePath(QString("stderr%1").arg(i)));
            const pid_t kind = ::fork();
            if (kind == 0) {
                if (!werde_gewoehnlicher_benutzer())
                    ::_exit(126);
                const int fd = ::open(ausgabe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0)
                    ::_exit(1);
                speicher_stoerung = &langsam;
                // Never held up by the lock file, only by the other instances' saves: a wait for
                // the lock file would not end, and one that ends after the 5 s of saying it shows
                // on stderr. So the limit lies far above what the others' saves take, also on a
                // machine loaded to several times its cores, where 3 s were once passed.
                constexpr milliseconds hoechstens{20000};
                for (int s = 0; s < schritte; ++s) {
                    const auto anfang = Uhr::now();
                    const GewarteteSperre sperre(datei.qt(), hoechstens);
                    IniArbeitskopie kopie(datei);
                    const int stand = atoi_gesaettigt(kopie.wert("[ZAEHLER]", "n="));
                    kopie.schreibe_wert("[ZAEHLER]", WString(QString("n=%1").arg(stand + 1)));
                    if (!sperre.gehalten() || !kopie.speichere())
                        ::_exit(2);
                    if (Uhr::now() - anfang > hoechstens)
                        ::_exit(3);
                }
                ::_exit(0);
            }
            kinder.push_back(kind);
        }
        for (const int ergebnis : ergebnisse_von(kinder)) EXPECT_EQ(ergebnis, 0) << c.was;
        // Read as the user whose file it is.
        EXPECT_EQ(als_benutzer([&] { return atoi_gesaettigt(lies_ini_wert(datei, "[ZAEHLER]", "n=")); }),
                  instanzen * schritte)
            << c.was;
        for (int i = 0; i < instanzen; ++i) {
            QFile f(geteilt.filePath(QString("stderr%1").arg(i)));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const std::string gesagt = f.readAll().toStdString();
            EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), '\n'), 1) << c.was << ": said once\n"
                                                                         << gesagt;
            EXPECT_NE(gesagt.find(sperrdatei_name), std::string::npos) << c.was << gesagt;
            EXPECT_NE(gesagt.find("stattdessen"), std::string::npos) << c.was << gesagt;
        }
        // What stands there is left as it was.
        struct stat st {};
        EXPECT_EQ(::lstat(sperre.constData(), &st), 0) << c.was;
        EXPECT_EQ(st.st_uid, besitzer_von(c)) << c.was;
    }
}

// The lock file a window of the ordinary user takes in a class folder, by what stands in the row
// there: a name counts as the row's only as the row spells it, and a file of the user's at the
// folder's own name that does not serve is passed over for the row. Only what stands at the
// folder's own name is said to be unfit; where that name is free, the row's file is taken without
// a word.
TEST_F(SpeichersperreTest, TheRowIsCountedOnlyByItsOwnNames) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const QByteArray eigene = QByteArray(sperrdatei_name) + "_" + QByteArray::number(gewoehnlicher_benutzer);
    struct Name {
        QByteArray name;
        uid_t wem;
        mode_t modus;
    };
    struct Fall {
        const char* was;
        std::vector<Name> vorher;
        QByteArray sperre;  // the folder's file that serves
        bool untauglich;    // said on stderr to be unfit as the lock
    };
    const Fall faelle[] = {
        {"another's files at the folder's name and at the row's _1",
         {{sperrdatei_name, 0, 0600}, {eigene + "_1", 0, 0600}},
         eigene,
         true},
        {"the user's file open to others at the folder's name",
         {{sperrdatei_name, gewoehnlicher_benutzer, 0644}},
         eigene,
         true},
        {"the user's file of the row, the folder's name free",
         {{eigene, gewoehnlicher_benutzer, 0600}},
         eigene,
         false},
    };
    for (const Fall& c : faelle) {
        OrdnerMitSperren klasse;
        const QByteArray ordner = QFile::encodeName(klasse.path());
        ASSERT_EQ(::chmod(ordner.constData(), 01777), 0) << c.was;
        for (const Name& n : c.vorher) {
            const QByteArray p = ordner + "/" + n.name;
            const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_TRUE(fd >= 0 && ::close(fd) == 0 && ::chown(p.constData(), n.wem, n.wem) == 0 &&
                        ::chmod(p.constData(), n.modus) == 0)
                << c.was;
        }
        const QString erwartet = QFile::decodeName(ordner + "/" + c.sperre);
        // Bit 0: held with another lock file; 1: not held; 2: said to be unfit.
        const int ergebnis = als_benutzer([&] {
            ::testing::internal::CaptureStderr();
            const Speichersperre sperre(klasse.filePath("nmrl.ini"));
            const bool untauglich =
                ::testing::internal::GetCapturedStderr().find("taugt nicht als Sperre") != std::string::npos;
            return (sperre.sperrdatei() != erwartet ? 1 : 0) | (sperre.gehalten() ? 0 : 2) |
                   (untauglich ? 4 : 0);
        });
        EXPECT_EQ(ergebnis, c.untauglich ? 4 : 0)
            << c.was << " (1: another lock file, 2: not held, 4: said unfit)";
    }
}

// While `erster` holds the lock of `datei`, an instance of the ordinary user does not get it, and
// once `erster` is ended it does.
void erwarte_ausgeschlossen(const QString& datei, pid_t erster, const char* was) {
    const auto nimmt_sperre = [&] {
        return als_benutzer([&] {
            ::testing::internal::CaptureStderr();
            const bool gehalten = GewarteteSperre(datei, milliseconds{500}).gehalten();
            ::testing::internal::GetCapturedStderr();
            return gehalten ? 1 : 0;
        });
    };
    const int zweiter = nimmt_sperre();
    ::kill(erster, SIGKILL);
    ergebnis_von(erster);
    EXPECT_EQ(zweiter, 0) << was << ": taken while the first instance held it";
    EXPECT_EQ(nimmt_sperre(), 1) << was << ": not taken once the first had let go";
}

// An instance holds the lock while the folder's file serves; then another user puts a file of
// their own in its place. The user's next instance, which finds the folder's file unfit now, still
// waits for the first: wherever another user can do that, both take the private lock too.
TEST_F(SpeichersperreTest, ALockFileThatChangesHandsStillExcludes) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    struct Fall {
        const char* was;
        mode_t modus;
        uid_t besitzer;
    };
    const Fall faelle[] = {
        {"a shared folder of the superuser's (1777)", 01777, 0},
        {"a folder of the user's that others may write in (0777)", 0777, gewoehnlicher_benutzer},
    };
    for (const Fall& c : faelle) {
        OrdnerMitSperren geteilt;
        const QByteArray ordner = QFile::encodeName(geteilt.path());
        ASSERT_EQ(::chown(ordner.constData(), c.besitzer, gewoehnliche_gruppe), 0) << c.was;
        ASSERT_EQ(::chmod(ordner.constData(), c.modus), 0) << c.was;
        const QString datei = geteilt.filePath("nmrl.ini");
        const QByteArray sperre = QFile::encodeName(geteilt.filePath(sperrdatei_name));
        char ja = 0;
        bool gemeldet = false;
        const pid_t erster = haltend_als_benutzer(
            [&](const auto& melde) {
                const GewarteteSperre gehalten(datei);
                struct stat st {};
                melde(gehalten.gehalten() && ::lstat(sperre.constData(), &st) == 0 ? 1 : 0);
            },
            ja, gemeldet);
        ASSERT_TRUE(gemeldet) << c.was;
        ASSERT_EQ(ja, 1) << c.was << ": the first instance did not take the folder's file";
        // Another user who may write in the folder removes what is there and puts their own.
        ASSERT_EQ(::unlink(sperre.constData()), 0) << c.was;
        const int fd = ::open(sperre.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << c.was;
        ::close(fd);
        erwarte_ausgeschlossen(datei, erster, c.was);
    }
}

// In a sticky folder of the user's, where others may make names but remove none of the user's, a
// window holds the lock file of the user's row that it found, the names before it another user's.
// Then the other user lets one of them go and a window of the user makes its own there: the next
// window takes both and waits for the first, where one that took only the first it found, or took
// the folder's own name alone as in a folder only the user writes in, would not.
TEST_F(SpeichersperreTest, AWindowHoldingALaterFileOfTheRowExcludesOneFindingAnEarlierOne) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const QByteArray eigene = QByteArray(sperrdatei_name) + "_" + QByteArray::number(gewoehnlicher_benutzer);
    struct Fall {
        const char* was;
        std::vector<QByteArray> fremde;  // another user's names, before the first window
        QByteArray frei;                 // the one of them let go, then made the user's
    };
    const Fall faelle[] = {
        {"the folder's own name", {sperrdatei_name}, sperrdatei_name},
        {"the first of the user's row", {sperrdatei_name, eigene}, eigene},
    };
    for (const Fall& c : faelle) {
        OrdnerMitSperren geteilt;
        const QByteArray ordner = QFile::encodeName(geteilt.path());
        ASSERT_EQ(::chown(ordner.constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe), 0) << c.was;
        ASSERT_EQ(::chmod(ordner.constData(), 01777), 0) << c.was;
        const auto lege_an = [&](const QByteArray& name, uid_t wem) {
            const QByteArray p = ordner + "/" + name;
            const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            return fd >= 0 && ::close(fd) == 0 && ::chown(p.constData(), wem, wem) == 0;
        };
        for (const QByteArray& name : c.fremde) ASSERT_TRUE(lege_an(name, 0)) << c.was;
        const QString datei = geteilt.filePath("nmrl.ini");
        char ja = 0;
        bool gemeldet = false;
        const pid_t erster = haltend_als_benutzer(
            [&](const auto& melde) {
                ::testing::internal::CaptureStderr();
                const GewarteteSperre gehalten(datei);
                ::testing::internal::GetCapturedStderr();
                melde(gehalten.gehalten() ? 1 : 0);
            },
            ja, gemeldet);
        ASSERT_TRUE(gemeldet && ja == 1) << c.was;
        ASSERT_EQ(::unlink((ordner + "/" + c.frei).constData()), 0) << c.was;
        ASSERT_TRUE(lege_an(c.frei, gewoehnlicher_benutzer)) << c.was;
        erwarte_ausgeschlossen(datei, erster, c.was);
    }
}

// Where the folder takes no lock file, or something that does not serve stands at its name, the
// private lock is had, at once, and the save goes on (and fails as it would in a read-only
// folder); nothing is made through a link.
TEST_F(SpeichersperreTest, WhereTheFolderHasNoLockFileThePrivateOneServes) {
    struct Fall {
        const char* wie;
        std::function<bool(const QString& ordner)> bereite;
        bool gespeichert;
    };
    const auto name = [](const QString& ordner) { return QFile::encodeName(ordner + "/" + sperrdatei_name); };
    const Fall faelle[] = {
        {"a read-only folder",
         [](const QString& ordner) { return ::chmod(QFile::encodeName(ordner).constData(), 0500) == 0; },
         false},
        {"a FIFO", [&](const QString& ordner) { return ::mkfifo(name(ordner).constData(), 0600) == 0; },
         true},
        {"a folder", [&](const QString& ordner) { return ::mkdir(name(ordner).constData(), 0700) == 0; },
         true},
        {"a link to a file",
         [&](const QString& ordner) {
             return ::symlink(QFile::encodeName(ordner + "/nmrl.ini").constData(),
                              name(ordner).constData()) == 0;
         },
         true},
        // A lock that followed it would make the file it names, for the user alone, and take it.
        {"a link to a free name",
         [&](const QString& ordner) {
             return ::symlink(QFile::encodeName(ordner + "/frei").constData(), name(ordner).constData()) == 0;
         },
         true},
        // Its names cannot be read, so no row can be looked for in it: the save goes in all the same.
        {"a folder that others may write in and the user may not read",
         [](const QString& ordner) { return ::chmod(QFile::encodeName(ordner).constData(), 01333) == 0; },
         true},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& c : faelle) {
        const QString ordner = pfad(c.wie);
        ASSERT_TRUE(QDir().mkdir(ordner));
        const QString datei = ordner + "/nmrl.ini";
        speichere_zeilen(WString(datei), {"[KOMMA]", "Parameter=2"});
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner)));
        const int ergebnis = als_benutzer([&] {
            ::alarm(20);  // a lock that never ends its look ends the step
            if (!c.bereite(ordner))
                return 16;
            const auto anfang = Uhr::now();
            bool gehalten = false;
            bool erlaubt = false;
            {
                const GewarteteSperre sperre(datei);
                gehalten = sperre.gehalten();
                erlaubt = sperre.gehalten();
            }
            const bool sofort = Uhr::now() - anfang < milliseconds{1000};
            schreibe_ini_wert(WString(datei), "[KOMMA]", "Parameter=3");
            // Read back as the user whose file it is.
            const bool gespeichert = lies_ini_wert(WString(datei), "[KOMMA]", "Parameter=") == "3";
            return (gehalten ? 1 : 0) | (sofort ? 2 : 0) | (gespeichert ? 4 : 0) | (erlaubt ? 8 : 0);
        });
        ::chmod(QFile::encodeName(ordner).constData(), 0755);
        ASSERT_GE(ergebnis, 0) << "the step did not run as an ordinary user";
        EXPECT_EQ(ergebnis, 1 | 2 | 8 | (c.gespeichert ? 4 : 0)) << c.wie;
        EXPECT_FALSE(QFileInfo::exists(ordner + "/frei")) << c.wie << ": made through the link";
    }
}

// What stands at the folder's own name and does not serve is said, with the lock taken
// instead, also where that is the private lock alone; a file of the user's that would serve is not
// said to be unfit where the folder's names cannot be read (and so no row is looked for there).
TEST_F(SpeichersperreTest, AnUnfitLockFileIsSaidWhereOnlyThePrivateLockServes) {
    struct Fall {
        const char* wie;
        bool fifo;     // at the folder's own name a FIFO, else the user's file for the user alone
        mode_t modus;  // the folder's, once that stands there
        bool untauglich;
    };
    const Fall faelle[] = {
        {"a FIFO in a read-only folder", true, 0500, true},
        {"a FIFO in a folder the user may write in but not read", true, 0300, true},
        {"the user's file in a folder that others may write in and the user may not read", false, 01333,
         false},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& c : faelle) {
        const QString ordner = pfad(c.wie);
        ASSERT_TRUE(QDir().mkdir(ordner));
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner)));
        const QByteArray name = QFile::encodeName(ordner + "/" + sperrdatei_name);
        // Bit 0: held; 1: with the private lock alone; 2: said unfit; 3: said where the lock lies.
        const int ergebnis = als_benutzer([&] {
            const int fd = c.fifo ? -1 : ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            const bool steht = c.fifo ? ::mkfifo(name.constData(), 0600) == 0 : fd >= 0 && ::close(fd) == 0;
            if (!steht || ::chmod(QFile::encodeName(ordner).constData(), c.modus) != 0)
                return 16;
            ::testing::internal::CaptureStderr();
            const Speichersperre sperre(ordner + "/nmrl.ini");
            const std::string gesagt = ::testing::internal::GetCapturedStderr();
            const bool privat = !sperre.sperrdatei().startsWith(ordner + "/");
            const std::string statt = "; die Sperre liegt stattdessen in " +
                                      QFile::encodeName(sperre.sperrdatei()).toStdString() + ".\n";
            const bool untauglich =
                gesagt.find(name.toStdString() + " taugt nicht als Sperre") != std::string::npos;
            return (sperre.gehalten() ? 1 : 0) | (privat ? 2 : 0) | (untauglich ? 4 : 0) |
                   (gesagt.ends_with(statt) ? 8 : 0);
        });
        ::chmod(QFile::encodeName(ordner).constData(), 0755);
        EXPECT_EQ(ergebnis, 1 | 2 | (c.untauglich ? 4 | 8 : 0))
            << c.wie << " (1: held, 2: the private lock alone, 4: said unfit, 8: said where it lies)";
    }
}

}  // namespace

namespace {

// A folder of the user's that takes no lock file (mode 0500): only the private lock keeps the
// windows saving into it apart.
const QByteArray ordner_ohne_sperrdatei = "/tmp/nur_lesen";
bool lege_ordner_ohne_sperrdatei_an(uid_t benutzer) {
    return ::mkdir(ordner_ohne_sperrdatei.constData(), 0500) == 0 &&
           ::chown(ordner_ohne_sperrdatei.constData(), benutzer, benutzer) == 0;
}

// Each case in a /tmp of its own, where the places of the private locks can be made as others would
// make them.
class EigeneSperrorte : public ::testing::Test {
  protected:
    void SetUp() override {
        if (mit_eigenem_tmp([] { return 0; }) == ohne_eigenes_tmp)
            GTEST_SKIP() << "needs the superuser and a mount namespace";
    }
};

// The user's private lock is taken only in a folder that no one else can write in: where the
// place holds a folder of another user's, or one of the user's that others may write in, with a
// lock file of another user's that they hold, the lock is had at once, in a class folder whose own
// lock file is another user's, with the private one in a folder made afresh.
TEST_F(EigeneSperrorte, APlaceOthersMayWriteInIsPassedOver) {
    struct Fall {
        const char* was;
        uid_t besitzer;
        mode_t modus;
    };
    const uid_t u = benutzer_ohne_eintrag;
    const Fall faelle[] = {
        {"another user's folder of mode 0755", 0, 0755},
        {"a folder of the user's of mode 0777", u, 0777},
        {"a folder of the user's of mode 1777", u, 01777},
        {"a folder of the user's of mode 0770", u, 0770},
    };
    for (const Fall& c : faelle) {
        const int ergebnis = mit_eigenem_tmp([&] {
            const QByteArray klasse = "/tmp/klasse";
            const QByteArray platz = "/tmp/nmrl-4242";
            struct stat st {};
            if (::mkdir(klasse.constData(), 01777) != 0 || ::chmod(klasse.constData(), 01777) != 0 ||
                !QFile(QString(klasse + "/" + sperrdatei_name)).open(QIODevice::WriteOnly) ||
                ::stat(klasse.constData(), &st) != 0 || ::mkdir(platz.constData(), 0700) != 0 ||
                ::chown(platz.constData(), c.besitzer, c.besitzer) != 0 ||
                ::chmod(platz.constData(), c.modus) != 0)
                return 100;
            // The file the user's lock of the class folder would take there, the other user's, held.
            const QByteArray fremde = platz + "/nmrl_sperre_" + QByteArray::number(qulonglong(st.st_dev)) +
                                      "_" + QByteArray::number(qulonglong(st.st_ino));
            const int fd = ::open(fremde.constData(), O_RDONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0 || ::fchmod(fd, 0644) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
                return 101;
            const pid_t kind = ::fork();
            if (kind == 0) {
                if (!werde_benutzer(u, u))
                    ::_exit(126);
                ::unsetenv("HOME");
                ::testing::internal::CaptureStderr();
                const bool gehalten = Speichersperre(QString(klasse + "/nmrl.ini")).gehalten();
                ::testing::internal::GetCapturedStderr();
                const QByteArray eigene = "/tmp/nmrl-4242.1" + fremde.mid(platz.size());
                ::_exit((gehalten ? 1 : 0) | (::access(eigene.constData(), F_OK) == 0 ? 2 : 0));
            }
            return ergebnis_von(kind);
        });
        EXPECT_EQ(ergebnis, 1 | 2) << c.was << " (1: held, 2: in a folder made afresh)";
    }
}

// Where another user took /tmp/nmrl-<uid>, every window of the user finds the same folder beside it:
// the lowest of the user's own that stands, before any made anew, past others' names and past a gap
// another user left since; where none stands, the lowest that can be made.
TEST_F(EigeneSperrorte, EveryWindowFindsTheSameFolderBesideAPlaceAnotherTook) {
    enum Ort { fehlt, fremd, eigen };
    struct Fall {
        const char* was;
        Ort erster, eins, zwei;  // /tmp/nmrl-<uid>, its .1 and its .2 before the lock is taken
        int gewaehlt;            // the place the private lock is then in: 0 for the first, n for .n
    };
    const Fall faelle[] = {
        {"the first place the user's", eigen, fehlt, fehlt, 0},
        {"the first place another's", fremd, fehlt, fehlt, 1},
        {"the first place and .1 another's", fremd, fremd, fehlt, 2},
        {"the user's .2 beside a free .1", fremd, fehlt, eigen, 2},
        {"the user's .2 where the first place is gone", fehlt, fehlt, eigen, 2},
    };
    const uid_t u = benutzer_ohne_eintrag;
    const QByteArray erster = "/tmp/nmrl-" + QByteArray::number(u);
    const QByteArray orte[] = {erster, erster + ".1", erster + ".2", erster + ".3"};
    for (const Fall& c : faelle) {
        const int ergebnis = mit_eigenem_tmp([&] {
            // A class folder: the user's lock file there may be removed by others, so the private
            // lock is taken beside it.
            const QByteArray klasse = "/tmp/klasse";
            struct stat st {};
            if (::mkdir(klasse.constData(), 01777) != 0 || ::chmod(klasse.constData(), 01777) != 0 ||
                ::stat(klasse.constData(), &st) != 0)
                return 100;
            const Ort vorher[] = {c.erster, c.eins, c.zwei};
            for (int i = 0; i < 3; ++i) {
                const uid_t wem = vorher[i] == eigen ? u : 0;
                if (vorher[i] != fehlt &&
                    (::mkdir(orte[i].constData(), 0700) != 0 || ::chown(orte[i].constData(), wem, wem) != 0))
                    return 101;
            }
            const pid_t kind = ::fork();
            if (kind == 0) {
                if (!werde_benutzer(u, u))
                    ::_exit(126);
                ::testing::internal::CaptureStderr();
                const bool gehalten = Speichersperre(QString(klasse + "/nmrl.ini")).gehalten();
                ::testing::internal::GetCapturedStderr();
                ::_exit(gehalten ? 0 : 1);
            }
            if (ergebnis_von(kind) != 0)
                return 102;
            // Bit n: the place n holds the private lock of the class folder.
            const QByteArray sperre = "/nmrl_sperre_" + QByteArray::number(qulonglong(st.st_dev)) + "_" +
                                      QByteArray::number(qulonglong(st.st_ino));
            int wo = 0;
            for (int i = 0; i < 4; ++i)
                wo |= ::access((orte[i] + sperre).constData(), F_OK) == 0 ? 1 << i : 0;
            return wo;
        });
        EXPECT_EQ(ergebnis, 1 << c.gewaehlt) << c.was << " (bit n: the private lock in place n)";
    }
}

// The private locks' folder a window found is looked for again once its name leads to another one:
// where it was moved away and a window started since made a new one under its name, the first
// window meets that one there instead of holding a lock in the folder that moved.
TEST_F(EigeneSperrorte, AFolderMovedAwayIsLeftForTheOneUnderItsName) {
    const uid_t u = benutzer_ohne_eintrag;
    const int ergebnis = mit_eigenem_tmp([&] {
        const QByteArray& ordner = ordner_ohne_sperrdatei;
        if (!lege_ordner_ohne_sperrdatei_an(u))
            return 100;
        const QString datei = QString(ordner + "/nmrl.ini");
        const pid_t fenster = ::fork();
        if (fenster == 0) {
            int los[2];
            int gesagt[2];
            if (!werde_benutzer(u, u) || ::pipe(los) != 0 || ::pipe(gesagt) != 0)
                ::_exit(126);
            // Started before the first window looks for the folder: it finds its own once told to.
            const pid_t spaeter = ::fork();
            if (spaeter == 0) {
                char ja = 0;
                if (::read(los[0], &ja, 1) != 1)
                    ::_exit(1);
                const Speichersperre sperre(datei);
                ja = sperre.gehalten() ? 1 : 0;
                if (::write(gesagt[1], &ja, 1) != 1)
                    ::_exit(1);
                for (;;) ::pause();
            }
            const bool zuerst = Speichersperre(datei).gehalten();
            const QByteArray ort = "/tmp/nmrl-" + QByteArray::number(u);
            char ja = 1;
            if (::rename(ort.constData(), "/tmp/verschoben") != 0 || ::write(los[1], &ja, 1) != 1 ||
                ::read(gesagt[0], &ja, 1) != 1)
                ::_exit(101);
            const bool spaeter_hat_sie = ja == 1;
            const bool daneben = Speichersperre(datei).gehalten();
            ::kill(spaeter, SIGKILL);
            ergebnis_von(spaeter);
            const bool danach = Speichersperre(datei).gehalten();
            ::_exit((zuerst ? 1 : 0) | (spaeter_hat_sie ? 2 : 0) | (daneben ? 4 : 0) | (danach ? 8 : 0));
        }
        return ergebnis_von(fenster);
    });
    EXPECT_EQ(ergebnis, 1 | 2 | 8) << "1: had at first, 2: had by the later window, 4: had beside that one, "
                                      "8: had once that one ended";
}

// The private locks' folder removed between the look that found it and the making of the lock in it
// (a cleaning of /tmp): the lock is made in the folder made afresh, and is had, in a folder of the
// user's that takes no lock file, where the private lock alone keeps the windows apart.
TEST_F(EigeneSperrorte, AFolderRemovedBeforeTheLockIsMadeInItIsMadeAfresh) {
    const uid_t u = benutzer_ohne_eintrag;
    const int ergebnis = mit_eigenem_tmp([&] {
        const QByteArray& ordner = ordner_ohne_sperrdatei;
        if (!lege_ordner_ohne_sperrdatei_an(u))
            return 100;
        const pid_t kind = ::fork();
        if (kind == 0) {
            if (!werde_benutzer(u, u))
                ::_exit(126);
            // Once, as the private lock is opened in it.
            vor_dem_oeffnen = [](int, const char* name) {
                if (std::string_view(name).starts_with("nmrl_sperre_")) {
                    vor_dem_oeffnen = nullptr;
                    ::rmdir("/tmp/nmrl-4242");
                }
            };
            const bool gehalten = Speichersperre(QString(ordner + "/nmrl.ini")).gehalten();
            const bool entfernt = vor_dem_oeffnen.load() == nullptr;
            ::_exit((gehalten ? 1 : 0) | (entfernt ? 2 : 0));
        }
        return ergebnis_von(kind);
    });
    EXPECT_EQ(ergebnis, 1 | 2) << "1: had, 2: its folder removed before the lock was made in it";
}

// A process with no descriptor left to open: where only the private lock could serve, none is had,
// and no more than one folder is made for it in /tmp, where a look that passed over every place it
// could not open made new ones without end.
TEST_F(EigeneSperrorte, NoDescriptorLeftMakesNoFoldersWithoutEnd) {
    const uid_t u = benutzer_ohne_eintrag;
    const int ergebnis = mit_eigenem_tmp([&] {
        const QByteArray& ordner = ordner_ohne_sperrdatei;
        if (!lege_ordner_ohne_sperrdatei_an(u))
            return 100;
        const pid_t kind = ::fork();
        if (kind == 0) {
            // The lowest free descriptor, every one below it in use: none to be had from it on.
            const int frei = ::dup(0);
            const struct rlimit keine { static_cast<rlim_t>(frei), static_cast<rlim_t>(frei) };
            if (!werde_benutzer(u, u) || frei < 0 || ::close(frei) != 0 ||
                ::setrlimit(RLIMIT_NOFILE, &keine) != 0)
                ::_exit(126);
            ::alarm(20);  // a look that makes folders without end ends the step
            const Speichersperre sperre(QString(ordner + "/nmrl.ini"));
            ::_exit(sperre.grund() == Speichersperre::Grund::keine_datei ? 1 : 0);
        }
        const int keine = ergebnis_von(kind);
        const qsizetype gemacht = QDir("/tmp").entryList({"nmrl-4242*"}, QDir::Dirs).size();
        return keine | (gemacht <= 1 ? 2 : 0);
    });
    EXPECT_EQ(ergebnis, 1 | 2) << "1: no lock to be had, 2: at most one folder made";
}

// Where the folder takes no lock file and no private lock can be had either, what stands at the
// folder's own name and does not serve is said to be unfit, and that no save is made without a lock.
TEST_F(EigeneSperrorte, AnUnfitLockFileIsSaidWhereNoLockCanBeHad) {
    const uid_t u = benutzer_ohne_eintrag;
    const int ergebnis = mit_eigenem_tmp([&] {
        // A read-only folder of the user's with a FIFO at its lock file's name, and a /tmp the user
        // may not make the private locks' folder in.
        const QByteArray ordner = "/tmp/nur_lesen";
        const QByteArray name = ordner + "/" + sperrdatei_name;
        const QByteArray ausgabe = "/tmp/gesagt";
        const int fd = ::open(ausgabe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 || ::fchown(fd, u, u) != 0 || ::mkdir(ordner.constData(), 0700) != 0 ||
            ::mkfifo(name.constData(), 0600) != 0 || ::chown(name.constData(), u, u) != 0 ||
            ::chown(ordner.constData(), u, u) != 0 || ::chmod(ordner.constData(), 0500) != 0 ||
            ::chmod("/tmp", 0755) != 0)
            return 100;
        const pid_t kind = ::fork();
        if (kind == 0) {
            if (!werde_benutzer(u, u) || ::dup2(fd, STDERR_FILENO) < 0)
                ::_exit(126);
            const Speichersperre sperre(QString(ordner + "/nmrl.ini"));
            ::_exit(sperre.grund() == Speichersperre::Grund::keine_datei ? 1 : 0);
        }
        const int gehalten = ergebnis_von(kind);
        QFile f(QString::fromLatin1(ausgabe));
        const bool gesagt =
            f.open(QIODevice::ReadOnly) &&
            f.readAll() == "numarel: " + name +
                               " taugt nicht als Sperre (nicht die eigene Datei des Benutzers "
                               "allein); ohne Sperre wird nicht gespeichert.\n";
        return gehalten | (gesagt ? 2 : 0);
    });
    EXPECT_EQ(ergebnis, 1 | 2) << "1: no lock to be had, 2: said unfit, with no save without a lock";
}

// The one rule of waiting for another instance's lock, on a clock of the test's: the tries grow
// rarer up to a few a second, and one line on stderr names the lock file once the wait has lasted
// `sperre_gesagt_nach`, never again in that wait.
TEST_F(SpeichersperreTest, TheWaitForAHeldLockGrowsRarerAndIsSaidOnce) {
    const Speichersperre sperre(pfad("nmrl.ini"));
    ASSERT_TRUE(sperre.gehalten());
    struct Versuch {
        milliseconds nach;  // since the first try
        milliseconds pause;
        bool gesagt;
    };
    const Versuch versuche[] = {
        {milliseconds{0}, milliseconds{1}, false},      {milliseconds{1}, milliseconds{2}, false},
        {milliseconds{3}, milliseconds{4}, false},      {milliseconds{4999}, milliseconds{8}, false},
        {milliseconds{5000}, milliseconds{16}, true},   {milliseconds{5100}, milliseconds{32}, false},
        {milliseconds{5200}, milliseconds{64}, false},  {milliseconds{5300}, milliseconds{128}, false},
        {milliseconds{5400}, milliseconds{200}, false}, {milliseconds{60000}, milliseconds{200}, false},
    };
    Sperrwarten wartet;
    const auto anfang = Sperrwarten::Uhr::now();
    for (const Versuch& v : versuche) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(wartet.nach_versuch(sperre, anfang + v.nach).count(), v.pause.count()) << v.nach.count();
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(gesagt.empty(), !v.gesagt) << v.nach.count() << ": " << gesagt;
        if (v.gesagt) {
            EXPECT_EQ(gesagt, "numarel: " + QFile::encodeName(pfad(sperrdatei_name)).toStdString() +
                                  " wird seit 5 s von einer anderen Instanz gehalten; gespeichert wird, "
                                  "sobald sie frei ist.\n");
        }
    }
}

}  // namespace
