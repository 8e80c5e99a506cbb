// The settings readers and the atoi rule of the files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/kern/einstellungen.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/ini_arbeitskopie.h"
#include "platform/kern/speicherkanal.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/bei_jedem_schritt.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/kern/wstring_ausgabe.h"
#include "tests/ordner_mit_sperren.h"
#include "tests/schreiberauftraege.h"

namespace {

TEST(AtoiGesaettigt, ConvertsLikeAtoiAndSaturates) {
    struct Fall {
        const char* text;
        int wert;
    };
    for (Fall f :
         {Fall{"", 0}, Fall{"2", 2}, Fall{" 3", 3}, Fall{"\t\r\n-7", -7}, Fall{"+5", 5}, Fall{"4abc", 4},
          Fall{"abc", 0}, Fall{"- 3", 0}, Fall{"0010", 10}, Fall{"2147483647", INT_MAX},
          Fall{"2147483648", INT_MAX}, Fall{"-2147483648", INT_MIN}, Fall{"-2147483649", INT_MIN},
          Fall{"99999999999999999999999999", INT_MAX}, Fall{"-99999999999999999999999999", INT_MIN},
          Fall{"\xD9\xA3", 0} /* an Arabic-Indic three is no digit */}) {
        EXPECT_EQ(atoi_gesaettigt(f.text), f.wert) << f.text;
    }
}

// lies_design fills whatever form has the field.
struct Felder {
    int farb_design = -100;
};

struct Werte {
    int parameter, ergebnis, effekt, design;
};

class Einstellungen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        QDir::setCurrent(ordner_.path());
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    // The file written anew, then read as an action reads it: through the copy the main window
    // holds from one action to the next, and as a window reads its design when it opens.
    Werte lies(const char* datei) {
        QFile::remove("nmrl.ini");
        if (datei) {
            QFile f("nmrl.ini");
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(datei);
        }
        const GehalteneEinstellungen::Rechenwerte& werte = gehalten_.rechenwerte();
        Felder felder;
        lies_design(felder);
        return {werte.parameter, werte.ergebnis, werte.effekt, felder.farb_design};
    }

    OrdnerMitSperren ordner_;
    QString vorher_;
    GehalteneEinstellungen gehalten_;
};

TEST_F(Einstellungen, ValuesAndDefaults) {
    struct Fall {
        const char* name;
        const char* datei;
        int parameter, ergebnis, effekt, design;
    };
    const Fall faelle[] = {
        {"no file", nullptr, 2, 2, 1, 1},
        {"as the options window writes it",
         "[KOMMA]\r\nergebnis=5\r\nparameter=3\r\n\r\n[SOUND]\r\neffekt=0\r\n\r\n[COLOR]\r\ncolor=0\r\n\r\n["
         "SPRACHE]\r\n"
         "deutsch=1",
         3, 5, 0, 0},
        {"a blank before the digit, letters after it", "[KOMMA]\r\nparameter= 3\r\nergebnis=4abc", 3, 4, 1,
         1},
        {"nothing after the =", "[COLOR]\r\ncolor=\r\n\r\n[SOUND]\r\neffekt=", 2, 2, 1, 1},
        {"a key in another case is not found", "[COLOR]\r\nColor=0", 2, 2, 1, 1},
        {"a design value the program does not know", "[COLOR]\r\ncolor=2", 2, 2, 1, 2},
        {"no leading digits give 0", "[KOMMA]\r\nparameter=x\r\n\r\n[SOUND]\r\neffekt=aus", 0, 2, 0, 1},
        {"out of the int range", "[KOMMA]\r\nparameter=99999999999\r\nergebnis=-99999999999", INT_MAX,
         INT_MIN, 1, 1},
        {"decimals outside 0 to 10 pass as read", "[KOMMA]\r\nparameter=11\r\nergebnis=-1", 11, -1, 1, 1},
    };
    for (const Fall& f : faelle) {
        const Werte w = lies(f.datei);
        EXPECT_EQ(w.parameter, f.parameter) << f.name;
        EXPECT_EQ(w.ergebnis, f.ergebnis) << f.name;
        EXPECT_EQ(w.effekt, f.effekt) << f.name;
        EXPECT_EQ(w.design, f.design) << f.name;
    }
    EXPECT_EQ(lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::deutsch), 1);
}

TEST_F(Einstellungen, ReadingNeverCreatesTheFile) {
    lies(nullptr);
    EXPECT_FALSE(QFile::exists("nmrl.ini"));
}

// Without a look, as a key's release takes them: the values the last look found, with those this
// process set since; another instance's file shows at the next look.
TEST_F(Einstellungen, WithoutALookTheValuesFoundServeWithThoseSetSince) {
    EXPECT_EQ(lies("[KOMMA]\r\nparameter=3").parameter, 3);
    QFile anderer("nmrl.ini");
    ASSERT_TRUE(anderer.open(QIODevice::WriteOnly));
    anderer.write("[KOMMA]\r\nparameter=45");
    anderer.close();
    EXPECT_EQ(gehalten_.rechenwerte(false).parameter, 3) << "a release looked at the file";
    EXPECT_EQ(gehalten_.rechenwerte().parameter, 45) << "the next look missed another's file";
    speichere_einstellungen({{&einstellungen::parameter, WString("parameter=7")}});
    EXPECT_EQ(gehalten_.rechenwerte(false).parameter, 7) << "this process's values waited for a look";
    warte_auf_speicher("nmrl.ini");
    nimm_antworten();
    EXPECT_EQ(gehalten_.rechenwerte(false).parameter, 7) << "the saved values were lost without a look";
}

// A value given once the one before was saved, the file unchanged by that save (it held the value) and
// as many values on their way as at the last look: the values without a look take the new one.
TEST_F(Einstellungen, AValueGivenAfterASaveThatChangedNothingIsInForceWithoutALook) {
    EXPECT_EQ(lies("[KOMMA]\r\nparameter=7\r\n").parameter, 7);
    speichere_einstellungen({{&einstellungen::parameter, WString("parameter=7")}});
    EXPECT_EQ(gehalten_.rechenwerte(false).parameter, 7);
    warte_auf_speicher("nmrl.ini");
    nimm_antworten();
    {
        const Speichersperre andere("nmrl.ini");  // the save of the next waits
        speichere_einstellungen({{&einstellungen::parameter, WString("parameter=8")}});
        EXPECT_EQ(gehalten_.rechenwerte(false).parameter, 8);
    }
    warte_auf_speicher("nmrl.ini");
    nimm_antworten();
}

TEST(Farbdesign, ColourOfEachDesign) {
    EXPECT_EQ(farbe_des_designs(1), WColor(255, 255, 204));
    EXPECT_EQ(farbe_des_designs(0), WColor(WColor::AktiverRahmen));
    EXPECT_EQ(farbe_des_designs(2).GetColorValue(), WColor::AktiverRahmen);
    EXPECT_EQ(farbe_des_designs(-1).GetColorValue(), WColor::AktiverRahmen);
}

// The settings kept beside as the end keeps them: in a folder of their own, taken in at the next
// start (a main window's held copy), as the ordinary user.
class BeiseiteEinstellungen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(ordner_.path()).constData(), 01777), 0);
    }
    QString pfad(const char* name) const { return ordner_.filePath(name); }
    // "nmrl_beiseite.ini" of these bytes, as an earlier end left it.
    bool lege_beiseite(const QByteArray& teile) const {
        QFile f(pfad("nmrl_beiseite.ini"));
        return f.open(QIODevice::WriteOnly) && f.write(teile) == teile.size();
    }
    // The folder as a case before found it: no file left of the last.
    void leere_ordner() const {
        for (const QString& rest : QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(pfad(qPrintable(rest)));
    }
    // `schritt` in the folder, as the ordinary user.
    int im_ordner(const std::function<int()>& schritt) {
        return als_benutzer([&] { return QDir::setCurrent(ordner_.path()) ? schritt() : 125; });
    }
    // A window that ends while another instance holds the lock, on a machine whose clock runs `vor`
    // ahead: its value is kept beside.
    int ende_haelt(int wert, std::chrono::nanoseconds vor = {}) {
        return im_ordner([wert, vor] {
            uhr_vor = vor;
            const Speichersperre andere("nmrl.ini");
            speichere_einstellungen({{&einstellungen::ergebnis, WString(QString("ergebnis=%1").arg(wert))}});
            Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
            return 0;
        });
    }
    // Window A's decimals 3 and sound 0 kept beside while another instance held the lock, then window B's
    // decimals 5 saved: A's 3 is overtaken.
    bool wert_beiseite_dann_spaeter_gespeichert() {
        return im_ordner([] {
                   const Speichersperre andere("nmrl.ini");
                   speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=3")}});
                   speichere_einstellungen({{&einstellungen::effekt, WString("effekt=0")}});
                   Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
                   return 0;
               }) == 0 &&
               im_ordner([] {
                   speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=5")}});
                   warte_auf_speicher("nmrl.ini");
                   return 0;
               }) == 0;
    }
    // The next start: what it took in, as the file holds it then.
    int start_liest(const Einstellung& e) {
        return im_ordner([&] {
            const GehalteneEinstellungen gehalten;
            warte_auf_speicher("nmrl.ini");
            return lies_einstellung(*einstellungen_wie_gesetzt(), e);
        });
    }

    OrdnerMitSperren ordner_;
};

// Another user's file open to all and a FIFO, with a reader and without, at "nmrl_beiseite.ini":
// the end, which cannot have the lock, writes nothing there and ends at once; the value goes into
// a file of the user's own beside it, which the next start takes in.
TEST_F(BeiseiteEinstellungen, WhatIsAtTheNameGetsNothingAndTheOwnNameIsTakenIn) {
    struct Fall {
        const char* was;
        bool fifo;
        bool leser;
    };
    for (const Fall c :
         {Fall{"another user's file of mode 0666", false, false}, Fall{"a FIFO with no reader", true, false},
          Fall{"a FIFO with a reader", true, true}}) {
        SCOPED_TRACE(c.was);
        if (!c.fifo && !als_root())
            continue;
        for (const QString& rest :
             QDir(ordner_.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            QFile::remove(pfad(qPrintable(rest)));
        const QByteArray name = QFile::encodeName(pfad("nmrl_beiseite.ini"));
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
        } else {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            ASSERT_TRUE(fd >= 0 && ::close(fd) == 0 && ::chmod(name.constData(), 0666) == 0);
        }
        const int leser = c.leser ? ::open(name.constData(), O_RDONLY | O_NONBLOCK) : -1;
        ::testing::internal::CaptureStderr();
        const int ende = im_ordner([] {
            ::alarm(20);
            const Speichersperre andere("nmrl.ini");
            speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=7")}});
            const auto anfang = std::chrono::steady_clock::now();
            Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
            return std::chrono::steady_clock::now() - anfang < std::chrono::seconds{5} ? 0 : 1;
        });
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ende, 0);
        EXPECT_NE(gesagt.find("nmrl_beiseite_2.ini"), std::string::npos) << gesagt;
        if (leser >= 0) {
            char byte = 0;
            EXPECT_LE(::read(leser, &byte, 1), 0) << "the FIFO's reader got the value";
            ::close(leser);
        }
        struct stat st {};
        ASSERT_EQ(::lstat(name.constData(), &st), 0);
        EXPECT_EQ(c.fifo ? 0 : st.st_size, 0) << "written into another's file";
        EXPECT_FALSE(QFile::exists(pfad("nmrl.ini")));
        ASSERT_EQ(::lstat(QFile::encodeName(pfad("nmrl_beiseite_2.ini")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(start_liest(einstellungen::ergebnis), 7);
        EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite_2.ini")));
    }
}

// Garbage before the first part, a part cut short by a full disk with the next appended right
// after it, and a line of no value: each skipped to the next section's line, every value after it
// taken in, the rest kept as unreadable and said. A file as today's program writes it reads as
// before.
TEST_F(BeiseiteEinstellungen, ADamagedPartIsSkippedToTheNextAndKeptAsUnreadable) {
    const QByteArray kaputt = "M\xFCll[SOUND]\r\neff[COLOR]\r\nunbekannt=1\r\n";
    ASSERT_TRUE(lege_beiseite(
        "M\xFCll[KOMMA]\r\nergebnis=5\r\n[SOUND]\r\neff[KOMMA]\r\nparameter=4\r\n[COLOR]\r\nunbekannt="
        "1\r\n["
        "COLOR]\r\ncolor=0\r\n"));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(start_liest(einstellungen::ergebnis), 5);
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        im_ordner([] { return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::parameter); }),
        4);
    EXPECT_EQ(im_ordner([] { return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::color); }),
              0);
    QFile unlesbar(pfad("nmrl_beiseite_unlesbar.ini"));
    ASSERT_TRUE(unlesbar.open(QIODevice::ReadOnly));
    EXPECT_EQ(unlesbar.readAll().toStdString(), kaputt.toStdString());
    EXPECT_NE(gesagt.find("nmrl_beiseite.ini"), std::string::npos) << gesagt;
    EXPECT_NE(gesagt.find("nmrl_beiseite_unlesbar.ini"), std::string::npos) << gesagt;
    EXPECT_EQ(QDir(ordner_.path()).entryList({"*beiseite*"}, QDir::Files | QDir::Hidden),
              QStringList{"nmrl_beiseite_unlesbar.ini"});
}

// A whole value line of a part with a damaged line after it, or a section's line cut short after it, is
// taken in; only the damaged bytes are kept as unreadable. A part of today's program and a part the end
// now keeps with its time read alike.
TEST_F(BeiseiteEinstellungen, EveryWholeValueLineOfADamagedPartIsTakenIn) {
    struct Fall {
        const char* wie;
        QByteArray beiseite;
        int ergebnis, parameter;
        QByteArray unlesbar;
    };
    const QByteArray kopf = "[BEISEITE]\r\nzeit=1798000000000000000\r\n";
    const Fall faelle[] = {
        {"a damaged line after a value", "[KOMMA]\r\nergebnis=5\r\nM\xFCll\r\n[KOMMA]\r\nparameter=3\r\n", 5,
         3, "M\xFCll\r\n"},
        {"a section cut short after a value", "[KOMMA]\r\nergebnis=5\r\n[KOM", 5, 2, "[KOM"},
        {"a part with its time, damaged", kopf + "[KOMMA]\r\nergebnis=6\r\nM\xFCll\r\n", 6, 2, "M\xFCll\r\n"},
        {"a time no number", "[BEISEITE]\r\nzeit=x\r\n[KOMMA]\r\nergebnis=7\r\n", 7, 2,
         "[BEISEITE]\r\nzeit=x\r\n"},
        {"a value line cut before its line's end", "[KOMMA]\r\nergebnis=5\r\n[KOMMA]\r\nparameter=3", 5, 2,
         "[KOMMA]\r\nparameter=3"},
        // The seen line after a damaged value is that value's: the whole one before it keeps its own.
        {"a later value of the key damaged, its seen line whole",
         "[KOMMA]\r\nergebnis=5\r\n[GESEHEN]\r\nergebnis=\r\n"
         "[KOMMA]\r\nergeb\xFC\r\n[GESEHEN]\r\nergebnis=5\r\n",
         5, 2, "[KOMMA]\r\nergeb\xFC\r\n[GESEHEN]\r\nergebnis=5\r\n"},
        {"a value's seen line damaged, another key's after a damaged value",
         "[KOMMA]\r\nergebnis=5\r\n[GESEHEN]\r\nergeb\xFC\r\n"
         "[KOMMA]\r\nparam\xFC\r\n[GESEHEN]\r\nparameter=\r\n",
         5, 2, "[GESEHEN]\r\nergeb\xFC\r\n[KOMMA]\r\nparam\xFC\r\n[GESEHEN]\r\nparameter=\r\n"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QFile::remove(pfad("nmrl_beiseite_unlesbar.ini"));
        QFile::remove(pfad("nmrl.ini"));
        ASSERT_TRUE(lege_beiseite(c.beiseite));
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(start_liest(einstellungen::ergebnis), c.ergebnis);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(im_ordner([] {
                      return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::parameter);
                  }),
                  c.parameter);
        QFile unlesbar(pfad("nmrl_beiseite_unlesbar.ini"));
        ASSERT_TRUE(unlesbar.open(QIODevice::ReadOnly));
        EXPECT_EQ(unlesbar.readAll().toStdString(), c.unlesbar.toStdString());
    }
}

// Two windows that end while another instance holds the lock, one after the other, keep their values in
// two files, the first in the row's second name (a FIFO was at the first then): the next start takes
// them in in the order they were kept, whatever the names, so the later value is in force.
TEST_F(BeiseiteEinstellungen, ValuesKeptByTwoWindowsInTwoFilesAreTakenInAsKept) {
    const QByteArray name = QFile::encodeName(pfad("nmrl_beiseite.ini"));
    const QByteArray weg = QFile::encodeName(pfad("weg"));
    for (const bool umgekehrt : {false, true}) {
        SCOPED_TRACE(umgekehrt ? "the later in the second name" : "the earlier in the second name");
        for (const QString& rest :
             QDir(ordner_.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            QFile::remove(pfad(qPrintable(rest)));
        ::testing::internal::CaptureStderr();
        // The FIFO at the first name while the end of the window whose value goes into the second keeps it.
        ASSERT_EQ(umgekehrt ? 0 : ::mkfifo(name.constData(), 0666), 0);
        ASSERT_EQ(ende_haelt(3), 0);
        ASSERT_EQ(umgekehrt ? ::rename(name.constData(), weg.constData()) : ::unlink(name.constData()), 0);
        ASSERT_EQ(umgekehrt ? ::mkfifo(name.constData(), 0666) : 0, 0);
        ASSERT_EQ(ende_haelt(8), 0);
        ASSERT_EQ(umgekehrt ? ::unlink(name.constData()) + ::rename(weg.constData(), name.constData()) : 0,
                  0);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(QFile::exists(pfad("nmrl_beiseite_2.ini")));
        EXPECT_EQ(start_liest(einstellungen::ergebnis), 8);
        EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite_2.ini")));
    }
}

// Two windows' values kept beside, one after the other, the first in the row's second name (a FIFO was
// at the first then), one of them on a machine whose clock runs an hour ahead of the other's: the next
// start puts the later in force and keeps the earlier as overtaken.
TEST_F(BeiseiteEinstellungen, KeptValuesGoInInTheOrderKeptWhateverTheClocks) {
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    const QByteArray name = QFile::encodeName(pfad("nmrl_beiseite.ini"));
    using std::chrono::hours;
    for (const auto& [erster, zweiter] : {std::pair{hours{1}, hours{0}}, std::pair{hours{0}, hours{-1}}}) {
        SCOPED_TRACE(erster.count() - zweiter.count());
        QFile::remove(pfad("nmrl.ini"));
        QFile::remove(pfad("nmrl_beiseite_ueberholt.ini"));
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
        ASSERT_EQ(ende_haelt(3, erster), 0);
        ASSERT_EQ(::unlink(name.constData()), 0);
        ASSERT_EQ(ende_haelt(8, zweiter), 0);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(QFile::exists(pfad("nmrl_beiseite_2.ini")));
        EXPECT_EQ(start_liest(einstellungen::ergebnis), 8);
        // Neither window saw the other's value: the earlier is kept as overtaken by the later.
        QFile ueberholt(pfad("nmrl_beiseite_ueberholt.ini"));
        EXPECT_EQ(ueberholt.open(QIODevice::ReadOnly) ? ueberholt.readAll().toStdString() : std::string(),
                  "[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n");
    }
}

// Window A's value kept beside while another instance held the lock, then window B's value of the key
// saved: the next start leaves B's in force, keeps A's beside and names that file; a key B did not
// save is taken in. A value whose window saw the file as it still is goes in.
TEST_F(BeiseiteEinstellungen, AKeptValueGivesWayToALaterSaveOfItsKey) {
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(wert_beiseite_dann_spaeter_gespeichert());
    const int genannt = im_ordner([] {
        QString ueberholt;
        {
            const GehalteneEinstellungen gehalten(
                [&](const QString&, const QString& name, bool) { ueberholt = QFileInfo(name).fileName(); });
            warte_auf_speicher("nmrl.ini");
            nimm_antworten();
        }
        return ueberholt == "nmrl_beiseite_ueberholt.ini" ? 0 : 1;
    });
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(genannt, 0);
    EXPECT_NE(gesagt.find("nmrl_beiseite_ueberholt.ini"), std::string::npos) << gesagt;
    EXPECT_EQ(
        im_ordner([] { return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis); }), 5);
    EXPECT_EQ(im_ordner([] { return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::effekt); }),
              0);
    QFile ueberholt(pfad("nmrl_beiseite_ueberholt.ini"));
    ASSERT_TRUE(ueberholt.open(QIODevice::ReadOnly));
    EXPECT_EQ(ueberholt.readAll().toStdString(), "[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n");
    EXPECT_FALSE(liegt_beiseite(pfad("nmrl_beiseite.ini")));
}

// The same where the disk has no room for the overtaken values: their loss is said on stderr and to the
// window's line, with the file whose later values stand, and no file is named as keeping them.
TEST_F(BeiseiteEinstellungen, OvertakenValuesNoFileCouldKeepAreSaidLostWithTheFileThatStands) {
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(wert_beiseite_dann_spaeter_gespeichert());
    const int gesagt_im_fenster = im_ordner([] {
        speicher_stoerung = [](Speicherschritt schritt, const QString& ziel) {
            return schritt == Speicherschritt::anlegen && ziel.endsWith("/nmrl_beiseite_ueberholt.ini")
                       ? ENOSPC
                       : 0;
        };
        QString ueberholt;
        bool verloren = false;
        {
            const GehalteneEinstellungen gehalten([&](const QString&, const QString& name, bool nirgends) {
                ueberholt = name;
                verloren = nirgends;
            });
            warte_auf_speicher("nmrl.ini");
            nimm_antworten();
        }
        speicher_stoerung = nullptr;
        return verloren && ueberholt.isEmpty() ? 0 : 1;
    });
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(gesagt_im_fenster, 0);
    const std::string verloren_gesagt =
        "Numarel: Werte, die ein anderes Fenster danach anders gespeichert hat, konnten nicht aufgehoben "
        "werden; in " +
        QFileInfo(pfad("nmrl.ini")).absoluteFilePath().toStdString() + " gelten die des anderen Fensters.\n";
    EXPECT_NE(gesagt.find(verloren_gesagt), std::string::npos) << gesagt;
    EXPECT_EQ(
        im_ordner([] { return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis); }), 5);
    EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite_ueberholt.ini")));
}

// A value kept beside at an end that could not wait for its save's rename, which landed after all: the
// file holds the value already, so no other window overtook it; nothing is kept or said as overtaken.
// So too for a value its own window gave earlier in the part, where the file holds the part's later one,
// and where another window saw the landed value and kept a later one beside: that window's goes in over it.
TEST_F(BeiseiteEinstellungen, AKeptValueTheFileHoldsAlreadyIsNoneOvertaken) {
    struct Fall {
        const char* wie;
        QByteArray gelandet, beiseite;
        int ergebnis;
    };
    const QByteArray drei = "[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n";
    const Fall faelle[] = {
        {"the value landed", "[KOMMA]\r\nergebnis=3\r\n", drei, 3},
        {"the part's later value landed", "[KOMMA]\r\nergebnis=7\r\n",
         drei + "[KOMMA]\r\nergebnis=7\r\n[GESEHEN]\r\nergebnis=3\r\n", 7},
        {"another window's later part saw it landed", "[KOMMA]\r\nergebnis=3\r\n",
         drei + "[BEISEITE]\r\nFolge=2\r\n[KOMMA]\r\nergebnis=4\r\n[GESEHEN]\r\nergebnis=3\r\n", 4},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        leere_ordner();
        QFile datei(pfad("nmrl.ini"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(fall.gelandet) == fall.gelandet.size());
        datei.close();
        ASSERT_TRUE(lege_beiseite(fall.beiseite));
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(start_liest(einstellungen::ergebnis), fall.ergebnis);
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(gesagt.find("ueberholt"), std::string::npos) << gesagt;
        EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite_ueberholt.ini")));
        EXPECT_FALSE(liegt_beiseite(pfad("nmrl_beiseite.ini")));
    }
}

// A window's value of a key kept beside after an earlier value of its own, which the window gave first:
// that earlier value saved while the later was given, or kept beside in the same part. The window saw
// its own earlier value, so no other window overtook the later: the next start puts it in force and
// keeps nothing beside as overtaken.
std::atomic<bool> erster_speicher_haengt{false};
std::atomic<bool> erster_speicher_weiter{false};
// The settings' first save waits at its new file until let go; once the file is there, their saves find
// the disk full.
int erster_haengt_dann_voll(Speicherschritt schritt, const QString& ziel) {
    if (!ziel.endsWith("/nmrl.ini"))
        return 0;
    if (schritt == Speicherschritt::anlegen && !erster_speicher_haengt.exchange(true)) {
        while (!erster_speicher_weiter) std::this_thread::sleep_for(std::chrono::milliseconds{5});
        return 0;
    }
    return schritt == Speicherschritt::schreiben && QFileInfo::exists(ziel) ? ENOSPC : 0;
}
TEST_F(BeiseiteEinstellungen, AWindowsLaterValueKeptBesideItsOwnEarlierOneGoesIn) {
    struct Fall {
        const char* wie;
        int (*ende)();
    };
    const Fall faelle[] = {
        {"the earlier saved while the later was given, the later's save failing",
         [] {
             erster_speicher_haengt = false;
             erster_speicher_weiter = false;
             speicher_stoerung = &erster_haengt_dann_voll;
             speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=0")}});
             while (!erster_speicher_haengt) std::this_thread::sleep_for(std::chrono::milliseconds{5});
             speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=6")}});
             erster_speicher_weiter = true;
             Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
             speicher_stoerung = nullptr;
             return lies_einstellung(IniArbeitskopie(WString("nmrl.ini")), einstellungen::ergebnis) == 0 ? 0
                                                                                                         : 1;
         }},
        {"both kept in one part while another instance held the lock",
         [] {
             const Speichersperre andere("nmrl.ini");
             speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=0")}});
             speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=6")}});
             Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
             return 0;
         }},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        leere_ordner();
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(im_ordner(fall.ende), 0) << "the earlier value was not saved alone";
        ASSERT_TRUE(QFile::exists(pfad("nmrl_beiseite.ini")));
        EXPECT_EQ(start_liest(einstellungen::ergebnis), 6);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite_ueberholt.ini")));
    }
}

// Another window's save of `zeile`, as its writer makes it under the folder's lock.
void speichert_anderes_fenster(const char* zeile) {
    IniArbeitskopie datei{WString("nmrl.ini")};
    datei.schreibe_wert("[KOMMA]", WString(zeile));
    datei.speichere();
}
// Another window's end kept `wert` beside, having seen the file without a value of the key.
bool ende_legte_beiseite(int wert) {
    QFile teil("nmrl_beiseite.ini");
    return teil.open(QIODevice::WriteOnly) &&
           teil.write(QString("[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=%1\r\n[GESEHEN]\r\nergebnis=\r\n")
                          .arg(wert)
                          .toLatin1()) > 0;
}
void gib_ergebnis(int wert) {
    speichere_einstellungen({{&einstellungen::ergebnis, WString(QString("ergebnis=%1").arg(wert))}});
}
// The settings' next save finds the disk full, and only that one.
void naechster_speicher_voll() {
    speicher_stoerung = [](Speicherschritt schritt, const QString& ziel) {
        return schritt == Speicherschritt::schreiben && ziel.endsWith("/nmrl.ini") ? ENOSPC : 0;
    };
    warte_auf_speicher("nmrl.ini");
    nimm_antworten();
    speicher_stoerung = nullptr;
}
// A window's start, in the folder, with its take-in of what is kept beside; a process of its own where a
// fork is to follow: one that saved has the writer's thread, which no fork may copy.
void ein_fenster_startet() {
    entferne_speicherreste(QDir::currentPath(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
    const GehalteneEinstellungen gehalten;
    warte_auf_speicher("nmrl.ini");
}
// The first step before which a kill of a start leaves the folder as `gefunden` asks, each try after
// `davor` in the emptied folder, which that try leaves as it found it; 0 where there is none.
int toete_bis(const std::function<void()>& davor, const std::function<bool()>& gefunden) {
    for (int schritt = 1;; ++schritt) {
        for (const QString& rest : QDir(".").entryList(QDir::Files | QDir::Hidden)) QFile::remove(rest);
        davor();
        if (!toete_vor_schritt(schritt, ein_fenster_startet))
            return 0;
        if (gefunden())
            return schritt;
    }
}
// Killed with its take-in's save done, `e` at `wert`, before it kept anything as overtaken.
std::function<bool()> gespeichert_nicht_aufgehoben(const Einstellung& e, int wert) {
    return [&e, wert] {
        return lies_einstellung(IniArbeitskopie(WString("nmrl.ini")), e) == wert &&
               !QFile::exists("nmrl_beiseite_ueberholt.ini");
    };
}
// Two windows' ends kept a value of the decimals each, neither seeing the other's: the later, 4, goes in,
// and the earlier, 3, is overtaken.
constexpr char zwei_fenster_beiseite[] =
    "[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n"
    "[BEISEITE]\r\nFolge=2\r\n[KOMMA]\r\nergebnis=4\r\n[GESEHEN]\r\nergebnis=\r\n";
constexpr char frueher_ueberholt[] = "[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n";
// The next start, in a process of its own: what it has in force, ergebnis * 10 + parameter.
int naechster_start_hat() {
    return als_benutzer([] {
        ein_fenster_startet();
        const std::unique_ptr<IniArbeitskopie> datei = einstellungen_wie_gesetzt();
        return lies_einstellung(*datei, einstellungen::ergebnis) * 10 +
               lies_einstellung(*datei, einstellungen::parameter);
    });
}

// Window A's decimals pending (held while another instance holds the lock, or tried again after a
// failed save), then window B's save of the key, then A's save: B's later value stands, also in A,
// and A's is kept beside as overtaken and named in A's line. The window saw its own earlier pending
// value, so its two values in a row go in, the later last.
TEST_F(BeiseiteEinstellungen, APendingValueGivesWayToAnotherWindowsLaterSaveOfItsKey) {
    struct Fall {
        const char* wie;
        void (*fenster_a)();
        int in_kraft;
        const char* ueberholt;  // what is kept as overtaken, or nothing
    };
    const Fall faelle[] = {
        {"held while another instance holds the lock",
         [] {
             const Speichersperre andere("nmrl.ini");
             gib_ergebnis(3);
             speichert_anderes_fenster("ergebnis=5");
         },
         5, "[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n"},
        {"tried again after a failed save",
         [] {
             gib_ergebnis(3);
             naechster_speicher_voll();
             {
                 const Speichersperre andere("nmrl.ini");
                 speichert_anderes_fenster("ergebnis=5");
             }
             speichere_einstellungen({});
         },
         5, "[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n"},
        {"after the process's own take-in, given on another window's save and saved over again",
         [] {
             if (!ende_legte_beiseite(3))
                 return;
             {
                 const GehalteneEinstellungen zweites_fenster;
                 warte_auf_speicher("nmrl.ini");
                 nimm_antworten();
             }
             speichert_anderes_fenster("ergebnis=5");
             const Speichersperre andere("nmrl.ini");
             gib_ergebnis(8);
             speichert_anderes_fenster("ergebnis=3");
         },
         3, "[KOMMA]\r\nergebnis=8\r\n[GESEHEN]\r\nergebnis=5\r\n"},
        {"the file holding the window's value already, a kept value of the key taken in in the same save",
         [] {
             const Speichersperre andere("nmrl.ini");
             gib_ergebnis(5);
             speichert_anderes_fenster("ergebnis=5");
             if (!ende_legte_beiseite(3))
                 return;
             const GehalteneEinstellungen zweites_fenster;
         },
         5, "[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n"},
        {"the window's own two values while the lock is held",
         [] {
             const Speichersperre andere("nmrl.ini");
             gib_ergebnis(3);
             gib_ergebnis(4);
         },
         4, nullptr},
        {"the window's own second value after its first failed",
         [] {
             gib_ergebnis(3);
             naechster_speicher_voll();
             gib_ergebnis(4);
         },
         4, nullptr},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        leere_ordner();
        ::testing::internal::CaptureStderr();
        // In force in window A, and shown there, as a number; one more where its line named the file.
        const int gesehen = im_ordner([fall] {
            QString genannt;
            GehalteneEinstellungen gehalten(
                [&](const QString&, const QString& name, bool) { genannt = QFileInfo(name).fileName(); });
            fall.fenster_a();
            warte_auf_speicher("nmrl.ini");
            nimm_antworten();
            const int wert = lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis);
            if (gehalten.rechenwerte().ergebnis != wert)
                return 99;
            return wert * 10 + (genannt == "nmrl_beiseite_ueberholt.ini" ? 1 : 0);
        });
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(gesehen, fall.in_kraft * 10 + (fall.ueberholt ? 1 : 0));
        // Said as what it is: a value of the window's, never one that was kept beside.
        const std::string ueberholt_gesagt =
            "Numarel: Werte, die ein anderes Fenster danach anders gespeichert "
            "hat, stehen in nmrl_beiseite_ueberholt.ini.\n";
        EXPECT_EQ(gesagt.find(ueberholt_gesagt) != std::string::npos, fall.ueberholt != nullptr) << gesagt;
        EXPECT_EQ(gesagt.find("In nmrl_beiseite.ini"), std::string::npos) << gesagt;
        EXPECT_EQ(start_liest(einstellungen::ergebnis), fall.in_kraft);
        QFile ueberholt(pfad("nmrl_beiseite_ueberholt.ini"));
        EXPECT_EQ(ueberholt.open(QIODevice::ReadOnly) ? ueberholt.readAll().toStdString() : std::string(),
                  fall.ueberholt ? fall.ueberholt : "");
    }
}

// A window's value given while its own start's take-in is still being saved, the take-in putting in a
// kept value of the key: the window's later value goes in over it, at the save tried again after a
// full disk or from beside at the next start, and nothing is said overtaken.
TEST_F(BeiseiteEinstellungen, AValueGivenDuringTheWindowsOwnTakeInGoesInOverWhatItTookIn) {
    struct Fall {
        const char* wie;
        void (*danach)();
    };
    const Fall faelle[] = {
        {"tried again", [] { speichere_einstellungen({}); }},
        {"kept beside at the end, another instance holding the lock",
         [] {
             const Speichersperre andere("nmrl.ini");
             Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
         }},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        leere_ordner();
        ASSERT_TRUE(
            lege_beiseite("[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n"));
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(im_ordner([fall] {
                      erster_speicher_haengt = false;
                      erster_speicher_weiter = false;
                      speicher_stoerung = &erster_haengt_dann_voll;
                      const GehalteneEinstellungen gehalten;
                      while (!erster_speicher_haengt)
                          std::this_thread::sleep_for(std::chrono::milliseconds{5});
                      gib_ergebnis(6);
                      erster_speicher_weiter = true;
                      warte_auf_speicher("nmrl.ini");
                      nimm_antworten();
                      speicher_stoerung = nullptr;
                      fall.danach();
                      warte_auf_speicher("nmrl.ini");
                      nimm_antworten();
                      return 0;
                  }),
                  0);
        EXPECT_EQ(start_liest(einstellungen::ergebnis), 6);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite_ueberholt.ini")));
    }
}

// A second window of the process takes in a value another window kept beside, which saw the file before
// this process's first take-in put a kept value in: that take-in saved after what the other saw, so its
// value stays in force and the other's is kept as overtaken. What the process's own take-in put in
// stands in only for what the process's own pending values saw.
TEST_F(BeiseiteEinstellungen, AKeptValueThatSawTheFileBeforeTheProcesssOwnTakeInGivesWayToIt) {
    ASSERT_TRUE(
        lege_beiseite("[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n"));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(im_ordner([this] {
                  const GehalteneEinstellungen erstes;
                  warte_auf_speicher("nmrl.ini");
                  nimm_antworten();
                  if (!lege_beiseite(
                          "[BEISEITE]\r\nFolge=2\r\n[KOMMA]\r\nergebnis=7\r\n[GESEHEN]\r\nergebnis=\r\n"))
                      return 125;
                  const GehalteneEinstellungen zweites;
                  warte_auf_speicher("nmrl.ini");
                  nimm_antworten();
                  return lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis);
              }),
              3);
    ::testing::internal::GetCapturedStderr();
    QFile ueberholt(pfad("nmrl_beiseite_ueberholt.ini"));
    ASSERT_TRUE(ueberholt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ueberholt.readAll().contains("ergebnis=7"));
}

// A start's take-in killed at each of its steps in turn, then a save of a window that ran meanwhile, then
// the next start: the kept values are taken in once, so where the killed start took them in the later
// save's value stays in force, and nothing is left of what was kept, as the start clears what killed
// saves left. Where two windows kept a value of one key, neither seeing the other's, the earlier is kept
// as overtaken once, also where the kill falls after the take-in's save and before that keep.
TEST_F(BeiseiteEinstellungen, AKillAtEachStepOfATakeInTakesEachValueInOnce) {
    struct Fall {
        const char* wie;
        const char* beiseite;
        const char* laeuft;  // the key the running window saves
        int ergebnis_drin;   // the file's decimals once the killed start took the values in
        int werte_drin;      // what the next start has in force, ergebnis * 10 + parameter
        int werte_sonst;
        const char* ueberholt;  // what is kept as overtaken, or nothing
    };
    const Fall faelle[] = {
        {"values of an earlier program", "[KOMMA]\r\nergebnis=3\r\n[KOMMA]\r\nparameter=5\r\n", "ergebnis=9",
         3, 95, 35, nullptr},
        {"two windows' values of one key, the later's save seen by neither", zwei_fenster_beiseite,
         "parameter=9", 4, 49, 49, frueher_ueberholt},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        const int fehler = im_ordner([&c] {
            bool getoetet = true;
            for (int schritt = 1; getoetet; ++schritt) {
                for (const QString& rest : QDir(".").entryList(QDir::Files | QDir::Hidden))
                    QFile::remove(rest);
                QFile f("nmrl_beiseite.ini");
                if (!f.open(QIODevice::WriteOnly) || f.write(c.beiseite) < 0)
                    return 1000;
                f.close();
                getoetet = toete_vor_schritt(schritt, ein_fenster_startet);
                // Taken in by the killed start: the later save's value stays; else taken in after it.
                const bool drin = lies_einstellung(IniArbeitskopie(WString("nmrl.ini")),
                                                   einstellungen::ergebnis) == c.ergebnis_drin;
                const int laeuft = als_benutzer([&c] {
                    const WString zeile(c.laeuft);
                    speichere_einstellungen({{zeile.qt().startsWith("ergebnis") ? &einstellungen::ergebnis
                                                                                : &einstellungen::parameter,
                                              zeile}});
                    warte_auf_speicher("nmrl.ini");
                    return 0;
                });
                const int werte = naechster_start_hat();
                bool rest = false;
                for (const QString& name : QDir(".").entryList(QDir::Files | QDir::Hidden))
                    rest = rest || (name.contains("beiseite") &&
                                    !(c.ueberholt && name == "nmrl_beiseite_ueberholt.ini"));
                const bool ueberholt_einmal = lies_datei("nmrl_beiseite_ueberholt.ini").bytes ==
                                              QByteArray(c.ueberholt ? c.ueberholt : "");
                if (laeuft != 0 || werte != (drin ? c.werte_drin : c.werte_sonst) || rest ||
                    !ueberholt_einmal)
                    return schritt;
            }
            return 0;
        });
        EXPECT_EQ(fehler, 0) << "killed before that step";
    }
}

// Two take-ins in turn killed once their save was done, before they kept what they found overtaken, the
// second with a value of another key kept since: the third keeps the overtaken value once, though the
// first's receipt is for bytes the file no longer holds, and the later save's value stays in force.
TEST_F(BeiseiteEinstellungen, TakeInsKilledAfterTheirSavesKeepTheOvertakenOnce) {
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    const int fehler = im_ordner([this] {
        const auto erster = [this] { lege_beiseite(zwei_fenster_beiseite); };
        const int erster_schritt =
            toete_bis(erster, gespeichert_nicht_aufgehoben(einstellungen::ergebnis, 4));
        if (erster_schritt == 0)
            return 1;
        const auto zweiter = [&] {
            erster();
            toete_vor_schritt(erster_schritt, ein_fenster_startet);
            lege_beiseite("[BEISEITE]\r\nFolge=3\r\n[KOMMA]\r\nparameter=7\r\n[GESEHEN]\r\nparameter=\r\n");
        };
        if (toete_bis(zweiter, gespeichert_nicht_aufgehoben(einstellungen::parameter, 7)) == 0)
            return 2;
        if (naechster_start_hat() != 47)
            return 3;
        if (lies_datei("nmrl_beiseite_ueberholt.ini").bytes != frueher_ueberholt)
            return 4;
        return liegt_beiseite(pfad("nmrl_beiseite.ini")) ? 5 : 0;
    });
    EXPECT_EQ(fehler, 0);
}

// A take-in killed once its save was done, before or after it kept what it found overtaken, before its
// copies went; then a running window's value, given before another window's save of the key, is judged
// overtaken at its save and kept so: the next start keeps the take-in's overtaken value once, as its
// save left it to do.
TEST_F(BeiseiteEinstellungen, ARunningWindowsOvertakenValueLeavesAKilledTakeInsToKeep) {
    const QByteArray laufendes = "[KOMMA]\r\nergebnis=8\r\n[GESEHEN]\r\nergebnis=4\r\n";
    struct Fall {
        const char* wie;
        std::function<bool()> getoetet;
        QByteArray ueberholt;  // what is kept as overtaken at the end
    };
    const Fall faelle[] = {
        {"killed before its keep", gespeichert_nicht_aufgehoben(einstellungen::ergebnis, 4),
         laufendes + frueher_ueberholt},
        {"killed after its keep",
         [this] {
             return lies_datei("nmrl_beiseite_ueberholt.ini").bytes == frueher_ueberholt &&
                    liegt_beiseite(pfad("nmrl_beiseite.ini"));
         },
         frueher_ueberholt + laufendes},
    };
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        const int fehler = im_ordner([&] {
            if (toete_bis([this] { lege_beiseite(zwei_fenster_beiseite); }, c.getoetet) == 0)
                return 1;
            int bereit[2];
            int weiter[2];
            if (::pipe(bereit) != 0 || ::pipe(weiter) != 0)
                return 2;
            char byte = 0;
            const pid_t laeuft = ::fork();
            if (laeuft == 0) {
                gib_ergebnis(8);
                naechster_speicher_voll();
                if (::write(bereit[1], "1", 1) != 1 || ::read(weiter[0], &byte, 1) != 1)
                    ::_exit(1);
                speichere_einstellungen({});
                warte_auf_speicher("nmrl.ini");
                ::_exit(0);
            }
            ::close(bereit[1]);  // so that a read ends where the running window ended early
            ::close(weiter[0]);
            if (::read(bereit[0], &byte, 1) != 1)
                return 3;
            const int anderes = als_benutzer([] {
                speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=5")}});
                warte_auf_speicher("nmrl.ini");
                return 0;
            });
            const bool weiter_gegeben = ::write(weiter[1], "1", 1) == 1;
            ::close(bereit[0]);
            ::close(weiter[1]);
            if (anderes != 0 || !weiter_gegeben || ergebnis_von(laeuft) != 0)
                return 4;
            if (naechster_start_hat() != 52)
                return 5;
            if (lies_datei("nmrl_beiseite_ueberholt.ini").bytes != c.ueberholt)
                return 6;
            return liegt_beiseite(pfad("nmrl_beiseite.ini")) ? 7 : 0;
        });
        EXPECT_EQ(fehler, 0);
    }
}

// A value kept beside that the file holds already, so that the start's take-in saves the file's bytes;
// that take-in killed once its save was done, before it removed the copy; then a window that saved before
// it, and saw no other's write since, saving another value, then one more: the next start finds the copy
// known as taken in. The running window carries the receipt on where its look at the file sees that
// save, and at each save after that carried it.
TEST_F(BeiseiteEinstellungen, ATakeInWhoseSaveKeptTheBytesStaysKnownAfterARunningWindowsSave) {
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    const int fehler = im_ordner([] {
        int bereit[2];
        int weiter[2];
        if (::pipe(bereit) != 0 || ::pipe(weiter) != 0)
            return 1;
        char byte = 0;
        // The running window, a process of its own: one that saved has the writer's thread, which no
        // fork may copy. Not this one's child, whose kill of the take-in waits for all of its children.
        const pid_t zwischen = ::fork();
        if (zwischen == 0) {
            if (::fork() != 0)
                ::_exit(0);
            speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=1")},
                                     {&einstellungen::parameter, WString("parameter=5")}});
            warte_auf_speicher("nmrl.ini");
            if (::write(bereit[1], "1", 1) != 1 || ::read(weiter[0], &byte, 1) != 1)
                ::_exit(1);
            // Each of its saves carries the receipt on, the second too, which sees no other's write.
            for (const char* zeile : {"parameter=9", "parameter=8"}) {
                speichere_einstellungen({{&einstellungen::parameter, WString(zeile)}});
                warte_auf_speicher("nmrl.ini");
            }
            ::_exit(::write(bereit[1], "2", 1) == 1 ? 0 : 1);
        }
        ::close(bereit[1]);  // so that a read ends where the running window ended early
        ::close(weiter[0]);
        if (ergebnis_von(zwischen) != 0 || ::read(bereit[0], &byte, 1) != 1)
            return 2;
        QFile f("nmrl_beiseite.ini");
        if (!f.open(QIODevice::WriteOnly) || f.write("[KOMMA]\r\nparameter=5\r\n") < 0)
            return 3;
        f.close();
        const QByteArray vorher = lies_datei("nmrl.ini").bytes;
        const bool getoetet = toete_vor_schritt(
            1,
            [] {
                const GehalteneEinstellungen gehalten;
                warte_auf_speicher("nmrl.ini");
            },
            entfernt_datei);
        const bool gleich = lies_datei("nmrl.ini").bytes == vorher;
        // The running window's save, after the kill, whatever it found.
        if (::write(weiter[1], "1", 1) != 1 || ::read(bereit[0], &byte, 1) != 1)
            return 4;
        if (!getoetet || !gleich)
            return 5;
        const BeiseiteAufnahme naechste(QDir::current().filePath("nmrl_beiseite.ini"),
                                        QDir::current().filePath("nmrl.ini"));
        if (naechste.texte().size() != 1)  // the copy the killed take-in left
            return 6;
        return naechste.texte()[0].schon_aufgenommen ? 0 : 7;
    });
    EXPECT_EQ(fehler, 0);
}

// A start whose take-in another instance's lock holds off until the end keeps nothing beside of its
// own, as it holds no value: the part kept stays as it was, for the next start, and stderr names no
// file as holding what was not saved.
TEST_F(BeiseiteEinstellungen, ATakeInHeldOffUntilTheEndKeepsNothingBeside) {
    const QByteArray teil = "[BEISEITE]\r\nzeit=1\r\n[KOMMA]\r\nparameter=4\r\n";
    ASSERT_TRUE(lege_beiseite(teil));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    const int ende = im_ordner([] {
        const Speichersperre andere("nmrl.ini");
        const GehalteneEinstellungen gehalten;
        Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
        return 0;
    });
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ende, 0);
    EXPECT_EQ(gesagt.find("steht in"), std::string::npos) << gesagt;
    EXPECT_EQ(QDir(ordner_.path()).entryList({"*beiseite*"}, QDir::Files | QDir::Hidden),
              QStringList{"nmrl_beiseite.ini"});
    QFile beiseite(pfad("nmrl_beiseite.ini"));
    ASSERT_TRUE(beiseite.open(QIODevice::ReadOnly));
    EXPECT_EQ(beiseite.readAll().toStdString(), teil.toStdString());
    EXPECT_EQ(start_liest(einstellungen::parameter), 4);
}

// A start whose take-in's save fails takes nothing in: what is kept beside stays for the next start,
// which takes it in.
TEST_F(BeiseiteEinstellungen, ATakeInWhoseSaveFailsLeavesItsValuesForTheNextStart) {
    ASSERT_TRUE(lege_beiseite("[KOMMA]\r\nparameter=4\r\n"));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    const int ende = im_ordner([] {
        speicher_stoerung = [](Speicherschritt schritt, const QString&) {
            return schritt == Speicherschritt::sync ? EIO : 0;
        };
        {
            const GehalteneEinstellungen gehalten;
            warte_auf_speicher("nmrl.ini");
            nimm_antworten();
        }
        speicher_stoerung = nullptr;
        return QFile::exists("nmrl.ini") ? 1 : 0;
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ende, 0) << "the failed save replaced the file";
    EXPECT_EQ(start_liest(einstellungen::parameter), 4);
}

// Two windows that start while another instance holds the lock give their take-ins to one save:
// the damaged part is kept once, and both windows have the value.
TEST_F(BeiseiteEinstellungen, TwoWindowsTakeInsInOneSaveKeepTheDamagedPartOnce) {
    ASSERT_TRUE(lege_beiseite("[SOUND]\r\neff[KOMMA]\r\nparameter=4\r\n"));
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
    ::testing::internal::CaptureStderr();
    const int werte = im_ordner([] {
        std::optional<Speichersperre> andere(std::in_place, "nmrl.ini");
        GehalteneEinstellungen erstes, zweites;
        andere.reset();
        warte_auf_speicher("nmrl.ini");
        nimm_antworten();
        return erstes.rechenwerte().parameter * 10 + zweites.rechenwerte().parameter;
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(werte, 44);
    QFile unlesbar(pfad("nmrl_beiseite_unlesbar.ini"));
    ASSERT_TRUE(unlesbar.open(QIODevice::ReadOnly));
    EXPECT_EQ(unlesbar.readAll().toStdString(), "[SOUND]\r\neff");
}

// The take-in's answer names the file that now keeps the damaged parts, for the window's line,
// and names none where every part was read.
TEST_F(BeiseiteEinstellungen, TheTakeInNamesTheFileThatKeepsTheDamagedParts) {
    struct Fall {
        const char* was;
        QByteArray beiseite;
        const char* genannt;  // "" where the answer names no file
    };
    for (const Fall& c :
         {Fall{"a cut part", "[SOUND]\r\neff[KOMMA]\r\nparameter=4\r\n", "nmrl_beiseite_unlesbar.ini"},
          Fall{"a second line in a part", "[KOMMA]\r\nparameter=4\r\nergebnis=9\r\n",
               "nmrl_beiseite_unlesbar.ini"},
          Fall{"every part whole", "[KOMMA]\r\nparameter=4\r\n", ""}}) {
        SCOPED_TRACE(c.was);
        QFile::remove(pfad("nmrl_beiseite_unlesbar.ini"));
        ASSERT_TRUE(lege_beiseite(c.beiseite));
        ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner_.path())));
        ::testing::internal::CaptureStderr();
        const int ende = im_ordner([&] {
            QString genannt;
            int antworten = 0;
            {
                const GehalteneEinstellungen gehalten([&](const QString& unlesbar, const QString&, bool) {
                    genannt = unlesbar;
                    ++antworten;
                });
                warte_auf_speicher("nmrl.ini");
                nimm_antworten();
            }
            return QFileInfo(genannt).fileName() == c.genannt && antworten == (*c.genannt ? 1 : 0) ? 0 : 1;
        });
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(ende, 0);
        EXPECT_EQ(QFile::exists(pfad("nmrl_beiseite_unlesbar.ini")), *c.genannt != '\0');
    }
}

}  // namespace
