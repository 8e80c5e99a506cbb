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
#include <random>

#include "catalogue/kern/verlaufsdatei.h"

namespace {

QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// The history writes of a user typing into one entry after another. Each call saves the file once
// at most (the option line opens a new entry's section), so `nach_jedem` sees every version.
void schreibe_verlauf(const QString& datei, const std::function<void()>& nach_jedem) {
    const WString name(datei);
    for (int eintrag = 1; eintrag <= 4; ++eintrag) {
        schreibe_verlaufsoption(name, eintrag, eintrag);
        nach_jedem();
        for (int taste = 1; taste <= 12; ++taste) {
            schreibe_verlaufsparameter(name, eintrag, 1 + taste % 2, WString(QString::number(taste * 111)));
            nach_jedem();
        }
    }
}

TEST(VerlaufAbbruch, AKillDuringASaveLeavesOneOfTheWrittenVersions) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString vorlage = ordner.filePath("vorlage.log");
    QSet<QByteArray> versionen{inhalt(vorlage)};
    QElapsedTimer uhr;
    uhr.start();
    schreibe_verlauf(vorlage, [&] { versionen.insert(inhalt(vorlage)); });
    const qint64 dauer_us = std::max<qint64>(uhr.nsecsElapsed() / 1000, 1000);

    std::mt19937 zufall(20261219);
    std::uniform_int_distribution<qint64> moment(0, dauer_us);
    const QString datei = ordner.filePath("nmrl_log.log");
    for (int versuch = 0; versuch < 200; ++versuch) {
        QFile::remove(datei);
        const pid_t kind = fork();
        if (kind == 0) {
            schreibe_verlauf(datei, [] {});
            _exit(0);
        }
        usleep(static_cast<useconds_t>(moment(zufall)));
        kill(kind, SIGKILL);
        waitpid(kind, nullptr, 0);
        ASSERT_TRUE(versionen.contains(inhalt(datei))) << "after kill " << versuch << ":\n"
                                                       << inhalt(datei).toStdString();
    }
    // Temporary files a killed save left beside the history are not the history; nothing else is.
    for (const QString& name : QDir(ordner.path()).entryList(QDir::Files))
        EXPECT_TRUE(name == "vorlage.log" || name == "nmrl_log.log" || name.startsWith("nmrl_log.log."))
            << name.toStdString();
}

}  // namespace
