// The sound player's module: the start does without Qt Multimedia, the first sound file brings it.
#include <dlfcn.h>

#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
