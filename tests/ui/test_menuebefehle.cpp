// The frame's own menu commands: the formula list in the browser, the calculator, the colour
// design at activation.
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include "tests/ui/browser_attrappe.h"
#include "tests/ui/fixture.h"

namespace {

class Menuebefehle : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        alter_pfad_ = qgetenv("PATH");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser_, "oeffne");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", alter_pfad_);
        FensterTest::TearDown();
    }
    // A program on a PATH of its own that notes its start in a file.
    void lege_programm_an(const QString& verzeichnis, const QString& name) {
        QDir().mkpath(pfad(verzeichnis));
        QFile f(pfad(verzeichnis + "/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The mark appears whole or not at all, so the test never reads a half-written one (PATH
        // holds only the stand-ins, hence the full path of mv).
        const QByteArray marke = pfad("gestartet").toUtf8();
        f.write("#!/bin/sh\necho \"$0 $#\" > \"" + marke + ".neu\" && /bin/mv \"" + marke + ".neu\" \"" +
                marke + "\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    bool warte_auf(const QString& datei) {
        for (int i = 0; i < 200 && !QFile::exists(pfad(datei)); ++i) QThread::msleep(10);
        return QFile::exists(pfad(datei));
    }

    BrowserAttrappe browser_;
    QByteArray alter_pfad_;
};

TEST_F(Menuebefehle, KomplettlisteOpensTheListOfTheWorkingDirectoryByItsPath) {
    Form1_Numarel& f = hauptform();
    erwarte_meldung("Fehler", "Ein Internetbrowser muß eingerichtet sein !");
    f.menue_komplettliste->Click();
    EXPECT_TRUE(browser_.geoeffnet.isEmpty());

    QFile liste(pfad("nmrl_alle_formeln.html"));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.close();
    f.menue_komplettliste->Click();
    ASSERT_EQ(browser_.geoeffnet.size(), 1);
    EXPECT_EQ(browser_.geoeffnet[0],
              QUrl::fromLocalFile(QFileInfo(pfad("nmrl_alle_formeln.html")).absoluteFilePath()));
}

TEST_F(Menuebefehle, RechnerStartsTheFirstCalculatorOnThePathOnly) {
    Form1_Numarel& f = hauptform();
    struct Fall {
        const char* was;
        QStringList programme;  // on PATH
        bool im_arbeitsverzeichnis;
        const char* gestartet;  // "" when none starts
    };
    const Fall faelle[] = {
        {"none", {}, false, ""},
        {"a planted program in the working directory does not count", {}, true, ""},
        {"the only one", {"xcalc"}, false, "xcalc"},
        {"first in the order of preference", {"xcalc", "galculator", "kcalc"}, false, "kcalc"},
    };
    int nummer = 0;
    for (const Fall& fall : faelle) {
        const QString verzeichnis = QStringLiteral("pfad%1").arg(++nummer);
        QDir().mkpath(pfad(verzeichnis));
        for (const QString& p : fall.programme) lege_programm_an(verzeichnis, p);
        if (fall.im_arbeitsverzeichnis) {
            lege_programm_an(".", "calc.exe");
            lege_programm_an(".", "gnome-calculator");
        }
        qputenv("PATH", pfad(verzeichnis).toUtf8());
        QFile::remove(pfad("gestartet"));
        if (!*fall.gestartet)
            erwarte_meldung("Fehler", "Der Windows Rechner ist nicht installiert !");
        f.menue_rechner->Click();
        if (*fall.gestartet) {
            ASSERT_TRUE(warte_auf("gestartet")) << fall.was;
            QFile marke(pfad("gestartet"));
            ASSERT_TRUE(marke.open(QIODevice::ReadOnly));
            EXPECT_EQ(marke.readAll().trimmed().toStdString(),
                      (pfad(verzeichnis) + "/" + fall.gestartet + " 0").toStdString())
                << fall.was;
        } else {
            QThread::msleep(50);
            EXPECT_FALSE(QFile::exists(pfad("gestartet"))) << fall.was;
        }
    }
}

TEST_F(Menuebefehle, TheDesignOfTheSettingsShowsAtEveryActivation) {
    Form1_Numarel& f = hauptform();
    const WColor gelb(255, 255, 204);
    const WColor standard(WColor::AktiverRahmen);
    EXPECT_EQ(f.GetBackColor(), gelb) << "no settings file: the colour design";
    struct Fall {
        const char* datei;
        WColor erwartet;
    };
    const Fall faelle[] = {
        {"[COLOR]\r\ncolor=0", standard}, {"[COLOR]\r\ncolor=1", gelb},
        {"[COLOR]\r\ncolor=0", standard}, {"[COLOR]\r\ncolor=7", standard},  // 7 changes nothing
        {"[COLOR]\r\ncolor=", gelb},      {"[COLOR]\r\ncolor=99999999999", gelb},
    };
    for (const Fall& fall : faelle) {
        QFile ini(pfad("nmrl.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(fall.datei);
        ini.close();
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f.qt_widget(), &aktiv);
        EXPECT_EQ(f.GetBackColor(), fall.erwartet) << fall.datei;
        EXPECT_EQ(f.label_ueber_suchen_rtb->GetBackColor(), fall.erwartet) << fall.datei;
        EXPECT_EQ(f.Richtextfeld_1->GetBackColor(), fall.erwartet) << fall.datei;
        EXPECT_EQ(f.Richtextfeld_1->GetForeColor(), fall.erwartet) << "the search text stays unreadable";
    }
}

}  // namespace
