// Whole-file reads: the bytes exactly, and a missing file told apart from one that cannot be read.
// Whole-file saves: the old file or the complete new one, never anything between, and nothing left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "platform/kern/ganze_datei.h"

namespace {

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
};

// Fails one step of the saves of one file name.
speicherschritt gestoerter_schritt;
QString gestoerte_datei;
int stoere(speicherschritt schritt, const QString& ziel) {
    return schritt == gestoerter_schritt && QFileInfo(ziel).fileName() == gestoerte_datei ? EIO : 0;
}

class Speichern : public GanzeDatei {
  protected:
    void TearDown() override { setze_speicher_stoerung(nullptr); }
};

TEST_F(GanzeDatei, ReadsEveryByteOfSmallEmptyAndLargeFiles) {
    // Sizes around the first buffer and its doublings, with every byte value in them.
    for (const qsizetype groesse : {0, 1, 4095, 4096, 4097, 8192, 1 << 20}) {
        QByteArray bytes(groesse, Qt::Uninitialized);
        for (qsizetype i = 0; i < groesse; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        lege_an("d.log", bytes);
        const gelesene_datei gelesen = lies_datei(pfad("d.log"));
        EXPECT_EQ(gelesen.zustand, gelesene_datei::stand::gelesen) << groesse;
        EXPECT_EQ(gelesen.bytes, bytes) << groesse;
    }
}

TEST_F(GanzeDatei, AMissingFileIsToldApartFromOneThatCannotBeRead) {
    EXPECT_EQ(lies_datei(pfad("fehlt.log")).zustand, gelesene_datei::stand::fehlt);
    // A path through a file, and a link to nothing, name no file either.
    lege_an("datei", "x");
    EXPECT_EQ(lies_datei(pfad("datei/unter.log")).zustand, gelesene_datei::stand::fehlt);
    ASSERT_EQ(::symlink("nirgends", QFile::encodeName(pfad("verweis.log")).constData()), 0);
    EXPECT_EQ(lies_datei(pfad("verweis.log")).zustand, gelesene_datei::stand::fehlt);

    ASSERT_TRUE(QDir(ordner_.path()).mkdir("ordner.log"));
    const gelesene_datei ordner = lies_datei(pfad("ordner.log"));
    EXPECT_EQ(ordner.zustand, gelesene_datei::stand::unlesbar);
    EXPECT_TRUE(ordner.bytes.isEmpty());

    // Without read permission; the superuser reads it all the same.
    lege_an("gesperrt.log", "geheim");
    ASSERT_TRUE(QFile::setPermissions(pfad("gesperrt.log"), QFileDevice::WriteOwner));
    if (::geteuid() != 0) {
        EXPECT_EQ(lies_datei(pfad("gesperrt.log")).zustand, gelesene_datei::stand::unlesbar);
    }
}

TEST_F(Speichern, AFailingStepLeavesTheOldFileOrTheWholeNewOneAndNoNewFileBeside) {
    struct fall {
        speicherschritt schritt;
        const char* was;
        bool neu_steht;  // once renamed, the new bytes stand complete although the save failed
    };
    const fall faelle[] = {
        {speicherschritt::anlegen, "anlegen", false},
        {speicherschritt::schreiben, "schreiben", false},
        {speicherschritt::sync, "sync", false},
        {speicherschritt::umbenennen, "umbenennen", false},
        {speicherschritt::ordner_sync, "ordner_sync", true},
    };
    const char* const dateien[] = {"nmrl.ini", "nmrl_log.log", "notizen.txt"};
    const QByteArray alt = "[1]\r\nTitel=alt\r\n";
    const QByteArray neu = QByteArray(100000, 'n') + "\r\n";
    setze_speicher_stoerung(stoere);
    for (const fall& f : faelle) {
        for (const char* datei : dateien) {
            for (const char* d : dateien) lege_an(d, alt + d);
            gestoerter_schritt = f.schritt;
            gestoerte_datei = datei;
            EXPECT_FALSE(ersetze_datei(pfad(datei), neu)) << f.was << " " << datei;
            EXPECT_EQ(inhalt(datei), f.neu_steht ? neu : alt + datei) << f.was << " " << datei;
            EXPECT_EQ(namen(), QStringList({"nmrl.ini", "nmrl_log.log", "notizen.txt"}))
                << f.was << " " << datei;
            // The other files' saves go ahead.
            for (const char* d : dateien) {
                if (std::strcmp(d, datei) != 0) {
                    EXPECT_TRUE(ersetze_datei(pfad(d), neu + d)) << f.was << " " << d;
                    EXPECT_EQ(inhalt(d), neu + d) << f.was << " " << d;
                }
            }
        }
    }
}

TEST_F(Speichern, ANewFileKeepsTheOldPermissionsAndALinkStaysALink) {
    lege_an("ziel.ini", "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(pfad("ziel.ini")).constData(), 0604), 0);
    ASSERT_EQ(::symlink("ziel.ini", QFile::encodeName(pfad("nmrl.ini")).constData()), 0);
    ASSERT_TRUE(ersetze_datei(pfad("nmrl.ini"), "neu"));
    EXPECT_TRUE(QFileInfo(pfad("nmrl.ini")).isSymLink());
    EXPECT_EQ(inhalt("ziel.ini"), "neu");
    EXPECT_EQ(modus("ziel.ini"), 0604u);

    // A file that is new gets what the user's umask allows.
    const mode_t maske = ::umask(027);
    ASSERT_TRUE(ersetze_datei(pfad("frisch.log"), "x"));
    ::umask(maske);
    EXPECT_EQ(modus("frisch.log"), 0640u);
}

TEST_F(Speichern, WhatIsNotARegularFileIsNeverReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad("fifo.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(ordner_.path()).mkdir("ordner.txt"));
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(pfad("geraet.txt")).constData()), 0);
    for (const char* name : {"fifo.txt", "ordner.txt", "geraet.txt"}) {
        EXPECT_FALSE(ersetze_datei(pfad(name), "neu")) << name;
    }
    struct stat fifo {};
    ASSERT_EQ(::lstat(QFile::encodeName(pfad("fifo.txt")).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    EXPECT_TRUE(QFileInfo(pfad("ordner.txt")).isDir());
    EXPECT_EQ(QFileInfo(pfad("geraet.txt")).symLinkTarget(), "/dev/null");
    EXPECT_EQ(namen(), QStringList({"fifo.txt", "geraet.txt", "ordner.txt"}));
}

}  // namespace
