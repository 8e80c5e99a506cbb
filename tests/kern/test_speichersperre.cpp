// The lock around a read, change and save: instances that take it lose no update of each other's,
// one waits for another's save and at most its time, and a folder it cannot lock saves as before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/ini_datei.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"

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
    // a negative time, until it is ended.
    pid_t halte_sperre(const QString& datei, milliseconds halten) {
        int gesagt[2];
        if (::pipe(gesagt) != 0)
            return -1;
        const pid_t kind = ::fork();
        if (kind == 0) {
            const Speichersperre sperre(datei);
            const char ja = sperre.gehalten() ? 1 : 0;
            if (::write(gesagt[1], &ja, 1) != 1)
                ::_exit(1);
            if (halten.count() < 0)
                ::pause();
            ::usleep(static_cast<useconds_t>(halten.count() * 1000));
            ::_exit(0);
        }
        ::close(gesagt[1]);
        char ja = 0;
        const bool gehalten = ::read(gesagt[0], &ja, 1) == 1 && ja == 1;
        ::close(gesagt[0]);
        EXPECT_TRUE(gehalten) << "the other instance did not get the lock";
        return kind;
    }
    QTemporaryDir ordner_;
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
                const Speichersperre sperre(datei.qt());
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
    for (const pid_t kind : kinder) EXPECT_EQ(ergebnis_von(kind), 0);
    EXPECT_EQ(lies_ini_wert(datei, "[ZAEHLER]", "n=").qt().toStdString(),
              std::to_string(instanzen * schritte));
    // Nothing of the lock stays in the folder.
    EXPECT_EQ(namen(ordner_.path()), QStringList{"nmrl.ini"});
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
            const Speichersperre sperre(pfad(c.datei));
            EXPECT_TRUE(sperre.gehalten()) << c.wie;
            // The other one is done when this one gets the lock: waited for, not overtaken.
            EXPECT_GE(Uhr::now() - anfang, halten - milliseconds{50}) << c.wie;
        }
        EXPECT_EQ(ergebnis_von(anderer), 0) << c.wie;
    }

    // A holder that never lets go is waited for as long as asked, then this one goes on without.
    const pid_t haengt = halte_sperre(pfad("nmrl_log.log"), milliseconds{-1});
    constexpr milliseconds warten{200};
    const auto anfang = Uhr::now();
    const Speichersperre ohne(pfad("nmrl_log.log"), warten);
    EXPECT_FALSE(ohne.gehalten());
    EXPECT_GE(Uhr::now() - anfang, warten);
    ::kill(haengt, SIGKILL);
    ergebnis_von(haengt);
    // The lock ends with its holder: the next one takes it at once.
    EXPECT_TRUE(Speichersperre(pfad("nmrl_log.log"), milliseconds{0}).gehalten());
}

// A folder that may be written but not read cannot be locked: the save neither waits nor fails.
TEST_F(SpeichersperreTest, AFolderThatCannotBeLockedSavesAsBefore) {
    const QString ordner = pfad("ohne_lesen");
    ASSERT_TRUE(QDir().mkdir(ordner));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0300), 0);
    const QString datei = ordner + "/nmrl.ini";
    const int ergebnis = als_benutzer([&] {
        const auto anfang = Uhr::now();
        const bool gehalten = Speichersperre(datei).gehalten();
        const bool sofort = Uhr::now() - anfang < milliseconds{1000};
        schreibe_ini_wert(WString(datei), "[KOMMA]", "Parameter=3");
        return (gehalten ? 1 : 0) | (sofort ? 2 : 0);
    });
    ASSERT_EQ(::chmod(QFile::encodeName(ordner).constData(), 0755), 0);
    ASSERT_GE(ergebnis, 0) << "the step did not run as an ordinary user";
    EXPECT_EQ(ergebnis, 2);
    EXPECT_EQ(lies_ini_wert(WString(datei), "[KOMMA]", "Parameter=").qt(), QString("3"));
}

}  // namespace
