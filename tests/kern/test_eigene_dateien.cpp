// Only the user's own files: a link is followed where the user owns it, and a link or a file of
// another's is neither read as the program's file nor replaced, in the user's private folder as in
// a class folder that everyone may write to (sticky). The user here is an ordinary one; the
// other user is the superuser, who made the test's folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "platform/kern/eigene_dateien.h"
#include "platform/kern/ganze_datei.h"
#include "tests/als_benutzer.h"

namespace {

enum class Eintrag {
    eigene_datei,
    eigener_verweis,             // the user's link to the user's file elsewhere
    fremder_verweis,             // another's link to the user's file elsewhere
    fremde_datei,                // another's file, that everyone may write
    eigener_verweis_auf_fremde,  // the user's link to another's file, that everyone may write
    kette_ueber_fremden,         // the user's link to another's link to the user's file
    nichts,
    fremder_verweis_ins_leere,  // another's link to a name in the user's folder that is free
};

struct Fall {
    const char* wie;
    Eintrag eintrag;
    bool gelesen;  // read as the program's file (else: missing where `nichts`, unreadable else)
    bool ersetzt;  // the save reported success and the bytes are where the user's own links lead
};

constexpr Fall faelle[] = {
    {"the user's file", Eintrag::eigene_datei, true, true},
    {"the user's link", Eintrag::eigener_verweis, true, true},
    {"another's link", Eintrag::fremder_verweis, false, false},
    {"another's file", Eintrag::fremde_datei, false, false},
    {"the user's link to another's file", Eintrag::eigener_verweis_auf_fremde, false, false},
    {"the user's link to another's link", Eintrag::kette_ueber_fremden, false, false},
    {"nothing", Eintrag::nichts, false, true},
    {"another's link to a free name", Eintrag::fremder_verweis_ins_leere, false, false},
};

class EigeneDateien : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!als_root())
            GTEST_SKIP() << "needs a second user";
        ASSERT_TRUE(basis_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(basis_.path()).constData(), 0755), 0);
    }
    QByteArray pfad(const QString& name) const { return QFile::encodeName(basis_.filePath(name)); }
    void lege_an(const QString& name, const QByteArray& bytes, uid_t besitzer, mode_t modus) const {
        QFile f(basis_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        f.close();
        ASSERT_EQ(::chown(pfad(name).constData(), besitzer, gewoehnliche_gruppe), 0);
        ASSERT_EQ(::chmod(pfad(name).constData(), modus), 0);
    }
    void verweise(const QString& name, const QByteArray& ziel, uid_t besitzer) const {
        ASSERT_EQ(::symlink(ziel.constData(), pfad(name).constData()), 0);
        ASSERT_EQ(::lchown(pfad(name).constData(), besitzer, gewoehnliche_gruppe), 0);
    }
    QByteArray inhalt(const QString& name) const {
        QFile f(basis_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    QTemporaryDir basis_;
};

constexpr uid_t anderer = 0;
constexpr uid_t benutzer = gewoehnlicher_benutzer;

TEST_F(EigeneDateien, OnlyTheUsersOwnLinksAreFollowedAndOnlyTheUsersOwnFilesReadOrReplaced) {
    // The user's own folder, where the files that links lead to lie.
    ASSERT_TRUE(QDir(basis_.path()).mkdir("privat"));
    ASSERT_EQ(::chown(pfad("privat").constData(), benutzer, gewoehnliche_gruppe), 0);
    ASSERT_EQ(::chmod(pfad("privat").constData(), 0700), 0);
    const QByteArray alt = "[1]\r\nTitel=alt\r\n";
    const QByteArray des_benutzers = "des Benutzers";
    const QByteArray des_anderen = "des anderen";
    const QByteArray neu = "[1]\r\nTitel=neu\r\n";
    int nummer = 0;
    for (const bool klassenordner : {false, true}) {
        for (const Fall& c : faelle) {
            const std::string was =
                std::string(c.wie) + (klassenordner ? " in a class folder" : " in a private folder");
            const QString n = QString::number(++nummer);
            // The working folder: the user's alone, or the superuser's, open to all, with the sticky bit.
            const QString ordner = "ordner" + n;
            ASSERT_TRUE(QDir(basis_.path()).mkdir(ordner));
            ASSERT_EQ(
                ::chown(pfad(ordner).constData(), klassenordner ? anderer : benutzer, gewoehnliche_gruppe),
                0);
            ASSERT_EQ(::chmod(pfad(ordner).constData(), klassenordner ? 01777 : 0700), 0);
            const QString name = ordner + "/nmrl_log.log";
            const QString ziel = "privat/ziel" + n;    // what the user's links lead to
            const QString opfer = "privat/eigen" + n;  // what another's links lead to
            const QString fremd = "fremd" + n;
            lege_an(opfer, des_benutzers, benutzer, 0600);
            lege_an(fremd, des_anderen, anderer, 0666);
            switch (c.eintrag) {
                case Eintrag::eigene_datei:
                    lege_an(name, alt, benutzer, 0644);
                    break;
                case Eintrag::eigener_verweis:
                    lege_an(ziel, alt, benutzer, 0644);
                    verweise(name, pfad(ziel), benutzer);
                    break;
                case Eintrag::fremder_verweis:
                    verweise(name, pfad(opfer), anderer);
                    break;
                case Eintrag::fremde_datei:
                    lege_an(name, des_anderen, anderer, 0666);
                    break;
                case Eintrag::eigener_verweis_auf_fremde:
                    verweise(name, pfad(fremd), benutzer);
                    break;
                case Eintrag::kette_ueber_fremden:
                    verweise(ordner + "/zwischen", pfad(opfer), anderer);
                    verweise(name, "zwischen", benutzer);
                    break;
                case Eintrag::nichts:
                    break;
                case Eintrag::fremder_verweis_ins_leere:
                    verweise(name, pfad("privat/frei" + n), anderer);
                    break;
            }
            const QString datei = basis_.filePath(name);
            const QString sein_ordner = basis_.filePath(ordner);
            // Bit 0: read; 1: missing; 2: said to be another's; 3: saved; 4: the lock's folder is the
            // working folder.
            ::testing::internal::CaptureStderr();
            const int ergebnis = als_benutzer([&] {
                const GeleseneDatei gelesen = lies_datei(datei);
                const bool gespeichert = ersetze_datei_mit_ergebnis(datei, neu).gespeichert;
                const bool beim_ordner = speicherordner(datei) == sein_ordner;
                return (gelesen.zustand == GeleseneDatei::Stand::gelesen ? 1 : 0) |
                       (gelesen.zustand == GeleseneDatei::Stand::fehlt ? 2 : 0) | (gelesen.fremd ? 4 : 0) |
                       (gespeichert ? 8 : 0) | (beim_ordner ? 16 : 0);
            });
            const std::string gesagt = ::testing::internal::GetCapturedStderr();
            ASSERT_GE(ergebnis, 0) << was << ": the step did not run as an ordinary user";
            const bool fremd_gefunden = !c.gelesen && c.eintrag != Eintrag::nichts;
            EXPECT_EQ((ergebnis & 1) != 0, c.gelesen) << was;
            EXPECT_EQ((ergebnis & 2) != 0, c.eintrag == Eintrag::nichts) << was;
            EXPECT_EQ((ergebnis & 4) != 0, fremd_gefunden) << was;
            EXPECT_EQ((ergebnis & 8) != 0, c.ersetzt) << was;
            // The user's own link leads the lock to the folder it names; another's does not.
            const bool eigener_weg =
                c.eintrag == Eintrag::eigener_verweis || c.eintrag == Eintrag::eigener_verweis_auf_fremde;
            EXPECT_EQ((ergebnis & 16) != 0, !eigener_weg) << was << ": the lock's folder";
            // Said once on stderr, naming the file, for the read and the save together.
            EXPECT_EQ(gesagt.find(QFile::encodeName(datei).constData()) != std::string::npos, fremd_gefunden)
                << was << ": " << gesagt;
            EXPECT_LE(std::count(gesagt.begin(), gesagt.end(), '\n'), 1) << was << ": " << gesagt;

            // What the user keeps elsewhere and what the other keeps stay as they were.
            EXPECT_EQ(inhalt(opfer), des_benutzers) << was;
            EXPECT_EQ(inhalt(fremd), des_anderen) << was;
            EXPECT_EQ(inhalt("privat/frei" + n), "(fehlt)") << was;
            if (c.eintrag == Eintrag::eigener_verweis) {
                EXPECT_EQ(inhalt(ziel), neu) << was;
                EXPECT_TRUE(QFileInfo(datei).isSymLink()) << was;
            } else if (c.ersetzt) {
                EXPECT_EQ(inhalt(name), neu) << was;
            } else if (c.eintrag == Eintrag::fremde_datei) {
                EXPECT_EQ(inhalt(name), des_anderen) << was;
            } else {
                EXPECT_TRUE(QFileInfo(datei).isSymLink()) << was << ": the link stays as it was";
            }
        }
    }
}

}  // namespace

// The working folder reached through another user's link (the shell's PWD names the link): nothing
// is saved there, by a relative name or in full, and stderr says so once; through a link of the
// user's own the folder is used as any other, and so it is where PWD names another's link to another
// folder, which tells nothing of how this one was reached. Here the user is the superuser and the
// other user the ordinary one: the superuser's links are the system's and count as the user's.
TEST_F(EigeneDateien, AWorkingFolderReachedThroughAnotherUsersLinkIsNotUsed) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    struct Fall {
        const char* wie;
        bool fremd;    // the link PWD names is the other user's
        bool hierher;  // it leads to the working folder
        bool erkannt;  // the folder is taken as reached through another's link
    };
    const Fall faelle[] = {
        {"another's link", true, true, true},
        {"the user's link", false, true, false},
        {"another's link to another folder", true, false, false},
    };
    for (const Fall& c : faelle) {
        QTemporaryDir oben;
        ASSERT_TRUE(QDir(oben.path()).mkdir("ziel"));
        ASSERT_TRUE(QDir(oben.path()).mkdir("anderswo"));
        const QByteArray ziel = QFile::encodeName(oben.filePath("ziel"));
        const QByteArray anderswo = QFile::encodeName(oben.filePath("anderswo"));
        const QByteArray weg = QFile::encodeName(oben.filePath("weg"));
        ASSERT_EQ(::symlink((c.hierher ? ziel : anderswo).constData(), weg.constData()), 0);
        if (c.fremd) {
            ASSERT_EQ(::lchown(weg.constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe), 0);
        }
        const pid_t kind = ::fork();
        if (kind == 0) {
            if (::chdir(ziel.constData()) != 0 || ::setenv("PWD", weg.constData(), 1) != 0)
                ::_exit(100);
            ::testing::internal::CaptureStderr();
            const bool erkannt = arbeitsordner_ueber_fremden_verweis();
            const bool relativ = ersetze_datei_mit_ergebnis("nmrl.ini", "1").gespeichert;
            const bool voll =
                ersetze_datei_mit_ergebnis(QFile::decodeName(ziel) + "/notizen.txt", "2").gespeichert;
            const std::string gesagt = ::testing::internal::GetCapturedStderr();
            const bool einmal = std::count(gesagt.begin(), gesagt.end(), '\n') == (c.erkannt ? 3 : 0) &&
                                (!c.erkannt || gesagt.find("Verweis eines anderen") != std::string::npos);
            ::_exit((erkannt ? 1 : 0) | (relativ ? 2 : 0) | (voll ? 4 : 0) | (einmal ? 8 : 0));
        }
        const int ergebnis = ergebnis_von(kind);
        EXPECT_EQ(ergebnis, c.erkannt ? (1 | 8) : (2 | 4 | 8)) << c.wie;
        EXPECT_EQ(QFileInfo::exists(QFile::decodeName(ziel) + "/nmrl.ini"), !c.erkannt) << c.wie;
    }
}

// A save's user is asked once and judges every look of that save; a child forked meanwhile that
// became another user judges by its own: the superuser's file is another's to it.
TEST_F(EigeneDateien, AChildThatBecameAnotherUserDoesNotJudgeByTheSavesUser) {
    lege_an("des_anderen.ini", "[KOMMA]\r\n", anderer, 0644);
    const QString datei = basis_.filePath("des_anderen.ini");
    const Speicherungsumstand speicherung;
    ASSERT_EQ(lies_datei(datei).zustand, GeleseneDatei::Stand::gelesen);
    const int ergebnis = als_benutzer([&] {
        ::testing::internal::CaptureStderr();
        const GeleseneDatei gelesen = lies_datei(datei);
        ::testing::internal::GetCapturedStderr();
        return gelesen.zustand == GeleseneDatei::Stand::unlesbar && gelesen.fremd ? 0 : 1;
    });
    EXPECT_EQ(ergebnis, 0);
}
