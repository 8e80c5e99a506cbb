// The frame's own menu commands: the formula list in the browser, the calculator, the colour
// design at activation.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <functional>

#include "tests/ui/fixture.h"

namespace {

class Menuebefehle : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        alter_pfad_ = qgetenv("PATH");
        // Qt's own opening, taken when no xdg-open is on PATH, would look for these.
        for (const char* name : {"BROWSER", "DEFAULT_BROWSER"}) {
            alte_umgebung_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
    }
    void TearDown() override {
        qputenv("PATH", alter_pfad_);
        for (const auto& [name, wert, gesetzt] : alte_umgebung_)
            if (gesetzt)
                qputenv(name, wert);
        FensterTest::TearDown();
    }
    // A program on a PATH of its own that notes its start (its path, the number of its arguments
    // and the first) in a file, then runs `danach` (PATH holds only the stand-ins, hence full paths).
    void lege_programm_an(const QString& verzeichnis, const QString& name,
                          const QByteArray& danach = "exit 0", const QByteArray& interpreter = "/bin/sh") {
        QDir().mkpath(pfad(verzeichnis));
        QFile f(pfad(verzeichnis + "/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The mark appears whole or not at all, so the test never reads a half-written one.
        const QByteArray marke = pfad("gestartet").toUtf8();
        f.write("#!" + interpreter + "\necho \"$0 $# $1\" > \"" + marke + ".neu\" && /bin/mv \"" + marke +
                ".neu\" \"" + marke + "\"\n" + danach + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // Runs the event loop for a while: the end of a stand-in that has nothing to show is handled.
    static void lass_laufen(int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    }
    bool warte_auf(const QString& datei) {
        return warte_bis([&] { return QFile::exists(pfad(datei)); });
    }
    QString marke() const { return QString::fromUtf8(lies_datei("gestartet")).trimmed(); }

    QByteArray alter_pfad_;
    std::vector<std::tuple<const char*, QByteArray, bool>> alte_umgebung_;
};

// Ctrl+K and Ctrl+R as the user presses them, with stand-ins for the desktop's opener and the
// calculator: the box comes when the stand-in is missing or cannot be started, or when the opener
// exits with its status for "nothing to open it with", and only then: a browser that the opener
// started says nothing by its end, nor does a calculator that ran, whatever its status, nor any end
// by a signal. The window goes on while the stand-in runs.
TEST_F(Menuebefehle, AFailedOpenerOrCalculatorShowsItsBoxWithoutBlockingTheWindow) {
    Form1_Numarel& f = hauptform();
    schreibe_datei("nmrl_alle_formeln.html", "<!DOCTYPE html>");
    const QString liste = QFileInfo(pfad("nmrl_alle_formeln.html")).absoluteFilePath();
    struct Fall {
        const char* was;
        Qt::Key taste;
        const char* programm;    // the stand-in on PATH, "" for none
        QByteArray danach;       // what it does after noting its start
        QByteArray interpreter;  // of its script; a missing one makes the start fail
        bool meldung;
    };
    const QByteArray warte = "while [ ! -e \"" + pfad("weiter").toUtf8() + "\" ]; do /bin/sleep 0.02; done; ";
    const Fall faelle[] = {
        {"list opened", Qt::Key_K, "xdg-open", "exit 0", "/bin/sh", false},
        {"no program for html files", Qt::Key_K, "xdg-open", "exit 3", "/bin/sh", true},
        {"no opener", Qt::Key_K, "", "", "", true},
        {"opener cannot start", Qt::Key_K, "xdg-open", "exit 0", "/nonexistent/sh", true},
        {"opener fails after a while", Qt::Key_K, "xdg-open", warte + "exit 3", "/bin/sh", true},
        {"opener succeeds after a while", Qt::Key_K, "xdg-open", warte + "exit 0", "/bin/sh", false},
        {"opener ended by a signal", Qt::Key_K, "xdg-open", warte + "kill -TERM $$", "/bin/sh", false},
        // As the desktop's opener reports a browser it started that ended: its own failure status.
        {"the browser it started ended by a signal", Qt::Key_K, "xdg-open",
         warte + "/bin/sh -c 'kill -TERM $$' || exit 4", "/bin/sh", false},
        {"the browser it started ended with a failure", Qt::Key_K, "xdg-open",
         "/bin/sh -c 'exit 1' || exit 4", "/bin/sh", false},
        {"calculator ran", Qt::Key_R, "gnome-calculator", "exit 0", "/bin/sh", false},
        {"calculator ended with a failure status", Qt::Key_R, "gnome-calculator", "exit 3", "/bin/sh", false},
        {"no calculator", Qt::Key_R, "", "", "", true},
        {"calculator cannot start", Qt::Key_R, "gnome-calculator", "exit 0", "/nonexistent/sh", true},
        {"calculator ends with a failure after a while", Qt::Key_R, "gnome-calculator", warte + "exit 1",
         "/bin/sh", false},
        {"calculator ended from outside", Qt::Key_R, "gnome-calculator", warte + "kill -TERM $$", "/bin/sh",
         false},
    };
    int nummer = 0;
    for (const Fall& fall : faelle) {
        const QString verzeichnis = QStringLiteral("pfad%1").arg(++nummer);
        QDir().mkpath(pfad(verzeichnis));
        if (*fall.programm)
            lege_programm_an(verzeichnis, fall.programm, fall.danach, fall.interpreter);
        qputenv("PATH", pfad(verzeichnis).toUtf8());
        QFile::remove(pfad("gestartet"));
        QFile::remove(pfad("weiter"));
        const std::size_t vorher = meldungen().size();
        if (fall.meldung)
            erwarte_meldung("Fehler", fall.taste == Qt::Key_K
                                          ? "Ein Internetbrowser muß eingerichtet sein !"
                                          : "Der Windows Rechner ist nicht installiert !");
        taste(f.lb_mathematik, fall.taste, Qt::ControlModifier);
        const bool startet = *fall.programm && fall.interpreter == "/bin/sh";
        if (startet) {
            ASSERT_TRUE(warte_auf("gestartet")) << fall.was;
            const QString programm = pfad(verzeichnis) + "/" + fall.programm;
            EXPECT_EQ(marke(), fall.taste == Qt::Key_K ? programm + " 1 " + liste : programm + " 0")
                << fall.was << ": the list by its absolute path, the calculator without arguments";
        }
        if (fall.danach.startsWith("while")) {
            // The stand-in is still running: the window has gone on and shows no box yet.
            QCoreApplication::processEvents();
            EXPECT_EQ(meldungen().size(), vorher) << fall.was;
            schreibe_datei("weiter", "");
        }
        if (fall.meldung) {
            EXPECT_TRUE(warte_bis([&] { return meldungen().size() > vorher; })) << fall.was;
        } else {
            // A success shows nothing, also once the stand-in has ended and its end is handled.
            lass_laufen(300);
        }
        EXPECT_EQ(meldungen().size(), vorher + (fall.meldung ? 1 : 0)) << fall.was;
    }
}

// Ctrl+K in a working folder without the list, or with something else under its name: the box
// names the missing list, the folder it looked in and the command that puts the list there, with the
// folder's name as a shell reads it; no opener starts.
TEST_F(Menuebefehle, WithoutTheListTheBoxNamesItsFolderAndTheCommandThatMakesIt) {
    Form1_Numarel& f = hauptform();
    lege_programm_an("pfad", "xdg-open");
    qputenv("PATH", pfad("pfad").toUtf8());
    const QString hier = QDir::currentPath();
    struct Fall {
        const char* was;
        const char* unterordner;  // the working folder below the test's, "" for that one
        bool ordner_statt_liste;
        QString im_befehl;  // the folder as the command names it
    };
    const Fall faelle[] = {
        {"no list", "", false, hier},
        {"a folder under its name", "", true, hier},
        {"a folder with a blank and a quote", "Klasse 7'b", false, "'" + hier + "/Klasse 7'\\''b'"},
        {"a folder with umlauts and a dollar", "Physik $HOME ä", false,
         "'" + hier + QString::fromUtf8("/Physik $HOME ä'")},
    };
    for (const Fall& fall : faelle) {
        const QString ordner = *fall.unterordner ? hier + "/" + QString::fromUtf8(fall.unterordner) : hier;
        ASSERT_TRUE(QDir().mkpath(ordner)) << fall.was;
        ASSERT_TRUE(QDir::setCurrent(ordner)) << fall.was;
        if (fall.ordner_statt_liste)
            QDir().mkdir("nmrl_alle_formeln.html");
        erwarte_meldung("Fehler", ohne_komplettliste(ordner, fall.im_befehl));
        taste(f.lb_mathematik, Qt::Key_K, Qt::ControlModifier);
        lass_laufen(300);
        EXPECT_FALSE(QFile::exists(pfad("gestartet"))) << fall.was;
        QDir::setCurrent(hier);
    }
}

// Presses that all fail late, some before the box and some while it is open: one box per command,
// however many starts fail while it is open; the other command's failure still shows its own, and
// once the box is closed, a new failure shows one again.
TEST_F(Menuebefehle, RepeatedPressesWhileTheCommandsBoxIsOpenAddNone) {
    Form1_Numarel& f = hauptform();
    schreibe_datei("nmrl_alle_formeln.html", "<!DOCTYPE html>");
    const QByteArray starts = pfad("starts").toUtf8();
    const QByteArray enden = pfad("enden").toUtf8();
    const QByteArray weiter = pfad("weiter").toUtf8();
    // Each start notes itself, waits for "weiter", notes its end and fails.
    const QByteArray danach = "echo >> \"" + starts + "\"; while [ ! -e \"" + weiter +
                              "\" ]; do /bin/sleep 0.02; done; echo >> \"" + enden + "\"; exit 3";
    lege_programm_an("pfad", "xdg-open", danach);
    // The calculator's box comes only when it cannot be started.
    lege_programm_an("pfad", "gnome-calculator", danach, "/nonexistent/sh");
    qputenv("PATH", pfad("pfad").toUtf8());
    const auto zeilen = [this](const char* datei) { return lies_datei(datei).count('\n'); };
    const auto alle_enden = [&](int anzahl) {
        EXPECT_TRUE(warte_bis([&] { return zeilen("starts") >= anzahl; }));
        schreibe_datei("weiter", "");
        EXPECT_TRUE(warte_bis([&] { return zeilen("enden") >= anzahl; }));
        lass_laufen(500);  // their ends are handled
    };

    std::vector<std::string> boxen;
    WMessageBox::SetTestHook([&](const WMessageBoxRequest& r) {
        boxen.push_back(r.text.qt().toStdString());
        if (boxen.size() == 1) {
            // While the list's box is open: five more presses of Ctrl+K and one of Ctrl+R, all of
            // which fail before the box is closed.
            QFile::remove(pfad("weiter"));
            for (int i = 0; i < 5; ++i) taste(f.lb_mathematik, Qt::Key_K, Qt::ControlModifier);
            taste(f.lb_mathematik, Qt::Key_R, Qt::ControlModifier);
            alle_enden(10 + 5);
        }
        return WMBResultOK;
    });
    for (int i = 0; i < 10; ++i) taste(f.lb_mathematik, Qt::Key_K, Qt::ControlModifier);
    alle_enden(10);
    const std::string kein_browser = "Ein Internetbrowser muß eingerichtet sein !";
    const std::string kein_rechner = "Der Windows Rechner ist nicht installiert !";
    EXPECT_EQ(boxen, (std::vector<std::string>{kein_browser, kein_rechner}))
        << "15 failed openers and a calculator that could not start: one box for each command";

    QFile::remove(pfad("weiter"));
    taste(f.lb_mathematik, Qt::Key_K, Qt::ControlModifier);
    alle_enden(16);
    EXPECT_EQ(boxen.size(), 3u) << "a failure after the box was closed shows one again";
    EXPECT_EQ(boxen.back(), kein_browser);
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
        // The stand-in's end is handled before the next case.
        lass_laufen(300);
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
