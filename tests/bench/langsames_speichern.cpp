// Typing while every save is slow, as on a network home: each step of a whole-file save (create,
// write, sync, rename) takes 50 ms longer, a save 200 ms. On the real window, its keys coming as a
// user's events reach it (press, release, repaint), each at the moment the user presses it: a key
// due while the window is busy is delivered as soon as the window can take it, as a window
// system's queue holds it, and its delay counts from the moment it was due.
// - 15 keys a second for 5 s into a parameter box: each key's repaint after its press, when the
//   history on disk holds the last key's value, and how long Ctrl+Q takes to close the window,
//   each beside a floor that does what the program must for it, in seven rounds (and Ctrl+Q in
//   ten windows more); the floor's keys in turn with the program's.
// - 2,000 keys at full speed: the time until the parameter box shows its last text, beside the
//   same keys into the search box. The parameter box's run stops once it has taken five times the
//   search box's time, since the goal can then no longer be met. Then the time until every save
//   the keys left is made, which the process's end waits for.
// The figures come from whatever platform QT_QPA_PLATFORM names (offscreen when it names none).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/wdialogtemplate.h"
#include "platform/wmenu.h"
#include "tests/bench/bremse.h"
#include "tests/bench/cpu_zeit.h"
#include "tests/bench/hauptfenster_bedienen.h"
#include "tests/bench/mit_hauptfenster.h"
#include "tests/bench/nacktes_tippfeld.h"
#include "tests/bench_leer/steuerelemente_des_hauptfensters.h"
#include "tests/gestoerte_systemaufrufe.h"

namespace {

using namespace bench;

constexpr std::chrono::milliseconds schritt_dauer{50};
constexpr double speicher_ms = 4 * schritt_dauer.count();

// The history's saves as the slowed steps see them, on the clock of the run that watches them:
// when each began (the new file's create) and when its steps were done (the folder's sync, which
// is not slowed, comes after the rename).
struct Verlaufsspeicherung {
    double beginn = 0;
    double fertig = std::numeric_limits<double>::infinity();
};
std::mutex verlauf_schutz;
const QElapsedTimer* verlauf_uhr = nullptr;
std::vector<Verlaufsspeicherung> verlauf_speicherungen;

void merke_schritt(Speicherschritt schritt, const QString& ziel) {
    if (!ziel.endsWith(QLatin1String("/nmrl_log.log")))
        return;
    const std::lock_guard<std::mutex> halt(verlauf_schutz);
    if (!verlauf_uhr)
        return;
    const double jetzt = static_cast<double>(verlauf_uhr->nsecsElapsed()) / 1e6;
    if (schritt == Speicherschritt::anlegen)
        verlauf_speicherungen.push_back({jetzt});
    else if (schritt == Speicherschritt::ordner_sync && !verlauf_speicherungen.empty())
        verlauf_speicherungen.back().fertig = jetzt;
}

int langsamer_schritt(Speicherschritt schritt, const QString& ziel) {
    merke_schritt(schritt, ziel);
    if (schritt != Speicherschritt::ordner_sync)
        std::this_thread::sleep_for(schritt_dauer);
    return 0;
}

// The history's saves watched on `uhr` while this lives.
class Verlaufsbeobachtung {
  public:
    explicit Verlaufsbeobachtung(const QElapsedTimer& uhr) {
        const std::lock_guard<std::mutex> halt(verlauf_schutz);
        verlauf_uhr = &uhr;
        verlauf_speicherungen.clear();
    }
    ~Verlaufsbeobachtung() {
        const std::lock_guard<std::mutex> halt(verlauf_schutz);
        verlauf_uhr = nullptr;
    }
    Verlaufsbeobachtung(const Verlaufsbeobachtung&) = delete;
    Verlaufsbeobachtung& operator=(const Verlaufsbeobachtung&) = delete;

    // How long after `moment` the save under way then had its steps done; 0 when none was.
    static double rest_der_speicherung_um(double moment) {
        const std::lock_guard<std::mutex> halt(verlauf_schutz);
        for (const Verlaufsspeicherung& s : verlauf_speicherungen)
            if (s.beginn <= moment && moment < s.fertig)
                return s.fertig - moment;
        return 0;
    }
};

// The moments, on `uhr`, at which one widget painted, and the CPU time of the window's thread
// then, while this lives.
class Malzeiten : public QObject {
  public:
    Malzeiten(QWidget* w, const QElapsedTimer& uhr) : widget_(w), uhr_(uhr) { w->installEventFilter(this); }
    ~Malzeiten() override {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    Malzeiten(const Malzeiten&) = delete;
    Malzeiten& operator=(const Malzeiten&) = delete;

    // The first paint at or after `ab`, or infinity when none came.
    double erste_ab(double ab) const {
        const auto t = std::lower_bound(zeiten_.begin(), zeiten_.end(), ab);
        return t == zeiten_.end() ? std::numeric_limits<double>::infinity() : *t;
    }
    // The thread's CPU time at that paint, or infinity.
    double cpu_der_ersten_ab(double ab) const {
        const auto t = std::lower_bound(zeiten_.begin(), zeiten_.end(), ab);
        return t == zeiten_.end() ? std::numeric_limits<double>::infinity() : cpu_[t - zeiten_.begin()];
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == widget_ && ereignis->type() == QEvent::Paint) {
            zeiten_.push_back(jetzt(uhr_));
            cpu_.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID));
        }
        return QObject::eventFilter(objekt, ereignis);
    }

    static double jetzt(const QElapsedTimer& uhr) { return static_cast<double>(uhr.nsecsElapsed()) / 1e6; }

  private:
    QPointer<QWidget> widget_;
    const QElapsedTimer& uhr_;
    std::vector<double> zeiten_, cpu_;
};

// Runs the window's event loop, as the program's own does, until `bis` on `uhr` or until `fertig`
// says so, looking at it every millisecond or two.
template <class Fertig>
void laufe_bis(const QElapsedTimer& uhr, double bis, const Fertig& fertig) {
    while (!fertig()) {
        const double rest = bis - Malzeiten::jetzt(uhr);
        if (rest <= 0)
            return;
        QEventLoop schleife;
        QTimer::singleShot(std::min(2, std::max(1, static_cast<int>(rest))), Qt::PreciseTimer, &schleife,
                           &QEventLoop::quit);
        schleife.exec();
    }
}

void laufe_bis(const QElapsedTimer& uhr, double bis) {
    laufe_bis(uhr, bis, [] { return false; });
}

double anteil(std::vector<double> werte, double p) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[static_cast<std::size_t>(p * static_cast<double>(werte.size() - 1))];
}

// A key's effect that shows whatever came before: a digit after "2," and the backspace that takes it.
Qt::Key taste(int n) {
    return n % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace;
}

// The goals of the keys at 15 a second, each over its floor. With the program and its floor keyed
// in turn, the median of the rounds' repaint CPU read 1.26 to 1.40 on unchanged code in 23 runs,
// quiet and beside busy loops on three times the cores; with a fifth of the key's own CPU spun into
// its path (bremse.h) 1.44 to 1.58, with a tenth 1.36 to 1.41. The goal lies between unchanged code
// and a fifth; a tenth is within unchanged code's spread.
constexpr double ziel_malen = 1.42;
constexpr double ziel_malen_wand = 2;
constexpr double ziel_platte = 1.1;
constexpr double ziel_schliessen_ms = 100;

// The moment, on `uhr`, at which a window was hidden, and the CPU time of the window's thread
// then: closed, as the user sees it.
class Verborgen : public QObject {
  public:
    Verborgen(QWidget* fenster, const QElapsedTimer& uhr) : fenster_(fenster), uhr_(uhr) {
        fenster->installEventFilter(this);
    }
    ~Verborgen() override {
        if (fenster_)
            fenster_->removeEventFilter(this);
    }
    Verborgen(const Verborgen&) = delete;
    Verborgen& operator=(const Verborgen&) = delete;

    bool ist_es() const { return zeit < std::numeric_limits<double>::infinity(); }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_ && ereignis->type() == QEvent::Hide && !ist_es()) {
            zeit = Malzeiten::jetzt(uhr_);
            cpu = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

    double zeit = std::numeric_limits<double>::infinity();
    double cpu = 0;

  private:
    QPointer<QWidget> fenster_;
    const QElapsedTimer& uhr_;
};

// 15 keys a second for 5 s, the last one a digit that no key before it typed, in this round or in
// a round before (whose last values the history holds), then Ctrl+Q at the next key's moment.
constexpr int takt_tasten = 75;
constexpr std::array<Qt::Key, 7> letzte_ziffern{Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_6,
                                                Qt::Key_4, Qt::Key_3, Qt::Key_1};
constexpr double abstand_ms = 1000.0 / 15;
constexpr double letzte_taste = (takt_tasten - 1) * abstand_ms;
constexpr double beenden = takt_tasten * abstand_ms;

// Each key's repaint after the moment it was due, and the CPU time of the window's thread from its
// press to that repaint.
struct Takt {
    std::vector<double> wand, cpu;
};

// One box's keys: the moment on `uhr` at which each was pressed and the CPU time of the window's
// thread then, beside the box's paints.
class Tastenfolge {
  public:
    Tastenfolge(QLineEdit* box, const QElapsedTimer& uhr) : box_(box), uhr_(uhr), gemalt_(box, uhr) {}

    void druecke(Qt::Key taste) {
        geliefert_.push_back(Malzeiten::jetzt(uhr_));
        cpu_.push_back(cpu_ms(CLOCK_THREAD_CPUTIME_ID));
        druecke_taste(box_, taste);
    }
    bool ist_gemalt(std::size_t n) const {
        return gemalt_.erste_ab(geliefert_[n]) < std::numeric_limits<double>::infinity();
    }
    bool letzte_ist_gemalt() const { return geliefert_.empty() || ist_gemalt(geliefert_.size() - 1); }
    double cpu_bis_gemalt(std::size_t n) const { return gemalt_.cpu_der_ersten_ab(geliefert_[n]) - cpu_[n]; }

    // Each key's figures, the first one due at `erste` on `uhr` and each next one a key's interval later.
    Takt takt(double erste) const {
        Takt takt;
        for (std::size_t n = 0; n < geliefert_.size(); ++n) {
            takt.wand.push_back(gemalt_.erste_ab(geliefert_[n]) - erste -
                                static_cast<double>(n) * abstand_ms);
            takt.cpu.push_back(cpu_bis_gemalt(n));
        }
        return takt;
    }

  private:
    QLineEdit* box_;
    const QElapsedTimer& uhr_;
    const Malzeiten gemalt_;
    std::vector<double> geliefert_, cpu_;
};

// The program's keys and their floor's.
struct Getippt {
    Takt programm, boden;
};

// The keys into `box` and into its floor `boden` in turn, 15 a second each, each floor key half a
// key's interval after the box's, each at its moment on `uhr`; the box's last key `letzte`, the
// floor's 7. In turn, because a key's CPU wanders with the load of a shared machine by half and
// more from one second to the next, the program's and the floor's alike: keyed one after the
// other, the two met unlike loads; keyed side by side, they meet the same one, and the ratio of
// their p95s keeps what the program adds.
Getippt tippe_im_takt(QLineEdit* box, QLineEdit* boden, const QElapsedTimer& uhr, Qt::Key letzte) {
    Tastenfolge programm(box, uhr), nackt(boden, uhr);
    for (int n = 0; n < takt_tasten; ++n) {
        const bool zuletzt = n == takt_tasten - 1;
        laufe_bis(uhr, n * abstand_ms);
        // The program's key before, painted by now, as the line measures it: where the benchmark
        // is asked to slow the program (bremse.h), what its key costs.
        if (n > 0 && programm.ist_gemalt(n - 1))
            Bremse::probe(programm.cpu_bis_gemalt(n - 1));
        programm.druecke(zuletzt ? letzte : taste(n));
        laufe_bis(uhr, (n + 0.5) * abstand_ms);
        nackt.druecke(zuletzt ? Qt::Key_7 : taste(n));
    }
    laufe_bis(uhr, Malzeiten::jetzt(uhr) + 1000,
              [&] { return programm.letzte_ist_gemalt() && nackt.letzte_ist_gemalt(); });
    return {programm.takt(0), nackt.takt(abstand_ms / 2)};
}

// Ctrl+Q from its moment to the window closed: the wall time, the window's thread's CPU from its
// press, and how late the window took it.
struct Schliessen {
    double wand = std::numeric_limits<double>::infinity();
    double cpu = 0;
    double genommen = 0;
};

// The floor of the last value on disk: one save of the history's bytes with the slowed steps, the
// median of three.
double speichere_im_boden(const QByteArray& verlauf, Bodenschreiber& schreiber) {
    std::vector<double> ms;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schreiber.ersetze(verlauf);
        schreiber.warte();
        ms.push_back(Malzeiten::jetzt(uhr));
    }
    return anteil(ms, 0.5);
}

// The floor of Ctrl+Q: the main window's widget set in stock Qt widgets (bench_leer), showing the
// controls that the program's window shows, by their names, the first parameter box with the
// focus. Its Ctrl+Q ends the window on the next pass of the queue, as the program's window ends (not
// inside the key's own delivery, whose receiver goes with the window), in the program's order: the
// window hidden, then the history's bytes handed to the slowed writer and the window deleted with its
// controls. It is timed until its window is hidden, as the program's is. The median of three, each a
// new window.
Schliessen schliesse_den_boden(const std::set<QString>& gezeigt, const QByteArray& verlauf,
                               Bodenschreiber& schreiber) {
    std::vector<double> wand, cpu;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<QWidget> fenster = baue_steuerelemente_des_hauptfensters(
            wvorlage::finde(QStringLiteral("ID_FORM1_NUMAREL")),
            wmenue::finde_menue(QStringLiteral("ID_FORM1_NUMAREL_MENU_NUMAREL")));
        if (!fenster)
            return {};
        // The controls are the children of the window's client area, beside its menu bar.
        for (QWidget* flaeche : fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            for (QWidget* element : flaeche->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                element->setVisible(gezeigt.count(element->objectName()) > 0);
        QLineEdit* box = element<QLineEdit>(fenster.get(), "textb_parameter_1");
        QElapsedTimer uhr;
        double ende = 0, ende_cpu = 0;
        auto* beenden_taste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), fenster.get());
        QObject::connect(beenden_taste, &QShortcut::activated, [&] {
            QTimer::singleShot(0, [&] {
                fenster->hide();
                ende = Malzeiten::jetzt(uhr);
                ende_cpu = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
                schreiber.ersetze(verlauf);
                fenster.reset();
            });
        });
        fenster->show();
        if (!box || !aktiviere(box)) {
            std::printf("warning: the floor's first parameter box did not get the focus\n");
            return {};
        }
        QWindow* fenster_handle = fenster_von(box);
        uhr.start();
        const double cpu_vorher = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
        QTest::keyClick(fenster_handle, Qt::Key_Q, Qt::ControlModifier);
        laufe_bis(uhr, 30000, [&] { return !fenster; });
        wand.push_back(ende);
        cpu.push_back(ende_cpu - cpu_vorher);
    }
    schreiber.warte();
    return {anteil(wand, 0.5), anteil(cpu, 0.5), 0};
}

// Ctrl+Q, due at `moment` on `uhr`, to the window of `box`, which reaches it when it is done with
// the keys before it; counted from its moment.
Schliessen druecke_ctrl_q(QLineEdit* box, const Verborgen& verborgen, const QElapsedTimer& uhr,
                          double moment) {
    Schliessen schliessen;
    schliessen.genommen = std::max(0.0, Malzeiten::jetzt(uhr) - moment);
    const double cpu = cpu_ms(CLOCK_THREAD_CPUTIME_ID);
    QTest::keyClick(fenster_von(box), Qt::Key_Q, Qt::ControlModifier);
    laufe_bis(uhr, Malzeiten::jetzt(uhr) + 30000, [&] { return verborgen.ist_es(); });
    schliessen.wand = verborgen.zeit - moment;
    schliessen.cpu = verborgen.cpu - cpu;
    return schliessen;
}

// The names of the controls the window shows.
std::set<QString> gezeigte_elemente(QWidget* fenster) {
    std::set<QString> gezeigt;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(fenster))
            gezeigt.insert(w->objectName());
    return gezeigt;
}

// One round's figures, the program's beside its floors'.
struct Runde {
    Takt tasten, boden_tasten;
    double platte = 0, rest_der_laufenden = 0, boden_speichern = 0;
    Schliessen schliessen, boden_schliessen;
    QString letzter_text;

    // What must follow the last key: the save under way then, and one save of its value.
    double platte_boden() const { return rest_der_laufenden + boden_speichern; }
};

// 15 keys a second for 5 s into the first parameter box of the main window, then Ctrl+Q: each
// key's repaint after its press, when the history on disk holds the last key's value, and how
// long Ctrl+Q takes to close the window; then the floors of each.
Runde eine_runde_im_takt(std::size_t nummer) {
    Runde runde;
    const Fenster w;
    Bremse::setze_auf(w.box, QEvent::KeyPress);
    w.waehle();
    // The floors' writer (bodenschreiber.h), its steps slowed as the program's are.
    Bodenschreiber schreiber;
    schreiber.verlangsame([] { std::this_thread::sleep_for(schritt_dauer); });
    // The floor of the keys: a bare line edit whose key does what a key into the parameter box must
    // (nacktes_tippfeld.h), handing the history's bytes to the slowed writer, in a window of its
    // own whose focus it holds; the main window then made the active one, as the user types into
    // it, and the floor's keys reach its window as the program's reach theirs.
    auto tippfeld = std::make_unique<NacktesTippfeld>(w.box->size(), QStringLiteral("2,"), schreiber);
    {
        QFile datei("nmrl_log.log");
        tippfeld->speichere_beim_tippen(datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray());
    }
    aktiviere(tippfeld->feld());
    w.bereit_zum_tippen();
    if (tippfeld->feld()->window()->focusWidget() != tippfeld->feld())
        std::printf("warning: the bare line edit is not its window's focus\n");
    QPointer<QWidget> fenster = w.fenster;
    const std::set<QString> gezeigt = gezeigte_elemente(w.fenster);
    QElapsedTimer uhr;
    uhr.start();
    const Verlaufsbeobachtung beobachtung(uhr);
    const Verborgen verborgen(w.fenster, uhr);
    const Getippt getippt = tippe_im_takt(w.box, tippfeld->feld(), uhr, letzte_ziffern[nummer]);
    runde.tasten = getippt.programm;
    runde.boden_tasten = getippt.boden;
    // Gone before Ctrl+Q, which meets the program's window alone, as it does for the user.
    tippfeld.reset();
    runde.letzter_text = w.box->text();
    const QByteArray letzter_stand = "Parameter1=" + runde.letzter_text.toLatin1() + "\r\n";

    // The disk and the window watched together, from the last key on: the save may still run when
    // Ctrl+Q is pressed.
    double auf_der_platte = std::numeric_limits<double>::infinity();
    QByteArray verlauf;
    const auto sieh_nach = [&] {
        if (auf_der_platte == std::numeric_limits<double>::infinity()) {
            QFile datei("nmrl_log.log");
            if (datei.open(QIODevice::ReadOnly) && (verlauf = datei.readAll()).contains(letzter_stand))
                auf_der_platte = Malzeiten::jetzt(uhr);
        }
        return auf_der_platte < std::numeric_limits<double>::infinity() && verborgen.ist_es();
    };
    laufe_bis(uhr, beenden, sieh_nach);
    if (!verborgen.ist_es() && fenster)
        runde.schliessen = druecke_ctrl_q(w.box, verborgen, uhr, beenden);
    laufe_bis(uhr, Malzeiten::jetzt(uhr) + 30000, sieh_nach);
    Speicherschreiber::beende_alle();
    runde.platte = auf_der_platte - letzte_taste;
    runde.rest_der_laufenden = Verlaufsbeobachtung::rest_der_speicherung_um(letzte_taste);

    schreiber.warte();
    runde.boden_schliessen = schliesse_den_boden(gezeigt, verlauf, schreiber);
    runde.boden_speichern = speichere_im_boden(verlauf, schreiber);
    return runde;
}

// Ctrl+Q after five keys at 15 a second into the first parameter box of a new main window, whose
// saves are then under way, beside its floor: one more of the figures that Ctrl+Q is judged on.
std::pair<Schliessen, Schliessen> ctrl_q_nach_kurzem_tippen() {
    const Fenster w;
    w.waehle();
    w.bereit_zum_tippen();
    const std::set<QString> gezeigt = gezeigte_elemente(w.fenster);
    QElapsedTimer uhr;
    uhr.start();
    const Verborgen verborgen(w.fenster, uhr);
    constexpr int tasten = 5;
    for (int n = 0; n < tasten; ++n) {
        laufe_bis(uhr, n * abstand_ms);
        druecke_taste(w.box, taste(n));
    }
    laufe_bis(uhr, tasten * abstand_ms);
    const Schliessen schliessen = druecke_ctrl_q(w.box, verborgen, uhr, tasten * abstand_ms);
    Speicherschreiber::beende_alle();
    Bodenschreiber schreiber;
    schreiber.verlangsame([] { std::this_thread::sleep_for(schritt_dauer); });
    QFile datei("nmrl_log.log");
    const QByteArray verlauf = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    return {schliessen, schliesse_den_boden(gezeigt, verlauf, schreiber)};
}

// The rounds' median of `figur`, and each round's figure after it.
template <class Figur>
std::pair<double, std::string> ueber_die_runden(const std::vector<Runde>& runden, const Figur& figur) {
    std::vector<double> werte;
    std::string jede;
    for (const Runde& r : runden) {
        werte.push_back(figur(r));
        jede += (jede.empty() ? "" : ", ") + zahl(werte.back());
    }
    return {anteil(werte, 0.5), jede};
}

// The rounds of 15 keys a second, each in a main window of its own, and their goals: each line's
// over its floor, the median of the rounds; the repaint's too, each round's p95 over its floor's. A
// round has one Ctrl+Q and one last value, and the p95 of 75 keys is their fifth slowest: one
// round's figure swings by a tenth or more on a busy machine, and a round whose keys a burst of load
// met on the program's side more than on the floor's reads 1.5 to 1.6 among rounds of 1.3. Over
// every round's keys together one such round moved the whole line by as much as a fifth more CPU
// does; the median leaves it out. Seven rounds, so that the median is the middle round's figure:
// of six it is the lower of the middle two, which for six rounds drawn from twelve read a fifth as
// low as 1.38, where seven read it at 1.45 and more.
constexpr std::size_t takt_runden = letzte_ziffern.size();

void im_takt(std::string& ziele) {
    std::vector<Runde> runden;
    for (std::size_t i = 0; i < takt_runden && (hauptfenster || erzeuge_hauptfenster()); ++i) {
        runden.push_back(eine_runde_im_takt(i));
        // Closed by its Ctrl+Q; the next round's window is a new one, as after a new start.
        loesche_hauptfenster();
    }
    if (runden.empty())
        return;
    // Ctrl+Q is one figure of each round, of a millisecond or two on the window's thread, which
    // swings by a quarter from window to window: ten windows more.
    std::vector<double> schliessen_zum_boden;
    for (const Runde& r : runden) schliessen_zum_boden.push_back(r.schliessen.cpu / r.boden_schliessen.cpu);
    for (int i = 0; i < 10 && (hauptfenster || erzeuge_hauptfenster()); ++i) {
        const auto [schliessen, boden] = ctrl_q_nach_kurzem_tippen();
        schliessen_zum_boden.push_back(schliessen.cpu / boden.cpu);
        loesche_hauptfenster();
    }
    const auto median = [&](auto figur) { return ueber_die_runden(runden, figur).first; };
    // Every round's keys together.
    const auto alle = [&](Takt Runde::*tasten, std::vector<double> Takt::*figur) {
        std::vector<double> werte;
        for (const Runde& r : runden)
            werte.insert(werte.end(), (r.*tasten.*figur).begin(), (r.*tasten.*figur).end());
        return werte;
    };
    const std::vector<double> wand = alle(&Runde::tasten, &Takt::wand);
    const std::vector<double> boden_wand = alle(&Runde::boden_tasten, &Takt::wand);
    const std::vector<double> cpu = alle(&Runde::tasten, &Takt::cpu);
    const std::vector<double> boden_cpu = alle(&Runde::boden_tasten, &Takt::cpu);
    std::printf("%-46s %9.1f %9.1f %9.1f  (CPU %.2f, p95 %.2f)\n",
                "15 keys a second for 5 s: repaint, median", anteil(wand, 0.5), anteil(wand, 0.95),
                anteil(wand, 1), anteil(cpu, 0.5), anteil(cpu, 0.95));
    std::printf("%-46s %9.1f %9.1f %9.1f  (CPU %.2f, p95 %.2f)\n", "    the floor's (a bare line edit)",
                anteil(boden_wand, 0.5), anteil(boden_wand, 0.95), anteil(boden_wand, 1),
                anteil(boden_cpu, 0.5), anteil(boden_cpu, 0.95));
    std::printf("%-46s %9.1f\n", "  last value on disk after the last key",
                median([](const Runde& r) { return r.platte; }));
    std::printf("%-46s %9.1f  (the save under way at the last key %.1f, then one save %.1f)\n",
                "    the floor's", median([](const Runde& r) { return r.platte_boden(); }),
                median([](const Runde& r) { return r.rest_der_laufenden; }),
                median([](const Runde& r) { return r.boden_speichern; }));
    std::printf("%-46s %9.1f  (CPU %.2f; the window took it %.1f ms after its press)\n",
                "  Ctrl+Q to the window closed", median([](const Runde& r) { return r.schliessen.wand; }),
                median([](const Runde& r) { return r.schliessen.cpu; }),
                median([](const Runde& r) { return r.schliessen.genommen; }));
    std::printf("%-46s %9.1f  (CPU %.2f)\n", "    the floor's (the widget set in stock widgets)",
                median([](const Runde& r) { return r.boden_schliessen.wand; }),
                median([](const Runde& r) { return r.boden_schliessen.cpu; }));

    const auto zeile = [&](const char* name, auto figur, double hoechstens) {
        const auto [wert, jede] = ueber_die_runden(runden, figur);
        ziele += std::string("  ") + name + ": " + ziel(wert, hoechstens) + ", the median of " + jede + "\n";
    };
    const auto [malen, malen_je_runde] = ueber_die_runden(
        runden, [](const Runde& r) { return anteil(r.tasten.cpu, 0.95) / anteil(r.boden_tasten.cpu, 0.95); });
    ziele +=
        "  repaint after press, p95 / the floor's, the window's thread's CPU: " + ziel(malen, ziel_malen) +
        ", the median of " + malen_je_runde + "; wall time " +
        ziel(anteil(wand, 0.95) / anteil(boden_wand, 0.95), ziel_malen_wand) + "\n";
    const std::string platte = "last value (" + runden.back().letzter_text.toStdString() +
                               ") on disk after the last key / the floor's";
    zeile(
        platte.c_str(), [](const Runde& r) { return r.platte / r.platte_boden(); }, ziel_platte);
    std::string jede;
    for (double v : schliessen_zum_boden) jede += (jede.empty() ? "" : ", ") + zahl(v);
    // Beside its floor Ctrl+Q is a figure: the close of a window of 150 controls swings by a
    // quarter from window to window and with the load (1.76 over the floor at three times the
    // cores on unchanged code, 1.12 quiet), so no goal over the floor parts a fifth from the noise.
    // Judged is what a user waits for, the window gone, against a ceiling a wait for the disk
    // would pass by far.
    ziele += "  Ctrl+Q to the window closed, ms: " +
             ziel(median([](const Runde& r) { return r.schliessen.wand; }), ziel_schliessen_ms) + "\n";
    ziele += "    over the floor's, the window's thread's CPU: " + zahl(anteil(schliessen_zum_boden, 0.5)) +
             " (a figure), the median of " + jede + "\n";
    ziele += "    wall time " +
             zahl(median([](const Runde& r) { return r.schliessen.wand / r.boden_schliessen.wand; })) +
             " (a figure)\n";
}

// The keys into `box` at full speed, the next one as soon as the window has taken one; the time
// until the box has painted after the last, or the time taken when `hoechstens` ran out first.
struct Lauf {
    double ms = 0;
    int tasten = 0;
};

Lauf in_voller_fahrt(QLineEdit* box, int tasten, double hoechstens) {
    QElapsedTimer uhr;
    uhr.start();
    const Malzeiten gemalt(box, uhr);
    int n = 0;
    for (; n < tasten && Malzeiten::jetzt(uhr) < hoechstens; ++n) druecke_taste(box, taste(n));
    const double letzte = Malzeiten::jetzt(uhr);
    laufe_bis(uhr, letzte + 5000,
              [&] { return gemalt.erste_ab(letzte) < std::numeric_limits<double>::infinity(); });
    return {std::min(gemalt.erste_ab(letzte), Malzeiten::jetzt(uhr)), n};
}

void in_voller_fahrt(std::string& ziele) {
    constexpr int tasten = 2000;
    constexpr double abbruch = 5;
    const Fenster w;
    w.waehle();

    // The search box as the user opens it, with Ctrl+F.
    QTest::keyClick(fenster_von(w.fenster), Qt::Key_F, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QLineEdit* suchtext = nullptr;
    for (QWidget* oben : QApplication::topLevelWidgets())
        if (oben->objectName() == QLatin1String("suchdialog") && oben->isVisible())
            suchtext = element<QLineEdit>(oben, "suchtext");
    if (!suchtext || !aktiviere(suchtext)) {
        std::printf("warning: Ctrl+F showed no search box to type into\n");
        return;
    }
    const Lauf suche = in_voller_fahrt(suchtext, tasten, std::numeric_limits<double>::infinity());
    druecke_taste(suchtext, Qt::Key_Escape);

    w.bereit_zum_tippen();
    const Lauf parameter = in_voller_fahrt(w.box, tasten, abbruch * suche.ms);
    const bool ganz = parameter.tasten == tasten;
    std::printf("%-46s %9.1f\n", "2,000 keys at full speed: the search box", suche.ms);
    std::printf("%-46s %9.1f%s\n", "  the parameter box", parameter.ms,
                ganz ? "" : ("  (stopped after " + std::to_string(parameter.tasten) + " keys)").c_str());
    const double verhaeltnis = parameter.ms / suche.ms;
    ziele += "  parameter box / search box, 2,000 keys: " +
             (ganz ? ziel(verhaeltnis, 2) : "more than " + ziel(verhaeltnis, 2)) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    const BenchUmgebung umgebung(argc, argv);
    if (!erzeuge_hauptfenster())
        return 1;
    speicher_stoerung = langsamer_schritt;
    std::printf(
        "\nOn the %s platform, each save step (create, write, sync, rename) %lld ms slower: a save of %.0f "
        "ms.\n",
        QGuiApplication::platformName().toUtf8().constData(), static_cast<long long>(schritt_dauer.count()),
        speicher_ms);
    std::printf("%-46s %9s %9s %9s\n", "", "ms", "p95 ms", "max ms");
    std::string ziele;
    in_voller_fahrt(ziele);
    // What the keys left to save, as the process's end waits for it.
    QElapsedTimer ende;
    ende.start();
    Speicherschreiber::beende_alle();
    const double bis_gespeichert = static_cast<double>(ende.nsecsElapsed()) / 1e6;
    std::printf("%-46s %9.1f\n", "  then until every save is made", bis_gespeichert);
    ziele +=
        "  every save made after the 2,000 keys, ms: " + ziel(bis_gespeichert, 2 * speicher_ms + 100) + "\n";
    im_takt(ziele);
    Speicherschreiber::beende_alle();
    std::printf("goals:\n%s\n", ziele.c_str());
    speicher_stoerung = nullptr;
    return 0;
}
