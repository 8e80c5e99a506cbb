// The window's view of its history (Rechenverlauf) while its actions are on their way to the
// writer: what a step reads (kopie) is the file as it will be once every action given is made,
// whether the writer's answers come at once, late (several actions on their way), or failed, and
// where another instance saved while nothing of the window's was on its way, or holds the lock. After a failed save
// the view is the file as it is, with the actions still on their way made on it again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "catalogue/kern/rechenverlauf.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherkanal.h"
#include "platform/kern/speichersperre.h"
#include "tests/fehlende_speicherung.h"
#include "tests/gewartete_sperre.h"
#include "tests/schreiberauftraege.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

enum class Tun {
    oeffne,     // a title chosen: a new entry, the window's own from then on
    taste,      // the window's own entry's first box
    antworten,  // the writer's answers reach the window
    scheitert,  // the next save fails
    anderer,    // another instance chooses a title
    halte,      // the lock held, as by another instance: the writer waits
    lass,       // and let go
};
struct Schritt {
    Tun tun;
    const char* text = "";
    // The view after the step: each entry's title and first box, "1 A=12, 2 B=".
    const char* sicht = "";
};
struct Fall {
    const char* wie;
    std::vector<Schritt> schritte;
    const char* datei;  // the file at the end, read the same way
};

std::string beschreibe(const IniArbeitskopie& verlauf) {
    std::string text;
    for (int n = 1; n <= zaehle_verlaufseintraege(verlauf); ++n) {
        const Verlaufseintrag e = lies_verlaufseintrag(verlauf, n);
        text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + e.titel.qt().toStdString() + "=" +
                e.parameter[0].qt().toStdString();
    }
    return text;
}

const Fall faelle[] = {
    {"each answer at once",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::antworten, "", "1 A="},
      {Tun::taste, "1", "1 A=1"},
      {Tun::antworten, "", "1 A=1"},
      {Tun::taste, "12", "1 A=12"},
      {Tun::antworten, "", "1 A=12"}},
     "1 A=12"},
    {"answers late: every action on its way at once",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::taste, "1", "1 A=1"},
      {Tun::taste, "12", "1 A=12"},
      {Tun::oeffne, "B", "1 A=12, 2 B="},
      {Tun::taste, "5", "1 A=12, 2 B=5"},
      {Tun::antworten, "", "1 A=12, 2 B=5"}},
     "1 A=12, 2 B=5"},
    {"another instance's choice between the window's actions",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::antworten, "", "1 A="},
      {Tun::anderer, "X", "1 A=, 2 X="},
      {Tun::taste, "7", "1 A=7, 2 X="},
      {Tun::taste, "78", "1 A=78, 2 X="},
      {Tun::antworten, "", "1 A=78, 2 X="}},
     "1 A=78, 2 X="},
    {"a failed update: still on its way, the next key written with it",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::taste, "1", "1 A=1"},
      {Tun::antworten, "", "1 A=1"},
      {Tun::scheitert},
      {Tun::taste, "12", "1 A=12"},
      {Tun::antworten, "", "1 A=12"},
      {Tun::taste, "123", "1 A=123"},
      {Tun::antworten, "", "1 A=123"}},
     "1 A=123"},
    {"a failed update while a later one is on its way",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::antworten, "", "1 A="},
      {Tun::scheitert},
      {Tun::taste, "1", "1 A=1"},
      {Tun::taste, "12", "1 A=12"},
      {Tun::antworten, "", "1 A=12"}},
     "1 A=12"},
    {"a failed opening: still the window's, written with its next key",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::taste, "3", "1 A=3"},
      {Tun::antworten, "", "1 A=3"},
      {Tun::scheitert},
      {Tun::oeffne, "B", "1 A=3, 2 B="},
      {Tun::antworten, "", "1 A=3, 2 B="},
      {Tun::taste, "4", "1 A=3, 2 B=4"},
      {Tun::antworten, "", "1 A=3, 2 B=4"}},
     "1 A=3, 2 B=4"},
    {"an answer while a later key waits behind the lock",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::antworten, "", "1 A="},
      {Tun::taste, "1", "1 A=1"},
      {Tun::halte, "", "1 A=1"},
      {Tun::taste, "12", "1 A=12"},
      {Tun::antworten, "", "1 A=12"},
      {Tun::lass, "", "1 A=12"},
      {Tun::antworten, "", "1 A=12"}},
     "1 A=12"},
    {"a failed opening while a key waits behind the lock",
     {{Tun::oeffne, "A", "1 A="},
      {Tun::antworten, "", "1 A="},
      {Tun::scheitert},
      {Tun::oeffne, "B", "1 A=, 2 B="},
      {Tun::halte, "", "1 A=, 2 B="},
      {Tun::taste, "5", "1 A=, 2 B=5"},
      {Tun::antworten, "", "1 A=, 2 B=5"},
      {Tun::lass, "", "1 A=, 2 B=5"},
      {Tun::antworten, "", "1 A=, 2 B=5"}},
     "1 A=, 2 B=5"},
};

class Verlaufssicht : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    QTemporaryDir ordner_;
    QString vorher_;
};

TEST_F(Verlaufssicht, AStepReadsTheFileAsTheActionsOnTheirWayWillLeaveIt) {
    const QString datei = QString(verlaufsdatei_name);
    for (const Fall& c : faelle) {
        QFile::remove(datei);
        Rechenverlauf verlauf;
        int eigener = 0;
        std::optional<FehlendeSpeicherung> fehlt;
        std::optional<GewarteteSperre> gehalten;
        int k = 0;
        for (const Schritt& s : c.schritte) {
            ++k;
            if (s.tun == Tun::scheitert) {
                fehlt.emplace(datei, Speicherschritt::schreiben);
                continue;
            }
            if (s.tun == Tun::halte) {
                warte_auf_speicher(datei);
                gehalten.emplace(QFileInfo(datei).absoluteFilePath());
                ASSERT_TRUE(gehalten->gehalten()) << c.wie;
            } else if (s.tun == Tun::lass) {
                gehalten.reset();
            } else if (s.tun == Tun::antworten) {
                warte_auf_speicher(datei);
                nimm_antworten();
            } else if (s.tun == Tun::anderer) {
                warte_auf_speicher(datei);
                IniArbeitskopie kopie{WString(datei)};
                oeffne_verlaufseintrag(kopie, 3, WString(s.text), 1);
                ASSERT_TRUE(kopie.speichere());
            } else {
                verlauf.beginne_vorgang();
                if (s.tun == Tun::oeffne) {
                    eigener = verlauf.oeffne(1, WString(s.text), 1).nummer;
                } else {
                    Verlaufsboxen boxen;
                    boxen[0] = WString(s.text);
                    verlauf.aktualisiere(eigener, 1, boxen);
                }
                verlauf.beende_vorgang();
                // The writer has made it, but its answer waits: the window's view is its own.
                warte_auf_speicher(datei);
            }
            verlauf.beginne_vorgang();
            EXPECT_EQ(beschreibe(verlauf.kopie()), s.sicht) << c.wie << ", step " << k;
            verlauf.beende_vorgang();
            if (s.tun == Tun::antworten)
                fehlt.reset();
        }
        warte_auf_speicher(datei);
        nimm_antworten();
        EXPECT_EQ(beschreibe(IniArbeitskopie(WString(datei))), c.datei) << c.wie;
    }
}

}  // namespace

// The history stays in the folder its window started in, whatever folder the process is in by
// its keys: the model and the saves name one file.
TEST_F(Verlaufssicht, TheHistoryStaysInTheFolderItsWindowStartedIn) {
    Rechenverlauf verlauf;
    const QString hier = QDir(ordner_.path()).filePath(QString(verlaufsdatei_name));
    QTemporaryDir anderswo;
    ASSERT_TRUE(QDir::setCurrent(anderswo.path()));
    verlauf.beginne_vorgang();
    verlauf.oeffne(1, WString("A"), 1);
    verlauf.beende_vorgang();
    warte_auf_speicher(hier);
    nimm_antworten();
    EXPECT_FALSE(QFile::exists(QString(verlaufsdatei_name))) << "saved in the folder of the moment";
    EXPECT_TRUE(QFile::exists(hier));
    ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
}

// What a take-in could not read reaches the window on the answer, under the name it is kept
// under (the next of its row where the first is taken): at the start, and where the file beside
// turns up only before the first action. A good file names none.
TEST_F(Verlaufssicht, ATakeInNamesToTheWindowTheFileThatKeepsWhatItCouldNotRead) {
    const QByteArray teil =
        "[Fenster]\nNummer=0\nGespeichert=\n[Oeffnung]\nGruppe=1\nName=A\nOButton=1\n[Ende]\n";
    struct Fall {
        const char* wie;
        QByteArray beiseite;
        bool erst_vor_der_aktion;
        bool erster_name_belegt;
        const char* genannt;
    };
    const Fall faelle[] = {
        {"a good file", teil, false, false, ""},
        {"garbage before the part", "M\xFCll\n" + teil, false, false, "nmrl_log_beiseite_unlesbar.log"},
        {"the first name taken", "M\xFCll\n" + teil, false, true, "nmrl_log_beiseite_unlesbar_2.log"},
        {"found by the first action", "M\xFCll\n" + teil, true, false, "nmrl_log_beiseite_unlesbar.log"},
    };
    const QString datei = QString(verlaufsdatei_name);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QTemporaryDir hier;
        ASSERT_TRUE(QDir::setCurrent(hier.path()));
        if (c.erster_name_belegt) {
            ASSERT_TRUE(QDir().mkdir("nmrl_log_beiseite_unlesbar.log"));
        }
        const auto lege_hin = [&] {
            QFile f("nmrl_log_beiseite.log");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.beiseite);
        };
        if (!c.erst_vor_der_aktion)
            lege_hin();
        ::testing::internal::CaptureStderr();
        std::vector<std::string> genannt;
        {
            Rechenverlauf verlauf;
            verlauf.bei_speicherung([&](const Verlaufsspeicher::Antwort& antwort) {
                if (!antwort.unlesbar.isEmpty())
                    genannt.push_back(QFileInfo(antwort.unlesbar).fileName().toStdString());
            });
            if (c.erst_vor_der_aktion) {
                lege_hin();
                verlauf.beginne_vorgang();
                verlauf.oeffne(2, WString("B"), 1);
                verlauf.beende_vorgang();
            }
            warte_auf_speicher(datei);
            nimm_antworten();
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(genannt, *c.genannt ? std::vector<std::string>{c.genannt} : std::vector<std::string>{});
        EXPECT_EQ(zaehle_verlaufseintraege(IniArbeitskopie(WString(datei))), c.erst_vor_der_aktion ? 2 : 1);
    }
}
