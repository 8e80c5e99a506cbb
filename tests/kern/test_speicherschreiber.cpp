// The writer that saves off the window's thread: changes that pile up reach the disk merged, the
// newest last and nothing older after it; nothing is saved without the lock, so no instance loses
// another's update however long the lock is held, also not at the end, where what the lock still
// holds off goes to its Beiseite; a lock file not fit to lock holds no save off; a kill at any
// moment leaves one of the states given, and the newest once the writer has saved it; and a writer
// keeps no thread when it has nothing to do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/eigene_dateien.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/schreibarbeit.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/besondere_dateien.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/ini_datei.h"
#include "tests/ordner_mit_sperren.h"
#include "tests/schreiberauftraege.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Uhr = std::chrono::steady_clock;

// How far this program's writers' clock runs ahead of the steady one, so that the end's wait of
// `beiseite_nach` is seen to pass without a minute of waiting.
std::atomic<milliseconds> schreiberuhr_vor{};

}  // namespace

// The writers' clock of this program, linked in place of the program's own.
std::chrono::steady_clock::time_point schreiberuhr() {
    return std::chrono::steady_clock::now() + schreiberuhr_vor.load(std::memory_order_relaxed);
}

namespace {

// Every step of every save takes this long, as on a slow network disk.
std::atomic<int> schritt_ms{0};
std::atomic<int> angelegt{0};
int langsam(Speicherschritt schritt, const QString&) {
    if (schritt == Speicherschritt::anlegen)
        ++angelegt;
    std::this_thread::sleep_for(milliseconds{schritt_ms.load()});
    return 0;
}
class LangsameSpeicherung {
  public:
    explicit LangsameSpeicherung(int ms) {
        schritt_ms = ms;
        angelegt = 0;
        speicher_stoerung = &langsam;
    }
    ~LangsameSpeicherung() { speicher_stoerung = nullptr; }
    int speicherungen() const { return angelegt.load(); }
};

QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int zaehler(const QString& datei) {
    return atoi_gesaettigt(lies_ini_wert(WString(datei), "[ZAEHLER]", "n="));
}

// A change that adds one to the count, on the file as the writer finds it under the lock.
void zaehle_hoch(IniArbeitskopie& kopie) {
    const int n = atoi_gesaettigt(kopie.wert("[ZAEHLER]", "n="));
    kopie.schreibe_wert("[ZAEHLER]", WString(QString("n=%1").arg(n + 1)));
}

// Another instance's save, slow: the lock taken (waited for as long as it takes), the count read,
// then after `halten` one added and saved, then the lock let go. A save of the writer made while
// it holds the lock, without it, is lost under this one's.
pid_t halte_und_zaehle(const QString& datei, milliseconds halten, int mal = 1, milliseconds pause = {}) {
    int gesagt[2];
    if (::pipe(gesagt) != 0)
        return -1;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(gesagt[0]);
        for (int m = 0; m < mal; ++m) {
            const int fd =
                ::open(QFile::encodeName(speicherordner(datei) + "/" + sperrdatei_name).constData(),
                       O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            IniArbeitskopie kopie{WString(datei)};
            if (m == 0 && ::write(gesagt[1], "x", 1) != 1)
                ::_exit(1);
            std::this_thread::sleep_for(halten);
            zaehle_hoch(kopie);
            if (!kopie.speichere())
                ::_exit(1);
            ::close(fd);
            std::this_thread::sleep_for(pause);
        }
        ::_exit(0);
    }
    ::close(gesagt[1]);
    EXPECT_TRUE(byte_binnen(gesagt[0], kind_hoechstens))
        << "the other instance did not get the lock within 20 s";
    ::close(gesagt[0]);
    return kind;
}

class SpeicherschreiberTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }
    QString pfad(const char* name) const { return ordner_.filePath(name); }
    OrdnerMitSperren ordner_;
    // The saves and the waits for the writers run in this very process. The slowest tests take 18 s
    // by design and wait up to 38 s for their children: the whole test has those on top of the bound.
    const GanzerTestBinnen binnen_{ordner_.path(), kind_hoechstens + std::chrono::seconds{40}};
};

// The states read while they pile up: each one read is at least as new as the one before, the
// last is the newest, and far fewer saves were made than states given.
TEST_F(SpeicherschreiberTest, MergedChangesNeverPutAnOlderStateAfterANewer) {
    constexpr int staende = 300;
    struct Fall {
        const char* wie;
        const char* datei;
        std::function<void(Speicherschreiber&, const QString&, int)> gib;
        std::function<int(const QString&)> lies;
    };
    const Fall faelle[] = {
        {"whole files replaced", "notizen.txt",
         [](Speicherschreiber& s, const QString& datei, int n) { ersetze(s, datei, QByteArray::number(n)); },
         [](const QString& datei) { return atoi_gesaettigt(WString(QString::fromLatin1(inhalt(datei)))); }},
        {"changes of a key=value file", "nmrl.ini",
         [](Speicherschreiber& s, const QString& datei, int n) {
             aendere(s, datei, [n](IniArbeitskopie& kopie) {
                 kopie.schreibe_wert("[STAND]", WString(QString("n=%1").arg(n)));
                 kopie.schreibe_wert("[ALLE]", WString(QString("k%1=1").arg(n)));
             });
         },
         [](const QString& datei) {
             return atoi_gesaettigt(lies_ini_wert(WString(datei), "[STAND]", "n="));
         }},
    };
    for (const Fall& c : faelle) {
        const QString datei = pfad(c.datei);
        const LangsameSpeicherung langsam(2);
        Speicherschreiber schreiber;
        std::atomic<bool> fertig{false};
        std::vector<int> gelesen;
        std::thread leser([&] {
            while (!fertig) gelesen.push_back(c.lies(datei));
        });
        for (int n = 1; n <= staende; ++n) {
            c.gib(schreiber, datei, n);
            if (n % 10 == 0)
                std::this_thread::sleep_for(milliseconds{1});
        }
        schreiber.warte_auf_alles();
        fertig = true;
        leser.join();
        EXPECT_TRUE(std::is_sorted(gelesen.begin(), gelesen.end())) << c.wie;
        EXPECT_EQ(c.lies(datei), staende) << c.wie;
        EXPECT_LT(langsam.speicherungen(), staende / 3) << c.wie << ": the changes were not merged";
    }
    // Every change of the key=value file was made, none dropped by a newer.
    int fehlen = 0;
    for (int n = 1; n <= staende; ++n)
        fehlen +=
            lies_ini_wert(WString(pfad("nmrl.ini")), "[ALLE]", WString(QString("k%1=").arg(n))).IsEmpty();
    EXPECT_EQ(fehlen, 0);
}

// While another instance holds the lock in the middle of its own slow save, the writer saves
// nothing: both updates are in the file once both are done.
TEST_F(SpeicherschreiberTest, NothingIsSavedWhileAnotherInstanceHoldsTheLock) {
    const QString datei = pfad("nmrl.ini");
    const pid_t anderer = halte_und_zaehle(datei, milliseconds{600});
    Speicherschreiber schreiber;
    aendere(schreiber, datei, &zaehle_hoch);
    std::this_thread::sleep_for(milliseconds{300});
    EXPECT_FALSE(QFile::exists(datei)) << "saved while the lock was held elsewhere";
    EXPECT_EQ(ergebnis_von(anderer), 0);
    schreiber.warte_auf_alles(milliseconds{60000});
    EXPECT_EQ(zaehler(datei), 2);
}

// Four instances, each typing its updates into its own writer, while another instance holds the
// lock for 6 s and then at times for a moment: no update of any is lost, and each instance says
// once that it waits, naming the lock file.
TEST_F(SpeicherschreiberTest, FourInstancesLoseNoUpdateWithTheLockHeldForSeconds) {
    constexpr int instanzen = 4;
    constexpr int schritte = 50;
    constexpr int kurz_gehalten = 10;
    const QString datei = pfad("nmrl.ini");
    const pid_t halter = halte_und_zaehle(datei, milliseconds{6000});
    std::vector<pid_t> kinder;
    for (int i = 0; i < instanzen; ++i) {
        const QString fehlerausgabe = pfad(QString("stderr%1").arg(i).toLatin1().constData());
        const pid_t kind = ::fork();
        if (kind == 0) {
            const int fd =
                ::open(QFile::encodeName(fehlerausgabe).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0)
                ::_exit(1);
            {
                Speicherschreiber schreiber;
                for (int s = 0; s < schritte; ++s) {
                    aendere(schreiber, datei, &zaehle_hoch);
                    std::this_thread::sleep_for(milliseconds{20});
                }
                schreiber.warte_auf_alles(milliseconds{120000});
            }
            ::_exit(0);
        }
        kinder.push_back(kind);
    }
    EXPECT_EQ(ergebnis_von(halter, kind_hoechstens + seconds{6}), 0);
    const pid_t kurz = halte_und_zaehle(datei, milliseconds{50}, kurz_gehalten, milliseconds{30});
    for (const int ergebnis : ergebnisse_von(kinder, kind_hoechstens + seconds{6})) EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(ergebnis_von(kurz), 0);
    EXPECT_EQ(zaehler(datei), instanzen * schritte + 1 + kurz_gehalten);
    for (int i = 0; i < instanzen; ++i) {
        const QByteArray gesagt = inhalt(pfad(QString("stderr%1").arg(i).toLatin1().constData()));
        EXPECT_EQ(gesagt.count('\n'), 1) << gesagt.toStdString();
        EXPECT_TRUE(gesagt.contains(sperrdatei_name)) << gesagt.toStdString();
    }
}

// A lock file not fit to lock holds no save off: the user's private lock serves, the change is
// saved at once, and stderr says once where the lock is taken.
TEST_F(SpeicherschreiberTest, ALockFileNotFitHoldsNoSaveOff) {
    struct Fall {
        const char* wie;
        std::function<bool(const QByteArray& sperre, const QString& ordner)> bereite;
    };
    const Fall faelle[] = {
        {"a FIFO", [](const QByteArray& s, const QString&) { return ::mkfifo(s.constData(), 0600) == 0; }},
        {"a folder", [](const QByteArray& s, const QString&) { return ::mkdir(s.constData(), 0700) == 0; }},
        {"a link",
         [](const QByteArray& s, const QString& o) {
             return ::symlink(QFile::encodeName(o + "/anderswo").constData(), s.constData()) == 0;
         }},
        {"open to others",
         [](const QByteArray& s, const QString&) {
             const int fd = ::open(s.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
             return fd >= 0 && ::close(fd) == 0 && ::chmod(s.constData(), 0644) == 0;
         }},
        // A classmate of the group could hold it as long as it likes.
        {"open to the group",
         [](const QByteArray& s, const QString&) {
             const int fd = ::open(s.constData(), O_WRONLY | O_CREAT | O_EXCL, 0640);
             return fd >= 0 && ::close(fd) == 0 && ::chmod(s.constData(), 0640) == 0;
         }},
    };
    for (const Fall& c : faelle) {
        OrdnerMitSperren ordner;
        const QString datei = ordner.filePath("nmrl.ini");
        ASSERT_TRUE(c.bereite(QFile::encodeName(ordner.filePath(sperrdatei_name)), ordner.path())) << c.wie;
        ::testing::internal::CaptureStderr();
        {
            Speicherschreiber schreiber;
            for (int i = 0; i < 3; ++i) {
                aendere(schreiber, datei, &zaehle_hoch);
                const auto bis = Uhr::now() + milliseconds{3000};
                while (zaehler(datei) < i + 1 && Uhr::now() < bis)
                    std::this_thread::sleep_for(milliseconds{5});
                EXPECT_EQ(zaehler(datei), i + 1) << c.wie << ": not saved during the session";
            }
        }
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), '\n'), 1) << c.wie << gesagt;
        EXPECT_NE(gesagt.find(sperrdatei_name), std::string::npos) << c.wie << gesagt;
        EXPECT_NE(gesagt.find("stattdessen"), std::string::npos) << c.wie << gesagt;
    }
}

// Two windows of the user in a class folder where another user put the lock file, or where an
// unfit one stands: their writers save during the session, each window's entries are all kept,
// and a kill of both once they are saved loses none.
TEST_F(SpeicherschreiberTest, TwoWindowsBesideAnotherUsersLockFileKeepEveryEntry) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    constexpr int eintraege = 8;
    for (const UnpassendeSperrdatei& c : unpassende_sperrdateien) {
        OrdnerMitSperren geteilt;
        const QByteArray sperre = QFile::encodeName(geteilt.filePath(sperrdatei_name));
        ASSERT_TRUE(lege_in_klassenordner_an(c, QFile::encodeName(geteilt.path()), sperre)) << c.was;
        const QString datei = geteilt.filePath("nmrl_log.log");
        int gesagt[2];
        ASSERT_EQ(::pipe(gesagt), 0);
        std::vector<pid_t> fenster;
        for (int f = 0; f < 2; ++f) {
            const pid_t kind = ::fork();
            if (kind == 0) {
                ::close(gesagt[0]);
                if (!werde_gewoehnlicher_benutzer())
                    ::_exit(126);
                const LangsameSpeicherung langsam(30);
                std::atomic<int> gespeichert{0};
                Speicherschreiber schreiber;
                for (int k = 0; k < eintraege; ++k) {
                    aendere(
                        schreiber, datei,
                        [f, k](IniArbeitskopie& kopie) {
                            kopie.schreibe_wert("[EINTRAEGE]", WString(QString("f%1_%2=1").arg(f).arg(k)));
                        },
                        [&gespeichert](const Speicherergebnis& ja) {
                            gespeichert += ja.gespeichert ? 1 : 0;
                        });
                    std::this_thread::sleep_for(milliseconds{40});
                }
                // Saved during the session, not at its end.
                const auto bis = Uhr::now() + milliseconds{20000};
                while (gespeichert < eintraege && Uhr::now() < bis)
                    std::this_thread::sleep_for(milliseconds{5});
                const char ja = gespeichert == eintraege ? 1 : 0;
                if (::write(gesagt[1], &ja, 1) != 1)
                    ::_exit(1);
                ::pause();
                ::_exit(0);
            }
            fenster.push_back(kind);
        }
        ::close(gesagt[1]);
        for (int f = 0; f < 2; ++f) {
            // Each window gives its saves 20 s before it tells.
            const std::optional<char> ja = byte_binnen(gesagt[0], kind_hoechstens + seconds{20});
            EXPECT_TRUE(ja) << c.was << ": a window told nothing within 40 s";
            EXPECT_EQ(ja, char{1}) << c.was << ": not saved during the session";
        }
        ::close(gesagt[0]);
        for (const pid_t kind : fenster) {
            ::kill(kind, SIGKILL);
            ergebnis_von(kind);
        }
        // Read as the user whose file it is.
        const int fehlen = als_benutzer([&] {
            int n = 0;
            for (int f = 0; f < 2; ++f)
                for (int k = 0; k < eintraege; ++k)
                    n += lies_ini_wert(WString(datei), "[EINTRAEGE]",
                                       WString(QString("f%1_%2=").arg(f).arg(k)))
                             .IsEmpty();
            return n;
        });
        EXPECT_EQ(fehlen, 0) << c.was;
    }
}

// A holder that never lets go: at the end, after the wait asked for, nothing is saved without the
// lock; each order goes to its Beiseite in the order given (of replacements the newest only), an
// order without one is said as not saved, and the writer's thread waits no longer. stderr names
// each file that holds what was kept, once, and no file where a Beiseite kept nothing.
TEST_F(SpeicherschreiberTest, AHolderThatNeverLetsGoLeavesTheOrdersToTheirBeiseite) {
    const QString ini = pfad("nmrl.ini");
    const QString notizen = pfad("notizen.txt");
    const QString leer = pfad("leer.ini");
    const pid_t halter = halte_und_zaehle(ini, milliseconds{3600 * 1000});
    std::vector<std::string> beiseite;
    std::mutex schutz;
    const auto lege = [&](const char* was, const QString& wo) {
        return [&, was, wo] {
            EXPECT_FALSE(haelt_speichersperre()) << was;
            const std::lock_guard<std::mutex> halt(schutz);
            beiseite.emplace_back(was);
            return wo;
        };
    };
    ::testing::internal::CaptureStderr();
    const auto anfang = Uhr::now();
    {
        Speicherschreiber schreiber;
        aendere(schreiber, ini, &zaehle_hoch, {}, lege("change 1", ini + ".beiseite"));
        ersetze(schreiber, notizen, "alt", {}, lege("old notes", notizen + ".alt"));
        aendere(schreiber, ini, &zaehle_hoch, {}, lege("change 2", ini + ".beiseite"));
        ersetze(schreiber, notizen, "neu", {}, lege("new notes", notizen + ".beiseite"));
        aendere(schreiber, leer, &zaehle_hoch, {}, lege("nothing left", {}));
        fuehre_aus(schreiber, pfad("nmrl_log.log"), [] { ADD_FAILURE() << "a step run without the lock"; });
        std::this_thread::sleep_for(milliseconds{300});
        EXPECT_TRUE(beiseite.empty()) << "set aside before the end";
        schreiber.warte_auf_alles(milliseconds{300});
    }
    const auto gewartet = Uhr::now() - anfang;
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    ::kill(halter, SIGKILL);
    ergebnis_von(halter);
    EXPECT_GE(gewartet, milliseconds{590});
    EXPECT_LT(gewartet, milliseconds{3000});
    EXPECT_FALSE(QFile::exists(ini)) << "saved without the lock";
    EXPECT_FALSE(QFile::exists(notizen)) << "saved without the lock";
    EXPECT_EQ(beiseite, (std::vector<std::string>{"change 1", "change 2", "new notes", "nothing left"}));
    EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), '\n'), 3) << gesagt;
    for (const QString& datei : {ini, notizen})
        EXPECT_NE(gesagt.find(QFile::encodeName("was nicht in " + datei + " gespeichert ist, steht in " +
                                                datei + ".beiseite")
                                  .toStdString()),
                  std::string::npos)
            << gesagt;
    EXPECT_EQ(gesagt.find(QFile::encodeName(leer).toStdString()), std::string::npos) << gesagt;
    EXPECT_NE(gesagt.find("nmrl_log.log bleibt ohne"), std::string::npos) << gesagt;
}

// The end of the process waits for a lock that another instance holds for a while: the change is
// saved under it once it is free, and nothing goes beside. A wait made shorter than the hold, or
// none, leaves the change unsaved at once.
TEST_F(SpeicherschreiberTest, TheEndWaitsForTheLockBeforeAnythingGoesBeside) {
    const QString datei = pfad("nmrl.ini");
    const pid_t anderer = halte_und_zaehle(datei, milliseconds{1500});
    bool beiseite = false;
    aendere(schreiber_von(datei), datei, &zaehle_hoch, {}, [&] {
        beiseite = true;
        return QString();
    });
    Speicherschreiber::beende_alle();
    EXPECT_EQ(ergebnis_von(anderer), 0);
    EXPECT_FALSE(beiseite);
    EXPECT_EQ(zaehler(datei), 2);
}

// The end's own wait, as the program's end makes it (beende_alle without a wait given): nothing goes
// beside before `beiseite_nach` of the writers' clock, and the order goes beside once it has passed,
// on a clock put ahead rather than after a minute of waiting.
TEST_F(SpeicherschreiberTest, TheEndsDefaultWaitIsBeiseiteNach) {
    const QString datei = pfad("nmrl.ini");
    std::optional<Speichersperre> andere(std::in_place, datei);
    ASSERT_TRUE(andere->gehalten());
    std::atomic<bool> beiseite{false};
    aendere(schreiber_von(datei), datei, &zaehle_hoch, {}, [&] {
        beiseite = true;
        return QString();
    });
    ::testing::internal::CaptureStderr();
    std::thread ende([] { Speicherschreiber::beende_alle(); });
    const auto sieh_nach = [&](milliseconds vor) {
        schreiberuhr_vor = vor;
        // Longer than the writer's longest pause between its tries.
        std::this_thread::sleep_for(milliseconds{600});
        return beiseite.load();
    };
    EXPECT_FALSE(sieh_nach(milliseconds{0}));
    // Short of it by more than the real time these looks take.
    EXPECT_FALSE(sieh_nach(beiseite_nach - milliseconds{3000}));
    EXPECT_TRUE(sieh_nach(beiseite_nach + milliseconds{100}));
    schreiberuhr_vor = beiseite_nach * 2;
    {
        const EigenerSchrittBinnen schranke("the end past its wait for the lock", ordner_.path());
        ende.join();
    }
    schreiberuhr_vor = milliseconds{0};
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(beiseite_nach, milliseconds{60000});
    EXPECT_TRUE(beiseite);
    EXPECT_FALSE(QFile::exists(datei));
}

// The lock held elsewhere through the end in two folders (a window of each), with a try for the
// notes made first that finds it so, as Ctrl+Q does: what the lock holds off goes beside for every
// file once the end's one wait has passed, not only the notes tried for, and the folders wait at
// once, not in turn.
TEST_F(SpeicherschreiberTest, TheEndAfterATryForTheNotesKeepsEveryFileOfEveryFolderBeside) {
    OrdnerMitSperren zweiter;
    ASSERT_TRUE(zweiter.isValid());
    const QString ini = pfad("nmrl.ini");
    const QString notizen = pfad("notizen.txt");
    const QString anderes_ini = zweiter.filePath("nmrl.ini");
    const Speichersperre hier(ini);
    const Speichersperre dort(anderes_ini);
    ASSERT_TRUE(hier.gehalten());
    ASSERT_TRUE(dort.gehalten());
    std::vector<std::string> beiseite;
    std::mutex schutz;
    const auto lege = [&](const char* was) {
        return [&, was] {
            const std::lock_guard<std::mutex> halt(schutz);
            beiseite.emplace_back(was);
            return QString("beiseite");
        };
    };
    aendere(schreiber_von(ini), ini, &zaehle_hoch, {}, lege("settings"));
    ersetze(schreiber_von(notizen), notizen, "neu", {}, lege("notes"));
    aendere(schreiber_von(anderes_ini), anderes_ini, &zaehle_hoch, {}, lege("other folder's settings"));
    EXPECT_FALSE(schreiber_von(notizen).versuche_zum_ende(notizen, milliseconds{2000}));
    ::testing::internal::CaptureStderr();
    const auto anfang = Uhr::now();
    Speicherschreiber::beende_alle(milliseconds{1500});
    const auto gewartet = Uhr::now() - anfang;
    ::testing::internal::GetCapturedStderr();
    std::sort(beiseite.begin(), beiseite.end());
    EXPECT_EQ(beiseite, (std::vector<std::string>{"notes", "other folder's settings", "settings"}));
    EXPECT_LT(gewartet, milliseconds{2700});
    EXPECT_FALSE(QFile::exists(ini)) << "saved without the lock";
}

// Three windows, each with a save of 6 s, quitting together: each waits for the others under the
// lock and keeps its entry.
TEST_F(SpeicherschreiberTest, ThreeWindowsWithSlowSavesQuittingTogetherKeepEveryEntry) {
    const QString datei = pfad("nmrl.ini");
    std::vector<pid_t> kinder;
    for (int i = 0; i < 3; ++i) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            const LangsameSpeicherung langsam(1200);  // five steps: a save of 6 s
            aendere(schreiber_von(datei), datei, [i](IniArbeitskopie& kopie) {
                kopie.schreibe_wert("[FENSTER]", WString(QString("f%1=1").arg(i)));
            });
            Speicherschreiber::beende_alle();
            ::_exit(0);
        }
        kinder.push_back(kind);
    }
    // The three saves of 6 s each, one after the other under the lock.
    for (const int ergebnis : ergebnisse_von(kinder, kind_hoechstens + seconds{18})) EXPECT_EQ(ergebnis, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lies_ini_wert(WString(datei), "[FENSTER]", WString(QString("f%1=").arg(i))).qt(), "1")
            << "window " << i;
}

// The end returns only once every writer has done what it was given: a save still to be made then
// would meet the application and the statics going as the process ends (the case runner, with a
// writer for each of its hundreds of folders, died so at its end now and then). On one processor,
// with the writers' thread at the lowest priority, a save left to it is far behind by then, not by
// chance.
TEST_F(SpeicherschreiberTest, TheEndReturnsOnlyOnceEveryWritersSaveIsDone) {
    // The child's folders lie in the test's own, which goes with the test also where the child is
    // killed, as folders of the child's own in the temporary folder would not.
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    const QString vorlage = ordner_.filePath("ordner-XXXXXX");
    const int ergebnis = als_benutzer([&vorlage] {
        cpu_set_t einer;
        CPU_ZERO(&einer);
        CPU_SET(::sched_getcpu(), &einer);
        if (::sched_setaffinity(0, sizeof einer, &einer) != 0)
            return 101;
        static std::atomic<int> gemeldet{0};
        std::vector<std::unique_ptr<QTemporaryDir>> ordner;
        for (int i = 0; i < 300; ++i) {
            const QString datei =
                ordner.emplace_back(std::make_unique<QTemporaryDir>(vorlage))->filePath("nmrl.ini");
            ersetze(schreiber_von(datei), datei, "x", [](const Speicherergebnis&) { ++gemeldet; });
            if (i > 0)
                continue;
            for (const QString& faden : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (faden.toInt() != ::getpid() && ::setpriority(PRIO_PROCESS, faden.toInt(), 19) != 0)
                    return 102;
        }
        Speicherschreiber::beende_alle();
        return gemeldet == 300 ? 0 : 1;
    });
    EXPECT_EQ(ergebnis, 0) << "1: saves not done when the end returned, above 100: the child could not be "
                              "set up, -1: it failed";
}

// A process that works in many folders one after the other (the case runner): each writer lets its
// thread go once it is done, so the threads do not grow with the folders.
TEST_F(SpeicherschreiberTest, AThousandFoldersOneAfterTheOtherKeepNoThreads) {
    const auto faeden = [] {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const qsizetype vorher = faeden();
    for (int i = 0; i < 1000; ++i) {
        OrdnerMitSperren ordner;
        ASSERT_TRUE(ordner.isValid());
        const QString datei = ordner.filePath("nmrl.ini");
        ersetze(schreiber_von(datei), datei, "x");
        warte_auf_speicher(datei);
    }
    EXPECT_LE(faeden(), vorher + 2);
}

// A process saving in a thousand folders one after the other with few descriptors to open: every
// save is made, as the writers keep only a few folders' lock files open between their saves.
TEST_F(SpeicherschreiberTest, AThousandFoldersSaveWithFewDescriptors) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        const struct rlimit wenige { 256, 256 };
        if (::setrlimit(RLIMIT_NOFILE, &wenige) != 0)
            ::_exit(126);
        int verloren = 0;
        for (int i = 0; i < 1000; ++i) {
            OrdnerMitSperren ordner;
            const QString datei = ordner.filePath("nmrl.ini");
            ersetze(schreiber_von(datei), datei, "x");
            warte_auf_speicher(datei);
            verloren += inhalt(datei) != "x";
        }
        ::_exit(std::min(verloren, 125));
    }
    EXPECT_EQ(ergebnis_von(kind), 0) << "saves lost";
}

// A process killed at a random moment while its writer saves, in bursts of states with rests
// between them: the file is one of the states given, whole, and once the writer has said a burst's
// newest state is saved, no kill loses it. The writer says so during the rest, without more input.
TEST_F(SpeicherschreiberTest, AKillKeepsAWholeStateAndAfterARestTheNewest) {
    constexpr int schuebe = 40;
    constexpr int je_schub = 6;
    const auto stand = [](int n) {
        return QByteArray("Stand ") + QByteArray::number(n) + "\n" + QByteArray(n % 97, 'x');
    };
    const QString datei = pfad("notizen.txt");
    std::mt19937 zufall(20261228);
    std::uniform_int_distribution<int> moment_ms(0, 400);
    int gesagt_gesamt = 0;
    for (int versuch = 0; versuch < 30; ++versuch) {
        QFile::remove(datei);
        int geruht[2];
        ASSERT_EQ(::pipe(geruht), 0);
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(geruht[0]);
            const LangsameSpeicherung langsam(2);  // a save of about 10 ms and the disk's syncs
            std::atomic<int> gespeichert_bis{0};
            Speicherschreiber schreiber;
            for (int s = 0; s < schuebe; ++s) {
                for (int k = s * je_schub + 1; k <= (s + 1) * je_schub; ++k)
                    ersetze(schreiber, datei, stand(k),
                            [&gespeichert_bis, k](const Speicherergebnis& ergebnis) {
                                if (ergebnis.gespeichert && k > gespeichert_bis)
                                    gespeichert_bis = k;
                            });
                const int n = (s + 1) * je_schub;
                const auto bis = Uhr::now() + milliseconds{5000};
                while (gespeichert_bis < n && Uhr::now() < bis) std::this_thread::sleep_for(milliseconds{2});
                if (gespeichert_bis >= n && ::write(geruht[1], &n, sizeof n) != sizeof n)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(geruht[1]);
        std::this_thread::sleep_for(milliseconds{moment_ms(zufall)});
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        int zuletzt = 0;
        for (int n = 0; ::read(geruht[0], &n, sizeof n) == sizeof n; ++gesagt_gesamt) zuletzt = n;
        ::close(geruht[0]);
        const QByteArray bytes = inhalt(datei);
        if (!QFile::exists(datei)) {
            EXPECT_EQ(zuletzt, 0) << "after kill " << versuch;
            continue;
        }
        const int n = atoi_gesaettigt(WString(QString::fromLatin1(bytes.mid(6, bytes.indexOf('\n') - 6))));
        EXPECT_EQ(bytes, stand(n)) << "after kill " << versuch << ": not a whole state";
        EXPECT_GE(n, zuletzt) << "after kill " << versuch << ": a state the writer said it saved is lost";
    }
    EXPECT_GT(gesagt_gesamt, 0) << "the writer never saved a burst's newest state while input rested";
}

}  // namespace

// One folder, one writer, whether its files are named from the working directory or in full: two
// writers of one folder would wait on each other's lock, and a writer found by a relative name in
// one directory would take another directory's orders into the first one's saves.
TEST_F(SpeicherschreiberTest, AFolderHasOneWriterHoweverItsFilesAreNamed) {
    OrdnerMitSperren anderer;
    ASSERT_TRUE(anderer.isValid());
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
    Speicherschreiber* relativ = &schreiber_von("nmrl.ini");
    Speicherschreiber* voll = &schreiber_von(pfad("nmrl.ini"));
    ASSERT_TRUE(QDir::setCurrent(anderer.path()));
    Speicherschreiber* anderswo = &schreiber_von("nmrl.ini");
    Speicherschreiber* anderswo_voll = &schreiber_von(anderer.filePath("nmrl_log.log"));
    ASSERT_TRUE(QDir::setCurrent(vorher));
    EXPECT_EQ(relativ, voll);
    EXPECT_NE(relativ, anderswo);
    EXPECT_EQ(anderswo, anderswo_voll);
}

namespace {

// How a window of the user runs: its user, $HOME and $XDG_RUNTIME_DIR (unset where empty).
struct Fensterlauf {
    uid_t uid;
    gid_t gid;
    QByteArray heim;
    QByteArray laufzeit;
};

// A window of the user in a child process of its own that types entries into `datei` in rounds,
// in turn with the others: before each round it waits for los(), then gives entry k of the round
// at (k * fenster + nummer) * 40 ms, each save slowed as on a network disk, and tells fertig() once
// its writer has saved them. Its stderr goes to `ausgabe`; its result is the entries saved.
class TippendesFenster {
  public:
    TippendesFenster(const Fensterlauf& lauf, const QString& datei, int nummer, int fenster, int runden,
                     int je_runde, const QString& ausgabe) {
        int los[2];
        int fertig[2];
        if (::pipe(los) != 0 || ::pipe(fertig) != 0)
            return;
        kind_ = ::fork();
        if (kind_ == 0) {
            ::close(los[1]);
            ::close(fertig[0]);
            if (!werde_benutzer(lauf.uid, lauf.gid))
                ::_exit(126);
            lauf.heim.isEmpty() ? ::unsetenv("HOME") : ::setenv("HOME", lauf.heim.constData(), 1);
            lauf.laufzeit.isEmpty() ? ::unsetenv("XDG_RUNTIME_DIR")
                                    : ::setenv("XDG_RUNTIME_DIR", lauf.laufzeit.constData(), 1);
            const int fd = ::open(QFile::encodeName(ausgabe).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0)
                ::_exit(1);
            const LangsameSpeicherung langsam(20);
            std::atomic<int> gespeichert{0};
            for (int r = 0; r < runden; ++r) {
                char x = 0;
                if (::read(los[0], &x, 1) != 1)
                    ::_exit(1);
                const auto anfang = Uhr::now();
                for (int k = 0; k < je_runde; ++k) {
                    std::this_thread::sleep_until(anfang + milliseconds{(k * fenster + nummer) * 40});
                    aendere(
                        schreiber_von(datei), datei,
                        [nummer, k = r * je_runde + k](IniArbeitskopie& kopie) {
                            kopie.schreibe_wert("[EINTRAEGE]",
                                                WString(QString("f%1_%2=1").arg(nummer).arg(k)));
                        },
                        [&gespeichert](const Speicherergebnis& ja) {
                            gespeichert += ja.gespeichert ? 1 : 0;
                        });
                }
                const auto bis = Uhr::now() + milliseconds{10000};
                while (gespeichert < (r + 1) * je_runde && Uhr::now() < bis)
                    std::this_thread::sleep_for(milliseconds{5});
                if (::write(fertig[1], "x", 1) != 1)
                    ::_exit(1);
            }
            // What was not saved goes beside at the end, not into the file.
            Speicherschreiber::beende_alle(milliseconds{0});
            ::_exit(gespeichert.load());
        }
        ::close(los[0]);
        ::close(fertig[1]);
        los_ = los[1];
        fertig_ = fertig[0];
    }
    ~TippendesFenster() {
        ::close(los_);
        ::close(fertig_);
        toete_kind(kind_);
    }
    void los() const { (void)::write(los_, "x", 1); }
    // The window gives a round's saves 10 s before it tells; false where it told nothing by then.
    bool fertig() const { return byte_binnen(fertig_, kind_hoechstens + seconds{10}).has_value(); }
    int ende() {
        const int n = ergebnis_von(kind_);
        kind_ = -1;
        return n;
    }

  private:
    pid_t kind_ = -1;
    int los_ = -1;
    int fertig_ = -1;
};

// How many of the entries of `fenster` windows with `je_fenster` each the file holds.
int behaltene_eintraege(const QString& datei, int fenster, int je_fenster) {
    const QByteArray bytes = inhalt(datei);
    int n = 0;
    for (int f = 0; f < fenster; ++f)
        for (int k = 0; k < je_fenster; ++k)
            n += bytes.contains(QString("f%1_%2=1").arg(f).arg(k).toLatin1());
    return n;
}

// A class folder of the superuser's (mode 1777) where another user put the folder's lock file: only
// the user's private lock keeps the user's windows apart there.
QString klassenordner_mit_fremder_sperrdatei() {
    const QString ordner = "/tmp/klasse";
    const QByteArray kodiert = QFile::encodeName(ordner);
    if (::mkdir(kodiert.constData(), 01777) != 0 || ::chmod(kodiert.constData(), 01777) != 0)
        return {};
    const int fd = ::open((kodiert + "/" + sperrdatei_name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    return fd >= 0 && ::close(fd) == 0 ? ordner : QString();
}

// What another user puts at the name of the user's lock place before the user does.
struct FremderOrt {
    const char* was;
    bool (*anlegen)(const QByteArray& pfad, uid_t benutzer);
};
const FremderOrt fremde_orte[] = {
    {"another user's folder", [](const QByteArray& p, uid_t) { return ::mkdir(p.constData(), 0700) == 0; }},
    {"another user's link to nowhere",
     [](const QByteArray& p, uid_t) { return ::symlink("/tmp/nirgends", p.constData()) == 0; }},
    {"another user's file",
     [](const QByteArray& p, uid_t) {
         const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
         return fd >= 0 && ::close(fd) == 0;
     }},
    {"another user's folder of mode 1777",
     [](const QByteArray& p, uid_t) {
         return ::mkdir(p.constData(), 0700) == 0 && ::chmod(p.constData(), 01777) == 0;
     }},
    {"another user's link to a folder of the user's own",
     [](const QByteArray& p, uid_t benutzer) {
         return ::mkdir("/tmp/des_benutzers", 0700) == 0 && ::chown("/tmp/des_benutzers", benutzer, 0) == 0 &&
                ::symlink("/tmp/des_benutzers", p.constData()) == 0;
     }},
    {"another user's FIFO", [](const QByteArray& p, uid_t) { return ::mkfifo(p.constData(), 0600) == 0; }},
    {"another user's socket", [](const QByteArray& p, uid_t) { return besondere_arten[2].anlegen(p); }},
};

}  // namespace

// Another user has taken /tmp/nmrl-<uid> before the user's first window and left the folder's lock
// file unfit: three windows typing in turn keep every entry, as the user takes the lock file of the
// user's own row in the folder, says so, makes the private lock's place afresh (whatever $HOME says),
// and leaves what the other put there as it was.
TEST_F(SpeicherschreiberTest, AnotherUsersLockPlaceIsPassedOverForOneOfTheUsersOwn) {
    if (mit_eigenem_tmp([] { return 0; }) == ohne_eigenes_tmp)
        GTEST_SKIP() << "needs the superuser and a mount namespace";
    struct Benutzer {
        const char* wer;
        Fensterlauf lauf;
        const char* sperrort;  // where the private lock lies
    };
    const QByteArray heim = "/tmp/heim_4242";
    const Benutzer benutzer[] = {
        {"a user with no password entry",
         {benutzer_ohne_eintrag, benutzer_ohne_eintrag, {}, {}},
         "/tmp/nmrl-4242.1/"},
        {"a user whose home cannot be written",
         {gewoehnlicher_benutzer, gewoehnliche_gruppe, "/tmp", {}},
         "/tmp/nmrl-65534.1/"},
        {"a user with no password entry and a $HOME",
         {benutzer_ohne_eintrag, benutzer_ohne_eintrag, heim, {}},
         "/tmp/nmrl-4242.1/"},
    };
    constexpr int fenster = 3;
    constexpr int je_fenster = 3;
    for (const Benutzer& b : benutzer) {
        for (const FremderOrt& ort : fremde_orte) {
            // Every place another user could plant for the first user, the first three for the others.
            if (&b != &benutzer[0] && &ort - fremde_orte >= 3)
                continue;
            const std::string fall = std::string(b.wer) + ", " + ort.was;
            const QByteArray platz = "/tmp/nmrl-" + QByteArray::number(b.lauf.uid);
            const int ergebnis = mit_eigenem_tmp([&] {
                const QString ordner = klassenordner_mit_fremder_sperrdatei();
                if (ordner.isEmpty() || !ort.anlegen(platz, b.lauf.uid))
                    return 100;
                if (b.lauf.heim == heim && (::mkdir(heim.constData(), 0700) != 0 ||
                                            ::chown(heim.constData(), b.lauf.uid, b.lauf.gid) != 0))
                    return 101;
                struct stat vorher {};
                ::lstat(platz.constData(), &vorher);
                const QString datei = ordner + "/nmrl.ini";
                std::vector<std::unique_ptr<TippendesFenster>> alle;
                for (int f = 0; f < fenster; ++f)
                    alle.push_back(std::make_unique<TippendesFenster>(
                        b.lauf, datei, f, fenster, 1, je_fenster, ordner + QString("/stderr%1").arg(f)));
                for (const auto& f : alle) f->los();
                int gesagt_falsch = 0;
                const QByteArray reihe =
                    "stattdessen in /tmp/klasse/.nmrl_sperre_" + QByteArray::number(b.lauf.uid) + ".\n";
                for (int f = 0; f < fenster; ++f) {
                    alle[f]->ende();
                    const QByteArray gesagt = inhalt(ordner + QString("/stderr%1").arg(f));
                    gesagt_falsch += gesagt.count('\n') != 1 || !gesagt.endsWith(reihe);
                    if (gesagt_falsch)
                        std::fprintf(stderr, "window %d said: %s", f, gesagt.constData());
                }
                struct stat nachher {};
                const bool gelassen = ::lstat(platz.constData(), &nachher) == 0 && nachher.st_uid == 0 &&
                                      nachher.st_mode == vorher.st_mode && nachher.st_ino == vorher.st_ino;
                const bool privat =
                    QDir(QString::fromLatin1(b.sperrort)).entryList({"nmrl_sperre_*"}, QDir::Files).size() ==
                    1;
                return behaltene_eintraege(datei, fenster, je_fenster) + (gesagt_falsch ? 20 : 0) +
                       (gelassen ? 0 : 40) + (privat ? 0 : 80);
            });
            EXPECT_EQ(ergebnis, fenster * je_fenster)
                << fall
                << " (20: a window said another place or more, 40: the other's entry changed, 80: no "
                   "private lock in its place)";
        }
    }
}

// The runtime folder goes while a window runs (removed, or unmounted at the last logout), or comes
// after its start (the user's first login made meanwhile): the window, and one started afterwards
// with the runtime folder as it is then, keep every entry.
TEST_F(SpeicherschreiberTest, ARuntimeFolderGoneOrMadeMeanwhileChangesNoLock) {
    if (mit_eigenem_tmp([] { return 0; }) == ohne_eigenes_tmp)
        GTEST_SKIP() << "needs the superuser and a mount namespace";
    struct Fall {
        const char* wie;
        const char* laufzeit;
        bool eingehaengt;  // a file system of its own, unmounted; else a folder, removed
        bool danach;       // made after the first window's start, for the second one; else gone then
    };
    const Fall faelle[] = {
        {"removed", "/tmp/laufzeit", false, false},
        {"unmounted", "/run/user/4242", true, false},
        {"made", "/run/user/4242", false, true},
    };
    const uid_t u = benutzer_ohne_eintrag;
    for (const Fall& c : faelle) {
        const int ergebnis = mit_eigenem_tmp([&] {
            const auto mache_laufzeit = [&] {
                return ::mkdir(c.laufzeit, 0700) == 0 &&
                       (!c.eingehaengt ||
                        ::mount("tmpfs", c.laufzeit, "tmpfs", 0, "mode=0700,uid=4242,gid=4242") == 0) &&
                       ::chown(c.laufzeit, u, u) == 0;
            };
            const QString ordner = klassenordner_mit_fremder_sperrdatei();
            if (ordner.isEmpty() || (!c.danach && !mache_laufzeit()))
                return 100;
            const QString datei = ordner + "/nmrl.ini";
            const QByteArray erste_laufzeit = c.danach ? QByteArray() : QByteArray(c.laufzeit);
            TippendesFenster erstes({u, u, {}, erste_laufzeit}, datei, 0, 2, 2, 2, ordner + "/stderr0");
            erstes.los();
            if (!erstes.fertig())
                return 101;
            if (c.danach        ? !mache_laufzeit()
                : c.eingehaengt ? ::umount2(c.laufzeit, MNT_DETACH) != 0
                                : !QDir(QString::fromLatin1(c.laufzeit)).removeRecursively())
                return 102;
            const QByteArray zweite_laufzeit = c.danach ? QByteArray(c.laufzeit) : QByteArray();
            TippendesFenster zweites({u, u, {}, zweite_laufzeit}, datei, 1, 2, 1, 2, ordner + "/stderr1");
            erstes.los();
            zweites.los();
            erstes.ende();
            zweites.ende();
            // The first window's four entries and the second one's two.
            return behaltene_eintraege(datei, 1, 4) + behaltene_eintraege(datei, 2, 2) - 2;
        });
        EXPECT_EQ(ergebnis, 6) << c.wie;
    }
}

// Two machines over one class folder where another user put the folder's lock file, each with a
// /tmp and a /run/user of its own: a window of the user on each, typing in turn, keeps every entry.
TEST_F(SpeicherschreiberTest, WindowsOnTwoMachinesShareTheLockOfTheirFolder) {
    if (mit_eigenem_tmp([] { return 0; }) == ohne_eigenes_tmp)
        GTEST_SKIP() << "needs the superuser and a mount namespace";
    // Outside /tmp, which each machine has of its own.
    OrdnerMitSperren geteilt(QDir::currentPath() + "/klasse-XXXXXX");
    ASSERT_TRUE(geteilt.isValid());
    const QByteArray ordner = QFile::encodeName(geteilt.path());
    ASSERT_EQ(::chmod(ordner.constData(), 01777), 0);
    const int fd = ::open((ordner + "/" + sperrdatei_name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString datei = geteilt.filePath("nmrl.ini");
    const uid_t u = benutzer_ohne_eintrag;
    constexpr int je_fenster = 2;
    std::vector<pid_t> maschinen;
    for (int m = 0; m < 2; ++m)
        maschinen.push_back(starte_mit_eigenem_tmp([&, m] {
            const QByteArray laufzeit = "/run/user/4242";
            if (::mkdir(laufzeit.constData(), 0700) != 0 || ::chown(laufzeit.constData(), u, u) != 0)
                return 100;
            TippendesFenster fenster({u, u, {}, laufzeit}, datei, m, 2, 1, je_fenster,
                                     "/tmp/stderr" + QString::number(m));
            fenster.los();
            return fenster.ende();
        }));
    for (const pid_t m : maschinen) EXPECT_EQ(warte_auf_tmp_schritt(m), je_fenster);
    EXPECT_EQ(behaltene_eintraege(datei, 2, je_fenster), 2 * je_fenster);
}

// Another user planted 100,000 names in the user's row of lock files in a class folder before the
// user's window saved there: the writer's first save finds the user's place past them, once, and
// each key after it is on disk at once, as the place is kept and the folder not looked through again.
// So also where the process the window's was forked from kept as many lock files open as a process
// keeps, having saved in many folders before (the case runner, a test binary's earlier tests): the
// child has none of their writers, and their files do not crowd out its own place.
TEST_F(SpeicherschreiberTest, NamesPlantedInTheLockRowCostTheFirstSaveNotEachKey) {
    if (mit_eigenem_tmp([] { return 0; }) == ohne_eigenes_tmp)
        GTEST_SKIP() << "needs the superuser and a mount namespace";
    constexpr int gepflanzt = 100000;
    constexpr int tasten = 20;
    const uid_t u = benutzer_ohne_eintrag;
    const int ergebnis = mit_eigenem_tmp([&] {
        // The folder's own name another's already; then the user's row, each of its places.
        const QString ordner = klassenordner_mit_fremder_sperrdatei();
        const QByteArray reihe =
            QFile::encodeName(ordner + "/" + sperrdatei_name) + "_" + QByteArray::number(u);
        for (int n = 1; n < gepflanzt && !ordner.isEmpty(); ++n) {
            const QByteArray name = n == 1 ? reihe : reihe + "_" + QByteArray::number(n);
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0 || ::close(fd) != 0)
                return 100;
        }
        // More folders than a process keeps lock files open for, each with its writer's place.
        for (int n = 0; n < 100; ++n) {
            OrdnerMitSperren frueher;
            const QString datei = frueher.filePath("nmrl.ini");
            ersetze(schreiber_von(datei), datei, "x");
            warte_auf_speicher(datei);
        }
        const pid_t kind = ::fork();
        if (kind == 0) {
            if (!werde_benutzer(u, u))
                ::_exit(126);
            const QString datei = ordner + "/nmrl.ini";
            Speicherschreiber schreiber;
            ersetze(schreiber, datei, "0");
            schreiber.warte_auf_alles();
            // A guard, not a measure: far above what a key's save takes, also on a loaded machine.
            int langsam = 0;
            for (int k = 1; k <= tasten; ++k) {
                const auto anfang = Uhr::now();
                ersetze(schreiber, datei, QByteArray::number(k));
                schreiber.warte_auf_alles();
                langsam += Uhr::now() - anfang > milliseconds{200} || inhalt(datei) != QByteArray::number(k);
            }
            ::_exit(langsam);
        }
        return ergebnis_von(kind);
    });
    EXPECT_EQ(ergebnis, 0) << "keys not on disk within 0.2 s of " << tasten;
}

// The lock file a writer keeps open between its saves is removed or replaced meanwhile, and another
// window takes the lock by the file at its name now: the writer's next save waits for that window
// and loses none of its count, and so does the one after, as the writer finds its lock again by
// what the name leads to, not by the file it kept open.
TEST_F(SpeicherschreiberTest, ALockFileRemovedOrReplacedMeanwhileIsFoundAgain) {
    struct Fall {
        const char* wie;
        bool ersetzt;  // another file renamed over it; else removed
    };
    const Fall faelle[] = {{"removed", false}, {"replaced", true}};
    for (const Fall& c : faelle) {
        OrdnerMitSperren o;
        const QString datei = o.filePath("nmrl.ini");
        const QByteArray sperre = QFile::encodeName(o.filePath(sperrdatei_name));
        Speicherschreiber schreiber;
        aendere(schreiber, datei, zaehle_hoch);
        schreiber.warte_auf_alles();
        const QByteArray neu = sperre + ".neu";
        const int fd = c.ersetzt ? ::open(neu.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600) : -1;
        ASSERT_TRUE(c.ersetzt
                        ? fd >= 0 && ::close(fd) == 0 && ::rename(neu.constData(), sperre.constData()) == 0
                        : ::unlink(sperre.constData()) == 0)
            << c.wie;
        for (int mal = 0; mal < 2; ++mal) {
            const pid_t anderer = halte_und_zaehle(datei, milliseconds{300});
            aendere(schreiber, datei, zaehle_hoch);
            schreiber.warte_auf_alles();
            EXPECT_EQ(ergebnis_von(anderer), 0) << c.wie;
        }
        EXPECT_EQ(zaehler(datei), 5) << c.wie;
    }
}

// A save under the lock through a link of the user's own saves into the file the link names: the
// link stays a link, in the user's folder and in a class folder, to a file beside it or elsewhere.
TEST_F(SpeicherschreiberTest, ASaveThroughTheUsersOwnLinkKeepsTheLink) {
    struct Fall {
        const char* wie;
        mode_t modus;
        const char* verweis;  // the link's text
    };
    const Fall faelle[] = {
        {"the user's folder, a file beside", 0700, "ziel.ini"},
        {"the user's folder, a file elsewhere", 0700, "anderswo/ziel.ini"},
        {"a class folder, a file beside", 01777, "ziel.ini"},
        {"a class folder, a file elsewhere", 01777, "anderswo/ziel.ini"},
    };
    for (const Fall& c : faelle) {
        OrdnerMitSperren ordner;
        const QByteArray o = QFile::encodeName(ordner.path());
        ASSERT_TRUE(QDir(ordner.path()).mkdir("anderswo"));
        ASSERT_TRUE(uebergib_ordner(o));
        ASSERT_EQ(::chmod(o.constData(), c.modus), 0);
        const int ergebnis = als_benutzer([&] {
            const QString ziel = ordner.filePath(c.verweis);
            const QString verweis = ordner.filePath("nmrl.ini");
            if (!QFile(ziel).open(QIODevice::WriteOnly) ||
                ::symlink(c.verweis, QFile::encodeName(verweis)) != 0)
                return 100;
            Speicherschreiber& s = schreiber_von(verweis);
            ersetze(s, verweis, "[A]\r\nx=1");
            aendere(s, verweis, [](IniArbeitskopie& kopie) { kopie.schreibe_wert("[A]", "y=2"); });
            s.warte_auf_alles();
            struct stat st {};
            char text[64] = {};
            const bool verweis_bleibt = ::lstat(QFile::encodeName(verweis), &st) == 0 &&
                                        S_ISLNK(st.st_mode) &&
                                        ::readlink(QFile::encodeName(verweis), text, sizeof text - 1) > 0 &&
                                        QByteArray(text) == c.verweis;
            return (verweis_bleibt ? 1 : 0) | (inhalt(ziel) == "[A]\r\ny=2\r\nx=1\r\n" ? 2 : 0);
        });
        ::chmod(o.constData(), 0700);
        EXPECT_EQ(ergebnis, 1 | 2) << c.wie << " (1: the link stays, 2: its file holds the bytes)";
    }
}

// A working folder reached through a link of the superuser's (/home -> /var/home) is the user's to
// save in, also for a user the system has no entry for.
TEST_F(SpeicherschreiberTest, AFolderReachedThroughTheSuperusersLinkSaves) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const QByteArray o = QFile::encodeName(ordner_.path());
    ASSERT_TRUE(QDir(ordner_.path()).mkpath("var/home/schueler"));
    ASSERT_EQ(::symlink((o + "/var/home").constData(), (o + "/home").constData()), 0);
    ASSERT_EQ(::chown((o + "/var/home/schueler").constData(), benutzer_ohne_eintrag, benutzer_ohne_eintrag),
              0);
    ASSERT_EQ(::chmod(o.constData(), 0755), 0);
    const QByteArray weg = o + "/home/schueler";
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (!werde_benutzer(benutzer_ohne_eintrag, benutzer_ohne_eintrag) || ::chdir(weg.constData()) != 0 ||
            ::setenv("PWD", weg.constData(), 1) != 0)
            ::_exit(126);
        ::testing::internal::CaptureStderr();
        const bool fremd = arbeitsordner_ueber_fremden_verweis();
        std::atomic<bool> gespeichert{false};
        ersetze(schreiber_von("nmrl.ini"), "nmrl.ini", "[A]",
                [&](const Speicherergebnis& ja) { gespeichert = ja.gespeichert; });
        schreiber_von("nmrl.ini").warte_auf_alles();
        ::testing::internal::GetCapturedStderr();
        ::_exit((fremd ? 0 : 1) | (gespeichert ? 2 : 0));
    }
    EXPECT_EQ(ergebnis_von(kind), 1 | 2) << "(1: not taken as another user's, 2: saved)";
    EXPECT_EQ(inhalt(ordner_.filePath("var/home/schueler/nmrl.ini")), "[A]");
}

namespace {

qsizetype faeden_jetzt() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

}  // namespace

// The threads the writers borrow: one left without work ends after its rest; a folder's save is
// never queued behind another folder's lock held from outside; and a child of fork, which has none
// of its parent's threads, still gets its saves made.
TEST_F(SpeicherschreiberTest, ThePoolEndsIdleThreadsServesEachFolderAndStartsAfreshAfterAFork) {
    // In a child process of its own, whose threads are the pool's alone.
    const int ruht = als_benutzer([&] {
        const qsizetype vorher = faeden_jetzt();
        std::atomic<bool> getan{false};
        OrdnerMitSperren eigener;
        const QString datei = eigener.filePath("nmrl.ini");
        fuehre_aus(schreiber_von(datei), datei, [&] { getan = true; });
        while (!getan) std::this_thread::sleep_for(milliseconds{1});
        const bool da = faeden_jetzt() > vorher;
        // The window's loop runs meanwhile, as the program's does: the pool's reports come to it.
        QEventLoop schleife;
        QTimer::singleShot(faden_ruht_hoechstens + milliseconds{1000}, &schleife, &QEventLoop::quit);
        schleife.exec();
        return (da ? 1 : 0) | (faeden_jetzt() == vorher ? 2 : 0);
    });
    EXPECT_EQ(ruht, 1 | 2) << "(1: a thread made for the work, 2: it ended after its rest)";

    const QString gehalten = pfad("nmrl.ini");
    OrdnerMitSperren anderer;
    ASSERT_TRUE(anderer.isValid());
    const QString frei = anderer.filePath("nmrl.ini");
    const pid_t halter = halte_und_zaehle(gehalten, milliseconds{3000});
    aendere(schreiber_von(gehalten), gehalten, &zaehle_hoch);
    std::this_thread::sleep_for(milliseconds{100});
    const auto anfang = Uhr::now();
    ersetze(schreiber_von(frei), frei, "x");
    warte_auf_speicher(frei);
    EXPECT_LT(Uhr::now() - anfang, milliseconds{1000}) << "queued behind the other folder's lock";
    EXPECT_EQ(inhalt(frei), "x");

    // While a thread of the parent waits for the lock, and one rests: the child's save is made.
    const pid_t kind = ::fork();
    if (kind == 0) {
        const QString datei = anderer.filePath("kind.txt");
        std::atomic<bool> gespeichert{false};
        ersetze(schreiber_von(datei), datei, "k",
                [&](const Speicherergebnis& ja) { gespeichert = ja.gespeichert; });
        const auto bis = Uhr::now() + milliseconds{3000};
        while (!gespeichert && Uhr::now() < bis) std::this_thread::sleep_for(milliseconds{5});
        ::_exit(gespeichert ? 0 : 1);
    }
    EXPECT_EQ(ergebnis_von(kind), 0) << "the child's save never made";
    EXPECT_EQ(ergebnis_von(halter, kind_hoechstens + seconds{3}), 0);
    warte_auf_speicher(gehalten);
    EXPECT_EQ(zaehler(gehalten), 2);
}

// The second signal while the end waits for a lock held elsewhere, with no thread to be had (the
// lock's pauses waited out on the end's own thread): the wait sees it, and the order goes beside at
// once rather than after the end's minute.
TEST_F(SpeicherschreiberTest, NoThreadToBeHadTheSecondSignalEndsTheEndsWait) {
    const int ende = als_benutzer([] {
        ::alarm(20);  // a wait that misses the signal
        OrdnerMitSperren eigener;
        const QString datei = eigener.filePath("notizen.txt");
        // Held past the alarm, and let go by itself where the alarm ended the step first.
        const pid_t halter = halte_und_zaehle(eigener.filePath("nmrl.ini"), milliseconds{30000});
        ::signal(SIGUSR1, [](int) { Speicherschreiber::lege_ab_jetzt_beiseite(); });
        // Forked before the limit is set: the second signal, half a second into the end's wait.
        const pid_t selbst = ::getpid();
        const pid_t signal = ::fork();
        if (signal == 0) {
            std::this_thread::sleep_for(milliseconds{500});
            ::kill(selbst, SIGUSR1);
            ::_exit(0);
        }
        const int ohne_ausgabe = ::open("/dev/null", O_WRONLY);
        const rlimit keine{0, 0};
        if (halter <= 0 || signal < 0 || ohne_ausgabe < 0 || ::dup2(ohne_ausgabe, STDERR_FILENO) < 0 ||
            ::setrlimit(RLIMIT_NPROC, &keine) != 0)
            return 1;
        bool beiseite = false;
        ersetze(schreiber_von(datei), datei, "neu", {}, [&] {
            beiseite = true;
            return QString("beiseite");
        });
        const auto anfang = Uhr::now();
        Speicherschreiber::beende_alle();
        const bool bald = Uhr::now() - anfang < milliseconds{5000};
        ::kill(halter, SIGKILL);
        ergebnis_von(halter);
        ergebnis_von(signal);
        return beiseite && bald && !QFile::exists(datei) ? 0 : 2;
    });
    EXPECT_EQ(ende, 0) << "1: the child could not be set up, 2: not kept beside at once";
}

// A process at its limit of threads: no writer's thread starts, from the first save on or once the
// thread has rested, and the saves are made all the same, on the giving thread, in order, and
// answered there; also where another instance holds the lock as they are given, which the end then
// waits out on the giving thread.
TEST_F(SpeicherschreiberTest, NoThreadToBeHadLosesNoSave) {
    enum class Vorher { nichts, geruht, anderer_ordner_geruht, gesperrt };
    for (const Vorher vorher :
         {Vorher::nichts, Vorher::geruht, Vorher::anderer_ordner_geruht, Vorher::gesperrt}) {
        const int ende = als_benutzer([vorher] {
            ::alarm(20);  // a writer left waiting for a thread never ends the step
            OrdnerMitSperren eigener, anderer;
            const QString datei = eigener.filePath("notizen.txt");
            if (vorher != Vorher::nichts) {
                // A writer left on the resting thread: the end waits for every folder's.
                const QString erste = vorher == Vorher::geruht ? datei : anderer.filePath("notizen.txt");
                ersetze(schreiber_von(erste), erste, "null");
                warte_auf_speicher(erste);
                QEventLoop schleife;
                QTimer::singleShot(faden_ruht_hoechstens + milliseconds{1000}, &schleife, &QEventLoop::quit);
                schleife.exec();
            }
            // Forked before the limit is set.
            const pid_t halter = vorher == Vorher::gesperrt
                                     ? halte_und_zaehle(eigener.filePath("nmrl.ini"), milliseconds{1000})
                                     : 0;
            const int ohne_ausgabe = ::open("/dev/null", O_WRONLY);
            const rlimit keine{0, 0};
            if (ohne_ausgabe < 0 || ::dup2(ohne_ausgabe, STDERR_FILENO) < 0 ||
                ::setrlimit(RLIMIT_NPROC, &keine) != 0)
                return 1;
            int gemeldet = 0;
            for (const char* stand : {"eins", "zwei"})
                ersetze(schreiber_von(datei), datei, stand,
                        [&](const Speicherergebnis& ja) { gemeldet += ja.gespeichert; });
            Speicherschreiber::beende_alle();
            const bool halter_fertig = halter == 0 || ergebnis_von(halter) == 0;
            return inhalt(datei) == "zwei" && gemeldet >= 1 && halter_fertig ? 0 : 2;
        });
        EXPECT_EQ(ende, 0) << "(1: the child could not be set up, 2: a save lost) case "
                           << static_cast<int>(vorher);
    }
}
