// The calculation history on the main window: the bytes recorded by list choices and updates, the
// rollover at 20 entries, "<<" and ">>" with their enabled states, the restore, hand-damaged
// files, which restore nothing wrong, and windows of several instances saving at the same time.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "app/form2_nmoptionen.h"
#include "app/kern/einstellungen.h"
#include "catalogue/kern/titeltabellen.h"
#include "catalogue/kern/verlaufsdatei.h"
#include "catalogue/rechne_nach_aktion.h"
#include "catalogue/verlaufsschritte.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/plattenstand.h"
#include "platform/kern/speichersperre.h"
#include "resources/programm_symbole.h"
#include "tests/fehlende_speicherung.h"
#include "tests/schreiberauftraege.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/meldungszeile.h"
#include "tests/ui/testprozess.h"
#include "tests/ui/zweites_fenster.h"
#include "tests/verlauf_auf_der_platte.h"

namespace {

class Rechenverlauf : public KatalogTest {
  protected:
    void schreibe_verlauf(const QByteArray& bytes) const {
        QFile datei(pfad("nmrl_log.log"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
    }
    // A calculation as the user leaves it: the title chosen, then the probe's three boxes filled
    // and recorded as the change handler records them.
    void rechne(Form1_Numarel& f, int fachgebiet, const char* titel, const char* p1, const char* p2,
                const char* p3) {
        doppelklicke_titel(f, fachgebiet, titel);
        box_von(f, 1)->SetText(p1);
        box_von(f, 2)->SetText(p2);
        box_von(f, 3)->SetText(p3);
        aktualisiere_verlaufseintrag(f);
    }
    // The steps a second window does when told: the probe's title chosen ('w'), keys typed into
    // its first box ('t'), or rounds of both ('r', see arbeite: "window rounds keys").
    [[noreturn]] void bediene_als_zweites_fenster(const char* rolle) {
        ZweitesFenster::bediene(rolle, [this](char was, const char* text) {
            Form1_Numarel& f = hauptform();
            int fenster = 0, runden = 0, tasten = 0;
            if (was == 'w')
                doppelklicke_titel(f, 1, probe_titel_mathematik);
            else if (was == 't')
                tippe(box_von(f, 1), text);
            else if (was == 'r' && std::sscanf(text, "%d %d %d", &fenster, &runden, &tasten) == 3)
                arbeite(f, fenster, runden, tasten);
        });
    }
    // Rounds of a calculation each: the probe's title chosen, which opens an entry, and `tasten`
    // keys typed one by one, the last text of each round told apart by window and round.
    static void arbeite(Form1_Numarel& f, int fenster, int runden, int tasten) {
        for (int r = 1; r <= runden; ++r) {
            doppelklicke_titel(f, 1, probe_titel_mathematik);
            // The choice keeps the last round's text in the box; the program empties it unrecorded.
            box_von(f, 1)->SetText("");
            tippe(box_von(f, 1), letzter_text(fenster, r, tasten));
        }
    }
    static QString letzter_text(int fenster, int runde, int tasten) {
        return (QString::number(fenster) + QString::number(runde) + "1234567890").left(tasten);
    }
};

QByteArray eintrag(int n, const QByteArray& titel, int fachgebiet, int option,
                   const QByteArray& parameter = "") {
    return "[" + QByteArray::number(n) + "]\r\n" + parameter + "OButton=" + QByteArray::number(option) +
           "\r\nName=" + titel + "\r\nGruppe=" + QByteArray::number(fachgebiet) + "\r\n";
}

TEST_F(Rechenverlauf, ChoicesAndUpdatesWriteTheFileByteForByte) {
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    EXPECT_EQ(verlauf(), eintrag(1, "Test - Probe (Mathematik)", 1, 1));
    EXPECT_FALSE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());

    // The probe shows boxes 1 to 3; hidden boxes are not recorded, an empty visible one is.
    box_von(f, 1)->SetText("1000");
    box_von(f, 3)->SetText("2");
    box_von(f, 5)->SetText("hidden");
    aktualisiere_verlaufseintrag(f);
    const QByteArray erster =
        eintrag(1, "Test - Probe (Mathematik)", 1, 1, "Parameter3=2\r\nParameter2=\r\nParameter1=1000\r\n");
    EXPECT_EQ(verlauf(), erster);

    doppelklicke_titel(f, 2, probe_titel_physik);
    EXPECT_EQ(verlauf(), erster + "\r\n" + eintrag(2, "Test - Probe (Physik)", 2, 1));
    EXPECT_TRUE(f.cb_zurueck->GetEnabled());
    EXPECT_FALSE(f.cb_vor->GetEnabled());
    EXPECT_EQ(f.verlauf_index, 2);
}

// Through the real handlers: a list choice, typing, an option click, typing again, then "<<".
TEST_F(Rechenverlauf, TypingAndOptionClicksRecordWhatTheBoxesShow) {
    fuege_testtitel_hinzu(2, {"Referenz - schiefe Ebene", "formel_t_1"});
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 2, "Referenz - schiefe Ebene");
    tippe(box_von(f, 1), "10");
    // Rows 1 to 3 are boxes (row 2 the constant g); rows 4 and 5 hold hints.
    const QByteArray erster =
        "[1]\r\nParameter3=\r\nParameter2=9,806650\r\nParameter1=10\r\nOButton=1\r\n"
        "Name=Referenz - schiefe Ebene\r\nGruppe=2\r\n";
    EXPECT_EQ(verlauf(), erster);

    // The click opens an entry that still holds the old option, then records the new one; the
    // option change emptied the boxes but the constant.
    klicke(optionsknopf_von(f, 2));
    tippe(box_von(f, 3), "30");
    const QByteArray zweiter =
        "[2]\r\nParameter3=30\r\nParameter2=9,806650\r\nParameter1=\r\nOButton=2\r\n"
        "Name=Referenz - schiefe Ebene\r\nGruppe=2\r\n";
    EXPECT_EQ(verlauf(), erster + "\r\n" + zweiter);

    klicke(f.cb_zurueck);
    EXPECT_EQ(f.aktuelle_option, 1);
    EXPECT_TRUE(optionsknopf_von(f, 1)->GetChecked());
    EXPECT_FALSE(optionsknopf_von(f, 2)->GetChecked());
    EXPECT_EQ(box_von(f, 1)->GetText(), WString("10"));
    EXPECT_EQ(box_von(f, 2)->GetText(), WString("9,806650"));
    EXPECT_EQ(f.textb_ergebnis->GetText(), WString(""));  // the angle is missing
    EXPECT_EQ(verlauf(), erster + "\r\n" + zweiter);

    // Restored with all values, the formula calculates again: 10 * 9,80665 * sin 30 degrees.
    klicke(f.cb_vor);
    EXPECT_EQ(f.aktuelle_option, 2);
    EXPECT_EQ(box_von(f, 3)->GetText(), WString("30"));
    tippe(box_von(f, 1), "49,04");
    EXPECT_EQ(verlauf(), erster + "\r\n" + zweiter);
}

TEST_F(Rechenverlauf, TheTwentyFirstChoiceDropsTheOldestEntry) {
    QByteArray alt;
    for (int n = 1; n <= 20; ++n) {
        if (n > 1)
            alt += "\r\n";
        alt += eintrag(n, "Alt " + QByteArray::number(n), 3, 2);
    }
    schreibe_verlauf(alt);
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 2, probe_titel_physik);
    QByteArray erwartet;
    for (int n = 2; n <= 20; ++n) erwartet += eintrag(n - 1, "Alt " + QByteArray::number(n), 3, 2) + "\r\n";
    erwartet += eintrag(20, "Test - Probe (Physik)", 2, 1);
    EXPECT_EQ(verlauf(), erwartet);
    EXPECT_EQ(f.verlauf_index, 20);
    EXPECT_TRUE(f.cb_zurueck->GetEnabled());
}

// A key (its change and its release), an option click (the opening of an entry and its update)
// and a title choice, each through the window's handlers: each action reaches the disk in one save,
// with what the action wrote.
TEST_F(Rechenverlauf, EachActionSavesOnce) {
    Form1_Numarel& f = hauptform();
    rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
    struct Fall {
        const char* wie;
        std::function<void()> tue;
        QByteArray am_ende;
    };
    const QByteArray mathematik = "Name=Test - Probe (Mathematik)\r\nGruppe=1\r\n";
    const Fall faelle[] = {
        {"a key", [&] { tippe(box_von(f, 1), "4"); },
         "[1]\r\nParameter3=3\r\nParameter2=2\r\nParameter1=41\r\nOButton=1\r\n" + mathematik},
        {"an option click", [&] { klicke(optionsknopf_von(f, 2)); }, "OButton=2\r\n" + mathematik},
        {"a title choice", [&] { doppelklicke_titel(f, 2, probe_titel_physik); },
         "OButton=1\r\nName=Test - Probe (Physik)\r\nGruppe=2\r\n"},
    };
    for (const Fall& c : faelle) {
        const FehlendeSpeicherung zaehler("nmrl_log.log", Speicherschritt::anlegen, 0);
        c.tue();
        EXPECT_EQ(zaehler.speicherungen(), 1) << c.wie;
        EXPECT_TRUE(verlauf().endsWith(c.am_ende)) << c.wie << ":\n" << verlauf().toStdString();
    }
    EXPECT_EQ(zaehle_verlaufseintraege(WString(pfad("nmrl_log.log"))), 3);
}

// Every update reads the file as it is then: the entry is the window's own only while it holds
// exactly what the window last left there. A change elsewhere in the file leaves it the window's;
// an entry changed in place, or another one of the same subject and title, is someone else's.
TEST_F(Rechenverlauf, AnUpdateWritesOnlyTheEntryAsItLeftIt) {
    Form1_Numarel& f = hauptform();
    rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
    const QByteArray geschrieben = verlauf();
    aktualisiere_verlaufseintrag(f);
    EXPECT_EQ(verlauf(), geschrieben);

    // Another program appends an entry: the next key still goes into the window's own.
    const QByteArray fremder_eintrag = "\r\n" + eintrag(2, "von Hand", 3, 1);
    schreibe_verlauf(geschrieben + fremder_eintrag);
    box_von(f, 1)->SetText("4");
    aktualisiere_verlaufseintrag(f);
    QByteArray erwartet = geschrieben + fremder_eintrag;
    erwartet.replace("Parameter1=1", "Parameter1=4");
    EXPECT_EQ(verlauf(), erwartet);

    struct Fall {
        const char* wie;
        QByteArray datei;
    };
    QByteArray in_place = erwartet;
    in_place.replace("Parameter2=2", "Parameter2=9");
    const Fall faelle[] = {
        {"its entry changed in place", in_place},
        {"an entry of the same subject and title", "[1]\r\nName=Test - Probe (Mathematik)\r\nGruppe=1\r\n"},
        {"another title", "[1]\r\nName=von Hand\r\nGruppe=1\r\n"},
    };
    for (const Fall& c : faelle) {
        schreibe_verlauf(c.datei);
        box_von(f, 1)->SetText(c.wie);
        aktualisiere_verlaufseintrag(f);
        EXPECT_EQ(verlauf(), c.datei) << c.wie;
        EXPECT_TRUE(f.verlauf_aktiv) << c.wie;
    }
}

// The window holds its copy of the history between keys and reads the file again only when its
// state on disk changed: another program's file of the same size and times, renamed into place,
// is still seen as another file, and its entry is not written into.
TEST_F(Rechenverlauf, AHistoryRenamedIntoPlaceWithTheSameSizeAndTimesIsSeen) {
    Form1_Numarel& f = hauptform();
    rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
    // A key released once the save is no longer recent: the window then trusts the file's state.
    std::this_thread::sleep_for(unsichere_zeit + std::chrono::milliseconds(10));
    aktualisiere_verlaufseintrag(f);
    QByteArray fremd = verlauf();
    fremd.replace("Parameter2=2", "Parameter2=9");
    const QByteArray ziel = QFile::encodeName(pfad("nmrl_log.log"));
    const QByteArray neu = ziel + ".fremd";
    struct stat alt {};
    ASSERT_EQ(::stat(ziel.constData(), &alt), 0);
    {
        QFile datei(QString::fromLocal8Bit(neu));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(fremd);
    }
    const timespec zeiten[2] = {alt.st_atim, alt.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, neu.constData(), zeiten, 0), 0);
    ASSERT_EQ(::rename(neu.constData(), ziel.constData()), 0);
    box_von(f, 1)->SetText("4");
    aktualisiere_verlaufseintrag(f);
    EXPECT_EQ(verlauf(), fremd);
}

// A second instance in the same folder writes the history between two keys of the first: the
// first goes on writing its own entry, also where a shortening has renumbered it, and never into
// an entry that now holds another calculation.
TEST_F(Rechenverlauf, TwoInstancesNeverWriteEachOthersEntries) {
    struct Fall {
        const char* wie;
        int alte;        // entries before the first instance's choice
        int andere;      // choices of the second instance in between
        bool entfernt;   // the second removes the file instead
        int verschoben;  // how many numbers the first's entry moved down; -1: it is gone
    };
    const Fall faelle[] = {
        {"the second appends an entry", 3, 1, false, 0},
        {"the second rolls the full history over", 19, 1, false, 1},
        {"the second rolls it over twice", 19, 2, false, 2},
        {"the history was removed", 3, 0, true, -1},
    };
    for (const Fall& c : faelle) {
        QByteArray alt;
        for (int n = 1; n <= c.alte; ++n)
            alt +=
                (n > 1 ? "\r\n" : "") + eintrag(n, "Alt " + QByteArray::number(n), 3, 2, "Parameter1=5\r\n");
        schreibe_verlauf(alt);
        Form1_Numarel& f = hauptform();
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        // The first's choice is on disk before the second instance acts.
        warte_auf_verlauf();
        const int eigener = f.verlauf_index;
        const WString zweite(pfad("nmrl_log.log"));
        for (int i = 1; i <= c.andere; ++i) {
            const WString titel(QString("Andere %1").arg(i));
            Verlaufskennung eigen =
                verlaufskennung(zweite, oeffne_verlaufseintrag(zweite, 2, titel, 1).nummer);
            Verlaufsboxen boxen;
            boxen[0] = WString("8");
            schreibe_verlaufsstand(zweite, eigen, 1, boxen);
        }
        if (c.entfernt)
            QFile::remove(pfad("nmrl_log.log"));
        const QByteArray zwischen = verlauf();
        tippe(box_von(f, 1), "77");
        if (c.verschoben >= 0) {
            // The first's entry gains its boxes; the second's entries after it stay as they were.
            const int jetzt = eigener - c.verschoben;
            const QByteArray vorher = eintrag(jetzt, "Test - Probe (Mathematik)", 1, 1);
            const QByteArray nachher = eintrag(jetzt, "Test - Probe (Mathematik)", 1, 1,
                                               "Parameter3=\r\nParameter2=\r\nParameter1=77\r\n");
            QByteArray erwartet = zwischen;
            ASSERT_EQ(erwartet.count(vorher), 1) << c.wie;
            erwartet.replace(vorher, nachher);
            EXPECT_EQ(verlauf(), erwartet) << c.wie;
            EXPECT_EQ(f.verlauf_index, jetzt) << c.wie;
        } else {
            EXPECT_EQ(verlauf(), zwischen) << c.wie;
        }
        // The next choice records again, into an entry of its own at the end.
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        warte_auf_verlauf();
        EXPECT_TRUE(f.verlauf_aktiv) << c.wie;
        EXPECT_EQ(f.verlauf_index, zaehle_verlaufseintraege(zweite)) << c.wie;
        EXPECT_TRUE(verlauf().endsWith(eintrag(f.verlauf_index, "Test - Probe (Mathematik)", 1, 1))) << c.wie;
        schliesse_hauptform();
    }
}

// Two windows on one folder choose the same title on a full history, each choice shortening it,
// and type in turns: each window's keys land in its own entry, however the shortenings renumber
// them, and the entries of the two, alike while nothing is typed, are never taken for each other.
TEST_F(Rechenverlauf, TwoWindowsOfTheSameTitleKeepTheirOwnEntries) {
    if (const char* rolle = testprozess_rolle())
        bediene_als_zweites_fenster(rolle);
    QByteArray alt;
    for (int n = 1; n <= hoechstzahl_verlaufseintraege; ++n)
        alt += (n > 1 ? "\r\n" : "") + eintrag(n, "Alt " + QByteArray::number(n), 3, 2, "Parameter1=5\r\n");
    schreibe_verlauf(alt);
    ZweitesFenster q;
    Form1_Numarel& p = hauptform();
    // The turns: which window ('P', 'Q') chooses the title ('w') or types ('t').
    struct Zug {
        char wer;
        char was;
        const char* text;
    };
    const Zug zuege[] = {
        {'P', 'w', ""},
        {'Q', 'w', ""},
        {'P', 't', "1"},
        {'Q', 't', "6"},
        {'P', 't', "2"},
        {'Q', 't', "7"},
        {'P', 't', "3"},
        {'Q', 't', "8"},
        {'P', 't', "9"},
        // A second choice of the first window shortens again; both go on typing.
        {'P', 'w', ""},
        {'P', 't', "4"},
        {'Q', 't', "9"},
        {'P', 't', "5"},
    };
    for (const Zug& zug : zuege) {
        if (zug.wer == 'Q')
            ASSERT_TRUE(q.tue(zug.was, zug.text));
        else if (zug.was == 'w')
            doppelklicke_titel(p, 1, probe_titel_mathematik);
        else
            tippe(box_von(p, 1), zug.text);
    }

    const auto probe = [](int n, const QByteArray& wert) {
        return eintrag(n, "Test - Probe (Mathematik)", 1, 1,
                       "Parameter3=\r\nParameter2=\r\nParameter1=" + wert + "\r\n");
    };
    QByteArray erwartet;
    for (int n = 4; n <= hoechstzahl_verlaufseintraege; ++n)
        erwartet += eintrag(n - 3, "Alt " + QByteArray::number(n), 3, 2, "Parameter1=5\r\n") + "\r\n";
    // The new choice keeps what the box shows, as any choice of a title with the same rows does.
    erwartet += probe(18, "1239") + "\r\n" + probe(19, "6789") + "\r\n" + probe(20, "123945");
    EXPECT_EQ(verlauf().toStdString(), erwartet.toStdString());
    EXPECT_EQ(p.verlauf_index, 20);
}

// Window P's save of a key is held just before its rename while window Q types into its own
// entry: Q's saves wait for P's and read what P saved, so each entry keeps its window's keys.
// (Without the lock P's rename put back Q's entry as it was before "2222", and Q, finding its
// entry changed, recorded nothing more into it.)
struct VorDemUmbenennen {
    static inline ZweitesFenster* q = nullptr;
    static inline bool q_fertig = false;
    // Q is told to type at P's first rename of the history and waited for until it is done, or
    // for at most a second and a half: while P holds the lock, Q waits for P.
    static int halte(Speicherschritt schritt, const QString& ziel) {
        if (q != nullptr && schritt == Speicherschritt::umbenennen &&
            QFileInfo(ziel).fileName() == "nmrl_log.log") {
            ZweitesFenster* jetzt = std::exchange(q, nullptr);
            q_fertig = jetzt->sende('t', "2222") && jetzt->warte(std::chrono::milliseconds{1500});
        }
        return 0;
    }
};

QByteArray probe_eintrag(int n, const QByteArray& wert) {
    return eintrag(n, "Test - Probe (Mathematik)", 1, 1,
                   "Parameter3=\r\nParameter2=\r\nParameter1=" + wert + "\r\n");
}

TEST_F(Rechenverlauf, ASaveHeldBeforeItsRenameLosesNoUpdateOfTheOther) {
    if (const char* rolle = testprozess_rolle())
        bediene_als_zweites_fenster(rolle);
    ZweitesFenster q;
    Form1_Numarel& p = hauptform();
    doppelklicke_titel(p, 1, probe_titel_mathematik);
    warte_auf_verlauf();
    ASSERT_TRUE(q.tue('w'));
    VorDemUmbenennen::q = &q;
    speicher_stoerung = &VorDemUmbenennen::halte;
    tippe(box_von(p, 1), "1");
    warte_auf_verlauf();
    speicher_stoerung = nullptr;
    ASSERT_EQ(VorDemUmbenennen::q, nullptr) << "P's key saved nothing";
    if (!VorDemUmbenennen::q_fertig) {
        ASSERT_TRUE(q.warte());
    }
    ASSERT_TRUE(q.tue('t', "3"));
    EXPECT_EQ(verlauf().toStdString(),
              (probe_eintrag(1, "1") + "\r\n" + probe_eintrag(2, "22223")).toStdString());
}

// Two and three windows on one folder, each choosing the title and typing a text key by key,
// round after round, all at the same time: every entry holds the last text of its window's round.
TEST_F(Rechenverlauf, WindowsTypingAtOnceKeepEveryEntry) {
    if (const char* rolle = testprozess_rolle())
        bediene_als_zweites_fenster(rolle);
    struct Fall {
        int fenster;
        int runden;  // at most 20 entries in all, so that none is dropped
        int tasten;
    };
    const Fall faelle[] = {{2, 8, 8}, {3, 6, 8}};
    Form1_Numarel& p = hauptform();
    for (const Fall& c : faelle) {
        QFile::remove(pfad("nmrl_log.log"));
        std::vector<std::unique_ptr<ZweitesFenster>> andere;
        for (int w = 2; w <= c.fenster; ++w) {
            andere.push_back(std::make_unique<ZweitesFenster>());
            // Its window made before the race starts.
            ASSERT_TRUE(andere.back()->tue('t', ""));
        }
        for (std::size_t i = 0; i < andere.size(); ++i) {
            const QByteArray auftrag = QByteArray::number(static_cast<int>(i) + 2) + " " +
                                       QByteArray::number(c.runden) + " " + QByteArray::number(c.tasten);
            ASSERT_TRUE(andere[i]->sende('r', auftrag.constData()));
        }
        arbeite(p, 1, c.runden, c.tasten);
        for (const auto& q : andere) ASSERT_TRUE(q->warte());

        const QByteArray datei = verlauf();
        const std::string wie = std::to_string(c.fenster) + " windows";
        EXPECT_EQ(zaehle_verlaufseintraege(WString(pfad("nmrl_log.log"))), c.fenster * c.runden) << wie;
        EXPECT_EQ(datei.count("\r\nParameter1="), c.fenster * c.runden) << wie;
        for (int w = 1; w <= c.fenster; ++w) {
            for (int r = 1; r <= c.runden; ++r) {
                const QByteArray zeile = "\r\nParameter1=" + letzter_text(w, r, c.tasten).toLatin1() + "\r\n";
                EXPECT_EQ(datei.count(zeile), 1) << wie << ": window " << w << ", round " << r;
            }
        }
    }
}

// A save of the history that fails at any step: the file keeps its old bytes, or holds the new
// version whole when only the folder's sync failed after the rename. Recording goes on: the failed
// action stays on its way and is made again with the next key's, so once the disk works again the
// file holds what it would without the failure, and no older entry is changed, also when the file
// still holds the entry that used to have the new one's number.
TEST_F(Rechenverlauf, AFailedSaveNeverChangesAnotherEntry) {
    enum class aktion { wahl, klick, taste };
    struct Fall {
        const char* wie;
        int alte;
        aktion was;
    };
    const Fall faelle[] = {
        {"title choice with 5 entries", 5, aktion::wahl},
        {"title choice with 20 entries", 20, aktion::wahl},
        {"option click with 20 entries", 20, aktion::klick},
        {"keystroke", 20, aktion::taste},
    };
    for (const Fall& c : faelle) {
        QByteArray alt;
        for (int n = 1; n <= c.alte; ++n)
            alt +=
                (n > 1 ? "\r\n" : "") + eintrag(n, "Alt " + QByteArray::number(n), 3, 2, "Parameter1=5\r\n");
        // The user's action on a fresh window; a keystroke and a click need a formula chosen first.
        const auto handle = [&](Form1_Numarel& f) {
            if (c.was == aktion::wahl)
                doppelklicke_titel(f, 2, probe_titel_physik);
            else if (c.was == aktion::klick)
                klicke(optionsknopf_von(f, 2));
            else
                tippe(box_von(f, 1), "4");
        };
        const auto vorbereitet = [&]() -> Form1_Numarel& {
            schreibe_verlauf(alt);
            Form1_Numarel& f = hauptform();
            if (c.was != aktion::wahl)
                doppelklicke_titel(f, 1, probe_titel_mathematik);
            return f;
        };
        Form1_Numarel& ohne_fehler = vorbereitet();
        handle(ohne_fehler);
        const QByteArray gut = verlauf();
        tippe(box_von(ohne_fehler, 1), "78");
        const QByteArray gut_am_ende = verlauf();
        schliesse_hauptform();

        for (const auto& [schritt, name] : alle_speicherschritte) {
            const std::string wo = std::string(c.wie) + ", " + name + " failing";
            Form1_Numarel& f = vorbereitet();
            const QByteArray vorher = verlauf();
            {
                const FehlendeSpeicherung fehler("nmrl_log.log", schritt);
                handle(f);
            }
            const QByteArray danach = verlauf();
            // No save runs that no action started: a keystroke's boxes reach the file with the
            // next key's.
            const bool umbenannt = schritt == Speicherschritt::ordner_sync;
            EXPECT_EQ(danach, umbenannt ? gut : vorher) << wo;
            EXPECT_TRUE(f.verlauf_aktiv) << wo;
            if (c.was != aktion::taste) {
                EXPECT_EQ(f.cb_zurueck->GetEnabled(), true) << wo;
            }

            tippe(box_von(f, 1), "78");
            EXPECT_EQ(verlauf().toStdString(), gut_am_ende.toStdString()) << wo;
            schliesse_hauptform();
        }
    }
}

// After a failed save the lock is free as soon as the failed action ends, and the next action's
// save carries the failed one: the file holds both, as without the failure.
TEST_F(Rechenverlauf, AfterAFailedSaveTheNextSaveCarriesIt) {
    QByteArray alt;
    for (int n = 1; n <= 3; ++n)
        alt += (n > 1 ? "\r\n" : "") + eintrag(n, "Alt " + QByteArray::number(n), 3, 2, "Parameter1=5\r\n");
    struct Fall {
        const char* wie;
        bool klick;
    };
    for (const Fall& c : {Fall{"a title choice", false}, Fall{"an option click", true}}) {
        const auto vorbereitet = [&]() -> Form1_Numarel& {
            schreibe_verlauf(alt);
            Form1_Numarel& f = hauptform();
            if (c.klick)
                doppelklicke_titel(f, 1, probe_titel_mathematik);
            return f;
        };
        const auto handle = [&](Form1_Numarel& f) {
            if (c.klick)
                klicke(optionsknopf_von(f, 2));
            else
                doppelklicke_titel(f, 1, probe_titel_mathematik);
        };
        // What the two actions leave when nothing fails.
        Form1_Numarel& ohne_fehler = vorbereitet();
        handle(ohne_fehler);
        doppelklicke_titel(ohne_fehler, 2, probe_titel_physik);
        const QByteArray gut = verlauf();
        schliesse_hauptform();

        for (const auto& [schritt, name] : alle_speicherschritte) {
            if (schritt == Speicherschritt::ordner_sync)
                continue;  // the file holds the new bytes: no failure to the history
            const std::string wo = std::string(c.wie) + ", " + name + " failing";
            Form1_Numarel& f = vorbereitet();
            const QByteArray vorher = verlauf();
            {
                const FehlendeSpeicherung fehler("nmrl_log.log", schritt);
                handle(f);
            }
            EXPECT_EQ(verlauf(), vorher) << wo;
            EXPECT_TRUE(Speichersperre(pfad("nmrl_log.log")).gehalten()) << wo;
            // Long enough that no byte check runs for a copy held on.
            std::this_thread::sleep_for(unsichere_zeit + std::chrono::milliseconds{10});
            doppelklicke_titel(f, 2, probe_titel_physik);
            EXPECT_EQ(verlauf().toStdString(), gut.toStdString()) << wo;
            schliesse_hauptform();
        }
    }
}

// Another window's save right after this window's rename and before its stat, of another size:
// the state found is not taken for the own save's, and the next key reads the file and keeps the
// other's entry.
struct NachDemUmbenennen {
    static inline QByteArray anderer;
    static int speichere_dazwischen(Speicherschritt schritt, const QString& ziel) {
        if (schritt == Speicherschritt::ordner_sync && QFileInfo(ziel).fileName() == "nmrl_log.log" &&
            !anderer.isEmpty())
            ersetze_datei_mit_ergebnis(ziel, std::exchange(anderer, QByteArray()));
        return 0;
    }
};

TEST_F(Rechenverlauf, AnotherSaveRightAfterTheOwnRenameIsKept) {
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    warte_auf_verlauf();
    // The other window keeps this one's entry as the key leaves it and adds its own.
    NachDemUmbenennen::anderer =
        probe_eintrag(1, "1") + "\r\n" + eintrag(2, "Test - Probe (Physik)", 2, 1, "Parameter1=7777\r\n");
    speicher_stoerung = &NachDemUmbenennen::speichere_dazwischen;
    tippe(box_von(f, 1), "1");
    warte_auf_verlauf();
    speicher_stoerung = nullptr;
    ASSERT_TRUE(NachDemUmbenennen::anderer.isEmpty()) << "the key saved nothing";
    std::this_thread::sleep_for(unsichere_zeit + std::chrono::milliseconds{10});
    tippe(box_von(f, 1), "2");
    EXPECT_EQ(verlauf().toStdString(), (probe_eintrag(1, "12") + "\r\n" +
                                        eintrag(2, "Test - Probe (Physik)", 2, 1, "Parameter1=7777\r\n"))
                                           .toStdString());
}

TEST_F(Rechenverlauf, BackAndForwardRestoreEachEntryAndWriteNothing) {
    Form1_Numarel& f = hauptform();
    rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
    rechne(f, 4, probe_titel_informatik, "A", "", "F");
    rechne(f, 2, probe_titel_physik, "7", "8", "9");
    const QByteArray datei = verlauf();
    probe_aufrufe().clear();

    struct Schritt {
        bool zurueck;
        int index;
        const char* titel;
        int fachgebiet;
        int eingabeart;
        const char* p1;
        const char* p3;
        bool zurueck_an;
        bool vor_an;
    };
    const Schritt schritte[] = {
        {true, 2, probe_titel_informatik, 4, 5, "A", "F", true, true},
        {true, 1, probe_titel_mathematik, 1, 4, "1", "3", false, true},
        {false, 2, probe_titel_informatik, 4, 5, "A", "F", true, true},
        {false, 3, probe_titel_physik, 2, 4, "7", "9", true, false},
    };
    for (const Schritt& s : schritte) {
        optionsknopf_von(f, 4)->SetChecked(true, true);
        klicke(s.zurueck ? f.cb_zurueck : f.cb_vor);
        const std::string wo = std::string(s.zurueck ? "<< to " : ">> to ") + std::to_string(s.index);
        EXPECT_EQ(f.verlauf_index, s.index) << wo;
        EXPECT_FALSE(f.verlauf_aktiv) << wo;
        EXPECT_EQ(f.aktueller_titel, WString(s.titel)) << wo;
        EXPECT_EQ(f.fachgebiet, s.fachgebiet) << wo;
        EXPECT_EQ(f.aktuelle_option, 1) << wo;
        EXPECT_EQ(f.eingabeart, s.eingabeart) << wo;
        EXPECT_TRUE(optionsknopf_von(f, 1)->GetChecked()) << wo;
        EXPECT_FALSE(optionsknopf_von(f, 4)->GetChecked()) << wo;
        EXPECT_EQ(box_von(f, 1)->GetText(), WString(s.p1)) << wo;
        EXPECT_EQ(box_von(f, 3)->GetText(), WString(s.p3)) << wo;
        EXPECT_EQ(box_von(f, 4)->GetText(), WString("")) << wo;
        EXPECT_EQ(f.cb_zurueck->GetEnabled(), s.zurueck_an) << wo;
        EXPECT_EQ(f.cb_vor->GetEnabled(), s.vor_an) << wo;
        ASSERT_FALSE(probe_aufrufe().empty()) << wo;
        EXPECT_TRUE(probe_aufrufe().front().zeilen_neu && probe_aufrufe().front().optionen_neu) << wo;
        probe_aufrufe().clear();
    }
    // Browsing, even onto the newest entry, records nothing.
    box_von(f, 1)->SetText("55");
    aktualisiere_verlaufseintrag(f);
    EXPECT_EQ(verlauf(), datei);
    // The next choice opens a new entry at the end and turns recording on again.
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    EXPECT_TRUE(f.verlauf_aktiv);
    EXPECT_EQ(f.verlauf_index, 4);
    EXPECT_EQ(verlauf(), datei + "\r\n" + eintrag(4, "Test - Probe (Mathematik)", 1, 1));
}

// Files edited by hand: what the restore of entry 1 makes of them.
TEST_F(Rechenverlauf, DamagedEntriesRestoreNothingWrong) {
    struct Fall {
        const char* wie;
        QByteArray datei;
        int option;    // aktuelle_option afterwards
        int geprueft;  // the checked option button, 0 for none
        bool laeuft;   // the probe's formula ran
        const char* p1;
    };
    const Fall faelle[] = {
        {"option outside 1..15",
         "[1]\r\nOButton=99\r\nName=Test - Probe (Physik)\r\nGruppe=2\r\n\r\n[2]\r\nName=x\r\n", 99, 0, true,
         ""},
        {"option 3",
         "[1]\r\nParameter1=4\r\nOButton=3\r\nName=Test - Probe (Physik)\r\nGruppe=2\r\n\r\n[2]\r\n", 3, 3,
         true, "4"},
        {"subject outside 1..6",
         "[1]\r\nParameter1=4\r\nOButton=1\r\nName=Test - Probe (Physik)\r\nGruppe=9\r\n\r\n[2]\r\n", 1, 1,
         false, "4"},
        {"keys missing", "[1]\r\n\r\n[2]\r\n", 0, 0, false, ""},
        {"title of no list", "[1]\r\nOButton=2\r\nName=Gibt es nicht\r\nGruppe=1\r\n\r\n[2]\r\n", 2, 2, false,
         ""},
    };
    Form1_Numarel& f = hauptform();
    for (const Fall& c : faelle) {
        schreibe_verlauf(c.datei);
        probe_aufrufe().clear();
        f.verlauf_aktiv = false;
        f.verlauf_index = 2;
        f.cb_zurueck->SetEnabled(true);
        klicke(f.cb_zurueck);
        EXPECT_EQ(f.verlauf_index, 1) << c.wie;
        EXPECT_EQ(f.aktuelle_option, c.option) << c.wie;
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(optionsknopf_von(f, k)->GetChecked(), k == c.geprueft) << c.wie << " " << k;
        EXPECT_EQ(!probe_aufrufe().empty(), c.laeuft) << c.wie;
        EXPECT_EQ(box_von(f, 1)->GetText(), WString(c.p1)) << c.wie;
        EXPECT_EQ(verlauf(), c.datei) << c.wie << ": the restore changed the file";
    }
}

// Both steps clear the area before the restore: where the entry runs no formula (its subject is
// outside 1..6, its keys are missing), nothing of the calculation before stays beside it, neither
// its result nor a row's icon, a locked box's grey or the Informatik key filter.
TEST_F(Rechenverlauf, AStepClearsWhatTheCalculationBeforeLeftWhereNoFormulaRuns) {
    const char* const dateien[] = {
        "[1]\r\nParameter1=4\r\nOButton=1\r\nName=Test - Probe (Physik)\r\nGruppe=9\r\n\r\n[2]\r\n",
        "[1]\r\n\r\n[2]\r\n",
    };
    for (const bool zurueck : {true, false}) {
        for (const char* datei : dateien) {
            SCOPED_TRACE(std::string(zurueck ? "<< " : ">> ") + datei);
            Form1_Numarel& f = hauptform();
            schreibe_verlauf(datei);
            f.textb_ergebnis->SetText("42,00");
            zeige_icon(f, 2, icon_gegeben);
            box_von(f, 2)->SetBackColor(hellgrau);
            f.eingabeart = 5;
            f.verlauf_aktiv = false;
            f.verlauf_index = zurueck ? 2 : 0;
            f.cb_zurueck->SetEnabled(true);
            f.cb_vor->SetEnabled(true);
            probe_aufrufe().clear();
            klicke(zurueck ? f.cb_zurueck : f.cb_vor);
            ASSERT_EQ(f.verlauf_index, 1);
            EXPECT_TRUE(probe_aufrufe().empty());
            EXPECT_EQ(f.textb_ergebnis->GetText().qt().toStdString(), "");
            EXPECT_TRUE(icon_von(f, 2)->GetIcon().qt() == programm_symbol(icon_leer).qt());
            EXPECT_EQ(box_von(f, 2)->GetBackColor(), weiss);
            EXPECT_EQ(f.eingabeart, 4);
            schliesse_hauptform();
        }
    }
}

// Random bytes in the history file: browsing through it never crashes and never writes it.
TEST_F(Rechenverlauf, RandomFilesAreBrowsedSafely) {
    Form1_Numarel& f = hauptform();
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> laenge(0, 400);
    const char* stuecke[] = {
        "[1]\r\n", "[2]\r\n", "[3]\n", "OButton=", "Gruppe=", "Name=", "Parameter7=", "\r\n", "2", "99"};
    std::uniform_int_distribution<int> stueck(0, std::size(stuecke) - 1);
    for (int runde = 0; runde < 60; ++runde) {
        QByteArray bytes;
        for (int n = laenge(zufall); n > 0; --n) {
            if (byte(zufall) < 64)
                bytes += stuecke[stueck(zufall)];
            else
                bytes += static_cast<char>(byte(zufall));
        }
        schreibe_verlauf(bytes);
        f.verlauf_aktiv = true;
        for (int klick = 0; klick < 4; ++klick) klicke(klick % 3 == 2 ? f.cb_vor : f.cb_zurueck);
        rechne_nach_verlaufsschritt(f, Verlaufsschritt::zurueck);
        rechne_nach_verlaufsschritt(f, Verlaufsschritt::vor);
        EXPECT_EQ(verlauf(), bytes) << "round " << runde;
    }
}

// Another instance holds the lock for longer than any save takes: the window's actions go on at
// once, nothing reaches the file while the lock is held elsewhere, and once it is free every
// entry is there, in the order of the actions, each with the keys typed into it.
TEST_F(Rechenverlauf, ActionsWhileAnotherInstanceHoldsTheLockGoOnAndLoseNoEntry) {
    Form1_Numarel& f = hauptform();
    std::optional<Speichersperre> andere(std::in_place, pfad("nmrl_log.log"));
    ASSERT_TRUE(andere->gehalten());
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    // Each choice keeps the text of the box before it.
    tippe(box_von(f, 1), "1");
    doppelklicke_titel(f, 2, probe_titel_physik);
    tippe(box_von(f, 1), "2");
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    tippe(box_von(f, 1), "3");
    EXPECT_EQ(f.verlauf_index, 3);
    // Past the wait after which a save once went on without the lock.
    std::this_thread::sleep_for(std::chrono::seconds{6});
    EXPECT_EQ(lies_datei("nmrl_log.log"), QByteArray()) << "saved while another instance held the lock";
    andere.reset();
    EXPECT_EQ(verlauf().toStdString(),
              (probe_eintrag(1, "1") + "\r\n" +
               eintrag(2, "Test - Probe (Physik)", 2, 1, "Parameter3=\r\nParameter2=\r\nParameter1=12\r\n") +
               "\r\n" + probe_eintrag(3, "123"))
                  .toStdString());
    EXPECT_EQ(f.verlauf_index, 3);
}

// Rounds of choices and keys piling up behind another instance's lock, past the oldest entry's
// drop: at every choice the window's look ahead is what the file will hold, each action on its way
// made once into it however many wait, and the one save then leaves exactly those bytes.
TEST_F(Rechenverlauf, ALookAheadOverManyActionsBehindTheLockIsWhatTheFileWillHold) {
    Form1_Numarel& f = hauptform();
    QByteArray vorschau;
    {
        const Speichersperre andere(pfad("nmrl_log.log"));
        ASSERT_TRUE(andere.gehalten());
        for (int runde = 1; runde <= 24; ++runde) {
            if (runde % 2 == 1)
                doppelklicke_titel(f, 1, probe_titel_mathematik);
            else
                doppelklicke_titel(f, 2, probe_titel_physik);
            EXPECT_EQ(f.verlauf_index, std::min(runde, 20)) << "round " << runde;
            tippe(box_von(f, 1), QString::number(runde));
        }
        vorschau = f.verlauf.kopie().als_datei();
        EXPECT_EQ(lies_datei("nmrl_log.log"), QByteArray()) << "saved while another instance held the lock";
    }
    warte_auf_verlauf();
    EXPECT_EQ(verlauf().toStdString(), vorschau.toStdString());
    EXPECT_EQ(verlauf().count("Name="), 20);
    rechne_nach_verlaufsschritt(f, Verlaufsschritt::zurueck);
    EXPECT_EQ(f.verlauf_index, 19);
}

// Actions that pile up behind another instance's lock, which saves a choice of its own meanwhile:
// they reach the disk in one save, after the other's entry, and the window takes the writer's
// reports as it takes one per save: its entry's number, its next key into its own entry, and "<<"
// through its entries to the other's.
TEST_F(Rechenverlauf, ActionsPilingUpBehindTheLockReachTheDiskInOneSave) {
    Form1_Numarel& f = hauptform();
    const QByteArray anderer = eintrag(1, "Test - Probe (Physik)", 2, 1, "Parameter1=7\r\n");
    {
        const FehlendeSpeicherung zaehler("nmrl_log.log", Speicherschritt::anlegen, 0);
        {
            const Speichersperre andere(pfad("nmrl_log.log"));
            ASSERT_TRUE(andere.gehalten());
            doppelklicke_titel(f, 1, probe_titel_mathematik);
            schreibe_verlauf(anderer);
            tippe(box_von(f, 1), "1");
            doppelklicke_titel(f, 2, probe_titel_physik);
            tippe(box_von(f, 1), "2");
            EXPECT_EQ(f.verlauf_index, 2) << "the window's copy holds no entry of the other's";
            warte_bis_alles_genommen();
        }
        warte_auf_verlauf();
        EXPECT_EQ(zaehler.speicherungen(), 1);
    }
    const auto physik = [](const QByteArray& wert) {
        return eintrag(3, "Test - Probe (Physik)", 2, 1,
                       "Parameter3=\r\nParameter2=\r\nParameter1=" + wert + "\r\n");
    };
    EXPECT_EQ(verlauf().toStdString(),
              (anderer + "\r\n" + probe_eintrag(2, "1") + "\r\n" + physik("12")).toStdString());
    EXPECT_EQ(f.verlauf_index, 3);
    tippe(box_von(f, 1), "3");
    EXPECT_EQ(verlauf().toStdString(),
              (anderer + "\r\n" + probe_eintrag(2, "1") + "\r\n" + physik("123")).toStdString());
    rechne_nach_verlaufsschritt(f, Verlaufsschritt::zurueck);
    EXPECT_EQ(f.verlauf_index, 2);
    EXPECT_EQ(box_von(f, 1)->GetText(), WString("1"));
    rechne_nach_verlaufsschritt(f, Verlaufsschritt::zurueck);
    EXPECT_EQ(f.verlauf_index, 1);
    EXPECT_EQ(box_von(f, 1)->GetText(), WString("7"));
}

// The one save of a choice and the keys after it, piled up behind another instance's lock, fails:
// the file keeps the other's entry alone, recording goes on, and the next key's save carries them
// all after the other's entry, never into it.
TEST_F(Rechenverlauf, AFailedSaveOfActionsPiledUpBehindTheLockIsCarriedByTheNext) {
    Form1_Numarel& f = hauptform();
    const QByteArray anderer = eintrag(1, "Test - Probe (Physik)", 2, 1, "Parameter1=7\r\n");
    {
        const FehlendeSpeicherung fehlt("nmrl_log.log", Speicherschritt::sync);
        {
            const Speichersperre andere(pfad("nmrl_log.log"));
            ASSERT_TRUE(andere.gehalten());
            doppelklicke_titel(f, 1, probe_titel_mathematik);
            schreibe_verlauf(anderer);
            tippe(box_von(f, 1), "1");
            tippe(box_von(f, 1), "2");
            warte_bis_alles_genommen();
        }
        warte_auf_verlauf();
        EXPECT_EQ(fehlt.speicherungen(), 1);
    }
    EXPECT_EQ(verlauf().toStdString(), anderer.toStdString());
    EXPECT_TRUE(f.verlauf_aktiv);
    tippe(box_von(f, 1), "3");
    EXPECT_EQ(verlauf().toStdString(), (anderer + "\r\n" + probe_eintrag(2, "123")).toStdString());
    EXPECT_EQ(f.verlauf_index, 2);
}

// A folder at the history's name when an entry opens: its save fails and recording goes on, so
// once the folder is gone the next key saves the entry with that key's boxes.
TEST_F(Rechenverlauf, AnEntryOpenedWhileAFolderStoodAtTheNameIsSavedWithTheNextKey) {
    Form1_Numarel& f = hauptform();
    ASSERT_TRUE(QDir().mkdir(pfad("nmrl_log.log")));
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    warte_auf_verlauf();
    verarbeite_ereignisse();
    EXPECT_TRUE(f.verlauf_aktiv);
    ASSERT_TRUE(QDir().rmdir(pfad("nmrl_log.log")));
    tippe(box_von(f, 1), "4");
    EXPECT_EQ(verlauf().toStdString(), probe_eintrag(1, "4").toStdString());
}

// A key whose history save and an OK whose settings save fail on a full disk: both stay pending,
// and Ctrl+Q, with space freed, saves both.
TEST_F(Rechenverlauf, WhatAFullDiskHeldOffIsSavedByCtrlQOnceThereIsSpace) {
    Form1_Numarel& f = hauptform();
    doppelklicke_titel(f, 1, probe_titel_mathematik);
    warte_auf_verlauf();
    {
        const FehlendeSpeicherung voll("nmrl_log.log", Speicherschritt::schreiben, 1, ENOSPC);
        tippe(box_von(f, 1), "4");
        ASSERT_EQ(voll.speicherungen(), 1);
    }
    {
        const FehlendeSpeicherung voll("nmrl.ini", Speicherschritt::schreiben, 1, ENOSPC);
        f.menue_optionen->Click();
        verarbeite_ereignisse();
        Form2_NMoptionen& o = *f.fenster_optionen;
        o.textb_nachkomma_ergebnis->SetText("5");
        klicke(o.cb_ok);
        verarbeite_ereignisse();
        ASSERT_EQ(voll.speicherungen(), 1);
    }
    EXPECT_EQ(verlauf().toStdString(), eintrag(1, "Test - Probe (Mathematik)", 1, 1).toStdString());
    EXPECT_FALSE(lies_datei("nmrl.ini").contains("ergebnis=5"));
    // Pending, the value is in force meanwhile.
    EXPECT_EQ(lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis), 5);
    taste(box_von(f, 1), Qt::Key_Q, Qt::ControlModifier);
    verarbeite_ereignisse();
    schliesse_hauptform();
    EXPECT_EQ(verlauf().toStdString(), probe_eintrag(1, "4").toStdString());
    EXPECT_TRUE(lies_datei("nmrl.ini").contains("ergebnis=5")) << lies_datei("nmrl.ini").toStdString();
}

// Another instance saves while the window's own save waits for the lock. A step through the
// history right then waits for nothing: it shows the file as the window last saw it with its own
// entry made on it. Once the save is reported, the step shows what the file holds after it, the
// other's entry before the window's own, and "<<" is enabled for it.
TEST_F(Rechenverlauf, AStepAfterAnotherInstanceSavedShowsItsEntry) {
    const QByteArray anderer = eintrag(1, "Test - Probe (Physik)", 2, 1, "Parameter1=7\r\n");
    for (const bool gemeldet : {false, true}) {
        const char* wo = gemeldet ? "with the save reported" : "with the save on its way";
        QFile::remove(pfad("nmrl_log.log"));
        Form1_Numarel& f = hauptform();
        {
            const Speichersperre andere(pfad("nmrl_log.log"));
            ASSERT_TRUE(andere.gehalten());
            doppelklicke_titel(f, 1, probe_titel_mathematik);
            schreibe_verlauf(anderer);
            if (!gemeldet) {
                // The handler of "<<", with the lock still held elsewhere.
                rechne_nach_verlaufsschritt(f, Verlaufsschritt::zurueck);
                EXPECT_EQ(f.verlauf_index, 0) << wo;
                EXPECT_FALSE(f.cb_zurueck->GetEnabled()) << wo;
                rechne_nach_verlaufsschritt(f, Verlaufsschritt::vor);
                EXPECT_EQ(f.verlauf_index, 1) << wo;
                EXPECT_EQ(f.aktueller_titel, WString(probe_titel_mathematik)) << wo;
            }
        }
        if (gemeldet) {
            warte_auf_verlauf();
            EXPECT_TRUE(f.cb_zurueck->GetEnabled()) << wo;
            rechne_nach_verlaufsschritt(f, Verlaufsschritt::zurueck);
            EXPECT_EQ(f.verlauf_index, 1) << wo;
            EXPECT_EQ(f.aktueller_titel, WString(probe_titel_physik)) << wo;
            EXPECT_EQ(box_von(f, 1)->GetText(), WString("7")) << wo;
        }
        EXPECT_EQ(verlauf().toStdString(),
                  (anderer + "\r\n" + eintrag(2, "Test - Probe (Mathematik)", 1, 1)).toStdString())
            << wo;
        schliesse_hauptform();
    }
}

}  // namespace

namespace {

// Another instance's part: the folder's lock for 10 s, said to the test once it holds it.
[[noreturn]] void halte_die_sperre(const char* rolle) {
    int gesagt = -1, ordner = 0;
    if (std::sscanf(rolle, "%d %n", &gesagt, &ordner) != 1)
        ::_exit(125);
    const Speichersperre sperre(QString::fromLocal8Bit(rolle + ordner) + "/nmrl_log.log");
    if (!sperre.gehalten() || ::write(gesagt, "x", 1) != 1)
        ::_exit(124);
    std::this_thread::sleep_for(std::chrono::seconds{10});
    ::_exit(0);
}

// The test's part: the other instance started on the current folder; returns once it holds the
// lock, -1 where it took none.
pid_t starte_sperrhalter() {
    int gesagt[2];
    if (::pipe(gesagt) != 0)
        return -1;
    const pid_t andere =
        starte_testprozess(QByteArray::number(gesagt[1]) + " " + QFile::encodeName(QDir::currentPath()));
    ::close(gesagt[1]);
    const bool gehalten = andere > 0 && byte_binnen(gesagt[0], kind_hoechstens).has_value();
    ::close(gesagt[0]);
    if (!gehalten && andere > 0)
        ergebnis_von(andere);
    return gehalten ? andere : -1;
}

// Another instance holds the folder's lock: a step through the history and a key after Options OK
// show what the window handed over at once, from it and the writer's last report, never waiting
// for the lock or the disk.
TEST_F(Rechenverlauf, AStepAndAKeyAfterOptionsOkShowAtOnceWhileAnotherInstanceHoldsTheLock) {
    using std::chrono::milliseconds;
    if (const char* rolle = testprozess_rolle())
        halte_die_sperre(rolle);
    Form1_Numarel& f = hauptform();
    rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
    warte_auf_verlauf();
    const pid_t andere = starte_sperrhalter();
    ASSERT_GT(andere, 0) << "the other instance took no lock";
    tippe(box_von(f, 1), "4");
    doppelklicke_titel(f, 2, probe_titel_physik);
    const auto dauer_von = [](const std::function<void()>& tue) {
        const auto start = std::chrono::steady_clock::now();
        tue();
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    };
    EXPECT_LT(dauer_von([&] { klicke(f.cb_zurueck); }), milliseconds{50});
    EXPECT_EQ(f.verlauf_index, 1);
    EXPECT_EQ(box_von(f, 1)->GetText(), WString("41")) << "the entry as the key handed it over";

    f.menue_optionen->Click();
    verarbeite_ereignisse();
    Form2_NMoptionen& optionen = *f.fenster_optionen;
    optionen.textb_nachkomma_ergebnis->SetText("5");
    EXPECT_LT(dauer_von([&] {
                  klicke(optionen.cb_ok);
                  verarbeite_ereignisse();
                  tippe(box_von(f, 2), "7");
              }),
              milliseconds{50});
    EXPECT_EQ(f.nachkomma_ergebnis, 5) << "the key took the settings as OK set them";
    EXPECT_EQ(lies_datei("nmrl.ini"), QByteArray()) << "saved while another instance held the lock";
    ::kill(andere, SIGKILL);
    ergebnis_von(andere);
    warte_auf_speicher("nmrl.ini");
    EXPECT_TRUE(lies_datei("nmrl.ini").contains("ergebnis=5"));
}

// The same actions save the same bytes whatever the timing: a list choice, the options window
// with OK and with Abbrechen, "<<" and ">>" (disabled with one entry), OK again, then two keys.
TEST_F(Rechenverlauf, TheSameActionsSaveTheSameBytesEveryTime) {
    std::optional<QByteArray> erste;
    for (int lauf = 1; lauf <= 10; ++lauf) {
        QFile::remove(pfad("nmrl_log.log"));
        QFile::remove(pfad("nmrl.ini"));
        Form1_Numarel& f = hauptform();
        doppelklicke_titel(f, 3, "Elektrochemie - Nernstsche Gleichung");
        for (const bool ok : {true, false}) {
            f.menue_optionen->Click();
            verarbeite_ereignisse();
            klicke(ok ? f.fenster_optionen->cb_ok : f.fenster_optionen->cb_abbrechen);
            verarbeite_ereignisse();
        }
        klicke(f.cb_zurueck);
        klicke(f.cb_vor);
        f.menue_optionen->Click();
        verarbeite_ereignisse();
        klicke(f.fenster_optionen->cb_ok);
        verarbeite_ereignisse();
        tippe(box_von(f, 4), "45");
        const QByteArray bytes = verlauf();
        EXPECT_TRUE(bytes.contains("Parameter4=45\r\n")) << "run " << lauf << ":\n" << bytes.toStdString();
        if (!erste)
            erste = bytes;
        EXPECT_EQ(bytes.toStdString(), erste->toStdString()) << "run " << lauf;
        schliesse_hauptform();
    }
}

}  // namespace

namespace {

// A step restores an entry as the user's keys left it: each box's change runs to its end, so the
// result and the focused box are the ones the typing left, also where a row is missing (no
// result then).
TEST_F(Rechenverlauf, AStepEndsEachChangeAsTheTypingDid) {
    const char* const titel = "Vierecke Rechteck - Umfang";
    struct Fall {
        const char* wie;
        std::vector<const char*> boxen;
        const char* ergebnis;
    };
    const Fall faelle[] = {{"every row given", {"3", "4"}, "14,00"}, {"a row missing", {"3", ""}, ""}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QFile::remove(pfad("nmrl_log.log"));
        Form1_Numarel& f = hauptform();
        // The box the window's focus is in; 0 for none.
        const auto fokus_von = [&f] {
            for (int k = 1; k <= 7; ++k)
                if (f.qt_widget()->window()->focusWidget() == box_von(f, k)->qt_widget())
                    return k;
            return 0;
        };
        doppelklicke_titel(f, 1, titel);
        for (std::size_t k = 0; k < c.boxen.size(); ++k) {
            box_von(f, static_cast<int>(k) + 1)->SetFocus(true);
            tippe(box_von(f, static_cast<int>(k) + 1), c.boxen[k]);
        }
        ASSERT_EQ(f.textb_ergebnis->GetText(), WString(c.ergebnis));
        ASSERT_EQ(fokus_von(), 2);
        doppelklicke_titel(f, 2, probe_titel_physik);
        f.textb_ergebnis->SetText("99");
        box_von(f, 1)->SetFocus(true);
        verarbeite_ereignisse();
        klicke(f.cb_zurueck);
        ASSERT_EQ(f.aktueller_titel, WString(titel));
        EXPECT_EQ(f.textb_ergebnis->GetText(), WString(c.ergebnis));
        EXPECT_EQ(fokus_von(), 2);
        schliesse_hauptform();
    }
}

}  // namespace

namespace {

// The end of the process cannot save the last actions under the lock (another instance holds it
// for good): they are kept beside the history and the settings, which keep what they held, and the
// next start takes them in, the history's in their order, as their own saves would have left it.
// The window, still open, is not told that the history could not be saved: it was kept.
TEST_F(Rechenverlauf, WhatTheEndCannotSaveUnderTheLockIsKeptBesideAndTakenInAtTheNextStart) {
    if (const char* rolle = testprozess_rolle())
        halte_die_sperre(rolle);
    const auto handle = [this](Form1_Numarel& f) {
        tippe(box_von(f, 1), "4");
        doppelklicke_titel(f, 2, probe_titel_physik);
        tippe(box_von(f, 1), "7");
    };
    Form1_Numarel& ohne_sperre = hauptform();
    rechne(ohne_sperre, 1, probe_titel_mathematik, "1", "2", "3");
    handle(ohne_sperre);
    const QByteArray gut = verlauf();
    schliesse_hauptform();
    QFile::remove(pfad("nmrl_log.log"));

    Form1_Numarel& f = hauptform();
    rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
    const QByteArray vorher = verlauf();
    const pid_t andere = starte_sperrhalter();
    ASSERT_GT(andere, 0) << "the other instance took no lock";
    handle(f);
    f.menue_optionen->Click();
    verarbeite_ereignisse();
    f.fenster_optionen->textb_nachkomma_ergebnis->SetText("5");
    klicke(f.fenster_optionen->cb_ok);
    verarbeite_ereignisse();
    Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
    verarbeite_ereignisse();
    for (const QString& meldung : meldungszeile(f))
        EXPECT_FALSE(meldung.startsWith("Der Rechenverlauf konnte nicht gespeichert werden"))
            << meldung.toStdString();
    EXPECT_EQ(lies_datei("nmrl_log.log").toStdString(), vorher.toStdString());
    EXPECT_TRUE(QFile::exists(pfad("nmrl_log_beiseite.log")));
    EXPECT_FALSE(QFile::exists(pfad("nmrl.ini")));
    EXPECT_TRUE(QFile::exists(pfad("nmrl_beiseite.ini")));
    ::kill(andere, SIGKILL);
    ergebnis_von(andere);
    schliesse_hauptform();

    Form1_Numarel& danach = hauptform();
    EXPECT_EQ(verlauf().toStdString(), gut.toStdString());
    EXPECT_FALSE(QFile::exists(pfad("nmrl_log_beiseite.log")));
    warte_auf_speicher("nmrl.ini");
    EXPECT_TRUE(lies_datei("nmrl.ini").contains("[KOMMA]\r\nergebnis=5\r\n"));
    EXPECT_FALSE(QFile::exists(pfad("nmrl_beiseite.ini")));
    tippe(box_von(danach, 1), "1");
    EXPECT_EQ(danach.nachkomma_ergebnis, 5);
}

// The history and the settings of another user's, as a classmate's window saved them first in a class
// folder: no start of the user's can take in there what the user's ends kept beside them, so it stays
// at the names those ends gave, none moved out of sight, and the window's line names it with its folder.
TEST_F(Rechenverlauf, PartsKeptBesideAnotherUsersFilesStayWhereTheEndSaidAndAreNamed) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    struct Datei {
        const char* name;
        QByteArray seine;
        const char* beiseite;
        QByteArray teil;
        const char* was;
    };
    const Datei dateien[] = {
        {"nmrl_log.log", "[1]\r\nParameter1=5\r\nOButton=2\r\nName=Alt\r\nGruppe=3\r\n",
         "nmrl_log_beiseite.log",
         "[Fenster]\nFolge=1\nNummer=0\nGespeichert=\n[Oeffnung]\nGruppe=1\nName=A\nOButton=1\n[Ende]\n",
         "Rechnungen"},
        {"nmrl.ini", "[KOMMA]\r\nergebnis=3\r\n", "nmrl_beiseite.ini",
         "[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=5\r\n[GESEHEN]\r\nergebnis=3\r\n", "Einstellungen"},
    };
    for (const Datei& d : dateien) {
        schreibe_datei(d.name, d.seine);
        ASSERT_EQ(
            ::chown(QFile::encodeName(pfad(d.name)).constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe),
            0);
        schreibe_datei(d.beiseite, d.teil);
    }
    ::testing::internal::CaptureStderr();
    const QStringList gesagt = meldungszeile(hauptform());
    schliesse_hauptform();
    ::testing::internal::GetCapturedStderr();
    for (const Datei& d : dateien) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(gesagt.contains(QString("Neben %1 liegen %2, die dort nicht gespeichert sind: %3.")
                                        .arg(d.name, d.was, pfad(d.beiseite))))
            << gesagt.join('\n').toStdString();
        EXPECT_EQ(lies_datei(d.beiseite).toStdString(), d.teil.toStdString());
        EXPECT_EQ(lies_datei(d.name).toStdString(), d.seine.toStdString());
    }
    EXPECT_EQ(QDir(".").entryList({".nmrl*beiseite*"}, QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "");
}

}  // namespace

namespace {

// Makes every flock of this process fail with ENOLCK from now on, as on a file system that keeps no
// locks, so that no lock can be had at all; false where the system refuses.
bool ohne_flock() {
    sock_filter regeln[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOLCK & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog programm{static_cast<unsigned short>(sizeof regeln / sizeof regeln[0]), regeln};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programm) == 0;
}

// A window where no lock can be had at all computes, types and ends: nothing is saved without the
// lock, and the next start, which has one, takes in the entry with its title and every value typed,
// as a window with the lock would have saved them.
TEST_F(Rechenverlauf, WhatIsTypedWhereNoLockCanBeHadIsTakenInAtTheNextStartWithOne) {
    const auto handle = [this](Form1_Numarel& f) {
        rechne(f, 1, probe_titel_mathematik, "1", "2", "3");
        tippe(box_von(f, 1), "4");
        tippe(box_von(f, 2), "5");
    };
    if (const char* rolle = testprozess_rolle()) {
        const QString ausgabe = QDir::tempPath() + "/stderr_ohne_sperre_" + QString::number(::getpid());
        const int fd = ::open(QFile::encodeName(ausgabe).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The folder this process's own fixture made, empty: it ends with _exit, which removes nothing.
        QDir().rmdir(QDir::currentPath());
        if (!QDir::setCurrent(QString::fromLocal8Bit(rolle)) || fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 ||
            !ohne_flock())
            ::_exit(120);
        handle(hauptform());
        // Said at once, while the window still runs: not after the 5 s a held lock is waited for
        // before it is said, which would leave it unsaid where the window ends sooner.
        const bool gesagt = warte_bis(
            [&] {
                QFile gesagt(ausgabe);
                return gesagt.open(QIODevice::ReadOnly) &&
                       gesagt.readAll().contains(
                           "noch eine eigene Sperre des Benutzers ist zu haben; "
                           "gespeichert wird, sobald eine zu haben ist.");
            },
            static_cast<int>(sperre_gesagt_nach.count() / 2));
        // No holder will let go of a lock that none can take: the end keeps beside at once, not after
        // the wait it gives a lock held elsewhere.
        const auto ende = std::chrono::steady_clock::now();
        schliesse_hauptform();
        const bool sofort = std::chrono::steady_clock::now() - ende < std::chrono::seconds{10};
        QFile::remove(ausgabe);
        ::_exit((QFile::exists("nmrl_log.log") ? 1 : 0) | (gesagt ? 0 : 2) | (sofort ? 0 : 4));
    }
    handle(hauptform());
    schliesse_hauptform();
    const QByteArray gut = verlauf();
    ASSERT_FALSE(gut.isEmpty());
    ASSERT_TRUE(QFile::remove(pfad("nmrl_log.log")));

    EXPECT_EQ(ergebnis_von(starte_testprozess(QFile::encodeName(QDir::currentPath()))), 0)
        << "1: saved without a lock, 2: no lock not said, 4: the end waited for a lock";
    EXPECT_TRUE(QFile::exists(pfad("nmrl_log_beiseite.log")));
    hauptform();
    EXPECT_EQ(verlauf().toStdString(), gut.toStdString());
    EXPECT_FALSE(QFile::exists(pfad("nmrl_log_beiseite.log")));
}

}  // namespace
