// The notes' save as an ordinary user in a shared class folder, with another user's file there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "app/kern/notizablage.h"
#include "tests/als_benutzer.h"

namespace {

// Another user's notes file is theirs also where the user may not even open it: the save leaves it
// as it is and says that it is another's, which no retry of the user's can change, and not that it
// is unreadable or write-protected.
TEST(NotizenSichern, AFileOfAnotherUsersIsSaidAsTheirsWhetherOrNotTheUserMayReadIt) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 01777), 0);
    const QString datei = ordner.filePath("notizen.txt");
    const QByteArray seine = "{\\rtf1 des anderen}";
    for (const mode_t modus : {0600, 0644}) {
        {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(seine);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), modus), 0);
        // 0: said as another's and not saved; 1: another reason; 2: saved.
        const int ergebnis = als_benutzer([&] {
            std::vector<Notizdatei::Aenderung> meine{{"{\\rtf1 meine}", true}};
            const Notizsicherung s = *Notizdatei({}, "").wende_an(datei, meine).zustand;
            return s.ergebnis.gespeichert ? 2 : s.ergebnis.fremd && s.beiseite.isEmpty() ? 0 : 1;
        });
        EXPECT_EQ(ergebnis, 0) << std::oct << modus;
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), seine) << std::oct << modus;
    }
}

// Another's notes that cannot be kept beside (a folder that takes no new file) stop the save: the
// file keeps them, and no file is named as holding them, since none does.
TEST(NotizenSichern, AnothersNotesThatCannotBeKeptBesideAreNeitherReplacedNorNamed) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("notizen.txt");
    const QByteArray seine = "{\\rtf1 des anderen Fensters}";
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(seine);
    }
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner.path())));
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0555), 0);
    // 0: not saved and nothing named; 1: saved; 2: a file named as holding them.
    const int ergebnis = als_benutzer([&] {
        std::vector<Notizdatei::Aenderung> meine{{"{\\rtf1 meine}", true}};
        const Notizsicherung s =
            *Notizdatei({GeleseneDatei::Stand::gelesen, "{\\rtf1 zuvor}"}, "").wende_an(datei, meine).zustand;
        return s.ergebnis.gespeichert ? 1 : s.beiseite.isEmpty() ? 0 : 2;
    });
    ::chmod(QFile::encodeName(ordner.path()).constData(), 0700);
    EXPECT_EQ(ergebnis, 0);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), seine);
}

// The document works on the file its writer names, also for notes kept beside: one document may
// be given another folder's file.
TEST(NotizenSichern, TheDocumentSavesAndKeepsBesideTheFileItIsGiven) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("notizen.txt");
    Notizdatei dokument({}, "");
    std::vector<Notizdatei::Aenderung> aenderungen{{"{\\rtf1 neu}", true}};
    EXPECT_TRUE(dokument.wende_an(datei, aenderungen).ergebnis.gespeichert);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "{\\rtf1 neu}");
    aenderungen = {{"{\\rtf1 neuer}", true}};
    const std::optional<Notizdatei::Antwort> beiseite = dokument.lege_beiseite(datei, aenderungen);
    ASSERT_TRUE(beiseite);
    EXPECT_EQ(beiseite->beiseite, ordner.filePath("notizen_aus_anderem_fenster.txt"));
}

}  // namespace
