// A held file: read again only where someone else changed it, also where the file system's clock
// is too coarse to show a second write (the byte check), and let go of where a save failed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "platform/kern/gehaltene_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/plattenstand.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/gestoerte_systemaufrufe.h"

namespace {

using namespace std::chrono_literals;

class GehalteneDateiTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }
    void TearDown() override { dateizeit_schritt = 0ns; }
    QString pfad() const { return ordner_.filePath("nmrl.ini"); }
    // Another program's write into the file itself: the inode stays.
    void schreibe_an_ort(const QByteArray& bytes) const {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QString wert(GehalteneDatei& datei) const { return datei.kopie().wert("[KOMMA]", "ergebnis=").qt(); }
    QTemporaryDir ordner_;
    // The saves run in this very process.
    const GanzerTestBinnen binnen_{ordner_.path()};
};

// On a clock of whole seconds, a write of the same size in the same second leaves size and
// times as they were: only the bytes tell, and the look compares them. The same bytes keep the
// copy held.
TEST_F(GehalteneDateiTest, ASecondWriteHiddenByACoarseClockIsSeen) {
    dateizeit_schritt = std::chrono::seconds{10};
    schreibe_an_ort("[KOMMA]\r\nergebnis=2");
    GehalteneDatei datei(pfad());
    EXPECT_FALSE(datei.sieh_nach()) << "nothing held yet";
    EXPECT_EQ(wert(datei), "2");
    const int gelesen = datei.fassung();
    EXPECT_TRUE(datei.sieh_nach());

    schreibe_an_ort("[KOMMA]\r\nergebnis=2");
    EXPECT_TRUE(datei.sieh_nach()) << "the same bytes";
    EXPECT_EQ(datei.fassung(), gelesen);

    schreibe_an_ort("[KOMMA]\r\nergebnis=4");
    ASSERT_TRUE(plattenstand(QFile::encodeName(pfad()).constData()).unsicher)
        << "the clock's step hides the write";
    EXPECT_FALSE(datei.sieh_nach());
    EXPECT_EQ(wert(datei), "4");
}

// A save that failed leaves the file as it was: the copy, which holds what the file does not, is
// let go of and the next use reads the file.
TEST_F(GehalteneDateiTest, ACopyWhoseSaveFailedIsLetGoOf) {
    schreibe_an_ort("[KOMMA]\r\nergebnis=2");
    GehalteneDatei datei(pfad());
    datei.sieh_nach();
    datei.kopie().schreibe_wert("[KOMMA]", "ergebnis=5");
    {
        const FehlendeSpeicherung fehler("nmrl.ini", Speicherschritt::umbenennen);
        EXPECT_FALSE(datei.speichere());
    }
    std::this_thread::sleep_for(unsichere_zeit + 10ms);
    EXPECT_FALSE(datei.sieh_nach());
    EXPECT_EQ(wert(datei), "2");
}

}  // namespace
