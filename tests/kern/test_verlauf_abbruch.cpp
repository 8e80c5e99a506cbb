// A program killed in the middle of a history save leaves the file as one of the versions it
// wrote, never a cut-off or empty one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <optional>
#include <random>

#include "catalogue/kern/verlaufsdatei.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// The history writes of a user typing into one entry after another. Each call saves the file once
// at most, so `nach_jedem` sees every version.
void schreibe_verlauf(const QString& datei, const std::function<void()>& nach_jedem) {
    const WString name(datei);
    for (int eintrag = 1; eintrag <= 4; ++eintrag) {
        oeffne_verlaufseintrag(name, 2, WString(QString("Titel %1").arg(eintrag)), eintrag);
        Verlaufskennung wer = verlaufskennung(name, eintrag);
        nach_jedem();
        for (int taste = 1; taste <= 12; ++taste) {
            Verlaufsboxen boxen;
            boxen[static_cast<std::size_t>(taste % 2)] = WString(QString::number(taste * 111));
            schreibe_verlaufsstand(name, wer, eintrag, boxen);
            nach_jedem();
        }
    }
}

// Choices on a full history, each dropping the oldest entry and renumbering the others, with some
// keys typed into each new entry.
void waehle_bei_vollem_verlauf(const QString& datei, const std::function<void()>& nach_jedem) {
    const WString name(datei);
    for (int wahl = 1; wahl <= 6; ++wahl) {
        const WString titel(QString("Wahl %1").arg(wahl));
        Verlaufskennung eigen =
            verlaufskennung(name, oeffne_verlaufseintrag(name, 1 + wahl % 6, titel, 1).nummer);
        nach_jedem();
        for (int taste = 1; taste <= 3; ++taste) {
            Verlaufsboxen boxen;
            boxen[0] = WString(QString::number(taste * 7));
            schreibe_verlaufsstand(name, eigen, 1, boxen);
            nach_jedem();
        }
    }
}

// Twenty entries as the program writes them.
QByteArray voller_verlauf(const QString& ordner) {
    const QString pfad = ordner + "/voll.log";
    for (int n = 1; n <= hoechstzahl_verlaufseintraege; ++n) {
        const WString titel(QString("Alt %1").arg(n));
        oeffne_verlaufseintrag(WString(pfad), 2, titel, 1);
        Verlaufskennung eigen = verlaufskennung(WString(pfad), n);
        Verlaufsboxen boxen;
        boxen[0] = WString(QString::number(n));
        schreibe_verlaufsstand(WString(pfad), eigen, 1, boxen);
    }
    const QByteArray bytes = inhalt(pfad);
    QFile::remove(pfad);
    return bytes;
}

void setze_an(const QString& datei, const std::optional<QByteArray>& bytes) {
    QFile::remove(datei);
    if (!bytes)
        return;
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*bytes);
}

TEST(VerlaufAbbruch, AKillDuringASaveLeavesOneOfTheWrittenVersions) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The saves run in this very process too; its kills at every step take 14 s, several times that
    // under the sanitizers.
    const GanzerTestBinnen binnen(ordner.path(), kind_hoechstens + std::chrono::seconds{100});
    using Ablauf = void (*)(const QString&, const std::function<void()>&);
    struct Fall {
        const char* wie;
        std::optional<QByteArray> anfang;
        Ablauf ablauf;
    };
    const Fall faelle[] = {
        {"typing from no file", std::nullopt, &schreibe_verlauf},
        {"choices on a full history", voller_verlauf(ordner.path()), &waehle_bei_vollem_verlauf},
    };
    std::mt19937 zufall(20261219);
    for (const Fall& fall : faelle) {
        const QString vorlage = ordner.filePath("vorlage.log");
        setze_an(vorlage, fall.anfang);
        QSet<QByteArray> versionen{inhalt(vorlage)};
        QElapsedTimer uhr;
        uhr.start();
        fall.ablauf(vorlage, [&] { versionen.insert(inhalt(vorlage)); });
        const qint64 dauer_us = std::max<qint64>(uhr.nsecsElapsed() / 1000, 1000);
        std::uniform_int_distribution<qint64> moment(0, dauer_us);
        const QString datei = ordner.filePath("nmrl_log.log");
        // The kills have a time of their own: on a loaded machine a run takes many times as long,
        // and 200 of them would take minutes; fewer kills at the same random moments test the same.
        QElapsedTimer toeten;
        toeten.start();
        for (int versuch = 0; versuch < 200 && (versuch < 25 || toeten.elapsed() < 15000); ++versuch) {
            setze_an(datei, fall.anfang);
            const pid_t kind = fork();
            if (kind == 0) {
                fall.ablauf(datei, [] {});
                _exit(0);
            }
            usleep(static_cast<useconds_t>(moment(zufall)));
            kill(kind, SIGKILL);
            waitpid(kind, nullptr, 0);
            ASSERT_TRUE(versionen.contains(inhalt(datei))) << fall.wie << ", after kill " << versuch << ":\n"
                                                           << inhalt(datei).toStdString();
        }
    }
    // Temporary files a killed save left beside the history are not the history; nothing else is.
    for (const QString& name : QDir(ordner.path()).entryList(QDir::Files))
        EXPECT_TRUE(name == "vorlage.log" || name == "nmrl_log.log" || name.startsWith("nmrl_log.log."))
            << name.toStdString();
}

}  // namespace
