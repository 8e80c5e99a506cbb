// The history's actions that wait for the writer are made together, on one read with one save:
// the file holds the bytes that one save per action leaves, each action gets the report that its
// own save would have given, and a reader never finds an older state after a newer one. The saves
// run in each test's own process, each test bounded as a whole (GanzerTestBinnen).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/kern/verlauf_beiseite.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/kern/verlaufsspeicher.h"
#include "platform/kern/atoi_gesaettigt.h"
#include "platform/kern/beiseite_datei.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/plattenstand.h"
#include "platform/kern/speicherkanal.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/kern/speichersperre.h"
#include "tests/als_benutzer.h"
#include "tests/bei_jedem_schritt.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/gestoerte_systemaufrufe.h"
#include "tests/schreiberauftraege.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

using std::chrono::milliseconds;

// The saves begun, and a delay or a failure of every step, through the whole-file save's seam.
std::atomic<int> begonnen{0};
std::atomic<int> schritt_ms{0};
std::atomic<bool> scheitert{false};
int stoere(Speicherschritt schritt, const QString&) {
    if (schritt == Speicherschritt::anlegen)
        ++begonnen;
    std::this_thread::sleep_for(milliseconds{schritt_ms.load()});
    return scheitert && schritt == Speicherschritt::sync ? EIO : 0;
}
class GezaehlteSpeicherung {
  public:
    explicit GezaehlteSpeicherung(int ms = 0, bool scheitern = false) {
        begonnen = 0;
        schritt_ms = ms;
        scheitert = scheitern;
        speicher_stoerung = &stoere;
    }
    ~GezaehlteSpeicherung() { speicher_stoerung = nullptr; }
    GezaehlteSpeicherung(const GezaehlteSpeicherung&) = delete;
    GezaehlteSpeicherung& operator=(const GezaehlteSpeicherung&) = delete;
    int speicherungen() const { return begonnen.load(); }
};

QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& datei, const QByteArray& bytes) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

Verlaufsaktion oeffnung(int fachgebiet, const char* titel, int option = 1) {
    return {Eintragsoeffnung{fachgebiet, WString(titel), option}};
}
// A box's text as a key leaves it; the probe shows boxes 1 and 2.
Eintragsstand stand(int index, const WString& text, int option = 1) {
    Verlaufsboxen boxen;
    boxen[0] = text;
    boxen[1] = WString("");
    return {index, option, boxen};
}
Verlaufsaktion taste(int index, const WString& text) {
    return {stand(index, text)};
}
// An option click: an entry opened and its boxes written into it.
Verlaufsaktion optionsklick(int fachgebiet, const char* titel, int option, int index, const char* text) {
    return {Eintragsoeffnung{fachgebiet, WString(titel), option}, stand(index, text, option)};
}

QByteArray alte_eintraege(int wie_viele) {
    QByteArray bytes;
    for (int n = 1; n <= wie_viele; ++n)
        bytes += (n > 1 ? "\r\n[" : "[") + QByteArray::number(n) + "]\r\nOButton=1\r\nName=Alt " +
                 QByteArray::number(n) + "\r\nGruppe=2\r\n";
    return bytes;
}

// Another instance's choice, saved between the window's actions.
void anderer_waehlt(const QString& datei) {
    oeffne_verlaufseintrag(WString(datei), 3, WString("Anderer"), 2);
}

// A full disk for every file of the process, its saves and what it keeps beside alike: no write may
// make a file larger than it is.
class VolleDateien {
  public:
    VolleDateien() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        const rlimit keine{0, vorher_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &keine);
    }
    ~VolleDateien() { ::setrlimit(RLIMIT_FSIZE, &vorher_); }
    VolleDateien(const VolleDateien&) = delete;
    VolleDateien& operator=(const VolleDateien&) = delete;

  private:
    rlimit vorher_{};
};

// One history and one writer's store of a window, as a case leaves them before the actions.
struct Fall {
    const char* wie;
    QByteArray anfang;                               // the file before anything
    std::vector<Verlaufsaktion> vorher;              // saved one by one before the actions
    std::function<void(const QString&)> dazwischen;  // another instance's save then, where given
    std::vector<Verlaufsaktion> aktionen;            // those that wait together
};

// The reports alone of actions the store makes.
std::vector<Verlaufsbericht> mache(Verlaufsspeicher& speicher, const QString& datei,
                                   const std::vector<Verlaufsaktion>& aktionen) {
    Verlaufsspeicher::Antwort antwort;
    return speicher.mache(datei, aktionen, antwort);
}

// The store and its file in a folder of their own, as the case has them before its actions.
struct Stand {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen{ordner.path()};
    QString datei = ordner.filePath(verlaufsdatei_name);
    Verlaufsspeicher speicher;

    explicit Stand(const Fall& c) {
        if (!c.anfang.isEmpty())
            schreibe(datei, c.anfang);
        for (const Verlaufsaktion& aktion : c.vorher) mache(speicher, datei, {aktion});
        if (c.dazwischen)
            c.dazwischen(datei);
    }
};

std::string beschreibe(const Verlaufsbericht& b) {
    return std::string(b.gespeichert ? "saved" : "not saved") + ", own entry " +
           std::to_string(b.eigene_nummer) + ", before the opening " +
           (b.vorher_geoeffnet ? std::to_string(*b.vorher_geoeffnet) : "-");
}

const Fall faelle[] = {
    {"choices and keys on an empty history, a key's release writing the same texts again",
     {},
     {},
     {},
     {oeffnung(1, "A"), taste(1, "1"), taste(1, "12"), taste(1, "12"), optionsklick(1, "A", 2, 2, "12"),
      taste(2, "127"), oeffnung(2, "B"), taste(3, "")}},
    {"choices on a full history, each dropping the oldest entry",
     alte_eintraege(20),
     {},
     {},
     {oeffnung(1, "A"), taste(20, "5"), oeffnung(2, "B"), taste(20, "6"), taste(20, "6"), taste(20, "67")}},
    {"another instance chose a title since the window's last save",
     {},
     {oeffnung(1, "A"), taste(1, "1")},
     &anderer_waehlt,
     {taste(1, "12"), taste(1, "123"), oeffnung(1, "C"), taste(3, "9")}},
    {"another instance's choice renumbered the window's entry",
     alte_eintraege(19),
     {oeffnung(1, "A"), taste(20, "1")},
     &anderer_waehlt,
     {taste(20, "12"), taste(20, "12"), taste(20, "123")}},
    {"keys whose texts the file holds already",
     {},
     {oeffnung(1, "A"), taste(1, "4")},
     {},
     {taste(1, "4"), taste(1, "4")}},
};

TEST(Verlaufsspeicher, ActionsMadeTogetherLeaveTheBytesAndReportsOfOneSaveEach) {
    for (const Fall& c : faelle) {
        Stand einzeln(c);
        std::vector<Verlaufsbericht> je_aktion;
        Verlaufsspeicher::Antwort einzeln_zuletzt;
        int einzeln_gespeichert = 0;
        {
            const GezaehlteSpeicherung gezaehlt;
            for (const Verlaufsaktion& aktion : c.aktionen)
                je_aktion.push_back(einzeln.speicher.mache(einzeln.datei, {aktion}, einzeln_zuletzt)[0]);
            einzeln_gespeichert = gezaehlt.speicherungen();
        }

        Stand zusammen(c);
        std::vector<Verlaufsbericht> berichte;
        Verlaufsspeicher::Antwort zusammen_gesagt;
        int zusammen_gespeichert = 0;
        {
            const GezaehlteSpeicherung gezaehlt;
            berichte = zusammen.speicher.mache(zusammen.datei, c.aktionen, zusammen_gesagt);
            zusammen_gespeichert = gezaehlt.speicherungen();
        }

        EXPECT_EQ(inhalt(zusammen.datei).toStdString(), inhalt(einzeln.datei).toStdString()) << c.wie;
        EXPECT_EQ(zusammen_gespeichert, einzeln_gespeichert > 0 ? 1 : 0) << c.wie;
        ASSERT_EQ(berichte.size(), je_aktion.size()) << c.wie;
        for (std::size_t k = 0; k < berichte.size(); ++k)
            EXPECT_EQ(beschreibe(berichte[k]), beschreibe(je_aktion[k])) << c.wie << ", action " << k + 1;
        // The file's bytes and state go with the answer, as they go with the answer of the last save.
        EXPECT_EQ(zusammen_gesagt.bytes, einzeln_zuletzt.bytes) << c.wie;
        EXPECT_EQ(zusammen_gesagt.stand.has_value(), einzeln_zuletzt.stand.has_value()) << c.wie;

        // The store goes on from where the actions left it as the one that saved each.
        const Verlaufsaktion danach = taste(std::max(1, berichte.back().eigene_nummer), "danach");
        EXPECT_EQ(beschreibe(mache(zusammen.speicher, zusammen.datei, {danach})[0]),
                  beschreibe(mache(einzeln.speicher, einzeln.datei, {danach})[0]))
            << c.wie;
        EXPECT_EQ(inhalt(zusammen.datei).toStdString(), inhalt(einzeln.datei).toStdString()) << c.wie;
    }
}

// The window's look takes its copy by the file's state alone: the writer's own look under the
// lock must find what another program wrote in place since the last save, where the clock's step
// hides that write from the file's state, and keep it beside the key's update.
TEST(Verlaufsspeicher, AWriteTheClockHidesSinceTheLastSaveIsKept) {
    dateizeit_schritt = std::chrono::seconds{10};
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    schreibe(datei, alte_eintraege(2));
    Verlaufsspeicher speicher;
    mache(speicher, datei, {oeffnung(1, "A")});
    mache(speicher, datei, {taste(3, "1")});
    QByteArray anders = inhalt(datei);
    ASSERT_TRUE(anders.contains("Name=Alt 1"));
    anders.replace("Name=Alt 1", "Name=Neu 1");
    const Plattenstand vorher = plattenstand(QFile::encodeName(datei).constData());
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(anders), anders.size());
    }
    ASSERT_TRUE(plattenstand(QFile::encodeName(datei).constData()).gleich(vorher))
        << "the write shows in the file's state";
    mache(speicher, datei, {taste(3, "12")});
    dateizeit_schritt = std::chrono::nanoseconds{0};
    EXPECT_TRUE(inhalt(datei).contains("Name=Neu 1")) << inhalt(datei).toStdString();
    EXPECT_EQ(lies_verlaufseintrag(WString(datei), 3).parameter[0].qt(), "12");
}

// A hand edit since the window's last save gave the entry in front of the window's own a value of
// two lines, the second a section line, and numbered the own entry after it, as the older build
// did: the file reads with that rest cleaned away, the own entry one number lower than its line
// says. The next key goes into the own entry, and the entry in front keeps its value's first line.
TEST(Verlaufsspeicher, AKeyAfterAHandEditWhoseRestHoldsASectionLineGoesIntoTheOwnEntry) {
    const auto bearbeite = [](const QString& datei) {
        QByteArray bearbeitet = inhalt(datei);
        bearbeitet.replace("[1]\r\n", "[1]\r\nParameter1=a\r\n[2]\r\n")
            .replace("[2]\r\nParameter2", "[3]\r\nParameter2");
        schreibe(datei, bearbeitet);
    };
    Stand s({"", alte_eintraege(1), {oeffnung(1, "A"), taste(2, "1")}, bearbeite, {}});
    ASSERT_EQ(lies_verlaufseintrag(WString(s.datei), 2).titel.qt(), "A");

    EXPECT_EQ(beschreibe(mache(s.speicher, s.datei, {taste(2, "12")})[0]),
              "saved, own entry 2, before the opening -");
    EXPECT_EQ(inhalt(s.datei).toStdString(),
              "[1]\r\nParameter1=a\r\nOButton=1\r\nName=Alt 1\r\nGruppe=2\r\n\r\n"
              "[2]\r\nParameter2=\r\nParameter1=12\r\nOButton=1\r\nName=A\r\nGruppe=1\r\n");
}

// A key's update writes only the boxes that changed since the update before it in the same copy; not
// after an opening that dropped the oldest entry and so gave the new entry the own entry's number: the
// key's texts, the same as the old entry's, go into the new entry whole.
TEST(Verlaufsspeicher, AKeyAfterAnOpeningWritesEachBoxAlsoWhereTheNewEntryHasTheOldNumber) {
    Stand s({"", alte_eintraege(19), {oeffnung(1, "A"), taste(20, "5")}, {}, {}});
    mache(s.speicher, s.datei, {oeffnung(2, "B"), taste(20, "5")});
    const Verlaufseintrag eintrag = lies_verlaufseintrag(WString(s.datei), 20);
    EXPECT_EQ(eintrag.titel.qt(), "B");
    EXPECT_EQ(eintrag.parameter[0].qt(), "5") << inhalt(s.datei).toStdString();
    EXPECT_TRUE(inhalt(s.datei).contains("[20]\r\nParameter2=\r\nParameter1=5\r\n"))
        << inhalt(s.datei).toStdString();
}

// The window's working folder changed after it opened its entry: the other folder's history holds no
// entry of the window's, so a key there changes none of its entries, whatever their numbers.
TEST(Verlaufsspeicher, AKeyAfterTheWorkingFolderChangedGoesIntoNoEntryOfTheOtherFile) {
    Testordner eins, zwei;
    const GanzerTestBinnen binnen(eins.path());
    const QString erste = eins.filePath(verlaufsdatei_name), andere = zwei.filePath(verlaufsdatei_name);
    schreibe(andere, alte_eintraege(3));
    Verlaufsspeicher fenster;
    mache(fenster, erste, {oeffnung(1, "A"), taste(1, "5")});
    mache(fenster, andere, {taste(1, "7")});
    EXPECT_FALSE(inhalt(andere).contains("Parameter1=7")) << inhalt(andere).toStdString();
    EXPECT_EQ(lies_verlaufseintrag(WString(erste), 1).parameter[0].qt(), "5");
}

// The same where the key after the change is kept beside, as the end keeps what it could not save, and
// the other folder's history is a copy of the first's (copied while the window ran): its entry looks
// like the window's, but is not the window's, so the next start there puts the key into none of them.
TEST(Verlaufsspeicher, AKeyKeptBesideAfterTheWorkingFolderChangedGoesIntoNoEntryOfTheOtherFile) {
    Testordner eins, zwei;
    const GanzerTestBinnen binnen(eins.path());
    const QString erste = eins.filePath(verlaufsdatei_name), andere = zwei.filePath(verlaufsdatei_name);
    Verlaufsspeicher fenster;
    mache(fenster, erste, {oeffnung(1, "A"), taste(1, "5")});
    schreibe(andere, inhalt(erste));
    ASSERT_TRUE(fenster.lege_beiseite(andere, {taste(1, "7")}));
    Verlaufsspeicher start;
    mache(start, andere, {});
    EXPECT_FALSE(inhalt(andere).contains("Parameter1=7")) << inhalt(andere).toStdString();
}

// Keys into one entry as fast as a window gives them, while every save is slow, each key's action
// given through the window's channel: a reader of the file finds each state at least as new as the
// one before and the newest at the end, the answers come saved and in the order of the actions,
// the last one for the last action, and far fewer saves are made than actions given.
TEST(Verlaufsspeicher, ActionsWaitingTogetherNeverPutAnOlderStateAfterANewer) {
    constexpr int tasten = 300;
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    const auto kanal = std::make_shared<Speicherkanal<Verlaufsspeicher>>();
    std::vector<long long> beantwortet;
    bool alle_gespeichert = true;
    kanal->bei_antwort([&](const Verlaufsspeicher::Antwort& antwort) {
        beantwortet.push_back(antwort.bis);
        alle_gespeichert = alle_gespeichert && antwort.ergebnis.gespeichert;
    });
    std::vector<int> gelesen;
    int speicherungen = 0;
    {
        const GezaehlteSpeicherung langsam(2);
        const auto gib = [&](Verlaufsaktion aktion) { kanal->gib(datei, std::move(aktion)); };
        gib(oeffnung(1, "A"));
        warte_auf_speicher(datei);
        std::atomic<bool> fertig{false};
        std::thread leser([&] {
            while (!fertig)
                gelesen.push_back(atoi_gesaettigt(lies_verlaufseintrag(WString(datei), 1).parameter[0]));
        });
        for (int n = 1; n <= tasten; ++n) {
            gib(taste(1, WString(QString::number(n))));
            if (n % 10 == 0)
                std::this_thread::sleep_for(milliseconds{1});
        }
        warte_auf_speicher(datei);
        fertig = true;
        leser.join();
        speicherungen = langsam.speicherungen();
    }
    nimm_antworten();
    EXPECT_TRUE(std::is_sorted(gelesen.begin(), gelesen.end()));
    EXPECT_EQ(atoi_gesaettigt(lies_verlaufseintrag(WString(datei), 1).parameter[0]), tasten);
    EXPECT_TRUE(alle_gespeichert);
    EXPECT_TRUE(std::is_sorted(beantwortet.begin(), beantwortet.end()));
    ASSERT_FALSE(beantwortet.empty());
    EXPECT_EQ(beantwortet.back(), tasten + 1) << "the last answer is the last action's";
    EXPECT_TRUE(kanal->offen().empty());
    EXPECT_LT(speicherungen, tasten / 3) << "the actions were not made together";
}

// The history's files of two working folders, each a link of the user's own into one folder, are
// saved by that folder's one writer: actions given for each while another instance holds the lock,
// then saved together, each go into the file of the working folder they were given for.
TEST(Verlaufsspeicher, ActionsForTwoFilesOfOneWriterGoEachIntoItsOwnFile) {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QDir o(ordner.path());
    ASSERT_TRUE(o.mkdir("ziel") && o.mkdir("eins") && o.mkdir("zwei"));
    const QString eins = o.filePath("eins/" + QString(verlaufsdatei_name));
    const QString zwei = o.filePath("zwei/" + QString(verlaufsdatei_name));
    for (const char* ziel : {"ziel/eins.log", "ziel/zwei.log"}) schreibe(o.filePath(ziel), {});
    ASSERT_TRUE(QFile::link(o.filePath("ziel/eins.log"), eins) &&
                QFile::link(o.filePath("ziel/zwei.log"), zwei));
    ASSERT_EQ(&schreiber_von(eins), &schreiber_von(zwei));
    const auto kanal = std::make_shared<Speicherkanal<Verlaufsspeicher>>();
    {
        const Speichersperre andere(o.filePath("ziel/eins.log"));
        ASSERT_TRUE(andere.gehalten());
        kanal->gib(eins, oeffnung(1, "A"));
        kanal->gib(zwei, oeffnung(2, "B"));
        warte_bis_alles_genommen();
    }
    warte_auf_speicher(eins);
    nimm_antworten();
    EXPECT_EQ(lies_verlaufseintrag(WString(o.filePath("ziel/eins.log")), 1).titel.qt(), "A");
    EXPECT_EQ(lies_verlaufseintrag(WString(o.filePath("ziel/zwei.log")), 1).titel.qt(), "B");
    EXPECT_TRUE(kanal->offen().empty());
}

// The end's try for a window that stays, where the history can be neither saved nor kept beside (a
// full disk): its action stays with the writer, so once there is room again the window's next key,
// or else the end, saves it, as a disk with room all along would have.
TEST(Verlaufsspeicher, AnActionTheEndCouldNeitherSaveNorKeepBesideIsSavedOnceThereIsRoom) {
    struct Fall {
        const char* wie;
        bool noch_eine_taste;  // else the end comes next
    };
    for (const Fall& c : {Fall{"the next key", true}, Fall{"the end", false}}) {
        SCOPED_TRACE(c.wie);
        Testordner ordner, mit_platz;
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath(verlaufsdatei_name);
        const auto kanal = std::make_shared<Speicherkanal<Verlaufsspeicher>>();
        std::optional<VolleDateien> voll(std::in_place);
        kanal->gib(datei, oeffnung(1, "A"));
        warte_auf_speicher(datei);
        const bool versucht = schreiber_von(datei).versuche_zum_ende(datei, std::chrono::seconds{10});
        voll.reset();
        EXPECT_TRUE(versucht);
        EXPECT_FALSE(QFile::exists(datei));
        std::vector<Verlaufsaktion> aktionen{oeffnung(1, "A")};
        if (c.noch_eine_taste) {
            aktionen.push_back(taste(1, "5"));
            kanal->gib(datei, aktionen.back());
            warte_auf_speicher(datei);
        } else {
            Speicherschreiber::beende_alle();
        }
        nimm_antworten();
        const QString ohne_stoerung = mit_platz.filePath(verlaufsdatei_name);
        for (const Verlaufsaktion& aktion : aktionen) kanal->gib(ohne_stoerung, aktion);
        warte_auf_speicher(ohne_stoerung);
        nimm_antworten();
        EXPECT_EQ(inhalt(datei).toStdString(), inhalt(ohne_stoerung).toStdString());
        EXPECT_TRUE(kanal->offen().empty());
    }
}

// A part kept beside is written as earlier programs wrote it, with its number after its first line,
// one above the part kept before it; and files earlier programs left, with the time it was kept there
// or with nothing, are taken in as before, before any numbered part.
TEST(VerlaufBeiseite, APartIsWrittenAsEarlierProgramsWroteItWithItsNumber) {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    BeiseiteGelegterVerlauf gelegt{2, "[1]\r\nName=x", {oeffnung(1, "Ä b", 3), taste(4, "1,5")}};
    const QByteArray frueher =
        "[Fenster]\nNummer=2\nGespeichert=%5B1%5D%0D%0AName%3Dx\n[Oeffnung]\nGruppe=1\nName=%C3%84%20b\n"
        "OButton=3\n[Ende]\n[Stand]\nIndex=4\nOButton=1\nParameter1=1%2C5\nParameter2=\n[Ende]\n";
    const QByteArray mit_zeit = "[Fenster]\nZeit=1798000000000000000\n" + frueher.mid(qstrlen("[Fenster]\n"));
    ASSERT_EQ(lege_verlauf_beiseite(datei, gelegt), verlauf_beiseite_von(datei));
    ASSERT_EQ(lege_verlauf_beiseite(datei, gelegt), verlauf_beiseite_von(datei));
    const QByteArray geschrieben = inhalt(verlauf_beiseite_von(datei));
    const QByteArray erster = "[Fenster]\nFolge=1\n" + frueher.mid(qstrlen("[Fenster]\n"));
    const QByteArray zweiter = "[Fenster]\nFolge=2\n" + frueher.mid(qstrlen("[Fenster]\n"));
    EXPECT_EQ(geschrieben.toStdString(), (erster + zweiter).toStdString());
    struct Fall {
        QByteArray text;
        long long folge, zeit;
    };
    for (const Fall& c : {Fall{erster, 1, 0}, Fall{frueher, 0, 0}, Fall{mit_zeit, 0, 1798000000000000000}}) {
        QByteArray unlesbar;
        const std::vector<BeiseiteGelegterVerlauf> gelesen = lies_verlauf_beiseite({{c.text}}, unlesbar);
        EXPECT_EQ(unlesbar, "");
        ASSERT_EQ(gelesen.size(), 1u);
        EXPECT_EQ(gelesen[0].eigene_nummer, 2);
        EXPECT_EQ(gelesen[0].gespeichert, gelegt.gespeichert);
        EXPECT_EQ(gelesen[0].aktionen.size(), 2u);
        EXPECT_EQ(gelesen[0].folge, c.folge);
        EXPECT_EQ(gelesen[0].zeit, c.zeit);
    }
    // An earlier program's part in a second file comes before a numbered one, whatever the files' order.
    QByteArray unlesbar;
    const QByteArray spaeter = QByteArray(zweiter).replace("Nummer=2", "Nummer=5");
    const std::vector<BeiseiteGelegterVerlauf> beide =
        lies_verlauf_beiseite({{spaeter}, {mit_zeit}}, unlesbar);
    ASSERT_EQ(beide.size(), 2u);
    EXPECT_EQ(beide[0].eigene_nummer, 2);
    EXPECT_EQ(beide[1].eigene_nummer, 5);
}

// The bytes of one window's part as the end keeps it beside.
// Kept in one folder, each numbered after those made before it, as windows that end one after another.
QByteArray teil_von(std::vector<Verlaufsaktion> aktionen) {
    static QTemporaryDir ordner;
    // Removed at the process's end, also at a bound passed, which ends it without its statics.
    [[maybe_unused]] static const bool gemerkt =
        (entferne_beim_abbruch(QFile::encodeName(ordner.path()).toStdString()), true);
    const QString datei = ordner.filePath(verlaufsdatei_name);
    const qsizetype davor = inhalt(verlauf_beiseite_von(datei)).size();
    EXPECT_EQ(lege_verlauf_beiseite(datei, {0, {}, std::move(aktionen)}), verlauf_beiseite_von(datei));
    return inhalt(verlauf_beiseite_von(datei)).mid(davor);
}

// The history after the next start took in `beiseite`, and what it kept as unreadable.
struct Aufgenommen {
    QByteArray verlauf;
    QByteArray unlesbar;
    std::string gesagt;
    bool beiseite_bleibt;
};
Aufgenommen nimm_auf(const QByteArray& beiseite) {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    schreibe(verlauf_beiseite_von(datei), beiseite);
    Verlaufsspeicher speicher;
    ::testing::internal::CaptureStderr();
    mache(speicher, datei, {});
    const std::string gesagt = ::testing::internal::GetCapturedStderr();
    return {inhalt(datei), inhalt(ordner.filePath("nmrl_log_beiseite_unlesbar.log")), gesagt,
            liegt_beiseite(verlauf_beiseite_von(datei))};
}

// What a save's rename over the history would put there, caught at the rename, which then fails as one
// the end could not wait for: the process went before it.
QByteArray umbenannt_haette;
int umbenennen_bleibt_aus(Speicherschritt schritt, const QString& ziel) {
    if (schritt != Speicherschritt::umbenennen)
        return 0;
    const QFileInfo an(ziel);
    for (const QString& neu : QDir(an.absolutePath()).entryList({an.fileName() + zwischendatei_zusatz + "*"}))
        umbenannt_haette = inhalt(an.absolutePath() + "/" + neu);
    return EIO;
}

// A window's save whose rename the end at once could not wait for, kept beside with the actions after it:
// the next start takes the entry it opened and the last key in once, whether that rename never landed or
// landed after the keep, also where another window saved an entry after it, and where the entry it
// opened stands as the window's entry before it did. Where that rename held every action kept, nothing
// is left to take in once it landed: the file stays exactly as the running save wrote it.
TEST(VerlaufBeiseite, ASaveWhoseRenameTheEndCouldNotWaitForIsTakenInOnceWhetherItLandedOrNot) {
    struct Fall {
        const char* wie;
        bool gelandet;
        bool anderer_danach;
        const char* titel;         // of the entry the save opened, with "1" typed into it
        bool taste_danach = true;  // "78" typed after that save, kept beside with it
    };
    const Fall faelle[] = {
        {"never landed", false, false, "B"},
        {"never landed, another's entry after", false, true, "B"},
        {"never landed, its entry as the one before", false, false, "A"},
        {"landed after the keep", true, false, "B"},
        {"landed after the keep, another's entry after", true, true, "B"},
        {"landed after the keep, its entry as the one before", true, false, "A"},
        {"held every action kept, landed after the keep", true, false, "B", false},
        {"held every action kept, landed, another's entry after", true, true, "B", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        QTemporaryDir ordner;
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath(verlaufsdatei_name);
        Verlaufsspeicher fenster;
        mache(fenster, datei, {oeffnung(1, "A"), taste(1, "1")});
        const std::vector<Verlaufsaktion> laufend = {oeffnung(1, fall.titel), taste(1, "1")};
        umbenannt_haette.clear();
        speicher_stoerung = &umbenennen_bleibt_aus;
        mache(fenster, datei, laufend);
        speicher_stoerung = nullptr;
        ASSERT_EQ(umbenannt_haette.count("Name="), 2) << umbenannt_haette.toStdString();
        std::vector<Verlaufsaktion> alle = laufend;
        if (fall.taste_danach)
            alle.push_back(taste(1, "78"));
        fenster.lege_mit_laufendem_beiseite(datei, alle, {laufend.size(), umbenannt_haette});
        if (fall.gelandet)
            schreibe(datei, umbenannt_haette);
        if (fall.anderer_danach)
            anderer_waehlt(datei);

        Verlaufsspeicher start;
        mache(start, datei, {});
        const QByteArray verlauf = inhalt(datei);
        EXPECT_EQ(verlauf.count("Name=" + QByteArray(fall.titel) + "\r\n"),
                  fall.titel == QByteArray("A") ? 2 : 1)
            << verlauf.toStdString();
        // The "1" in the window's first entry, and in the save's entry where no "78" came over it.
        EXPECT_EQ(verlauf.count("Parameter1=1\r\n"), fall.taste_danach ? 1 : 2) << verlauf.toStdString();
        EXPECT_EQ(verlauf.count("Parameter1=78\r\n"), fall.taste_danach ? 1 : 0) << verlauf.toStdString();
        EXPECT_EQ(verlauf.count("Name=Anderer\r\n"), fall.anderer_danach ? 1 : 0) << verlauf.toStdString();
        EXPECT_FALSE(liegt_beiseite(verlauf_beiseite_von(datei)));
        if (fall.gelandet && !fall.taste_danach && !fall.anderer_danach) {
            EXPECT_EQ(verlauf.toStdString(), umbenannt_haette.toStdString());
        }
    }
}

// A rename over the history that stands until it is let go, after the end's look at it.
std::atomic<bool> umbenennen_erreicht{false};
std::atomic<bool> umbenennen_frei{false};
int umbenennen_steht(Speicherschritt schritt, const QString& ziel) {
    if (schritt != Speicherschritt::umbenennen || QFileInfo(ziel).fileName() != verlaufsdatei_name)
        return 0;
    umbenennen_erreicht = true;
    while (!umbenennen_frei) std::this_thread::sleep_for(milliseconds{1});
    return 0;
}

// The end at once while the window's first save, which opened its entry, stands in its rename and a key
// waits behind it: the end tells its keeping that the opening is the running save's, so that where the
// rename lands after all, the next start opens the entry no second time and takes the key in.
TEST(VerlaufBeiseite, TheEndAtOnceBesideARenameNotThroughCountsTheRunningSavesActions) {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    const auto binnen_20_s = [](const std::function<bool()>& gilt) {
        for (const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds{20}; !gilt();
             std::this_thread::sleep_for(milliseconds{1}))
            if (std::chrono::steady_clock::now() >= bis)
                return false;
        return true;
    };
    // In a child: the end's hand-off holds for the rest of the process.
    const pid_t kind = ::fork();
    if (kind == 0) {
        speicher_stoerung = &umbenennen_steht;
        const auto kanal = std::make_shared<Speicherkanal<Verlaufsspeicher>>();
        kanal->gib(datei, oeffnung(1, "A"));
        if (!binnen_20_s([] { return umbenennen_erreicht.load(); }))
            ::_exit(2);
        kanal->gib(datei, taste(1, "5"));
        const void* gehalten = uebergabe_zum_ende();
        kanal->lege_sofort_beiseite(gehalten, uebergabe_umbenannt());
        umbenennen_frei = true;
        ::_exit(binnen_20_s([&] { return inhalt(datei).contains("Name=A"); }) ? 0 : 3);
    }
    ASSERT_EQ(ergebnis_von(kind, std::chrono::seconds{60}), 0) << "2: no rename began, 3: it never landed";
    Verlaufsspeicher start;
    mache(start, datei, {});
    const QByteArray verlauf = inhalt(datei);
    EXPECT_EQ(verlauf.count("Name=A\r\n"), 1) << verlauf.toStdString();
    EXPECT_EQ(verlauf.count("Parameter1=5\r\n"), 1) << verlauf.toStdString();
    EXPECT_FALSE(liegt_beiseite(verlauf_beiseite_von(datei)));
}

// A damaged line, a part cut short by a full disk (with the next part appended right after its last
// byte) and garbage before the first: the whole actions before each are taken in, the rest of its part
// is kept under the name that says so, the parts after it are taken in as from a good file, and both
// are said. A whole part with a damaged line after it is taken in whole.
TEST(VerlaufBeiseite, ADamagedLineCostsOnlyWhatFollowsItInItsPart) {
    const QByteArray erster = teil_von({oeffnung(1, "A"), taste(1, "1")});
    const QByteArray dritter = teil_von({oeffnung(2, "B"), taste(1, "2")});
    const Aufgenommen gut = nimm_auf(erster + dritter);
    ASSERT_TRUE(gut.verlauf.contains("Name=B")) << gut.verlauf.toStdString();
    EXPECT_EQ(gut.unlesbar, "");
    EXPECT_EQ(gut.gesagt, "");
    const QByteArray zweiter = teil_von({oeffnung(3, "C"), taste(1, "3")});
    const qsizetype stand = zweiter.indexOf("[Stand]");  // C's update, after its opening's end
    const QByteArray mit_c = nimm_auf(erster + zweiter.left(stand) + dritter).verlauf;
    ASSERT_TRUE(mit_c.contains("Name=C") && !mit_c.contains("Parameter1=3")) << mit_c.toStdString();
    const QByteArray ganz = nimm_auf(erster + zweiter + dritter).verlauf;
    struct Fall {
        const char* wie;
        QByteArray vorne, kaputt;
        QByteArray verlauf;  // as it then holds
        QByteArray unlesbar;
    };
    const QByteArray staat = QByteArray(zweiter).replace("[Stand]\n", "[Staat]\n");
    const QByteArray index_x = QByteArray(zweiter).replace("Index=1", "Index=x");
    const QByteArray im_wert = zweiter.left(zweiter.indexOf("Index=") + 3);
    const QByteArray nach_schritt = zweiter.left(zweiter.lastIndexOf("[Ende]"));
    const QByteArray vor_zeilenende = zweiter.chopped(1);
    const qsizetype oeffnung_c = zweiter.indexOf("[Oeffnung]");
    const QByteArray ohne_name = QByteArray(zweiter).replace("Name=C\n", "");
    const QByteArray ohne_gespeichert = QByteArray(zweiter).replace("Gespeichert=\n", "");
    const QByteArray kopf_kaputt = QByteArray(zweiter).replace("[Fenster]\n", "[Fen\xFCster]\n");
    const Fall faelle[] = {
        {"a step's key missing", erster, ohne_name, gut.verlauf, ohne_name.mid(oeffnung_c)},
        {"a window's key missing", erster, ohne_gespeichert, gut.verlauf, ohne_gespeichert},
        {"a damaged first line before the first part", "", kopf_kaputt, nimm_auf(dritter).verlauf,
         kopf_kaputt},
        {"a line no part has", erster, staat, mit_c, staat.mid(stand)},
        {"a value that is no number", erster, index_x, mit_c, index_x.mid(stand)},
        {"cut short in a line", erster, im_wert, mit_c, im_wert.mid(stand)},
        {"cut short after a step", erster, nach_schritt, mit_c, nach_schritt.mid(stand)},
        {"cut short before its last line's end", erster, vor_zeilenende, mit_c, vor_zeilenende.mid(stand)},
        {"a damaged line after a whole part", erster, zweiter + "M\xFCll\n", ganz, "M\xFCll\n"},
        {"a line cut short after a whole part", erster, zweiter + "[Oeff", ganz, "[Oeff"},
        {"garbage before the first part", "M\xFCll ohne Ende", erster, gut.verlauf, "M\xFCll ohne Ende"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        const Aufgenommen a = nimm_auf(c.vorne + c.kaputt + dritter);
        EXPECT_EQ(a.verlauf.toStdString(), c.verlauf.toStdString());
        EXPECT_EQ(a.unlesbar.toStdString(), c.unlesbar.toStdString());
        EXPECT_NE(a.gesagt.find("nmrl_log_beiseite.log"), std::string::npos) << a.gesagt;
        EXPECT_NE(a.gesagt.find("nmrl_log_beiseite_unlesbar.log"), std::string::npos) << a.gesagt;
        EXPECT_FALSE(a.beiseite_bleibt);
    }
}

// Ends the process at the folder's sync after the history's rename: a take-in killed once its save was
// done, its copies and receipt left.
int endet_nach_dem_umbenennen(Speicherschritt schritt, const QString& ziel) {
    if (schritt == Speicherschritt::ordner_sync && ziel.endsWith(verlaufsdatei_name))
        ::_exit(0);
    return 0;
}

// A take-in killed once its save was done, then a window that ran meanwhile saving a key, killed at each
// of its steps: the receipt holds for what the file holds at each, so the next start takes nothing in twice.
// Also where the window saved keys after the take-in before that one: a save that saw no other's write
// since the window's last carries the receipt on as well.
TEST(VerlaufBeiseite, AReceiptHoldsForTheFileAtEachStepOfALaterSave) {
    const QByteArray teil = teil_von({oeffnung(1, "A"), taste(1, "1")});
    const std::vector<std::vector<const char*>> tasten_davor = {{}, {"5"}, {"5", "56"}};
    for (const std::vector<const char*>& davor : tasten_davor) {
        SCOPED_TRACE("keys saved after the take-in: " + std::to_string(davor.size()));
        bool getoetet = true;
        for (int schritt = 1; getoetet; ++schritt) {
            QTemporaryDir ordner;
            const GanzerTestBinnen binnen(ordner.path());
            const QString datei = ordner.filePath(verlaufsdatei_name);
            // The window's saves run in the test's own process, before the take-in's child and after
            // it: one that stood would keep the test from ending. Its bound lies above the children's,
            // whose failures say more.
            const EigenerSchrittBinnen schranke(
                "the window's saves around the take-in killed before step " + std::to_string(schritt),
                ordner.path(), 3 * kind_hoechstens);
            Verlaufsspeicher laeuft;  // looked for what is kept beside before there was any
            mache(laeuft, datei, {oeffnung(4, "D"), taste(1, "4")});
            schreibe(verlauf_beiseite_von(datei), teil);
            const pid_t kind = ::fork();
            if (kind == 0) {
                speicher_stoerung = endet_nach_dem_umbenennen;
                Verlaufsspeicher start;
                mache(start, datei, {});
                ::_exit(1);
            }
            // Bounded: a save that stood after its rename would keep this child, and the test, waiting.
            ASSERT_EQ(ergebnis_von(kind, std::chrono::seconds{20}), 0)
                << "-1: the take-in did not end within 20 s; 1: its save never reached its folder's sync";
            ASSERT_EQ(inhalt(datei).count("Name=A"), 1);
            for (const char* text : davor) mache(laeuft, datei, {taste(1, text)});
            getoetet = toete_vor_schritt(schritt, [&] { mache(laeuft, datei, {taste(1, "44")}); });
            Verlaufsspeicher naechster;
            mache(naechster, datei, {});
            EXPECT_EQ(inhalt(datei).count("Name=A"), 1) << "killed before step " << schritt;
            EXPECT_FALSE(liegt_beiseite(verlauf_beiseite_von(datei))) << schritt;
        }
    }
}

// Another window's end kept its last key beside though its save held it already (a save that seemed to
// hang), so that the take-in's save has the file's bytes; that take-in killed once its save was done,
// before it removed the copy; then the running window saving a key: the next start finds the copy
// known as taken in. The running window carries the receipt on only where its look sees that save.
TEST(VerlaufBeiseite, ATakeInWhoseSaveKeptTheBytesStaysKnownAfterTheRunningWindowsKey) {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    Verlaufsspeicher laeuft;  // looked for what is kept beside before there was any
    mache(laeuft, datei, {oeffnung(4, "D"), taste(1, "4")});
    Verlaufsspeicher geendet;
    mache(geendet, datei, {oeffnung(5, "E"), taste(1, "5")});
    ASSERT_TRUE(geendet.lege_beiseite(datei, {taste(1, "5")}));
    mache(laeuft, datei, {taste(1, "43")});  // after which it saw no other's write
    const QByteArray vorher = inhalt(datei);
    ASSERT_TRUE(toete_vor_schritt(
        1,
        [&] {
            Verlaufsspeicher start;
            mache(start, datei, {});
        },
        entfernt_datei));
    ASSERT_EQ(inhalt(datei).toStdString(), vorher.toStdString());
    mache(laeuft, datei, {taste(1, "44")});
    const BeiseiteAufnahme naechste(verlauf_beiseite_von(datei), datei);
    ASSERT_EQ(naechste.texte().size(), 1u);  // the copy the killed take-in left
    EXPECT_TRUE(naechste.texte()[0].schon_aufgenommen);
}

// A part another window keeps beside after this window's first save waits for the next start: a
// running window looks for kept parts once, at its first save.
TEST(VerlaufBeiseite, APartKeptWhileTheWindowRunsWaitsForTheNextStart) {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    Verlaufsspeicher speicher;
    mache(speicher, datei, {oeffnung(1, "A")});
    const QByteArray teil = teil_von({oeffnung(2, "B")});
    schreibe(verlauf_beiseite_von(datei), teil);
    mache(speicher, datei, {taste(1, "5")});
    EXPECT_EQ(inhalt(verlauf_beiseite_von(datei)).toStdString(), teil.toStdString());
    EXPECT_FALSE(inhalt(datei).contains("Name=B")) << inhalt(datei).toStdString();
}

// A window's actions that the end could not save, kept beside as its channel hands them over.
void lege_verlauf_des_fensters_beiseite(const QString& datei, const std::vector<Verlaufsaktion>& aktionen) {
    Verlaufsspeicher fenster;
    fenster.lege_beiseite(datei, aktionen);
}

// Two windows that ended while another instance held the lock, one after the other: the next start
// takes their parts in in their order, as their own saves would have left the history; also where the
// first went into the row's second name (a FIFO was at the first then) and the second into the first.
TEST(VerlaufBeiseite, TwoWindowsPartsAreTakenInInTheirOrder) {
    for (const bool zwei_dateien : {false, true}) {
        SCOPED_TRACE(zwei_dateien ? "in two files" : "in one file");
        QTemporaryDir ordner;
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath(verlaufsdatei_name);
        const QByteArray fifo = QFile::encodeName(verlauf_beiseite_von(datei));
        const std::vector<Verlaufsaktion> erstes = {oeffnung(1, "A"), taste(1, "1"), taste(1, "12")};
        const std::vector<Verlaufsaktion> zweites = {oeffnung(2, "B"), oeffnung(3, "C"), taste(2, "7")};
        ASSERT_EQ(zwei_dateien ? ::mkfifo(fifo.constData(), 0600) : 0, 0);
        ::testing::internal::CaptureStderr();
        lege_verlauf_des_fensters_beiseite(datei, erstes);
        ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(zwei_dateien ? ::unlink(fifo.constData()) : 0, 0);
        lege_verlauf_des_fensters_beiseite(datei, zweites);
        ASSERT_EQ(QFile::exists(ordner.filePath("nmrl_log_beiseite_2.log")), zwei_dateien);
        EXPECT_FALSE(QFile::exists(datei));
        Verlaufsspeicher start;
        mache(start, datei, {});

        Testordner vergleich;
        const QString gespeichert = vergleich.filePath(verlaufsdatei_name);
        for (const auto* aktionen : {&erstes, &zweites}) {
            Verlaufsspeicher fenster;
            mache(fenster, gespeichert, *aktionen);
        }
        EXPECT_EQ(inhalt(datei).toStdString(), inhalt(gespeichert).toStdString());
        EXPECT_FALSE(liegt_beiseite(verlauf_beiseite_von(datei)));
    }
}

// A take-in killed at each of its steps in turn (moving the files to private names, reading them, the
// receipt, the save, the removals), then a running window's save and the next start's take-in: each part
// is in the history once, as one
// take-in leaves it, and nothing but a killed save's new file is left beside it; also where a failed
// take-in left copies before, and where a line after a whole part is damaged: its bytes are kept as
// unreadable once, also where the kill comes after they were kept and before the copies went, and where
// an earlier take-in's unreadable bytes were kept before.
TEST(VerlaufBeiseite, AKillAtEachStepOfATakeInTakesEachPartInOnce) {
    const QByteArray erster = teil_von({oeffnung(1, "A"), taste(1, "1")});
    const QByteArray zweiter = teil_von({oeffnung(2, "B"), taste(1, "2")});
    const QByteArray dritter = teil_von({oeffnung(3, "C"), taste(1, "3")});
    const QByteArray vierter = teil_von({oeffnung(5, "E"), taste(1, "5")});
    struct Fall {
        const char* wie;
        bool kopie_davor;                // the first part in a copy a failed take-in left
        QByteArray kaputt;               // after the third part: what the take-in keeps as unreadable
        QByteArray unlesbar_davor = {};  // what an earlier take-in kept as unreadable
    };
    const Fall faelle[] = {
        {"two files kept", false, ""},
        {"a copy left before", true, ""},
        {"a damaged line after a part", false, "M\xFCll\n"},
        {"a damaged line after a part, an earlier one kept before", false, "M\xFCll\n", "Alt\n"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QTemporaryDir ordner;
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath(verlaufsdatei_name);
        const QString beiseite = verlauf_beiseite_von(datei);
        const QString unlesbar = ordner.filePath("nmrl_log_beiseite_unlesbar.log");
        // A window that runs meanwhile: it looked for what is kept beside before there was any.
        std::optional<Verlaufsspeicher> laeuft;
        const auto lege_an = [&] {
            for (const QString& rest : QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(ordner.filePath(rest));
            if (!c.unlesbar_davor.isEmpty())
                schreibe(unlesbar, c.unlesbar_davor);
            mache(laeuft.emplace(), datei, {oeffnung(4, "D"), taste(1, "4")});
            schreibe(beiseite, c.kopie_davor ? erster : erster + zweiter);
            if (c.kopie_davor) {
                const BeiseiteAufnahme gescheitert(beiseite, datei);
                schreibe(beiseite, zweiter);
            }
            schreibe(ordner.filePath("nmrl_log_beiseite_2.log"), dritter + c.kaputt);
        };
        const auto nimm_auf = [&] {
            Verlaufsspeicher start;
            mache(start, datei, {});
        };
        // After the kill and before the next start, the running window saves a key, and another window's
        // end keeps a part, whose copy's name may be one that the killed take-in's copies had.
        const auto noch_einer = [&] {
            mache(*laeuft, datei, {taste(1, "44")});
            ASSERT_FALSE(lege_zum_ende_beiseite(beiseite, vierter).isEmpty());
        };
        lege_an();
        nimm_auf();
        noch_einer();
        nimm_auf();
        const QByteArray einmal = inhalt(datei);
        ASSERT_TRUE(einmal.contains("Name=A") && einmal.contains("Name=E")) << einmal.toStdString();
        ASSERT_EQ(inhalt(unlesbar).toStdString(), (c.unlesbar_davor + c.kaputt).toStdString());
        bool getoetet = true;
        for (int schritt = 1; getoetet; ++schritt) {
            lege_an();
            getoetet = toete_vor_schritt(schritt, nimm_auf);
            noch_einer();
            nimm_auf();
            ASSERT_EQ(inhalt(datei).toStdString(), einmal.toStdString()) << "killed before step " << schritt;
            EXPECT_FALSE(liegt_beiseite(beiseite)) << schritt;
            EXPECT_EQ(inhalt(unlesbar).toStdString(), (c.unlesbar_davor + c.kaputt).toStdString())
                << "killed before step " << schritt;
            for (const QString& rest : QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden))
                // A killed save's new file is no part: it is read by nothing.
                EXPECT_TRUE(rest == verlaufsdatei_name || rest.contains(".nmrl_neu_") ||
                            (!c.kaputt.isEmpty() && ordner.filePath(rest) == unlesbar))
                    << rest.toStdString() << ", killed before step " << schritt;
        }
    }
}

// Two take-ins in turn killed once their save and their keeping of the unreadable were done, before
// their copies went, the second with a part kept since: the third keeps the damaged line no second time,
// though the first's receipt is for bytes the file no longer holds and the second's says nothing of it.
TEST(VerlaufBeiseite, TakeInsKilledBeforeTheirCopiesWentKeepTheUnreadableOnce) {
    const QByteArray kaputt = "M\xFCll\n";
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    const QString beiseite = verlauf_beiseite_von(datei);
    const QString unlesbar = ordner.filePath("nmrl_log_beiseite_unlesbar.log");
    const auto nimm_auf = [&] {
        Verlaufsspeicher start;
        mache(start, datei, {});
    };
    schreibe(beiseite, teil_von({oeffnung(1, "A"), taste(1, "1")}) + kaputt);
    ASSERT_TRUE(toete_vor_schritt(1, nimm_auf, entfernt_datei));
    ASSERT_EQ(inhalt(unlesbar).toStdString(), kaputt.toStdString());
    ASSERT_FALSE(lege_zum_ende_beiseite(beiseite, teil_von({oeffnung(2, "B"), taste(1, "2")})).isEmpty());
    ASSERT_TRUE(toete_vor_schritt(1, nimm_auf, entfernt_datei));
    ASSERT_TRUE(inhalt(datei).contains("Name=B")) << inhalt(datei).toStdString();
    nimm_auf();
    EXPECT_EQ(inhalt(unlesbar).toStdString(), kaputt.toStdString());
    EXPECT_EQ(inhalt(datei).count("Name=A"), 1) << inhalt(datei).toStdString();
    EXPECT_EQ(inhalt(datei).count("Name=B"), 1) << inhalt(datei).toStdString();
    EXPECT_FALSE(liegt_beiseite(beiseite));
}

// Another user's file open to all at the name kept beside, in a class folder: the end of the
// user's window writes nothing into it and keeps its actions under a name of the user's own,
// which the next start takes in.
TEST(VerlaufBeiseite, AnotherUsersFileAtTheNameGetsNothingAndTheOwnNameIsTakenIn) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QByteArray roh_ordner = QFile::encodeName(ordner.path());
    ASSERT_EQ(::chmod(roh_ordner.constData(), 01777), 0);
    const QString datei = ordner.filePath(verlaufsdatei_name);
    const QString fremd = verlauf_beiseite_von(datei);
    schreibe(fremd, "");
    ASSERT_TRUE(QFile::setPermissions(fremd, QFileDevice::Permissions(0x6666)));
    EXPECT_EQ(als_benutzer([&] {
                  lege_verlauf_des_fensters_beiseite(datei, {oeffnung(1, "A"), taste(1, "5")});
                  return 0;
              }),
              0);
    EXPECT_EQ(inhalt(fremd), "");
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(als_benutzer([&] {
                  Verlaufsspeicher start;
                  mache(start, datei, {});
                  return lies_verlaufseintrag(WString(datei), 1).parameter[0].qt() == "5" ? 0 : 1;
              }),
              0);
    EXPECT_EQ(inhalt(fremd), "");
    EXPECT_FALSE(QFile::exists(ordner.filePath("nmrl_log_beiseite_2.log")));
}

// A history of another user's, as a classmate's window saved it first in a class folder: no start of
// the user's takes in the part the user's end kept beside it, however often it tries, so the part stays
// at the name the end gave, with no copy at a private name and no receipt, and is named as such; once
// the file is the user's again, the next start takes it in.
TEST(VerlaufBeiseite, APartKeptBesideAnotherUsersHistoryStaysAtItsNameUntilTheFileIsTheUsers) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath(verlaufsdatei_name);
    const QString beiseite = verlauf_beiseite_von(datei);
    const QByteArray seiner = alte_eintraege(1);
    schreibe(datei, seiner);
    ASSERT_EQ(::chown(QFile::encodeName(datei).constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe), 0);
    lege_verlauf_des_fensters_beiseite(datei, {oeffnung(1, "A"), taste(1, "5")});
    const QByteArray teil = inhalt(beiseite);
    ASSERT_FALSE(teil.isEmpty());
    ::testing::internal::CaptureStderr();
    for (int start = 0; start < 2; ++start) {
        Verlaufsspeicher speicher;
        mache(speicher, datei, {});
        mache(speicher, datei, {});
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "nmrl_log.log nmrl_log_beiseite.log");
    EXPECT_EQ(inhalt(beiseite).toStdString(), teil.toStdString());
    EXPECT_EQ(inhalt(datei).toStdString(), seiner.toStdString());
    EXPECT_EQ(beiseite_neben_fremder_datei(beiseite, datei).join(' ').toStdString(), beiseite.toStdString());

    ASSERT_TRUE(QFile::remove(datei));
    EXPECT_TRUE(beiseite_neben_fremder_datei(beiseite, datei).isEmpty());
    Verlaufsspeicher start;
    mache(start, datei, {});
    EXPECT_EQ(lies_verlaufseintrag(WString(datei), 1).parameter[0].qt(), "5");
    EXPECT_FALSE(liegt_beiseite(beiseite));
}

}  // namespace
