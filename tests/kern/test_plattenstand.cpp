// A file's state on disk: what tells a held copy that the file changed without reading it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <thread>

#include "platform/kern/plattenstand.h"

namespace {

Plattenstand stand_von(const QString& pfad) {
    return plattenstand(QFile::encodeName(pfad).constData());
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(Plattenstand, AReplacementOrAPermissionChangeShowsWhereSizeAndTimesStay) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("nmrl_log.log");
    EXPECT_FALSE(stand_von(pfad).vorhanden);
    EXPECT_TRUE(stand_von(pfad).gleich(stand_von(pfad)));

    schreibe(pfad, "[1]\r\nGruppe=1\r\n");
    const Plattenstand frisch = stand_von(pfad);
    EXPECT_TRUE(frisch.vorhanden);
    // Just written: a second write in the same step of the file system's clock might not show.
    EXPECT_TRUE(frisch.unsicher);
    std::this_thread::sleep_for(unsichere_zeit + std::chrono::milliseconds(10));
    const Plattenstand alt = stand_von(pfad);
    EXPECT_TRUE(alt.gleich(frisch));
    EXPECT_FALSE(alt.unsicher);

    // Another file of the same size and times renamed into place is another inode.
    const QString neu = ordner.filePath("neu");
    schreibe(neu, "[1]\r\nGruppe=2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
    const timespec zeiten[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(neu).constData(), zeiten, 0), 0);
    ASSERT_EQ(std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(pfad).constData()), 0);
    const Plattenstand ersetzt = stand_von(pfad);
    EXPECT_EQ(ersetzt.groesse, alt.groesse);
    EXPECT_EQ(ersetzt.geaendert_ns, alt.geaendert_ns);
    EXPECT_FALSE(ersetzt.gleich(alt));

    // A write in place of the same size whose time is set back, as a copy that keeps the times makes it,
    // shows only in the entry's last change.
    std::this_thread::sleep_for(unsichere_zeit + std::chrono::milliseconds(10));
    schreibe(pfad, "[1]\r\nGruppe=3\r\n");
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), zeiten, 0), 0);
    const Plattenstand zurueckgestellt = stand_von(pfad);
    EXPECT_EQ(zurueckgestellt.inode, ersetzt.inode);
    EXPECT_EQ(zurueckgestellt.geaendert_ns, ersetzt.geaendert_ns);
    EXPECT_FALSE(zurueckgestellt.gleich(ersetzt));

    // A file made unreadable keeps its bytes and times, not its state.
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
    EXPECT_FALSE(stand_von(pfad).gleich(zurueckgestellt));
}

}  // namespace
