// The sound player's module: the start does without Qt Multimedia, the first sound file brings it.
#include <dlfcn.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "platform/kern/plattenstand.h"
#include "tests/ui/fixture.h"

namespace {

class Klangmodul : public FensterTest {};

bool geladen(const char* bibliothek) {
    void* handle = dlopen(bibliothek, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// A valid WAV file of a few silent samples.
QByteArray stille_wav() {
    QByteArray daten;
    auto wort = [&](quint32 w, int bytes) {
        for (int i = 0; i < bytes; ++i) daten.append(static_cast<char>((w >> (8 * i)) & 0xFF));
    };
    const quint32 nutzdaten = 8;
    daten.append("RIFF");
    wort(36 + nutzdaten, 4);
    daten.append("WAVEfmt ");
    wort(16, 4);
    wort(1, 2);      // PCM
    wort(1, 2);      // mono
    wort(8000, 4);   // samples per second
    wort(16000, 4);  // bytes per second
    wort(2, 2);
    wort(16, 2);
    daten.append("data");
    wort(nutzdaten, 4);
    daten.append(QByteArray(nutzdaten, '\0'));
    return daten;
}

// The file `name` in `ordner` with `inhalt`; its path.
QString schreibe(const QTemporaryDir& ordner, const char* name, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(QString::fromUtf8(name));
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(inhalt);
    return pfad;
}

TEST_F(Klangmodul, TheMainWindowStartsWithoutQtMultimedia) {
    hauptform();
    EXPECT_FALSE(geladen("libQt6Multimedia.so.6"));
}

TEST_F(Klangmodul, OpeningASoundFileLoadsTheModuleAndPlays) {
    Form1_Numarel& f = hauptform();
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, "klang.wav", stille_wav());
    ASSERT_TRUE(f.mediapl_1->Open(WFilePath(WString(pfad))));
    EXPECT_TRUE(geladen("libQt6Multimedia.so.6")) << "the sound module beside the layer did not load";
    EXPECT_TRUE(f.mediapl_1->Play());
    EXPECT_TRUE(f.mediapl_1->Stop());
}

TEST_F(Klangmodul, AFileThatIsNoWaveNeitherOpensNorLoadsTheModule) {
    Form1_Numarel& f = hauptform();
    QTemporaryDir ordner;
    const QString pfad = schreibe(ordner, "kein.wav", "RIFF....AVI LIST");
    EXPECT_FALSE(f.mediapl_1->Open(WFilePath(WString(pfad))));
    EXPECT_FALSE(f.mediapl_1->Play());
    EXPECT_FALSE(geladen("libQt6Multimedia.so.6"));
}

// The shutter opens its sound on every choice: a file changed in place, even to the same size and
// with its contents' time put back, removed or put there again reads as it is now. Each step's file
// is older than a save's time steps, so that only its entry tells the change.
TEST_F(Klangmodul, EachOpenFindsTheFileAsItIsNow) {
    Form1_Numarel& f = hauptform();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("camera.wav"));
    const QByteArray wav = stille_wav();
    QByteArray keine = wav;
    keine.replace(8, 4, "AVI ");
    const QDateTime damals = QDateTime::currentDateTime().addSecs(-60);
    struct Schritt {
        const char* was;
        std::optional<QByteArray> inhalt;  // written in place; none: removed
        bool offen;
    };
    const Schritt schritte[] = {
        {"a sound file", wav, true}, {"no wave any more, same size", keine, false},
        {"a wave again", wav, true}, {"removed", std::nullopt, false},
        {"put back", wav, true},
    };
    for (const Schritt& s : schritte) {
        if (!s.inhalt) {
            QFile::remove(pfad);
        } else {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << s.was;
            datei.write(*s.inhalt);
            ASSERT_TRUE(datei.setFileTime(damals, QFileDevice::FileModificationTime)) << s.was;
        }
        // Past the time within which a write leaves the times as they were.
        QThread::msleep(2 * unsichere_zeit.count());
        for (int mal = 0; mal < 2; ++mal) {
            EXPECT_EQ(f.mediapl_1->Open(WFilePath(WString(pfad))), s.offen) << s.was << ", open " << mal + 1;
            EXPECT_EQ(f.mediapl_1->IsOpen(), s.offen) << s.was;
        }
    }
}

}  // namespace
