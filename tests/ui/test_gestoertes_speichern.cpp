// A save of the window's own writers that fails at any one step: the old file stays byte for byte
// (once renamed, the new one stands whole), nothing is left beside it, and no message tells of it.
#include <QDir>
#include <QFileInfo>
#include <QTextEdit>
#include <cerrno>
#include <functional>

#include "platform/kern/ganze_datei.h"
#include "tests/ui/katalog_probe.h"

namespace {

speicherschritt gestoerter_schritt;
bool stoerung_an = false;
// Fails the chosen step of the saves of one file, the history or the notes.
QString gestoerte_datei;
int stoere(speicherschritt schritt, const QString& ziel) {
    return stoerung_an && schritt == gestoerter_schritt && QFileInfo(ziel).fileName() == gestoerte_datei ? EIO
                                                                                                         : 0;
}

struct schritt_fall {
    speicherschritt schritt;
    const char* was;
};
const schritt_fall schritte[] = {
    {speicherschritt::anlegen, "anlegen"},
    {speicherschritt::schreiben, "schreiben"},
    {speicherschritt::sync, "sync"},
    {speicherschritt::umbenennen, "umbenennen"},
    {speicherschritt::ordner_sync, "ordner_sync"},
};

class GestoertesSpeichern : public KatalogTest {
  protected:
    void SetUp() override {
        KatalogTest::SetUp();
        setze_speicher_stoerung(stoere);
    }
    void TearDown() override {
        stoerung_an = false;
        setze_speicher_stoerung(nullptr);
        KatalogTest::TearDown();
    }
    // Runs `handlung` on a working folder holding `alt` as `datei`, first without a failure for the
    // bytes a good save leaves, then with each step failing in turn.
    void pruefe(const QString& datei, const QByteArray& alt,
                const std::function<void(Form1_Numarel&)>& handlung) {
        gestoerte_datei = datei;
        schreibe_datei(datei, alt);
        handlung(hauptform());
        schliesse_hauptform();
        const QByteArray neu = lies_datei(datei);
        ASSERT_NE(neu, alt);
        for (const schritt_fall& fall : schritte) {
            for (const QString& name : QDir().entryList(QDir::Files)) QFile::remove(name);
            schreibe_datei(datei, alt);
            gestoerter_schritt = fall.schritt;
            stoerung_an = true;
            handlung(hauptform());
            schliesse_hauptform();
            stoerung_an = false;
            EXPECT_EQ(lies_datei(datei), fall.schritt == speicherschritt::ordner_sync ? neu : alt)
                << fall.was;
            EXPECT_TRUE(QDir().entryList({"*.nmrl_neu_*"}, QDir::Files | QDir::Hidden).isEmpty()) << fall.was;
        }
    }
};

TEST_F(GestoertesSpeichern, HistoryOnATitleChoice) {
    const QByteArray alt =
        "[1]\r\nParameter1=20\r\nOButton=1\r\nName=" + QByteArray(probe_titel_physik) + "\r\nGruppe=2\r\n";
    pruefe("nmrl_log.log", alt, [](Form1_Numarel& f) { doppelklicke_titel(f, 1, probe_titel_mathematik); });
}

TEST_F(GestoertesSpeichern, NotesOnBeenden) {
    pruefe("notizen.txt", "{\\rtf1 alte Notiz}", [](Form1_Numarel& f) {
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "neu ");
        f.menue_beenden->Click();
        verarbeite_ereignisse();
    });
}

}  // namespace
