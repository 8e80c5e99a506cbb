// Whole-file reads: the bytes exactly, and a missing file told apart from one that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    QTemporaryDir ordner_;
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

}  // namespace
