// The saving code against a model of what the user did, as storage engines are tested: windows of
// the program, each a process of its own as an ordinary user with no password entry, in a shared
// folder and a machine's /tmp of their own, do random actions while their saves' system calls fail,
// hang or their clock runs wrong; the run ends with a last start in a healthy folder. Then every
// change is in its file or was said lost (in a window's line or on stderr), no later change lies
// under an earlier one, and nothing is taken in twice.
//
// A seed repeats a run's actions and faults (their moments against the writer's thread vary):
//     NUMAREL_ZUFALL_SAAT=<seed> build/default/bin/ui_tests --gtest_filter='SpeichernZufall.*'
// NUMAREL_ZUFALL_SEKUNDEN sets how long seeds are run; NUMAREL_ZUFALL_FAMILIEN="+name,-name" switches
// families of the table below on or off for one run.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/gewartete_sperre.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/testprozess.h"
#include "tests/ui/zufallslauf_fenster.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// How long ctest's run tries seeds, one after the other: about two minutes of one job, with the last
// seed begun before this is over.
constexpr std::chrono::seconds zeit_fuer_saaten{100};

// Seeds that once found a fault, run first on every run, each with the families that were on then:
// the families on decide what a seed draws.
struct FesteSaat {
    std::uint64_t saat;
    const char* familien;
};
const std::vector<FesteSaat> feste_saaten = {
    // A window's second decimals given while its first were being saved, kept beside at the end: the
    // next start took them for overtaken by another window. Also a full disk at its end's append beside
    // the settings, which must say that nmrl.ini stays without them.
    {18155481319213030921ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,x_ende,sigkill,eio,enospc,haengen,sperre_woanders,"
     "gepflanzte_namen,zweiter_benutzer"},
    // A classmate's window saved the history first while the user's save hung, then two signals kept
    // the user's entries beside: the last start said the history is another user's.
    {14856408948049203567ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,eio,enospc,haengen,"
     "sperre_woanders,gepflanzte_namen,zweiter_benutzer"},
    // A classmate's key kept beside at its end as the disk was full: only a start of the classmate's
    // takes it in.
    {16403751128800497160ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,x_ende,sigkill,eio,enospc,haengen,sperre_woanders,"
     "uhr_vor,gepflanzte_namen,zweiter_benutzer"},
    // Two signals while the history's save hung in the folder's sync after its rename: the keys after
    // it were kept beside with no entry to go in.
    {12413989293567841775ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "eio,"
     "enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,zweiter_benutzer"},
    // A window's notes saved over another's, which were kept beside with nothing said of what they
    // replaced: a start after a clock behind stamped the file took them back into the box.
    {8732573482191488468ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "eio,"
     "enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,zweiter_benutzer"},
    // Two signals while the history's save hung in its rename past the end's wait for it: the rename
    // was cut off with the process, and the entry's keys it held were neither in the file nor beside.
    {13610771719438098289ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "eio,"
     "enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,zweiter_benutzer"},
    // A classmate's window made the history file while the user's first save of it was under way,
    // at a name free at that save's look: the save's rename replaced the classmate's file unsaid.
    {214888736620491602ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,x_ende,sigkill,signal_nach_strg_q,eio,enospc,erofs,"
     "eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,zweiter_benutzer"},
    // A window's decimals pending after a full disk, another window's saved meanwhile: the first's
    // save at its end wrote them over the later value.
    {11376337518833672131ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "zweiter_benutzer"},
    // A window's decimals pending in a folder it could not write, another window's saved later: the
    // first's end wrote them over that later value.
    {16870364338663957366ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "zweiter_benutzer"},
    // Two windows' decimals kept beside at their ends, neither having seen the other's: the later kept
    // went in over the one given last, and nothing said so.
    {18340140880194540023ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "zweiter_benutzer"},
    // Another's notes kept on the freed inode of the kept notes a window took in went with its save.
    {8998202474216320534ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "zweiter_benutzer"},
    // A classmate's entry kept beside the user's history: the classmate's next start hid it, unsaid.
    {4613261070116671157ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "zweiter_benutzer"},
    // Two windows' decimals kept beside, the later-kept window's given first: the other's last value was
    // kept as overtaken, and the model still asked for that window's value before it.
    {12449913197616864496ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "dritter_pflanzer,zweiter_benutzer"},
    // Two signals while the writer's keeping beside of a window's notes hung in its new file: the end
    // counted them as kept, and they were in no file, unsaid.
    {11983967274094293019ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "dritter_pflanzer,zweiter_benutzer"},
    // A window's decimals overtaken by another's save, and their keeping beside as overtaken failed at a
    // fault in its append (EIO at the sync, EROFS at the open): said kept nowhere, lost.
    {17492277083440315958ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "dritter_pflanzer,zweiter_benutzer"},
    {15198635803127814062ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "dritter_pflanzer,zweiter_benutzer"},
    // A window's decimals kept beside at two signals, having seen none of another window's saved after:
    // taken in as overtaken, and said so, by that other window, which was running already when they
    // were given.
    {5101584498618560281ULL,
     "neustart,taste,titel,optionen,notizen,strg_q,signal,zweites_signal,x_ende,sigkill,signal_nach_strg_q,"
     "zwei_fenster_aendern,eio,enospc,erofs,eacces,haengen,sperre_woanders,uhr_vor,uhr_nach,gepflanzte_namen,"
     "dritter_pflanzer,zweiter_benutzer"},
    // Not a case: seed 440127251087429157 once had a fault begin just between a window's keeping of
    // another's notes beside and the file of what that window saw, so the copy said nothing; stamped by
    // a clock an hour ahead, it came back into a start after a later save, whose box then put it over
    // that save. The fault meets that moment too seldom for the seed to repeat it;
    // NotizenSichern.AnothersNotesKeptWithoutWhatTheirWindowSawNeverComeBackOverALaterSave (tests/kern)
    // plays it.
};

// Every action and fault the runs draw from, each switched on or off here. Off are those whose
// mend is not made yet: each names the behaviour it waits for.
enum class Art {
    neustart,
    taste,
    titel,
    optionen,
    notizen,
    strg_q,
    signal,
    zweites_signal,
    x_ende,
    sigkill,
    signal_nach_strg_q,
    zwei_fenster_aendern,
    eio,
    enospc,
    erofs,
    eacces,
    haengen,
    sperre_woanders,
    uhr_vor,
    uhr_nach,
    gepflanzte_namen,
    dritter_pflanzer,
    zweiter_benutzer,
};
struct Familie {
    Art art;
    const char* name;
    bool an;
    const char* grund;
};
// clang-format off
const Familie familien[] = {
    {Art::neustart, "neustart", true, "a new window takes in what the ends before kept beside"},
    {Art::taste, "taste", true, "each key is a change of the history's entry"},
    {Art::titel, "titel", true, "a title chosen opens an entry of the history"},
    {Art::optionen, "optionen", true, "Optionen's OK changes the settings"},
    {Art::notizen, "notizen", true, "notes typed are saved at the end or kept beside"},
    {Art::strg_q, "strg_q", true, "Ctrl+Q, the user's end"},
    {Art::signal, "signal", true, "SIGTERM, SIGHUP or SIGINT with the window open ends it as Ctrl+Q"},
    {Art::zweites_signal, "zweites_signal", true, "a second signal ends at once, keeping beside what is pending"},
    {Art::x_ende, "x_ende", true, "the X server's end saves as Ctrl+Q"},
    {Art::sigkill, "sigkill", true, "a kill at any moment leaves whole files and takes nothing in twice"},
    {Art::signal_nach_strg_q, "signal_nach_strg_q", true, "a logout while Ctrl+Q's end waits"},
    {Art::zwei_fenster_aendern, "zwei_fenster_aendern", true, "two windows change the settings and the notes"},
    {Art::eio, "eio", true, "a disk error at a save's write or sync"},
    {Art::enospc, "enospc", true, "a full disk at a save's write"},
    {Art::erofs, "erofs", true, "the file system turned read-only"},
    {Art::eacces, "eacces", true, "a folder the user may not write"},
    {Art::haengen, "haengen", true, "a step of a save that hangs, as on a stalling network home"},
    {Art::sperre_woanders, "sperre_woanders", true, "another instance holds the lock for seconds"},
    {Art::uhr_vor, "uhr_vor", true, "a machine's clock an hour ahead"},
    {Art::uhr_nach, "uhr_nach", true, "a machine's clock an hour behind"},
    {Art::gepflanzte_namen, "gepflanzte_namen", true, "another user's names at the lock's and the kept parts' names"},
    {Art::dritter_pflanzer, "dritter_pflanzer", true, "by the seed, a third pupil plants the names, not the classmate"},
    {Art::zweiter_benutzer, "zweiter_benutzer", true, "a classmate's windows in the same class folder"},
};
// clang-format on

// The table with what NUMAREL_ZUFALL_FAMILIEN switches for this run; a name it does not know goes
// into `unbekannt`.
std::map<Art, bool> geschaltete_familien(QStringList& unbekannt) {
    std::map<Art, bool> an;
    for (const Familie& f : familien) an[f.art] = f.an;
    for (const QString& teil :
         qEnvironmentVariable("NUMAREL_ZUFALL_FAMILIEN").split(',', Qt::SkipEmptyParts)) {
        const auto f = std::find_if(std::begin(familien), std::end(familien),
                                    [&](const Familie& f) { return teil.mid(1) == f.name; });
        if (f == std::end(familien) || (!teil.startsWith('+') && !teil.startsWith('-')))
            unbekannt << teil;
        else
            an[f->art] = teil.startsWith('+');
    }
    return an;
}
// Every family as NUMAREL_ZUFALL_FAMILIEN switches it, so that a run is repeated whatever the table holds.
QString als_schalter(const std::map<Art, bool>& an) {
    QStringList schalter;
    for (const Familie& f : familien) schalter << (an.at(f.art) ? "+" : "-") + QString(f.name);
    return schalter.join(',');
}
// The table's families with those named on and the rest off, as a kept seed was found.
std::map<Art, bool> familien_von(const char* namen) {
    const QStringList an = QString(namen).split(',');
    std::map<Art, bool> geschaltet;
    for (const Familie& f : familien) geschaltet[f.art] = an.contains(f.name);
    return geschaltet;
}
QString geschaltet(const std::map<Art, bool>& an) {
    QStringList namen;
    for (const Familie& f : familien)
        if (an.at(f.art))
            namen << f.name;
    return namen.join(',');
}

constexpr unsigned benutzer = benutzer_ohne_eintrag;
// Another pupil of the class folder, with no password entry either, who only makes names there.
constexpr uid_t dritter_benutzer = 4343;
constexpr int hoechstens_eintraege = 14;  // below the history's 20, so that none drops out
constexpr milliseconds antwort_binnen{30000};
constexpr milliseconds ende_binnen{75000};   // beyond the end's wait for the lock
constexpr milliseconds sofort_binnen{3000};  // a second signal's "within a second", on a loaded machine

struct Fenster {
    int nummer = 0;
    unsigned uid = benutzer;
    pid_t pid = -1;
    int hin = -1;
    int her = -1;
    QString protokoll;
    bool lebt = false;
    bool getoetet = false;     // a kill: what it had not saved may be lost
    bool zweimal_q = false;    // a second Ctrl+Q ended it where the first kept the window for its notes
    bool gestoert = false;     // a save of its was made to fail
    int eintrag = -1;          // the history's entry it types into
    std::vector<int> notizen;  // its notes' tokens, in the order typed
};

// A history entry as the run opened it: every value typed into its first box, the last one last.
struct Eintrag {
    int fenster;
    std::vector<int> werte;
};

struct Einstellungswert {
    int fenster;
    int wert;
    // The windows running when it was given, its own among them: a take-in of any of them, or of a
    // window started after, may find its value kept beside and say it gave way.
    std::vector<int> laufende;
};

// Whether `bytes` read within `ms` from `fd`.
bool lies_binnen(int fd, milliseconds ms) {
    return byte_binnen(fd, ms).has_value();
}

class Lauf {
  public:
    Lauf(std::uint64_t saat, const QString& ordner, const std::map<Art, bool>& an)
        : saat_(saat), zufall_(saat), ordner_(ordner), an_(an) {}

    // Every finding of the run; empty where the oracle found nothing.
    QStringList laufe() {
        richte_ordner_ein();
        const int schritte = zahl(12, 26);
        for (int i = 0; i < schritte && befunde_.isEmpty(); ++i) schritt();
        for (Fenster& f : fenster_)
            if (f.lebt)
                beende(f, zufallsbefehl::beenden);
        lass_sperren_los();
        // A classmate's last start too, which takes in what its windows kept beside: no start of the
        // user's may take another user's parts in.
        const bool mitschueler =
            std::any_of(fenster_.begin(), fenster_.end(), [](const Fenster& f) { return f.uid != benutzer; });
        if (befunde_.isEmpty() && mitschueler) {
            Fenster& seines = starte(gewoehnlicher_benutzer);
            if (seines.lebt)
                beende(seines, zufallsbefehl::beenden);
        }
        // The last start in a healthy folder, and its end.
        if (befunde_.isEmpty()) {
            Fenster& letztes = starte();
            if (letztes.lebt)
                beende(letztes, zufallsbefehl::beenden);
            ablauf_ << "letzter Start " + QString::number(letztes.nummer);
        }
        for (Fenster& f : fenster_)
            if (f.lebt) {
                ::kill(f.pid, SIGKILL);
                ::waitpid(f.pid, nullptr, 0);
            }
        if (befunde_.isEmpty())
            pruefe();
        return befunde_;
    }

    const std::map<Art, bool>& geschaltete() const { return an_; }

    QString bericht() const {
        QString text = QString("Saat %1, Familien %2\nAblauf:\n  %3\n")
                           .arg(saat_)
                           .arg(geschaltet(an_))
                           .arg(ablauf_.join("\n  "));
        for (const Fenster& f : fenster_) {
            // Without the offscreen platform's and Qt's own notes, which carry nothing of the saves.
            QStringList gesagt = gesagt_von(f);
            gesagt.removeIf([](const QString& z) {
                return z.startsWith("This plugin") || z.startsWith("QStandardPaths");
            });
            text += QString("Fenster %1 sagte:\n  %2\n").arg(f.nummer).arg(gesagt.join("\n  "));
        }
        for (const QString& name : QDir(ordner_).entryList(QDir::Files | QDir::Hidden))
            text += QString("%1:\n%2\n").arg(name, QString::fromLatin1(lies(name)).remove('\r'));
        return text;
    }

  private:
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
    bool an(Art art) const { return an_.at(art); }

    void befund(const QString& text) { befunde_ << text; }

    void richte_ordner_ein() {
        QDir().mkpath(ordner_);
        const QByteArray o = QFile::encodeName(ordner_);
        ::chown(o.constData(), benutzer, benutzer);
        // A class folder where another user may make names, or the user's own.
        geteilt_ = an(Art::gepflanzte_namen) && zahl(0, 1) == 1;
        ::chmod(o.constData(), geteilt_ ? 0777 : 0700);
        if (!geteilt_)
            return;
        const char* namen[] = {".nmrl_sperre",
                               ".nmrl_sperre_4242",
                               ".nmrl_sperre_4242_2",
                               "nmrl_beiseite.ini",
                               "nmrl_log_beiseite.log",
                               "notizen_aus_anderem_fenster.txt",
                               ".nmrl_log_beiseite_genommen.log",
                               ".nmrl_beiseite_genommen.ini"};
        // A third pupil of the class, or the classmate whose windows run beside: then its own windows
        // find those names their own. Taken from the seed, not drawn, so that every seed replays its run;
        // seeds kept before the third pupil came run without, as they were found.
        const uid_t pflanzer =
            an(Art::dritter_pflanzer) && saat_ % 2 == 1 ? dritter_benutzer : gewoehnlicher_benutzer;
        QStringList gepflanzt;
        for (const char* name : namen) {
            if (zahl(0, 2) != 0)
                continue;
            const QByteArray pfad = o + "/" + name;
            const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0)
                continue;
            ::close(fd);
            ::chown(pfad.constData(), pflanzer, pflanzer);
            gepflanzt << name;
        }
        ablauf_ << QString("geteilter Ordner, gepflanzt von %1: ").arg(pflanzer) + gepflanzt.join(' ');
    }

    // A new window of `uid`; where a clock runs wrong, on a machine whose clock does so at times.
    Fenster& starte(unsigned uid = benutzer) {
        int uhr_vor = 0;
        if (an(Art::uhr_vor) && zahl(0, 2) == 0)
            uhr_vor = 3600 + 120;
        else if (an(Art::uhr_nach) && zahl(0, 2) == 0)
            uhr_vor = -3600 - 120;
        Fenster f;
        f.uid = uid;
        f.nummer = static_cast<int>(fenster_.size());
        f.protokoll = ordner_ + QString(".fenster_%1.txt").arg(f.nummer);
        int hin[2], her[2];
        if (::pipe(hin) != 0 || ::pipe(her) != 0) {
            befund("keine Pipe");
            fenster_.push_back(f);
            return fenster_.back();
        }
        ::fcntl(hin[1], F_SETFD, FD_CLOEXEC);
        ::fcntl(her[0], F_SETFD, FD_CLOEXEC);
        // Its stderr into its log, for what it said.
        const int log = ::open(QFile::encodeName(f.protokoll).constData(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int fehler = ::dup(STDERR_FILENO);
        ::dup2(log, STDERR_FILENO);
        f.pid = starte_testprozess(zufallsfenster_rolle(hin[0], her[1], uid, uhr_vor, ordner_));
        ::dup2(fehler, STDERR_FILENO);
        ::close(fehler);
        ::close(log);
        ::close(hin[0]);
        ::close(her[1]);
        f.hin = hin[1];
        f.her = her[0];
        f.lebt = f.pid > 0;
        ablauf_ << QString("Fenster %1 gestartet%2%3")
                       .arg(f.nummer)
                       .arg(uid == benutzer ? QString() : QString(" als %1").arg(uid))
                       .arg(uhr_vor == 0 ? QString() : QString(", Uhr %1 s").arg(uhr_vor));
        fenster_.push_back(f);
        // Up, its signals caught, before anything else happens to it.
        if (f.lebt)
            sende(fenster_.back(), {zufallsbefehl::nichts, 0, 0, 0});
        return fenster_.back();
    }

    bool sende_ohne_warten(Fenster& f, const Zufallsbefehl& befehl) {
        return ::write(f.hin, &befehl, sizeof befehl) == sizeof befehl;
    }
    bool sende(Fenster& f, const Zufallsbefehl& befehl) {
        if (sende_ohne_warten(f, befehl) && lies_binnen(f.her, antwort_binnen))
            return true;
        befund(QString("Fenster %1 antwortet nicht auf '%2'").arg(f.nummer).arg(befehl.was));
        return false;
    }

    // The window's end as `wie` makes it, judged as the program's must go.
    void beende(Fenster& f, char wie, int signal = 0) {
        std::optional<int> status;
        QString weg;
        if (wie == zufallsbefehl::beenden) {
            weg = "Strg+Q";
            sende(f, {zufallsbefehl::beenden, 0, 0, 0});
            // The window stays where its notes can be neither saved nor kept beside, and says so:
            // a second Ctrl+Q ends.
            for (const auto bis = steady_clock::now() + ende_binnen; !status && steady_clock::now() < bis;) {
                status = status_binnen(f.pid, milliseconds{100});
                if (!status && !f.zweimal_q && hat_gesagt(f, "weder gespeichert noch daneben abgelegt")) {
                    sende_ohne_warten(f, {zufallsbefehl::beenden, 0, 0, 0});
                    f.zweimal_q = true;
                    weg += " zweimal";
                }
            }
        } else if (wie == zufallsbefehl::x_ende) {
            weg = "X-Server weg";
            sende_ohne_warten(f, {zufallsbefehl::x_ende, 0, 0, 0});
            status = status_binnen(f.pid, ende_binnen);
        } else if (wie == 's') {
            weg = QString("Signal %1").arg(signal);
            ::kill(f.pid, signal);
            status = status_binnen(f.pid, ende_binnen);
        } else if (wie == '2') {
            weg = QString("zwei Signale %1").arg(signal);
            ::kill(f.pid, signal);
            std::this_thread::sleep_for(milliseconds{zahl(0, 300)});
            ::kill(f.pid, signal);
            status = status_binnen(f.pid, sofort_binnen);
        } else if (wie == 'Q') {
            weg = QString("Strg+Q, dann Signal %1").arg(signal);
            sende_ohne_warten(f, {zufallsbefehl::beenden, 0, 0, 0});
            std::this_thread::sleep_for(milliseconds{zahl(20, 300)});
            ::kill(f.pid, signal);
            status = status_binnen(f.pid, ende_binnen);
        } else {
            weg = "SIGKILL";
            ::kill(f.pid, SIGKILL);
            f.getoetet = true;
            status = status_binnen(f.pid, ende_binnen);
        }
        ablauf_ << QString("Fenster %1 beendet: %2").arg(f.nummer).arg(weg);
        f.lebt = false;
        ::close(f.hin);
        ::close(f.her);
        if (!status) {
            befund(QString("Fenster %1 endete nicht (%2)").arg(f.nummer).arg(weg));
            ::kill(f.pid, SIGKILL);
            ::waitpid(f.pid, nullptr, 0);
        } else if (WIFSIGNALED(*status) && !(f.getoetet && WTERMSIG(*status) == SIGKILL)) {
            befund(QString("Fenster %1 endete durch Signal %2 (%3)")
                       .arg(f.nummer)
                       .arg(WTERMSIG(*status))
                       .arg(weg));
        } else if (WIFEXITED(*status) && WEXITSTATUS(*status) >= 124) {
            befund(QString("Fenster %1 endete mit %2 (%3)").arg(f.nummer).arg(WEXITSTATUS(*status)).arg(weg));
        }
    }

    std::vector<Fenster*> lebende() {
        std::vector<Fenster*> da;
        for (Fenster& f : fenster_)
            if (f.lebt)
                da.push_back(&f);
        return da;
    }

    int zufallssignal() {
        const int signale[] = {SIGTERM, SIGHUP, SIGINT};
        return signale[zahl(0, 2)];
    }

    // One random action or fault.
    void schritt() {
        std::vector<Fenster*> da = lebende();
        if (da.empty() || (da.size() < 3 && fenster_.size() < 8 && an(Art::neustart) && zahl(0, 5) == 0)) {
            starte();
            return;
        }
        std::vector<Art> moeglich;
        for (const Familie& fam : familien)
            if (an(fam.art))
                moeglich.push_back(fam.art);
        // Typing is what a user does most.
        for (int i = 0; i < 6; ++i)
            for (Art a : {Art::taste, Art::titel, Art::optionen, Art::notizen})
                if (an(a))
                    moeglich.push_back(a);
        const Art art = moeglich[zahl(0, static_cast<int>(moeglich.size()) - 1)];
        Fenster& f = *da[zahl(0, static_cast<int>(da.size()) - 1)];
        const bool aendert = an(Art::zwei_fenster_aendern) || f.nummer == 0;
        switch (art) {
            case Art::neustart:
                if (fenster_.size() < 8)
                    starte();
                break;
            case Art::zweiter_benutzer:
                // A classmate's window: the user's files are not its own, nor its files the user's.
                if (geteilt_ && fenster_.size() < 8 && lebende().size() < 3)
                    starte(gewoehnlicher_benutzer);
                break;
            case Art::titel:
            case Art::taste:
                if (f.eintrag < 0 || art == Art::titel) {
                    if (static_cast<int>(eintraege_.size()) >= hoechstens_eintraege)
                        break;
                    f.eintrag = static_cast<int>(eintraege_.size());
                    eintraege_.push_back({f.nummer, {}});
                    const int wert = neuer_wert(f.eintrag);
                    ablauf_ << QString("Fenster %1: Titel, %2").arg(f.nummer).arg(wert);
                    sende(f, {zufallsbefehl::titel, zahl(1, 2), wert, 0});
                } else {
                    const int wert = neuer_wert(f.eintrag);
                    ablauf_ << QString("Fenster %1: Taste, %2").arg(f.nummer).arg(wert);
                    sende(f, {zufallsbefehl::taste, wert, 0, 0});
                }
                break;
            case Art::optionen:
                if (aendert) {
                    // A value no change gave before: a save that finds its value in the file already
                    // changes nothing there, so a value given twice could not tell which change stands.
                    int wert = zahl(0, 9);
                    while (std::any_of(einstellungen_.begin(), einstellungen_.end(),
                                       [wert](const Einstellungswert& v) { return v.wert == wert; }))
                        ++wert;
                    std::vector<int> laufende;
                    for (const Fenster& l : fenster_)
                        if (l.lebt)
                            laufende.push_back(l.nummer);
                    einstellungen_.push_back({f.nummer, wert, laufende});
                    ablauf_ << QString("Fenster %1: Optionen, ergebnis=%2").arg(f.nummer).arg(wert);
                    sende(f, {zufallsbefehl::optionen, wert, 0, 0});
                }
                break;
            case Art::notizen:
                if (aendert) {
                    const int wert = ++notizzahl_;
                    f.notizen.push_back(wert);
                    ablauf_ << QString("Fenster %1: Notizen N%2").arg(f.nummer).arg(wert);
                    sende(f, {zufallsbefehl::notizen, wert, 0, 0});
                }
                break;
            case Art::strg_q:
                beende(f, zufallsbefehl::beenden);
                break;
            case Art::signal:
                beende(f, 's', zufallssignal());
                break;
            case Art::zweites_signal:
                beende(f, '2', zufallssignal());
                break;
            case Art::x_ende:
                beende(f, zufallsbefehl::x_ende);
                break;
            case Art::signal_nach_strg_q:
                beende(f, 'Q', zufallssignal());
                break;
            case Art::sigkill:
                // At a random moment of what the window does: a key given, its save on its way.
                if (f.eintrag >= 0 && zahl(0, 1) == 0) {
                    const int wert = neuer_wert(f.eintrag);
                    ablauf_ << QString("Fenster %1: Taste, %2, ohne zu warten").arg(f.nummer).arg(wert);
                    sende_ohne_warten(f, {zufallsbefehl::taste, wert, 0, 0});
                    std::this_thread::sleep_for(milliseconds{zahl(0, 40)});
                }
                beende(f, 'k');
                break;
            case Art::eio:
                stoere(f, EIO, zahl(0, 1) == 0 ? Speicherschritt::schreiben : Speicherschritt::sync);
                break;
            case Art::enospc:
                stoere(f, ENOSPC, Speicherschritt::schreiben);
                break;
            case Art::erofs:
                stoere(f, EROFS, Speicherschritt::anlegen);
                break;
            case Art::eacces:
                stoere(f, EACCES, Speicherschritt::anlegen);
                break;
            case Art::haengen:
                stoere(f, 0, static_cast<Speicherschritt>(zahl(0, 4)));
                // A save that hangs, and a start beside it on a machine whose clock may run ahead.
                if (f.eintrag >= 0 && zahl(0, 1) == 0) {
                    const int wert = neuer_wert(f.eintrag);
                    ablauf_ << QString("Fenster %1: Taste, %2").arg(f.nummer).arg(wert);
                    sende(f, {zufallsbefehl::taste, wert, 0, 0});
                    if (zahl(0, 1) == 0 && lebende().size() < 3 && fenster_.size() < 8)
                        starte();
                }
                break;
            case Art::sperre_woanders:
                halte_sperre(zahl(300, 3000));
                break;
            case Art::uhr_vor:
            case Art::uhr_nach: {
                const int sekunden = art == Art::uhr_vor ? 3600 : -3600;
                ablauf_ << QString("Fenster %1: Uhr %2 s").arg(f.nummer).arg(sekunden);
                sende(f, {zufallsbefehl::uhr, sekunden, 0, 0});
                break;
            }
            case Art::zwei_fenster_aendern:
            case Art::gepflanzte_namen:
            case Art::dritter_pflanzer:
                break;
        }
    }

    // The next value of entry `e`'s first box: the entry's number and a count, so that a value read
    // back names its entry and its place among the entry's values.
    int neuer_wert(int e) {
        Eintrag& eintrag = eintraege_[e];
        const int wert = (10 + e) * 100 + 10 + static_cast<int>(eintrag.werte.size());
        eintrag.werte.push_back(wert);
        return wert;
    }

    void stoere(Fenster& f, int fehler, Speicherschritt schritt) {
        const int dauer = zahl(100, 2500);
        ablauf_ << QString("Fenster %1: Schritt %2 %3 für %4 ms")
                       .arg(f.nummer)
                       .arg(static_cast<int>(schritt))
                       .arg(fehler == 0 ? QString("hängt") : QString("errno %1").arg(fehler))
                       .arg(dauer);
        f.gestoert = f.gestoert || fehler != 0;
        sende(f, {zufallsbefehl::stoerung, fehler, static_cast<int>(schritt), dauer});
    }

    // Another instance of the user's holds the folder's lock for `ms`.
    void halte_sperre(int ms) {
        int rohr[2];
        if (::pipe(rohr) != 0)
            return;
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(rohr[0]);
            if (!werde_benutzer(benutzer, benutzer))
                ::_exit(126);
            GewarteteSperre sperre(ordner_ + "/nmrl.ini", milliseconds{20000});
            const char gehalten = sperre.gehalten() ? 1 : 0;
            if (::write(rohr[1], &gehalten, 1) != 1)
                ::_exit(1);
            std::this_thread::sleep_for(milliseconds{ms});
            ::_exit(0);
        }
        ::close(rohr[1]);
        const bool gemeldet = kind > 0 && lies_binnen(rohr[0], milliseconds{25000});
        ::close(rohr[0]);
        ablauf_ << QString("Sperre woanders für %1 ms%2").arg(ms).arg(gemeldet ? "" : " (nicht bekommen)");
        if (kind > 0)
            halter_.push_back(kind);
    }
    void lass_sperren_los() {
        for (pid_t kind : halter_) ::waitpid(kind, nullptr, 0);
        halter_.clear();
    }

    // --- The oracle ---

    QByteArray lies(const QString& name) const {
        QFile datei(ordner_ + "/" + name);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    // What window `f` has said by now, line by line: on stderr, and its line's messages as "zeile: ...".
    static QStringList gesagt_von(const Fenster& f) {
        QFile p(f.protokoll);
        return p.open(QIODevice::ReadOnly) ? QString::fromUtf8(p.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }
    static bool hat_gesagt(const Fenster& f, const QString& text) {
        return gesagt_von(f).join('\n').contains(text);
    }

    // Which of its files window `f` said it lost changes of (stderr or its line).
    bool sagte_verloren(const Fenster& f, const QString& datei) const {
        static const QStringList verloren = {"bleibt ohne die letzten Änderungen",
                                             "konnte nicht beiseite gelegt", "war bis zum Ende nicht",
                                             "gehört einem anderen Benutzer"};
        for (const QString& zeile : gesagt_von(f))
            if (zeile.contains(datei))
                for (const QString& v : verloren)
                    if (zeile.contains(v))
                        return true;
        return false;
    }
    // The last start as the user window `f` ran as: only it takes in what that user's windows kept
    // beside, and says what it cannot.
    const Fenster& letzter_start_wie(const Fenster& f) const {
        return *std::find_if(fenster_.rbegin(), fenster_.rend(),
                             [&](const Fenster& s) { return s.uid == f.uid; });
    }
    // Whether that start said it left kept parts of `datei` beside.
    bool letzter_start_liess_beiseite(const Fenster& f, const QString& datei) const {
        const QStringList zeilen = gesagt_von(letzter_start_wie(f));
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const QString& zeile) { return zeile.startsWith("zeile: Neben " + datei); });
    }
    // Whether the last start said `datei` is another user's: then none of the user's changes is in it.
    bool letzter_start_sagte_fremd(const Fenster& f, const QString& datei) const {
        const QStringList zeilen = gesagt_von(letzter_start_wie(f));
        return std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& zeile) {
            return zeile.contains("/" + datei + " gehört einem anderen Benutzer") ||
                   zeile.contains(" " + datei + " gehört einem anderen Benutzer");
        });
    }
    // Whether window `f`'s end said it kept changes of `datei` beside, where the user looks for them.
    static bool sagte_beiseite(const Fenster& f, const QString& datei) {
        const QStringList zeilen = gesagt_von(f);
        return std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& zeile) {
            return zeile.contains("/" + datei + " gespeichert ist, steht in ");
        });
    }
    static bool sagte_einstellungen_ueberholt(const Fenster& f) {
        const QStringList gesagt = gesagt_von(f);
        return std::any_of(gesagt.begin(), gesagt.end(), [](const QString& zeile) {
            return zeile.contains("nmrl_beiseite") && zeile.contains("danach anders gespeichert");
        });
    }
    // Where a full or failing disk kept overtaken values nowhere, that is said: they are lost.
    static bool sagte_ueberholt_verloren(const Fenster& f) {
        const QStringList gesagt = gesagt_von(f);
        return std::any_of(gesagt.begin(), gesagt.end(), [](const QString& zeile) {
            return zeile.contains("danach anders gespeichert") && zeile.contains("nicht aufgehoben");
        });
    }
    // Whether settings change `w` gave way to another window's save after it was given: its window
    // said so (its value pending) or a window started after it (its value kept beside), another window
    // changed the settings, and the value is kept as overtaken, or said kept nowhere.
    bool ueberholt(const Einstellungswert& w) const {
        const bool anderes = std::any_of(einstellungen_.begin(), einstellungen_.end(),
                                         [&](const Einstellungswert& v) { return v.fenster != w.fenster; });
        const auto sagte_es = [&](bool (*sagte)(const Fenster&)) {
            return std::any_of(fenster_.begin(), fenster_.end(), [&](const Fenster& f) {
                return (f.nummer > w.fenster ||
                        std::find(w.laufende.begin(), w.laufende.end(), f.nummer) != w.laufende.end()) &&
                       sagte(f);
            });
        };
        const bool gesagt = sagte_es(&sagte_einstellungen_ueberholt);
        if (anderes && sagte_es(&sagte_ueberholt_verloren))
            return true;
        if (!anderes || !gesagt)
            return false;
        const QString wert = QString("[KOMMA]\r\nergebnis=%1\r\n").arg(w.wert);
        const QStringList kopien = QDir(ordner_).entryList({"nmrl_beiseite_ueberholt*"}, QDir::Files);
        return std::any_of(kopien.begin(), kopien.end(), [&](const QString& kopie) {
            return QString::fromLatin1(lies(kopie)).contains(wert);
        });
    }
    // Whether what window `f` changed in `datei` must be in the file. Another's file takes none of its
    // changes; what its end kept beside must then stay there and be named by the last start, which
    // cannot take it in.
    bool muss_stehen(const Fenster& f, const QString& datei) const {
        if (f.getoetet || sagte_verloren(f, datei) || letzter_start_liess_beiseite(f, datei))
            return false;
        return !letzter_start_sagte_fremd(f, datei) || sagte_beiseite(f, datei);
    }

    void pruefe() {
        pruefe_meldungen();
        pruefe_verlauf();
        pruefe_einstellungen();
        pruefe_notizen();
    }

    // A failed save said by a window none of whose saves was made to fail, nor the disk filled, is
    // a false message; another user's file is a true one. Settings said overtaken where no window
    // changed them after another's did are a false message too.
    void pruefe_meldungen() {
        bool zwei_aendernde = false;
        for (std::size_t i = 1; i < einstellungen_.size(); ++i)
            zwei_aendernde = zwei_aendernde || einstellungen_[i].fenster != einstellungen_[i - 1].fenster;
        // In its line or on stderr, whichever the window's end let it say: the last start of what was
        // kept beside, any window of its own values pending.
        for (const Fenster& f : fenster_)
            if (!zwei_aendernde && sagte_einstellungen_ueberholt(f))
                befund(
                    QString("Fenster %1 nennt Einstellungen überholt, die kein anderes Fenster danach setzte")
                        .arg(f.nummer));
        for (const Fenster& f : fenster_) {
            if (f.gestoert)
                continue;
            for (const QString& zeile : gesagt_von(f))
                if (zeile.startsWith("zeile: ") && zeile.contains("konnte nicht gespeichert werden") &&
                    !zeile.contains("gehört einem anderen Benutzer"))
                    befund(QString("Fenster %1 sagt ohne Störung: %2").arg(f.nummer).arg(zeile));
        }
    }

    void pruefe_verlauf() {
        const QByteArray verlauf = lies("nmrl_log.log");
        std::map<int, QStringList> gefunden;  // entry -> the values of it read back
        static const QRegularExpression parameter1("^Parameter1=(\\d*)\\r?$",
                                                   QRegularExpression::MultilineOption);
        for (auto it = parameter1.globalMatch(QString::fromLatin1(verlauf)); it.hasNext();) {
            const QString wert = it.next().captured(1);
            if (wert.size() < 2)
                continue;  // an entry opened, or its first key, by a window killed then
            const int e = wert.left(2).toInt() - 10;
            if (e < 0 || e >= static_cast<int>(eintraege_.size())) {
                befund("Im Verlauf steht ein Wert, den niemand tippte: " + wert);
                continue;
            }
            gefunden[e] << wert;
        }
        for (int e = 0; e < static_cast<int>(eintraege_.size()); ++e) {
            const Eintrag& eintrag = eintraege_[e];
            const QStringList& da = gefunden[e];
            if (da.size() > 1)
                befund(QString("Eintrag %1 steht %2-mal im Verlauf: %3")
                           .arg(e)
                           .arg(da.size())
                           .arg(da.join(' ')));
            if (da.size() == 1) {
                const bool getippt = std::any_of(eintrag.werte.begin(), eintrag.werte.end(),
                                                 [&](int w) { return QString::number(w).startsWith(da[0]); });
                if (!getippt)
                    befund(QString("Eintrag %1 hält %2, was sein Fenster nie tippte").arg(e).arg(da[0]));
            }
            const Fenster& f = fenster_[eintrag.fenster];
            if (eintrag.werte.empty() || !muss_stehen(f, "nmrl_log.log"))
                continue;
            const QString letzter = QString::number(eintrag.werte.back());
            if (da.isEmpty())
                befund(QString("Eintrag %1 des Fensters %2 fehlt im Verlauf (zuletzt %3 getippt)")
                           .arg(e)
                           .arg(f.nummer)
                           .arg(letzter));
            else if (da[0] != letzter)
                befund(QString("Eintrag %1 des Fensters %2 hält %3, zuletzt getippt war %4")
                           .arg(e)
                           .arg(f.nummer)
                           .arg(da[0], letzter));
        }
    }

    void pruefe_einstellungen() {
        if (einstellungen_.empty())
            return;
        static const QRegularExpression ergebnis("^ergebnis=(\\d*)\\r?$",
                                                 QRegularExpression::MultilineOption);
        const auto treffer = ergebnis.match(QString::fromLatin1(lies("nmrl.ini")));
        const QString steht = treffer.hasMatch() ? treffer.captured(1) : QString("(keiner)");
        // The last change that must stand, and any after it that may have gone with a kill or given
        // way to a save of another window's.
        // A value its own window replaced by a later one that gave way gave way with it: the other
        // window's save stood over the key for both.
        const auto mit_ueberholt = [&](int i) {
            for (int j = i; j < static_cast<int>(einstellungen_.size()); ++j)
                if (einstellungen_[j].fenster == einstellungen_[i].fenster && ueberholt(einstellungen_[j]))
                    return true;
            return false;
        };
        std::set<QString> erlaubt;
        int letzter_muss = -1;
        for (int i = 0; i < static_cast<int>(einstellungen_.size()); ++i)
            if (muss_stehen(fenster_[einstellungen_[i].fenster], "nmrl.ini") && !mit_ueberholt(i))
                letzter_muss = i;
        if (letzter_muss < 0)
            return;
        for (int i = letzter_muss; i < static_cast<int>(einstellungen_.size()); ++i)
            erlaubt.insert(QString::number(einstellungen_[i].wert));
        if (!erlaubt.contains(steht))
            befund(QString("In nmrl.ini steht ergebnis=%1, zuletzt gesetzt war %2 (Fenster %3)")
                       .arg(steht)
                       .arg(einstellungen_[letzter_muss].wert)
                       .arg(einstellungen_[letzter_muss].fenster));
    }

    void pruefe_notizen() {
        // The notes file and every copy kept beside it (those planted are empty).
        QStringList dateien{"notizen.txt"};
        for (const QFileInfo& kopie :
             QDir(ordner_).entryInfoList({"notizen_aus_anderem_fenster*"}, QDir::Files))
            dateien << kopie.fileName();
        std::vector<QString> inhalte;
        for (const QString& d : dateien) inhalte.push_back(QString::fromLatin1(lies(d)));
        for (const QString& inhalt : inhalte)
            for (int n = 1; n <= notizzahl_; ++n)
                if (inhalt.count(QRegularExpression(QString("N%1\\b").arg(n))) > 1)
                    befund(QString("N%1 steht zweimal in einer Notizdatei").arg(n));
        for (const Fenster& f : fenster_) {
            if (f.notizen.empty() || f.zweimal_q || !muss_stehen(f, "notizen.txt"))
                continue;
            const bool alle_in_einer =
                std::any_of(inhalte.begin(), inhalte.end(), [&](const QString& inhalt) {
                    return std::all_of(f.notizen.begin(), f.notizen.end(), [&](int n) {
                        return inhalt.contains(QRegularExpression(QString("N%1\\b").arg(n)));
                    });
                });
            if (!alle_in_einer)
                befund(QString("Die Notizen des Fensters %1 (bis N%2) stehen in keiner Datei ganz (%3)")
                           .arg(f.nummer)
                           .arg(f.notizen.back())
                           .arg(dateien.join(' ')));
        }
    }

    std::uint64_t saat_;
    std::mt19937_64 zufall_;
    QString ordner_;
    std::map<Art, bool> an_;
    std::vector<Fenster> fenster_;
    std::vector<Eintrag> eintraege_;
    std::vector<Einstellungswert> einstellungen_;
    int notizzahl_ = 0;
    bool geteilt_ = false;  // a class folder where another user may make names
    std::vector<pid_t> halter_;
    QStringList ablauf_;
    QStringList befunde_;
};

class SpeichernZufall : public KatalogTest {};

TEST_F(SpeichernZufall, EveryChangeIsInItsFileOrSaidLostAfterRandomActionsAndFaults) {
    if (const char* rolle = testprozess_rolle())
        bediene_zufallsfenster(rolle);
    if (!als_root())
        GTEST_SKIP() << "needs the superuser, for an ordinary user and another beside";
    QStringList unbekannt;
    const std::map<Art, bool> an = geschaltete_familien(unbekannt);
    ASSERT_TRUE(unbekannt.isEmpty()) << "NUMAREL_ZUFALL_FAMILIEN names no family: "
                                     << unbekannt.join(',').toStdString();
    std::vector<FesteSaat> saaten = feste_saaten;
    const bool eine_saat = qEnvironmentVariableIsSet("NUMAREL_ZUFALL_SAAT");
    if (eine_saat)
        saaten = {{qEnvironmentVariable("NUMAREL_ZUFALL_SAAT").toULongLong(), nullptr}};
    const std::chrono::seconds zeit{qEnvironmentVariableIntValue("NUMAREL_ZUFALL_SEKUNDEN") > 0
                                        ? qEnvironmentVariableIntValue("NUMAREL_ZUFALL_SEKUNDEN")
                                        : zeit_fuer_saaten.count()};
    // The folder's parent may be passed by the user the windows run as.
    ::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0711);
    const QString hier = QDir::currentPath();
    const pid_t saaten_laufen = starte_mit_eigenem_tmp([&] {
        std::random_device quelle;
        int gelaufen = 0;
        const auto bis = steady_clock::now() + zeit;
        for (std::size_t i = 0; eine_saat ? i < saaten.size() : steady_clock::now() < bis; ++i) {
            const std::uint64_t saat =
                i < saaten.size() ? saaten[i].saat : (std::uint64_t{quelle()} << 32 | quelle());
            Lauf lauf(saat, hier + QString("/saat_%1").arg(saat),
                      i < saaten.size() && saaten[i].familien ? familien_von(saaten[i].familien) : an);
            const QStringList befunde = lauf.laufe();
            ++gelaufen;
            if (!befunde.isEmpty()) {
                std::fprintf(
                    stderr,
                    "%s\nBefunde (Saat %d dieses Laufs):\n  %s\nWiederholen: NUMAREL_ZUFALL_SAAT=%llu "
                    "NUMAREL_ZUFALL_FAMILIEN=%s ui_tests --gtest_filter='SpeichernZufall.*'\n",
                    qUtf8Printable(lauf.bericht()), gelaufen, qUtf8Printable(befunde.join("\n  ")),
                    static_cast<unsigned long long>(saat), qUtf8Printable(als_schalter(lauf.geschaltete())));
                return 1;
            }
            if (eine_saat)
                std::fprintf(stderr, "%s", qUtf8Printable(lauf.bericht()));
            QDir(hier + QString("/saat_%1").arg(saat)).removeRecursively();
        }
        std::fprintf(stderr, "%d Saaten ohne Befund (Familien %s)\n", gelaufen,
                     qUtf8Printable(geschaltet(an)));
        return 0;
    });
    // A seed begun just before the time is up runs to its end, each of its waits bounded.
    const int ergebnis = warte_auf_tmp_schritt(saaten_laufen, zeit + std::chrono::seconds{300});
    if (ergebnis == ohne_eigenes_tmp)
        GTEST_SKIP() << "needs a mount namespace";
    EXPECT_EQ(ergebnis, 0) << "a seed found what its report above says";
}

}  // namespace
