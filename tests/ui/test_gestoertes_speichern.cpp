// A save of the window's own writers that fails at any one step: the old file stays byte for byte
// (once renamed, the new one stands whole), no half-made file is left beside it, and no box tells
// of it; the notes that the end could not save are kept beside the file instead.
#include <QDir>
#include <QFileInfo>
#include <QTextEdit>
#include <functional>
#include <limits>

#include "tests/fehlende_speicherung.h"
#include "tests/ui/katalog_probe.h"

namespace {

class GestoertesSpeichern : public KatalogTest {
  protected:
    // Runs `handlung` on a working folder holding `alt` as `datei`, first without a failure for the
    // bytes a good save leaves, then with each step failing in turn; where it is given, each failing
    // run leaves the bytes of a good save in `beiseite`.
    void pruefe(const QString& datei, const QByteArray& alt,
                const std::function<void(Form1_Numarel&)>& handlung, const QString& beiseite = {}) {
        schreibe_datei(datei, alt);
        handlung(hauptform());
        schliesse_hauptform();
        const QByteArray neu = lies_datei(datei);
        ASSERT_NE(neu, alt);
        for (const auto& [schritt, was] : alle_speicherschritte) {
            for (const QString& name : QDir().entryList(QDir::Files)) QFile::remove(name);
            schreibe_datei(datei, alt);
            {
                // Every save of the file fails at that step, however many the action makes.
                const FehlendeSpeicherung stoerung(datei, schritt, std::numeric_limits<int>::max());
                handlung(hauptform());
                schliesse_hauptform();
            }
            EXPECT_EQ(lies_datei(datei), schritt == Speicherschritt::ordner_sync ? neu : alt) << was;
            if (!beiseite.isEmpty() && schritt != Speicherschritt::ordner_sync) {
                EXPECT_EQ(lies_datei(beiseite), neu) << was;
            }
            EXPECT_TRUE(QDir().entryList({"*.nmrl_neu_*"}, QDir::Files | QDir::Hidden).isEmpty()) << was;
        }
    }
};

TEST_F(GestoertesSpeichern, HistoryOnATitleChoice) {
    const QByteArray alt =
        "[1]\r\nParameter1=20\r\nOButton=1\r\nName=" + QByteArray(probe_titel_physik) + "\r\nGruppe=2\r\n";
    pruefe("nmrl_log.log", alt, [](Form1_Numarel& f) { doppelklicke_titel(f, 1, probe_titel_mathematik); });
}

TEST_F(GestoertesSpeichern, NotesOnBeenden) {
    pruefe(
        "notizen.txt", "{\\rtf1 alte Notiz}",
        [](Form1_Numarel& f) {
            f.rtb_notizen->qt_textedit()->setFocus();
            tippe(f.rtb_notizen, "neu ");
            f.menue_beenden->Click();
            verarbeite_ereignisse();
        },
        "notizen_aus_anderem_fenster.txt");
}

// A full disk at Ctrl+Q keeps the window (its notes can be kept nowhere); space freed, the second
// Ctrl+Q saves the notes, and the history entry whose save failed before is saved or kept beside for
// the next start, which takes it in.
TEST_F(GestoertesSpeichern, AHistoryEntryFailedOnAFullDiskIsNotLostWhereTheWindowStaysAtCtrlQ) {
    for (const QString& name : QDir().entryList(QDir::Files)) QFile::remove(name);
    speicher_stoerung = [](Speicherschritt schritt, const QString&) {
        return schritt == Speicherschritt::schreiben ? ENOSPC : 0;
    };
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    f.rtb_notizen->qt_textedit()->setFocus();
    tippe(f.rtb_notizen, "Notiz");
    ::testing::internal::CaptureStderr();
    taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
    verarbeite_ereignisse();
    const bool geblieben = f.HasWindow();
    speicher_stoerung = nullptr;
    if (geblieben) {
        // The window stayed: what is typed in it now belongs to the same entry.
        tippe(box_von(f, 1), "4");
        taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
        verarbeite_ereignisse();
    }
    loesche_hauptfenster();
    sichere_wie_am_ende();
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(geblieben) << gesagt;
    EXPECT_TRUE(lies_datei("notizen.txt").contains("Notiz"));
    hauptform();
    schliesse_hauptform();
    EXPECT_TRUE(verlauf().contains(probe_titel_mathematik)) << gesagt;
    EXPECT_TRUE(verlauf().contains("Parameter1=4\r\n")) << verlauf().toStdString() << gesagt;
}

}  // namespace
