// A second SIGTERM, SIGHUP or SIGINT ends the program within a second also while a save hangs on a
// slow disk (a network home that stalls), after keeping beside what is pending: the history, the
// settings and the notes. The next start takes in every change once: a save that hung never lands
// on top of what the end kept beside. A signal while the end of Ctrl+Q waits (a logout then) is the
// end's first: it waits on, and a second one ends it at once, the history's value kept beside too.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <thread>

#include "app/kern/einstellungen.h"
#include "platform/ende_auf_signal.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/schreibarbeit.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/testprozess.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How the window's disk hangs: every step of every save for 15 s; the steps before the rename, until
// the end has kept the history beside, after which the rename would go through; the folder's sync
// after the rename; the rename itself, until the second signal and a moment after it; or the rename
// alone, far past the end's wait for it, so that the process goes before it; the notes' keeping beside,
// in its write, or once its file is renamed, in the folder's sync after it.
enum class Haengen {
    jeder_schritt,
    umbenennen_bis_beiseite,
    ordner_sync,
    umbenennen_bis_zum_signal,
    umbenennen_ueber_das_ende_hinaus,
    notizen_beiseite,
    verlauf_beiseite,
    einstellungen_beiseite,
    anhaenge_scheitern,
    notizen_beiseite_gelandet
};

constexpr milliseconds schritt_dauer{15000};

// The saves of the window's three files, not the files the end keeps beside.
bool ist_eine_der_dateien(const QString& ziel) {
    const QString name = QFileInfo(ziel).fileName();
    return name == "nmrl_log.log" || name == "nmrl.ini" || name == "notizen.txt";
}

int jeder_schritt_haengt(Speicherschritt, const QString& ziel) {
    if (ist_eine_der_dateien(ziel))
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}

// The save held at its sync, the last step before it claims the rename: let go once the end has kept
// the history beside, it reaches its rename after that, which must then not go through. A rename once
// begun is the system's to finish, so the end counts it as landed.
int umbenennen_haengt_bis_beiseite(Speicherschritt schritt, const QString& ziel) {
    if (schritt != Speicherschritt::sync || !ist_eine_der_dateien(ziel))
        return 0;
    const QString beiseite = QFileInfo(ziel).absolutePath() + "/nmrl_log_beiseite.log";
    for (const auto bis = steady_clock::now() + schritt_dauer; steady_clock::now() < bis;) {
        if (QFileInfo::exists(beiseite))
            return 0;
        std::this_thread::sleep_for(milliseconds{1});
    }
    return 0;
}

// The next byte from `fd` within `ms`; 0 for none.
char lies_meldung(int fd, int ms) {
    return byte_binnen(fd, milliseconds{ms}).value_or(0);
}

// Whether `kind` is gone within `hoechstens`; it is killed where not.
bool geht_binnen(pid_t kind, milliseconds hoechstens) {
    const bool gegangen = status_binnen(kind, hoechstens).has_value();
    if (!gegangen)
        toete_kind(kind);
    return gegangen;
}

int zaehle(const QByteArray& bytes, const QByteArray& was) {
    return static_cast<int>(bytes.count(was));
}

int ordner_sync_haengt(Speicherschritt schritt, const QString& ziel) {
    if (schritt == Speicherschritt::ordner_sync && ist_eine_der_dateien(ziel))
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}

// A rename begun before the second signal, as slow as a network disk's, ends after it: the end lets
// it through, as it keeps beside only what that save does not hold.
int umbenennen_haengt_bis_zum_signal(Speicherschritt schritt, const QString& ziel) {
    if (schritt != Speicherschritt::umbenennen || !ist_eine_der_dateien(ziel))
        return 0;
    for (const auto bis = steady_clock::now() + schritt_dauer;
         !ab_jetzt_beiseite_verlangt() && steady_clock::now() < bis;)
        std::this_thread::sleep_for(milliseconds{1});
    std::this_thread::sleep_for(milliseconds{100});
    return 0;
}

// A rename begun and not through when the end has waited for it: what that save holds must be kept
// beside, as it never lands.
int umbenennen_haengt_ueber_das_ende_hinaus(Speicherschritt schritt, const QString& ziel) {
    if (schritt == Speicherschritt::umbenennen && ist_eine_der_dateien(ziel))
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}

// `datei` full, so that the first signal's end has the writer keep its changes beside, and that keeping
// (the notes' new file, the history's or the settings' append) hung at its write far past the second
// signal's end: the end must keep them itself, once, whatever the writer's keeping does after.
int voll_und_beiseite_haengt(Speicherschritt schritt, const QString& ziel, const char* datei,
                             const char* beiseite) {
    const QString name = QFileInfo(ziel).fileName();
    if (schritt == Speicherschritt::schreiben && name == datei)
        return ENOSPC;
    if (schritt == Speicherschritt::schreiben && name.startsWith(beiseite) && !ab_jetzt_beiseite_verlangt())
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}
int notizen_voll_und_ihr_beiseite_haengt(Speicherschritt schritt, const QString& ziel) {
    return voll_und_beiseite_haengt(schritt, ziel, "notizen.txt", "notizen_aus_anderem_fenster");
}
int verlauf_voll_und_sein_anhang_haengt(Speicherschritt schritt, const QString& ziel) {
    return voll_und_beiseite_haengt(schritt, ziel, "nmrl_log.log", "nmrl_log_beiseite");
}
int einstellungen_voll_und_ihr_anhang_haengt(Speicherschritt schritt, const QString& ziel) {
    return voll_und_beiseite_haengt(schritt, ziel, "nmrl.ini", "nmrl_beiseite");
}

// The three files full, and the history's and the settings' appends beside them failing at their sync
// with their bytes written, until the second signal; the notes' keeping beside, the last, hangs
// meanwhile, so that the end is still under way then.
int anhaenge_scheitern(Speicherschritt schritt, const QString& ziel) {
    const QString name = QFileInfo(ziel).fileName();
    if (schritt == Speicherschritt::schreiben && ist_eine_der_dateien(ziel))
        return ENOSPC;
    if (schritt == Speicherschritt::sync &&
        (name == "nmrl_log_beiseite.log" || name == "nmrl_beiseite.ini") && !ab_jetzt_beiseite_verlangt())
        return EIO;
    return notizen_voll_und_ihr_beiseite_haengt(schritt, ziel);
}

// The notes' file full, and the file the writer's end keeps them in hung in the folder's sync after its
// rename, far past the second signal's end: they are kept there, and the end must keep them no more.
int notizen_voll_und_ihr_beiseite_haengt_nach_dem_umbenennen(Speicherschritt schritt, const QString& ziel) {
    const QString name = QFileInfo(ziel).fileName();
    if (schritt == Speicherschritt::schreiben && name == "notizen.txt")
        return ENOSPC;
    if (schritt == Speicherschritt::ordner_sync && name.startsWith("notizen_aus_anderem_fenster"))
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}

// Whether the writer has begun the keeping beside that hangs (a file of `muster`), within a minute.
bool beiseite_begonnen(const char* muster) {
    for (const auto bis = steady_clock::now() + milliseconds{60000}; steady_clock::now() < bis;) {
        if (!QDir().entryList({muster}, QDir::Files | QDir::Hidden).isEmpty())
            return true;
        std::this_thread::sleep_for(milliseconds{5});
    }
    return false;
}

// No hang: the disk full for every file, also for what would be kept beside.
int platte_ist_voll(Speicherschritt schritt, const QString&) {
    return schritt == Speicherschritt::schreiben ? ENOSPC : 0;
}

SpeicherStoerung stoerung_bei(Haengen haengen) {
    switch (haengen) {
        case Haengen::jeder_schritt:
            return &jeder_schritt_haengt;
        case Haengen::umbenennen_bis_beiseite:
            return &umbenennen_haengt_bis_beiseite;
        case Haengen::ordner_sync:
            return &ordner_sync_haengt;
        case Haengen::umbenennen_bis_zum_signal:
            return &umbenennen_haengt_bis_zum_signal;
        case Haengen::umbenennen_ueber_das_ende_hinaus:
            return &umbenennen_haengt_ueber_das_ende_hinaus;
        case Haengen::notizen_beiseite:
            return &notizen_voll_und_ihr_beiseite_haengt;
        case Haengen::verlauf_beiseite:
            return &verlauf_voll_und_sein_anhang_haengt;
        case Haengen::einstellungen_beiseite:
            return &einstellungen_voll_und_ihr_anhang_haengt;
        case Haengen::anhaenge_scheitern:
            return &anhaenge_scheitern;
        case Haengen::notizen_beiseite_gelandet:
            return &notizen_voll_und_ihr_beiseite_haengt_nach_dem_umbenennen;
    }
    return nullptr;
}

class ZweitesSignal : public KatalogTest {
  protected:
    // The window's process started in this folder, with a pipe on which it tells how far it is; the
    // pipe's read end in `meldungen`.
    static pid_t starte_fenster(int& meldungen) {
        int rohr[2];
        if (::pipe2(rohr, O_CLOEXEC) != 0 || ::fcntl(rohr[1], F_SETFD, 0) != 0)
            return -1;
        const pid_t kind =
            starte_testprozess(QByteArray::number(rohr[1]) + " " + QFile::encodeName(QDir::currentPath()));
        ::close(rohr[1]);
        meldungen = rohr[0];
        return kind;
    }
    // In the window's process: the test's folder its own, and where it tells (starte_fenster).
    static int uebernimm_rolle(const char* rolle) {
        int melden = -1, ordner = 0;
        if (std::sscanf(rolle, "%d %n", &melden, &ordner) != 1)
            ::_exit(125);
        QDir().rmdir(QDir::currentPath());
        if (!QDir::setCurrent(QString::fromLocal8Bit(rolle + ordner)))
            ::_exit(125);
        return melden;
    }
    // The window's process: a title chosen with a value typed into its entry, a setting given, notes
    // typed, then Ctrl+Q where `strg_q`, the window's loop until it is closed, and the program's end
    // (app/anwendung.cpp, app/main.cpp): the window deleted, with the history's channel, and the end
    // marked begun before it waits. Tells `melden` 'g' once all is given, 'e' at the end; where `mit_box`,
    // a modal dialog is open after that, as the options window is, one that refuses its close box, and 'b'
    // is told from its loop.
    [[noreturn]] static void fenster(Form1_Numarel& f, int melden, SpeicherStoerung stoerung, bool strg_q,
                                     bool mit_box = false) {
        const auto melde = [melden](char was) {
            if (::write(melden, &was, 1) != 1)
                ::_exit(124);
        };
        beende_auf_signal([] {
            if (hauptfenster)
                hauptfenster->Close();
        });
        speicher_stoerung = stoerung;
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        tippe(box_von(f, 1), "4711");
        speichere_einstellungen({{&einstellungen::ergebnis, WString("ergebnis=5")}});
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "Notiz 4711");
        melde('g');
        if (strg_q)
            taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
        if (mit_box)
            QTimer::singleShot(0, [melde] {
                // Two answers and neither the Escape one: its close box is refused.
                QMessageBox box(QMessageBox::Question, "Numarel", "?");
                box.addButton("Ja", QMessageBox::AcceptRole);
                box.addButton("Auch ja", QMessageBox::AcceptRole);
                QTimer::singleShot(0, &box, [melde] { melde('b'); });
                box.exec();
            });
        while (hauptfenster != nullptr && hauptfenster->HasWindow())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        loesche_hauptfenster();
        melde('e');
        sichere_zum_ende();
        // Only once the hung saves are through: too late for a logout.
        ::_exit(3);
    }
};

struct Fall {
    int signal;
    Haengen haengen;
    const char* was;
    // Where a keeping beside hangs: its file, which the second signal waits for.
    const char* haengt_in;
    // The files whose changes the end at once kept beside itself, as its stderr names them.
    const char* sofort_beiseite;
    // Whether the rename let through may have taken every change of the history, as the keys typed
    // before its save began go into it: then nothing of it is left to keep, and none is named.
    bool verlauf_womoeglich_durch = false;
};
constexpr char neue_notizen_beiseite[] = "notizen_aus_anderem_fenster*.nmrl_neu_*";
constexpr char alle_drei[] = "nmrl.ini nmrl_log.log notizen.txt";
const Fall faelle[] = {
    {SIGTERM, Haengen::jeder_schritt, "SIGTERM_JederSchritt", nullptr, alle_drei},
    {SIGHUP, Haengen::jeder_schritt, "SIGHUP_JederSchritt", nullptr, alle_drei},
    {SIGINT, Haengen::jeder_schritt, "SIGINT_JederSchritt", nullptr, alle_drei},
    {SIGTERM, Haengen::umbenennen_bis_beiseite, "SIGTERM_UmbenennenNachDemBeiseite", nullptr, alle_drei},
    {SIGTERM, Haengen::ordner_sync, "SIGTERM_OrdnerSyncNachDemUmbenennen", nullptr, "nmrl.ini notizen.txt",
     true},
    {SIGTERM, Haengen::umbenennen_bis_zum_signal, "SIGTERM_UmbenennenUeberDasSignalHinaus", nullptr,
     "nmrl.ini notizen.txt", true},
    {SIGHUP, Haengen::umbenennen_ueber_das_ende_hinaus, "SIGHUP_UmbenennenUeberDasEndeHinaus", nullptr,
     alle_drei},
    {SIGTERM, Haengen::notizen_beiseite, "SIGTERM_NotizenBeiseiteHaengtUeberDasEndeHinaus",
     neue_notizen_beiseite, "notizen.txt"},
    {SIGTERM, Haengen::verlauf_beiseite, "SIGTERM_VerlaufBeiseiteHaengtUeberDasEndeHinaus",
     "nmrl_log_beiseite.log", "nmrl_log.log"},
    {SIGHUP, Haengen::einstellungen_beiseite, "SIGHUP_EinstellungenBeiseiteHaengenUeberDasEndeHinaus",
     "nmrl_beiseite.ini", "nmrl.ini"},
    {SIGTERM, Haengen::anhaenge_scheitern, "SIGTERM_AnhaengeBeiseiteScheiternBeimSync", neue_notizen_beiseite,
     alle_drei},
    // Kept beside by the window's own keeping, which said it: nothing is left for the end at once.
    {SIGTERM, Haengen::notizen_beiseite_gelandet, "SIGTERM_NotizenBeiseiteUmbenanntDannHaengt",
     "notizen_aus_anderem_fenster.txt", ""},
};

void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.was;
}

constexpr char ende_stderr[] = "ende_stderr.txt";

// The files the end at once says it kept beside, in its stderr's words, sorted by name; each as
// "<file> ohne Datei <kept>" where the file it names is not there. Where `ohne_verlauf`, a history
// named with its kept file there is left out.
QString sofort_beiseite_gesagt(const QByteArray& gesagt, bool ohne_verlauf) {
    static const QRegularExpression zeile(
        "^numarel: Beenden ohne zu warten; was nicht in (.+) gespeichert ist, steht in (.+)\\.$",
        QRegularExpression::MultilineOption);
    QStringList dateien;
    for (auto treffer = zeile.globalMatch(QString::fromUtf8(gesagt)); treffer.hasNext();) {
        const QRegularExpressionMatch z = treffer.next();
        const QString datei = QFileInfo(z.captured(1)).fileName();
        if (!QFileInfo::exists(z.captured(2)))
            dateien << datei + " ohne Datei " + z.captured(2);
        else if (!ohne_verlauf || datei != "nmrl_log.log")
            dateien << datei;
    }
    dateien.sort();
    return dateien.join(' ');
}

class ZweitesSignalFall : public ZweitesSignal, public ::testing::WithParamInterface<Fall> {};

TEST_P(ZweitesSignalFall, EndsWithinASecondInAHungSaveAndTheNextStartTakesEachChangeInOnce) {
    const Fall& fall = GetParam();
    if (const char* rolle = testprozess_rolle()) {
        const int melden = uebernimm_rolle(rolle);
        const int datei = ::open(ende_stderr, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (datei < 0 || ::dup2(datei, STDERR_FILENO) < 0)
            ::_exit(125);
        fenster(hauptform(), melden, stoerung_bei(fall.haengen), false);
    }
    int meldungen = -1;
    const pid_t kind = starte_fenster(meldungen);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'g');
    ::kill(kind, fall.signal);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'e');
    if (fall.haengt_in != nullptr) {
        EXPECT_TRUE(beiseite_begonnen(fall.haengt_in));
    }
    ::kill(kind, fall.signal);
    EXPECT_TRUE(geht_binnen(kind, milliseconds{1000}));
    ::close(meldungen);
    // Each file whose changes the end at once kept beside is named on stderr with where they stand,
    // and that file is there.
    const QByteArray gesagt = lies_datei(ende_stderr);
    EXPECT_EQ(sofort_beiseite_gesagt(gesagt, fall.verlauf_womoeglich_durch).toStdString(),
              fall.sofort_beiseite)
        << gesagt.toStdString();
    QFile::remove(ende_stderr);
    // The rename under way at the second signal, the history's first save, is let through: the file
    // holds it before any take-in, none of it kept beside.
    if (fall.haengen == Haengen::umbenennen_bis_zum_signal) {
        EXPECT_EQ(zaehle(lies_datei("nmrl_log.log"), "Name=" + QByteArray(probe_titel_mathematik)), 1)
            << lies_datei("nmrl_log.log").toStdString();
    }

    // The next start clears what the end's saves left and takes in what was kept beside; its end saves
    // the notes that came back.
    entferne_speicherreste(QDir::currentPath(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
    hauptform();
    schliesse_hauptform();
    EXPECT_EQ(zaehle(lies_datei("nmrl_log.log"), "Name=" + QByteArray(probe_titel_mathematik)), 1)
        << lies_datei("nmrl_log.log").toStdString();
    // The keys after a save whose rename is through go in its entry, the last one in force.
    EXPECT_EQ(zaehle(lies_datei("nmrl_log.log"), "Parameter1=4711\r\n"), 1)
        << lies_datei("nmrl_log.log").toStdString();
    EXPECT_EQ(zaehle(lies_datei("nmrl.ini"), "ergebnis=5"), 1);
    EXPECT_EQ(zaehle(lies_datei("notizen.txt"), "Notiz 4711"), 1);
    // Nothing kept beside is left over, nor the new file of a keeping beside cut short by the end.
    const QStringList uebrig =
        QDir().entryList({"*beiseite*", "notizen_aus_anderem_fenster*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(uebrig.isEmpty()) << uebrig.join(' ').toStdString();
}

// The notes neither to be saved nor to be kept beside: Ctrl+Q would keep the window for them, but at
// a logout no one answers, so the first signal closes it and the end goes on without waiting.
TEST_F(ZweitesSignal, TheFirstSignalClosesAWindowWhoseNotesCanBeKeptNowhere) {
    if (const char* rolle = testprozess_rolle()) {
        const int melden = uebernimm_rolle(rolle);
        // What the end could not keep is said on stderr: not into the test's output.
        const int nichts = ::open("/dev/null", O_WRONLY);
        if (nichts < 0 || ::dup2(nichts, STDERR_FILENO) < 0)
            ::_exit(125);
        fenster(hauptform(), melden, &platte_ist_voll, false);
    }
    int meldungen = -1;
    const pid_t kind = starte_fenster(meldungen);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'g');
    ::kill(kind, SIGTERM);
    EXPECT_EQ(lies_meldung(meldungen, 10000), 'e') << "the window stayed at the signal";
    EXPECT_TRUE(geht_binnen(kind, milliseconds{10000}));
    ::close(meldungen);
}

// A modal dialog open at a logout: no one answers it, so the signal answers it as its Escape would, also
// one that refuses to be closed, and the window closes and the end saves what was typed, as without it.
TEST_F(ZweitesSignal, TheFirstSignalAnswersAModalDialogAndTheEndSavesTheTypedValue) {
    if (const char* rolle = testprozess_rolle()) {
        const int melden = uebernimm_rolle(rolle);
        fenster(hauptform(), melden, nullptr, false, true);
    }
    int meldungen = -1;
    const pid_t kind = starte_fenster(meldungen);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'g');
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'b');
    ::kill(kind, SIGTERM);
    EXPECT_EQ(lies_meldung(meldungen, 10000), 'e') << "the dialog kept the window at the signal";
    EXPECT_TRUE(geht_binnen(kind, milliseconds{10000}));
    ::close(meldungen);
    EXPECT_EQ(zaehle(lies_datei("nmrl_log.log"), "Parameter1=4711"), 1);
    EXPECT_EQ(zaehle(lies_datei("notizen.txt"), "Notiz 4711"), 1);
}

INSTANTIATE_TEST_SUITE_P(JedesSignal, ZweitesSignalFall, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.was);
                         });

// Where the notes' keeping beside hangs in its rename, the name of the file that says so.
constexpr char notizen_umbenennen_haengt[] = "notizen_umbenennen_haengt";
// The notes' file full, and the rename of the file the writer's end keeps them in hung far past the
// second signal's end, its bytes on their way: the end keeps those very bytes itself.
int notizen_voll_und_ihr_umbenennen_haengt(Speicherschritt schritt, const QString& ziel) {
    const QString name = QFileInfo(ziel).fileName();
    if (schritt == Speicherschritt::schreiben && name == "notizen.txt")
        return ENOSPC;
    // The writer's rename, not the end's own at that name.
    if (schritt == Speicherschritt::umbenennen && name.startsWith("notizen_aus_anderem_fenster") &&
        !ab_jetzt_beiseite_verlangt()) {
        QFile(QFileInfo(ziel).absolutePath() + "/" + notizen_umbenennen_haengt).open(QIODevice::WriteOnly);
        std::this_thread::sleep_for(schritt_dauer);
    }
    return 0;
}

// The writer's keeping beside of the notes hung at the second signal: in its write, so that the end keeps
// the notes as the window's own keeping does, or in its rename, so that the end keeps the bytes on their
// way at a fresh name itself. Either copy comes back at the next start as the window's own keeping's
// would, judged by what the window saw of the file, not by the files' times: as the window saw it, the
// notes come back into the box, also where a clock ahead stamped the file after the copy; where another
// window saved the notes after the window's last look, both stay, the other window's in the file and the
// box, these in the copy.
enum class NachDemBlick { unveraendert, datei_spaeter_gestempelt, anderes_fenster_speichert };
struct SofortNotizenFall {
    bool im_umbenennen;
    NachDemBlick danach;
    const char* was;
};
const SofortNotizenFall sofort_notizen_faelle[] = {
    {false, NachDemBlick::unveraendert, "SchreibenHaengt_DateiWieGesehen"},
    {false, NachDemBlick::datei_spaeter_gestempelt, "SchreibenHaengt_DateiWieGesehenNachDerKopieGestempelt"},
    {false, NachDemBlick::anderes_fenster_speichert, "SchreibenHaengt_AnderesFensterSpeichertDanach"},
    {true, NachDemBlick::unveraendert, "UmbenennenHaengt_DateiWieGesehen"},
    {true, NachDemBlick::datei_spaeter_gestempelt, "UmbenennenHaengt_DateiWieGesehenNachDerKopieGestempelt"},
    {true, NachDemBlick::anderes_fenster_speichert, "UmbenennenHaengt_AnderesFensterSpeichertDanach"},
};
void PrintTo(const SofortNotizenFall& fall, std::ostream* os) {
    *os << fall.was;
}
class NotizenImSofortigenEnde : public ZweitesSignal,
                                public ::testing::WithParamInterface<SofortNotizenFall> {};

TEST_P(NotizenImSofortigenEnde, ComeBackAsTheWindowsOwnKeepingBesideWould) {
    const SofortNotizenFall& fall = GetParam();
    if (const char* rolle = testprozess_rolle()) {
        const int melden = uebernimm_rolle(rolle);
        fenster(hauptform(), melden,
                fall.im_umbenennen ? &notizen_voll_und_ihr_umbenennen_haengt
                                   : &notizen_voll_und_ihr_beiseite_haengt,
                false);
    }
    const QByteArray davor = "{\\rtf1 davor}";
    const QByteArray von_b = "{\\rtf1 Notizen von B}";
    schreibe_datei("notizen.txt", davor);
    int meldungen = -1;
    const pid_t kind = starte_fenster(meldungen);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'g');
    ::kill(kind, SIGTERM);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'e');
    ASSERT_TRUE(beiseite_begonnen(fall.im_umbenennen ? notizen_umbenennen_haengt : neue_notizen_beiseite));
    if (fall.danach == NachDemBlick::anderes_fenster_speichert) {
        ASSERT_TRUE(ersetze_datei_mit_ergebnis(pfad("notizen.txt"), von_b).gespeichert);
        // The copy's time after the file's, as the clocks would have it.
        std::this_thread::sleep_for(milliseconds{50});
    }
    ::kill(kind, SIGTERM);
    EXPECT_TRUE(geht_binnen(kind, milliseconds{1000}));
    ::close(meldungen);
    const QString kopie = "notizen_aus_anderem_fenster.txt";
    ASSERT_NE(zaehle(lies_datei(kopie), "Notiz 4711"), 0);
    if (fall.danach == NachDemBlick::datei_spaeter_gestempelt) {
        const timespec spaeter[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad("notizen.txt")).constData(), spaeter, 0), 0);
    }

    QFile::remove(pfad(notizen_umbenennen_haengt));
    entferne_speicherreste(QDir::currentPath(), {"nmrl.ini", "nmrl_log.log", "notizen.txt"});
    const bool zurueck = fall.danach != NachDemBlick::anderes_fenster_speichert;
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().contains("Notiz 4711"), zurueck);
    schliesse_hauptform();
    if (zurueck) {
        EXPECT_EQ(zaehle(lies_datei("notizen.txt"), "Notiz 4711"), 1);
        EXPECT_FALSE(QFileInfo::exists(kopie));
    } else {
        EXPECT_EQ(lies_datei("notizen.txt"), von_b);
        EXPECT_EQ(zaehle(lies_datei(kopie), "Notiz 4711"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ZweitesSignal, NotizenImSofortigenEnde, ::testing::ValuesIn(sofort_notizen_faelle),
                         [](const ::testing::TestParamInfo<SofortNotizenFall>& info) {
                             return std::string(info.param.was);
                         });

// What keeps the end of Ctrl+Q waiting: another window's lock, or every step of a save of the three
// files, until the test lets the disk go on; or that, with the notes' steps hanging on after it, so
// that the history's save is done and its answer not yet taken when the second signal comes.
enum class Warten { sperre_gehalten, speichern_haengt, notizen_haengen_laenger };
// What follows the first signal in the end's wait: the lock or the disk let go, the lock let go with
// the disk then full, or a second signal.
enum class Danach { freigegeben, frei_und_voll, zweites_signal };

constexpr char platte_frei[] = "platte_frei";
constexpr char platte_voll[] = "platte_voll";

// The three files' saves find the disk full once the test says so; what is kept beside still fits.
int voll_wenn_gesagt(Speicherschritt schritt, const QString& ziel) {
    const QString voll = QFileInfo(ziel).absolutePath() + "/" + platte_voll;
    return schritt == Speicherschritt::schreiben && ist_eine_der_dateien(ziel) && QFileInfo::exists(voll)
               ? ENOSPC
               : 0;
}

int haengt_bis_frei(Speicherschritt, const QString& ziel) {
    if (!ist_eine_der_dateien(ziel))
        return 0;
    const QString frei = QFileInfo(ziel).absolutePath() + "/" + platte_frei;
    for (const auto bis = steady_clock::now() + schritt_dauer; steady_clock::now() < bis;) {
        if (QFileInfo::exists(frei))
            return 0;
        std::this_thread::sleep_for(milliseconds{5});
    }
    return 0;
}

int notizen_haengen_laenger(Speicherschritt schritt, const QString& ziel) {
    if (QFileInfo(ziel).fileName() == "notizen.txt")
        return jeder_schritt_haengt(schritt, ziel);
    return haengt_bis_frei(schritt, ziel);
}

struct EndeFall {
    int signal;
    Warten warten;
    Danach danach;
    const char* was;
};
const EndeFall ende_faelle[] = {
    {SIGTERM, Warten::sperre_gehalten, Danach::freigegeben, "SIGTERM_SperreGehalten_Freigegeben"},
    {SIGHUP, Warten::sperre_gehalten, Danach::freigegeben, "SIGHUP_SperreGehalten_Freigegeben"},
    {SIGINT, Warten::sperre_gehalten, Danach::freigegeben, "SIGINT_SperreGehalten_Freigegeben"},
    {SIGTERM, Warten::speichern_haengt, Danach::freigegeben, "SIGTERM_SpeichernHaengt_Freigegeben"},
    {SIGTERM, Warten::sperre_gehalten, Danach::frei_und_voll, "SIGTERM_SperreGehalten_FreiUndVoll"},
    {SIGTERM, Warten::sperre_gehalten, Danach::zweites_signal, "SIGTERM_SperreGehalten_ZweitesSignal"},
    {SIGHUP, Warten::sperre_gehalten, Danach::zweites_signal, "SIGHUP_SperreGehalten_ZweitesSignal"},
    {SIGINT, Warten::speichern_haengt, Danach::zweites_signal, "SIGINT_SpeichernHaengt_ZweitesSignal"},
    {SIGTERM, Warten::speichern_haengt, Danach::zweites_signal, "SIGTERM_SpeichernHaengt_ZweitesSignal"},
    {SIGTERM, Warten::notizen_haengen_laenger, Danach::zweites_signal,
     "SIGTERM_NotizenHaengenLaenger_ZweitesSignal"},
};

void PrintTo(const EndeFall& fall, std::ostream* os) {
    *os << fall.was;
}

// The window's disk for each way the end waits, in the order of Warten.
const SpeicherStoerung stoerung_beim_warten[] = {&voll_wenn_gesagt, &haengt_bis_frei,
                                                 &notizen_haengen_laenger};

class SignalNachBeenden : public ZweitesSignal, public ::testing::WithParamInterface<EndeFall> {};

TEST_P(SignalNachBeenden, IsTheEndsFirstSignalAndNoTypedValueIsLost) {
    const EndeFall& fall = GetParam();
    if (const char* rolle = testprozess_rolle()) {
        const int melden = uebernimm_rolle(rolle);
        fenster(hauptform(), melden, stoerung_beim_warten[static_cast<int>(fall.warten)], true);
    }
    std::optional<Speichersperre> andere;
    if (fall.warten == Warten::sperre_gehalten) {
        andere.emplace(pfad("nmrl_log.log"));
        ASSERT_TRUE(andere->gehalten());
    }
    int meldungen = -1;
    const pid_t kind = starte_fenster(meldungen);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'g');
    const auto beendet = steady_clock::now();
    EXPECT_EQ(lies_meldung(meldungen, 60000), 'e');
    // The notes' try at Ctrl+Q lets the window go as soon as it finds the lock held elsewhere, not
    // after the 2 s it may take.
    if (fall.warten == Warten::sperre_gehalten) {
        EXPECT_LT(steady_clock::now() - beendet, milliseconds{1900});
    }
    ::close(meldungen);
    ::kill(kind, fall.signal);
    // The end waits on, as it did before the signal.
    std::this_thread::sleep_for(milliseconds{500});
    EXPECT_EQ(::waitpid(kind, nullptr, WNOHANG), 0) << "the first signal ended the program at once";
    if (fall.danach == Danach::zweites_signal) {
        if (fall.warten == Warten::notizen_haengen_laenger) {
            QFile(pfad(platte_frei)).open(QIODevice::WriteOnly);
            std::this_thread::sleep_for(milliseconds{500});
        }
        ::kill(kind, fall.signal);
        EXPECT_TRUE(geht_binnen(kind, milliseconds{1000}));
    } else if (fall.danach == Danach::frei_und_voll) {
        // The end's save fails: each file's changes go beside, not only the notes' of Ctrl+Q's try.
        QFile(pfad(platte_voll)).open(QIODevice::WriteOnly);
        andere.reset();
        EXPECT_TRUE(geht_binnen(kind, milliseconds{30000}));
    } else {
        andere.reset();
        QFile(pfad(platte_frei)).open(QIODevice::WriteOnly);
        EXPECT_TRUE(geht_binnen(kind, milliseconds{30000}));
        // Saved by that end itself, nothing kept beside.
        EXPECT_EQ(zaehle(lies_datei("nmrl_log.log"), "Parameter1=4711"), 1);
        EXPECT_EQ(zaehle(lies_datei("nmrl.ini"), "ergebnis=5"), 1);
        EXPECT_EQ(zaehle(lies_datei("notizen.txt"), "Notiz 4711"), 1);
    }
    andere.reset();
    QFile::remove(pfad(platte_frei));
    QFile::remove(pfad(platte_voll));

    // The next start takes in what was kept beside; its end saves the notes that came back.
    hauptform();
    schliesse_hauptform();
    EXPECT_EQ(zaehle(lies_datei("nmrl_log.log"), "Parameter1=4711"), 1)
        << lies_datei("nmrl_log.log").toStdString();
    EXPECT_EQ(zaehle(lies_datei("nmrl.ini"), "ergebnis=5"), 1);
    EXPECT_EQ(zaehle(lies_datei("notizen.txt"), "Notiz 4711"), 1);
    const QStringList uebrig =
        QDir().entryList({"*beiseite*", "notizen_aus_anderem_fenster*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(uebrig.isEmpty()) << uebrig.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(NachStrgQ, SignalNachBeenden, ::testing::ValuesIn(ende_faelle),
                         [](const ::testing::TestParamInfo<EndeFall>& info) {
                             return std::string(info.param.was);
                         });

}  // namespace
