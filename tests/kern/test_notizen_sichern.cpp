// The notes' save: another user's file in a shared class folder, notes another window saved kept beside
// once, only notes worth it kept beside at the end, and of the notes kept beside only the copy that came
// back into the box removed with the save. The saves run in each test's own process, each test bounded
// as a whole (GanzerTestBinnen).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <optional>
#include <vector>

#include "app/kern/notizablage.h"
#include "tests/als_benutzer.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ganzer_test_binnen.h"

namespace {

// Another user's notes file is theirs also where the user may not even open it: the save leaves it
// as it is and says that it is another's, which no retry of the user's can change, and not that it
// is unreadable or write-protected.
TEST(NotizenSichern, AFileOfAnotherUsersIsSaidAsTheirsWhetherOrNotTheUserMayReadIt) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 01777), 0);
    const QString datei = ordner.filePath("notizen.txt");
    const QByteArray seine = "{\\rtf1 des anderen}";
    for (const mode_t modus : {0600, 0644}) {
        {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(seine);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(datei).constData(), modus), 0);
        // 0: said as another's and not saved; 1: another reason; 2: saved.
        const int ergebnis = als_benutzer([&] {
            std::vector<Notizdatei::Aenderung> meine{{"{\\rtf1 meine}", true}};
            const Notizdatei::Antwort antwort = Notizdatei({}, "").wende_an(datei, meine);
            return antwort.ergebnis.gespeichert                           ? 2
                   : antwort.ergebnis.fremd && antwort.zustand->isEmpty() ? 0
                                                                          : 1;
        });
        EXPECT_EQ(ergebnis, 0) << std::oct << modus;
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), seine) << std::oct << modus;
    }
}

// Another's notes that cannot be kept beside (a folder that takes no new file) stop the save: the
// file keeps them, and no file is named as holding them, since none does.
TEST(NotizenSichern, AnothersNotesThatCannotBeKeptBesideAreNeitherReplacedNorNamed) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath("notizen.txt");
    const QByteArray seine = "{\\rtf1 des anderen Fensters}";
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(seine);
    }
    ASSERT_TRUE(uebergib_ordner(QFile::encodeName(ordner.path())));
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0555), 0);
    // 0: not saved and nothing named; 1: saved; 2: a file named as holding them.
    const int ergebnis = als_benutzer([&] {
        std::vector<Notizdatei::Aenderung> meine{{"{\\rtf1 meine}", true}};
        const Notizdatei::Antwort antwort =
            Notizdatei({GeleseneDatei::Stand::gelesen, "{\\rtf1 zuvor}"}, "").wende_an(datei, meine);
        return antwort.ergebnis.gespeichert ? 1 : antwort.zustand->isEmpty() ? 0 : 2;
    });
    ::chmod(QFile::encodeName(ordner.path()).constData(), 0700);
    EXPECT_EQ(ergebnis, 0);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), seine);
}

// The document works on the file its writer names, also for notes kept beside: one document may
// be given another folder's file.
TEST(NotizenSichern, TheDocumentSavesAndKeepsBesideTheFileItIsGiven) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath("notizen.txt");
    Notizdatei dokument({}, "");
    std::vector<Notizdatei::Aenderung> aenderungen{{"{\\rtf1 neu}", true}};
    EXPECT_TRUE(dokument.wende_an(datei, aenderungen).ergebnis.gespeichert);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "{\\rtf1 neu}");
    aenderungen = {{"{\\rtf1 neuer}", true}};
    const std::optional<Notizdatei::Antwort> beiseite = dokument.lege_beiseite(datei, aenderungen);
    ASSERT_TRUE(beiseite);
    EXPECT_EQ(beiseite->beiseite, ordner.filePath("notizen_aus_anderem_fenster.txt"));
}

QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// `bytes` as the whole file `datei`, as another window's or program's save leaves it.
bool schreibe(const QString& datei, const QByteArray& bytes) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Another window's notes are kept beside once: where this window's save of its own then fails and is
// tried again, they are what the window now replaces, not kept a second time. With what they replaced
// noted beside them, they never come back over the notes saved after them, also where a clock behind
// stamped the file before the copy.
TEST(NotizenSichern, AnothersNotesAreKeptBesideOnceAlsoWhereTheSaveIsTriedAgain) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath("notizen.txt");
    ASSERT_TRUE(schreibe(datei, "{\\rtf1 des anderen Fensters}"));
    Notizdatei dokument({GeleseneDatei::Stand::gelesen, "{\\rtf1 zuvor}"}, "");
    const std::vector<Notizdatei::Aenderung> meine{{"{\\rtf1 meine}", true}};
    {
        const FehlendeSpeicherung fehler("notizen.txt", Speicherschritt::umbenennen);
        EXPECT_FALSE(dokument.wende_an(datei, meine).ergebnis.gespeichert);
    }
    EXPECT_TRUE(dokument.wende_an(datei, meine).ergebnis.gespeichert);
    EXPECT_EQ(inhalt(datei), "{\\rtf1 meine}");
    EXPECT_EQ(inhalt(ordner.filePath("notizen_aus_anderem_fenster.txt")), "{\\rtf1 des anderen Fensters}");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".notizen_aus_anderem_fenster_gesehen.txt", "notizen.txt",
                           "notizen_aus_anderem_fenster.txt"}));
    const timespec frueher[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(datei).constData(), frueher, 0), 0);
    const BeiseiteNotizen start = beiseite_gelegte_notizen(datei);
    EXPECT_EQ(start.zurueck, "");
    EXPECT_EQ(start.andere, QStringList{ordner.filePath("notizen_aus_anderem_fenster.txt")});
}

// Window A, on a machine whose clock runs an hour ahead, keeps another window's empty notes beside
// before its own replace them, and the file of what it saw cannot be made then; B saves N2 later,
// with a clock that is right. The next start must leave N2 in the box and the file: the copy, judged
// by the stamps of the two clocks, would come back, and the box's save would put the empty notes over
// N2, with no copy of N2 anywhere.
TEST(NotizenSichern, AnothersNotesKeptWithoutWhatTheirWindowSawNeverComeBackOverALaterSave) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath("notizen.txt");
    const QByteArray leer = "{\\rtf1 }", n1 = "{\\rtf1 N1}", n2 = "{\\rtf1 N2}";
    ASSERT_TRUE(schreibe(datei, leer));
    uhr_vor = std::chrono::minutes{62};
    Notizdatei a({}, "");
    {
        const FehlendeSpeicherung fehler(".notizen_aus_anderem_fenster_gesehen.txt",
                                         Speicherschritt::anlegen);
        const Notizdatei::Antwort antwort = a.wende_an(datei, {{n1, true}});
        EXPECT_FALSE(antwort.ergebnis.gespeichert);
        EXPECT_EQ(antwort.zustand, QString()) << "names a copy it did not keep";
        EXPECT_EQ(inhalt(datei), leer);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notizen.txt"});
    }
    EXPECT_TRUE(a.wende_an(datei, {{n1, true}}).ergebnis.gespeichert);
    uhr_vor = std::chrono::nanoseconds{0};
    Notizdatei b(lies_datei(datei), n1);
    ASSERT_TRUE(b.wende_an(datei, {{n2, true}}).ergebnis.gespeichert);

    BeiseiteNotizen start = beiseite_gelegte_notizen(datei);
    EXPECT_EQ(start.zurueck, "");
    EXPECT_EQ(start.andere, QStringList{ordner.filePath("notizen_aus_anderem_fenster.txt")});
    // The box as the window fills it, saved as its timer saves notes that came back.
    const bool zurueck = !start.zurueck.isEmpty();
    const QByteArray box = zurueck ? start.inhalt : n2;
    start.im_feld = zurueck ? box : QByteArray();
    Notizdatei c(lies_datei(datei), n2, std::move(start));
    EXPECT_TRUE(c.wende_an(datei, {{box, zurueck}}).ergebnis.gespeichert);
    EXPECT_EQ(inhalt(datei), n2);
    EXPECT_EQ(inhalt(ordner.filePath("notizen_aus_anderem_fenster.txt")), leer);
}

// Window A's end, on a machine whose clock runs an hour ahead, keeps A's notes beside while the file of
// what A saw cannot be made; B saves its own after that. The copy then says nothing of what A saw, as
// an earlier program's: it comes back only where the file has not changed since it was kept, which
// A's clock cannot decide. The next start leaves B's notes in the box and names A's.
TEST(NotizenSichern, NotesKeptWithoutWhatTheirWindowSawDoNotComeBackByTheStampOfAClockAhead) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath("notizen.txt");
    ASSERT_TRUE(schreibe(datei, "{\\rtf1 zuvor}"));
    const GeleseneDatei zuvor = lies_datei(datei);
    uhr_vor = std::chrono::minutes{62};
    {
        const FehlendeSpeicherung fehler(".notizen_aus_anderem_fenster_gesehen.txt",
                                         Speicherschritt::anlegen);
        Notizdatei a(zuvor, zuvor.bytes);
        const std::optional<Notizdatei::Antwort> gelegt = a.lege_beiseite(datei, {{"{\\rtf1 A}", true}});
        ASSERT_TRUE(gelegt && !gelegt->beiseite.isEmpty());
    }
    uhr_vor = std::chrono::nanoseconds{0};
    Notizdatei b(zuvor, zuvor.bytes);
    ASSERT_TRUE(b.wende_an(datei, {{"{\\rtf1 B}", true}}).ergebnis.gespeichert);
    const BeiseiteNotizen start = beiseite_gelegte_notizen(datei);
    EXPECT_EQ(start.zurueck, "");
    EXPECT_EQ(start.andere, QStringList{ordner.filePath("notizen_aus_anderem_fenster.txt")});
    EXPECT_EQ(inhalt(ordner.filePath("notizen_aus_anderem_fenster.txt")), "{\\rtf1 A}");
}

// The end that cannot have the lock keeps beside only notes that hold something the file does not:
// neither notes the user emptied nor notes changed back to what the file holds.
TEST(NotizenSichern, TheEndKeepsBesideOnlyNotesWorthKeeping) {
    struct Fall {
        const char* wie;
        QByteArray gespeichert;  // what a save of the window's put in the file before; none: nothing
        std::vector<Notizdatei::Aenderung> aenderungen;  // as the window gave them since, the last the newest
        bool beiseite;
    };
    const Fall faelle[] = {
        {"notes changed", "", {{"{\\rtf1 neu}", true}}, true},
        {"notes emptied", "", {{"", true}}, false},
        {"notes changed back to the file's", "", {{"{\\rtf1 zuvor}", true}}, false},
        // Undone to what the box loaded, the box counts as unchanged; the file holds the saved notes.
        {"notes saved, changed, then undone to what the box loaded",
         "{\\rtf1 gespeichert}",
         {{"{\\rtf1 neu}", true}, {"{\\rtf1 zuvor}", false}},
         true},
        {"notes saved, then undone to what the box loaded",
         "{\\rtf1 gespeichert}",
         {{"{\\rtf1 zuvor}", false}},
         true},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath("notizen.txt");
        ASSERT_TRUE(schreibe(datei, "{\\rtf1 zuvor}"));
        Notizdatei dokument(lies_datei(datei), "{\\rtf1 zuvor}");
        if (!c.gespeichert.isEmpty()) {
            ASSERT_TRUE(dokument.wende_an(datei, {{c.gespeichert, true}}).ergebnis.gespeichert);
        }
        ::testing::internal::CaptureStderr();
        const std::optional<Notizdatei::Antwort> antwort = dokument.lege_beiseite(datei, c.aenderungen);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(antwort);
        EXPECT_EQ(antwort->beiseite.isEmpty(), !c.beiseite);
        // Kept beside with what the window saw of the file.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), c.beiseite ? 3 : 1);
    }
}

// Notes saved and then undone in the box to what it loaded: the box counts itself unchanged, but the
// file holds the notes undone, so the next save puts the box's notes in.
TEST(NotizenSichern, NotesUndoneAfterASaveToWhatTheBoxLoadedAreSaved) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const GanzerTestBinnen binnen(ordner.path());
    const QString datei = ordner.filePath("notizen.txt");
    ASSERT_TRUE(schreibe(datei, "{\\rtf1 zuvor}"));
    Notizdatei dokument(lies_datei(datei), "{\\rtf1 zuvor}");
    ASSERT_TRUE(dokument.wende_an(datei, {{"{\\rtf1 gespeichert}", true}}).ergebnis.gespeichert);
    EXPECT_TRUE(dokument.wende_an(datei, {{"{\\rtf1 zuvor}", false}}).ergebnis.gespeichert);
    EXPECT_EQ(lies_datei(datei).bytes, "{\\rtf1 zuvor}");
}

// Notes kept beside that came back into the box go once the box is saved; a file put at their name
// since (another window's notes, kept there after the copy went) is that window's keeping, and stays,
// also where the file system gave it the number of the copy: it hands a number just freed to the next
// new file, so two windows that took in the same copy see the first's removal and the second's copy of
// the first's notes under one number.
TEST(NotizenSichern, OnlyTheCopyThatCameBackGoesWithTheSave) {
    enum class AnIhremNamen { die_kopie, neue_datei, neue_auf_ihrer_nummer };
    struct Fall {
        const char* wie;
        AnIhremNamen steht;
    };
    const Fall faelle[] = {
        {"the copy that came back", AnIhremNamen::die_kopie},
        {"another file put at its name since", AnIhremNamen::neue_datei},
        {"another file at its name with the copy's number", AnIhremNamen::neue_auf_ihrer_nummer},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath("notizen.txt");
        const QString kopie = ordner.filePath("notizen_aus_anderem_fenster.txt");
        QString name;
        ASSERT_TRUE(lege_notizen_beiseite(datei, "{\\rtf1 beiseite}", name).gespeichert);
        ASSERT_EQ(name, kopie);
        BeiseiteNotizen zurueck = beiseite_gelegte_notizen(datei);
        ASSERT_EQ(zurueck.zurueck, kopie);
        const QByteArray im_feld = zurueck.inhalt;
        if (c.steht == AnIhremNamen::neue_datei) {
            // Made while the copy still stands, so it is another file whatever the file system numbers.
            const QString anderer = ordner.filePath("neu");
            ASSERT_TRUE(schreibe(anderer, "{\\rtf1 des anderen Fensters}"));
            ASSERT_EQ(::rename(QFile::encodeName(anderer).constData(), QFile::encodeName(kopie).constData()),
                      0);
        } else if (c.steht == AnIhremNamen::neue_auf_ihrer_nummer) {
            // Written into the copy's own inode: what a new file given its freed number looks like.
            ASSERT_TRUE(schreibe(kopie, "{\\rtf1 des anderen Fensters}"));
        }
        Notizdatei dokument(lies_datei(datei), im_feld, std::move(zurueck));
        EXPECT_TRUE(dokument.wende_an(datei, {{"{\\rtf1 beiseite, weiter}", true}}).ergebnis.gespeichert);
        EXPECT_EQ(inhalt(datei), "{\\rtf1 beiseite, weiter}");
        EXPECT_EQ(inhalt(kopie),
                  c.steht == AnIhremNamen::die_kopie ? "(fehlt)" : "{\\rtf1 des anderen Fensters}");
    }
}

// A folder without a notes file, beside which an earlier window's end kept N1.
struct OrdnerMitN1 {
    QTemporaryDir ordner;
    const GanzerTestBinnen binnen{ordner.path()};
    const QString datei = ordner.filePath("notizen.txt");
    const QString kopie = ordner.filePath("notizen_aus_anderem_fenster.txt");

    bool gelegt() const {
        QString name;
        return ordner.isValid() && lege_notizen_beiseite(datei, "{\\rtf1 N1}", name).gespeichert &&
               name == kopie;
    }
    // N1 as a start takes it in, into a box that shows its bytes.
    BeiseiteNotizen genommen() const {
        BeiseiteNotizen zurueck = beiseite_gelegte_notizen(datei);
        zurueck.im_feld = zurueck.inhalt;
        return zurueck;
    }
    // What the kept files hold, in the order of their names.
    std::string gelegte() const {
        QStringList kopien;
        for (const QString& k : QDir(ordner.path()).entryList({"notizen_aus_anderem_fenster*"}, QDir::Files))
            kopien.push_back(QString::fromLatin1(inhalt(ordner.filePath(k))));
        return kopien.join('|').toStdString();
    }
};

// Windows A and B both took in the same kept notes (the file missing); then another window saves its
// own: A, which took them in too and typed, or C, which never took them in. B, whose user typed nothing,
// puts nothing over those newer notes: where the copy it took in still stands, it stays, named at the
// next start, as every kept file is; nothing stands twice. B's user typing after the take-in, or no one
// saving first, B saves; so too notes typed back to those that came back after B saved its own.
TEST(NotizenSichern, NotesThatOnlyCameBackGiveWayToNotesAnotherWindowSavedSince) {
    enum class Zuvor { a_getippt, c_ohne_aufnahme, keiner };
    struct Fall {
        const char* wie;
        Zuvor zuvor;
        bool b_tippt;
        const char* datei;              // notizen.txt after B's save
        const char* kopien;             // what the kept files hold after it
        int genannt;                    // how many of them the next start names
        const char* b_zuvor = nullptr;  // what B typed and saved before the other's save, if anything
    };
    const Fall faelle[] = {
        {"A took them in and typed", Zuvor::a_getippt, false, "{\\rtf1 N1 N2}", "", 0},
        {"C saved without them", Zuvor::c_ohne_aufnahme, false, "{\\rtf1 C}", "{\\rtf1 N1}", 1},
        {"no other save", Zuvor::keiner, false, "{\\rtf1 N1}", "", 0},
        {"B typed after the take-in", Zuvor::a_getippt, true, "{\\rtf1 N1 N3}", "{\\rtf1 N1 N2}", 1},
        {"B saved its typing, then typed back to what came back", Zuvor::a_getippt, false, "{\\rtf1 N1}",
         "{\\rtf1 N1 N3}|{\\rtf1 N1 N2}", 2, "{\\rtf1 N1 N3}"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        const OrdnerMitN1 o;
        ASSERT_TRUE(o.gelegt());
        Notizdatei a({}, "", o.genommen()), b({}, "", o.genommen()), c_fenster({}, "");
        if (c.b_zuvor) {
            ASSERT_TRUE(b.wende_an(o.datei, {{c.b_zuvor, true}}).ergebnis.gespeichert);
        }
        if (c.zuvor == Zuvor::a_getippt) {
            ASSERT_TRUE(a.wende_an(o.datei, {{"{\\rtf1 N1 N2}", true}}).ergebnis.gespeichert);
        } else if (c.zuvor == Zuvor::c_ohne_aufnahme) {
            ASSERT_TRUE(c_fenster.wende_an(o.datei, {{"{\\rtf1 C}", true}}).ergebnis.gespeichert);
        }
        const QByteArray b_box = c.b_tippt ? "{\\rtf1 N1 N3}" : "{\\rtf1 N1}";
        // Changed as the window says of notes that came back.
        EXPECT_TRUE(b.wende_an(o.datei, {{b_box, true}}).ergebnis.gespeichert);
        EXPECT_EQ(inhalt(o.datei).toStdString(), c.datei);
        EXPECT_EQ(o.gelegte(), c.kopien);
        const BeiseiteNotizen start = beiseite_gelegte_notizen(o.datei);
        EXPECT_EQ(start.zurueck, "");
        EXPECT_EQ(start.andere.size(), c.genannt);
    }
}

// The end that cannot have the lock keeps nothing of a box that holds just the notes that came back
// while their copy stands: the copy is what the next start finds, back in the box where the file is as
// its window saw it, else named. Where the copy went (the save of another window that took it in), or
// the user typed, the end keeps the box's notes beside as before.
TEST(NotizenSichern, TheEndKeepsNothingTwiceOfNotesThatOnlyCameBack) {
    struct Fall {
        const char* wie;
        bool getippt;
        bool kopie_weg;
        const char* kopien;   // what the kept files hold after the end
        const char* zurueck;  // what the next start takes back into the box
    };
    const Fall faelle[] = {
        {"nothing typed, the copy there", false, false, "{\\rtf1 N1}", "{\\rtf1 N1}"},
        {"nothing typed, the copy gone", false, true, "{\\rtf1 N1}", "{\\rtf1 N1}"},
        {"typed", true, false, "{\\rtf1 N1}|{\\rtf1 N1 N2}", "{\\rtf1 N1 N2}"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        const OrdnerMitN1 o;
        ASSERT_TRUE(o.gelegt());
        Notizdatei b({}, "", o.genommen());
        if (c.kopie_weg) {
            ASSERT_TRUE(QFile::remove(o.kopie));
        }
        const QByteArray b_box = c.getippt ? "{\\rtf1 N1 N2}" : "{\\rtf1 N1}";
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(b.lege_beiseite(o.datei, {{b_box, true}}));
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(o.gelegte(), c.kopien);
        EXPECT_EQ(beiseite_gelegte_notizen(o.datei).inhalt.toStdString(), c.zurueck);
    }
}

// Windows A and B load the same notes; B saves its own, then A's end keeps A's beside (the lock held
// elsewhere): the next start keeps both, B's in the box, and names A's. Where the file still holds
// what A saw, A's come back, whatever the clocks made of the files' times; of two such, the later kept.
TEST(NotizenSichern, KeptNotesComeBackOnlyWhereTheFileHoldsWhatTheirWindowSaw) {
    struct Fall {
        const char* wie;
        bool b_speichert;
        bool datei_juenger;  // the file's time after the copy's, as a clock behind leaves it
        bool zweites;        // another window C, which saw the same file, keeps its notes after A
        const char* zurueck;
    };
    const Fall faelle[] = {
        {"B saved after A saw the file", true, false, false, ""},
        {"the file as A saw it, stamped after the copy", false, true, false, "{\\rtf1 A}"},
        {"the file as A and C saw it", false, false, true, "{\\rtf1 C}"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const GanzerTestBinnen binnen(ordner.path());
        const QString datei = ordner.filePath("notizen.txt");
        ASSERT_TRUE(schreibe(datei, "{\\rtf1 alt}"));
        const GeleseneDatei geladen = lies_datei(datei);
        Notizdatei a(geladen, geladen.bytes), b(geladen, geladen.bytes), c_fenster(geladen, geladen.bytes);
        if (c.b_speichert) {
            ASSERT_TRUE(b.wende_an(datei, {{"{\\rtf1 B}", true}}).ergebnis.gespeichert);
        }
        ::testing::internal::CaptureStderr();
        const std::optional<Notizdatei::Antwort> gelegt = a.lege_beiseite(datei, {{"{\\rtf1 A}", true}});
        if (c.zweites) {
            ASSERT_TRUE(c_fenster.lege_beiseite(datei, {{"{\\rtf1 C}", true}}));
        }
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(gelegt && !gelegt->beiseite.isEmpty());
        if (c.datei_juenger) {
            const timespec spaeter[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(datei).constData(), spaeter, 0), 0);
        }
        const BeiseiteNotizen start = beiseite_gelegte_notizen(datei);
        EXPECT_EQ(start.inhalt.toStdString(), c.zurueck);
        if (*c.zurueck == '\0') {
            EXPECT_EQ(start.zurueck, "");
            EXPECT_EQ(start.andere, QStringList{gelegt->beiseite});
            EXPECT_EQ(inhalt(datei), "{\\rtf1 B}");
        }
        EXPECT_EQ(inhalt(gelegt->beiseite), "{\\rtf1 A}");
    }
}

}  // namespace
