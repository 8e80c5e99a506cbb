// The key=value line store, against byte-exact files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "platform/kern/speichersperre.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ganzer_test_binnen.h"
#include "tests/ini_datei.h"
#include "tests/kern/wstring_ausgabe.h"

namespace {

using Bytes = std::optional<QByteArray>;  // nullopt: no file
const Bytes keine_datei = std::nullopt;

QByteArray wiederhole(char c, int n) {
    return QByteArray(n, c);
}

class IniDatei : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }

    WString pfad() const { return WString(ordner_.filePath("test.ini")); }

    void lege_an(const Bytes& inhalt) {
        QFile::remove(pfad().qt());
        if (!inhalt)
            return;
        QFile f(pfad().qt());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*inhalt);
    }

    Bytes inhalt() const {
        QFile f(pfad().qt());
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }

    // The files of the folder beside the lock file, hidden ones included.
    QStringList dateien() const {
        QStringList namen = QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden);
        namen.removeAll(sperrdatei_name);
        return namen;
    }

    QTemporaryDir ordner_;
    // The saves run in this very process.
    const GanzerTestBinnen binnen_{ordner_.path()};
};

TEST_F(IniDatei, LoadingSplitsLinesAndAddsTheEmptyLastLine) {
    struct Fall {
        const char* name;
        Bytes datei;
        std::vector<QByteArray> zeilen;
    };
    const QByteArray lang = wiederhole('x', 250);
    const QByteArray genau = wiederhole('y', 119);
    const Fall faelle[] = {
        {"two lines, final break", QByteArray("a\r\nb\r\n"), {"a", "b", ""}},
        {"two lines, no final break", QByteArray("a\r\nb"), {"a", "b", ""}},
        {"bare LF breaks", QByteArray("a\nb\n"), {"a", "b", ""}},
        {"empty file", QByteArray(""), {}},
        {"missing file", keine_datei, {}},
        {"a single line break", QByteArray("\r\n"), {""}},
        {"empty first line dropped", QByteArray("\r\n[A]\r\nk=1"), {"[A]", "k=1", ""}},
        {"250 characters", lang, {wiederhole('x', 119), wiederhole('x', 119), wiederhole('x', 12), ""}},
        {"exactly 119 characters", genau + "\r\nz", {genau, "", "z", ""}},
        {"CR LF behind 118 characters is one break",
         wiederhole('w', 118) + "\r\nz",
         {wiederhole('w', 118), "z", ""}},
        {"a lone CR is a character", QByteArray("a\rb"), {"a\rb", ""}},
        {"empty lines inside stay", QByteArray("a\r\n\r\n\r\nb"), {"a", "", "", "b", ""}},
    };
    for (const Fall& f : faelle) {
        lege_an(f.datei);
        IniZeilen geladen = lade_zeilen(pfad());
        ASSERT_EQ(geladen.size(), f.zeilen.size()) << f.name;
        for (std::size_t i = 0; i < geladen.size(); ++i) {
            EXPECT_EQ(geladen[i].ToCp1252(), f.zeilen[i]) << f.name << ", line " << i + 1;
        }
    }
}

TEST_F(IniDatei, OperationsGiveTheseValuesAndBytes) {
    struct Fall {
        const char* name;
        Bytes vorher;
        std::function<WString(const WString&)> aktion;  // its result: a read value, or ""
        const char* wert;
        Bytes nachher;
    };
    auto lies = [](const char* s, const char* k) {
        return [=](const WString& d) { return lies_ini_wert(d, s, k); };
    };
    auto schreibe = [](std::vector<std::pair<const char*, const char*>> schritte) {
        return [=](const WString& d) {
            for (auto [s, zeile] : schritte) schreibe_ini_wert(d, s, zeile);
            return WString("");
        };
    };
    auto ersetze = [](const char* alt, const char* neu) {
        return [=](const WString& d) {
            ersetze_ini_zeile(d, alt, neu);
            return WString("");
        };
    };
    auto loesche_vor = [](const char* zeile) {
        return [=](const WString& d) {
            loesche_ini_zeilen_vor(d, zeile);
            return WString("");
        };
    };
    static const std::string lange_zeile = "Name=" + std::string(200, 'n');
    static const std::string erstes_stueck(114, 'n');
    const QByteArray komma_sound = "[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1";
    const QByteArray zwei_ohne_leerzeile = "[A]\r\nx=1\r\n[B]\r\ny=2";

    const Fall faelle[] = {
        // Writing.
        {"a key into a missing file", keine_datei, schreibe({{"[KOMMA]", "parameter=2"}}), "",
         QByteArray("[KOMMA]\r\nparameter=2")},
        {"new keys go right below the section line, a new section behind an empty line", keine_datei,
         schreibe({{"[KOMMA]", "parameter=2"}, {"[KOMMA]", "ergebnis=2"}, {"[SOUND]", "effekt=1"}}), "",
         komma_sound},
        {"rewriting a key keeps its place and adds the final break", komma_sound,
         schreibe({{"[KOMMA]", "parameter=2"}}), "", komma_sound + "\r\n"},
        {"rewriting a key changes only its line", QByteArray("[K]\r\na=1\r\nb=2"), schreibe({{"[K]", "a=5"}}),
         "", QByteArray("[K]\r\na=5\r\nb=2\r\n")},
        {"the settings file of the first OK", keine_datei,
         schreibe({{"[KOMMA]", "parameter=2"},
                   {"[KOMMA]", "ergebnis=2"},
                   {"[SOUND]", "effekt=1"},
                   {"[COLOR]", "color=1"},
                   {"[SPRACHE]", "deutsch=1"}}),
         "",
         QByteArray("[KOMMA]\r\nergebnis=2\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor="
                    "1\r\n\r\n"
                    "[SPRACHE]\r\ndeutsch=1")},
        {"a long line is written whole", keine_datei, schreibe({{"[N]", lange_zeile.c_str()}}), "",
         QByteArray("[N]\r\nName=") + wiederhole('n', 200)},
        {"the dropped empty first line is not written back", QByteArray("\r\n[A]\r\nk=1"),
         ersetze("fehlt", "x"), "", QByteArray("[A]\r\nk=1\r\n")},
        {"replacing an absent line still writes", QByteArray("a\r\nb"), ersetze("c", "d"), "",
         QByteArray("a\r\nb\r\n")},
        {"replacing in a missing file creates it empty", keine_datei, ersetze("c", "d"), "", QByteArray("")},
        {"replacing the first equal line", QByteArray("[1]\r\nName=x\r\n\r\n[2]\r\nName=x"),
         ersetze("Name=x", "Name=y"), "", QByteArray("[1]\r\nName=y\r\n\r\n[2]\r\nName=x\r\n")},
        {"deleting the lines in front", QByteArray("[1]\r\nk=1\r\n\r\n[2]\r\nk=2"), loesche_vor("[2]"), "",
         QByteArray("[2]\r\nk=2\r\n")},
        {"deleting when the line is already first writes the file", QByteArray("[2]\r\nk=2"),
         loesche_vor("[2]"), "", QByteArray("[2]\r\nk=2\r\n")},
        {"deleting with no matching line changes and writes nothing", QByteArray("[1]\r\nk=1"),
         loesche_vor("[2]"), "", QByteArray("[1]\r\nk=1")},
        {"deleting in a missing file creates nothing", keine_datei, loesche_vor("[2]"), "", keine_datei},
        // Reading.
        {"a key of the section", komma_sound, lies("[KOMMA]", "parameter="), "2", komma_sound},
        {"the search ends at the empty line", komma_sound, lies("[KOMMA]", "effekt="), "", komma_sound},
        {"without an empty line the search runs into the next section", zwei_ohne_leerzeile,
         lies("[A]", "y="), "2", zwei_ohne_leerzeile},
        {"the value keeps every = after the first",
         QByteArray("[3]\r\nName=Umformungen nach x - Variante:  a * x = b"), lies("[3]", "Name="),
         "Umformungen nach x - Variante:  a * x = b", std::nullopt},
        {"a key given as a whole line", QByteArray("[K]\r\nk=7"), lies("[K]", "k=egal"), "7", std::nullopt},
        {"nothing after the =", QByteArray("[C]\r\ncolor="), lies("[C]", "color="), "", std::nullopt},
        {"the first of two equal section lines", QByteArray("[A]\r\nk=1\r\n\r\n[A]\r\nk=2"),
         lies("[A]", "k="), "1", std::nullopt},
        {"a missing key", QByteArray("[A]\r\nk=1"), lies("[A]", "q="), "", std::nullopt},
        {"keys compare exactly", QByteArray("[COLOR]\r\nColor=0"), lies("[COLOR]", "color="), "",
         std::nullopt},
        {"a missing section", QByteArray("[A]\r\nk=1"), lies("[B]", "k="), "", std::nullopt},
        {"a missing file", keine_datei, lies("[A]", "k="), "", keine_datei},
        {"a long value reads back as its first piece", QByteArray("[N]\r\nName=") + wiederhole('n', 200),
         lies("[N]", "Name="), erstes_stueck.c_str(), std::nullopt},
    };
    for (const Fall& f : faelle) {
        lege_an(f.vorher);
        EXPECT_EQ(f.aktion(pfad()), WString(f.wert)) << f.name;
        // nullopt after an existing file: the reader left it as it was.
        Bytes erwartet = f.nachher || !f.vorher ? f.nachher : f.vorher;
        EXPECT_EQ(inhalt(), erwartet) << f.name;
    }
}

TEST_F(IniDatei, SectionCheck) {
    lege_an(QByteArray("[1]\r\nName=a\r\n\r\n[2]\r\nName=b"));
    EXPECT_TRUE(pruefe_ini_sektion(pfad(), "[2]"));
    EXPECT_FALSE(pruefe_ini_sektion(pfad(), "[3]"));
    EXPECT_FALSE(pruefe_ini_sektion(pfad(), "[2"));  // whole lines only
    lege_an(keine_datei);
    EXPECT_FALSE(pruefe_ini_sektion(pfad(), "[1]"));
    EXPECT_EQ(inhalt(), keine_datei);
}

TEST_F(IniDatei, KeepsEveryByteOfTheCodePage) {
    // Umlauts, "‰", and the unassigned byte 0x81 of a hand-edited file survive a rewrite.
    const QByteArray datei(
        "[1]\r\nName=Gr\xF6\xDF"
        "e \x89 \x81\r\nGruppe=1");
    lege_an(datei);
    EXPECT_EQ(lies_ini_wert(pfad(), "[1]", "Name="), WString("Größe ‰ \u0081"));
    schreibe_ini_wert(pfad(), "[1]", "Gruppe=2");
    EXPECT_EQ(inhalt(), QByteArray("[1]\r\nName=Gr\xF6\xDF"
                                   "e \x89 \x81\r\nGruppe=2\r\n"));
    schreibe_ini_wert(pfad(), "[1]", WString("Name=Maß in €"));
    EXPECT_EQ(inhalt(), QByteArray("[1]\r\nName=Ma\xDF in \x80\r\nGruppe=2\r\n"));
}

TEST_F(IniDatei, AWriteReplacesTheWholeFileAtOnce) {
    lege_an(QByteArray("[A]\r\nk=1"));
    // A second name for the old file: a write in place would change it too.
    const QString alter_name = ordner_.filePath("alt.ini");
    ASSERT_EQ(::link(QFile::encodeName(pfad().qt()).constData(), QFile::encodeName(alter_name).constData()),
              0);
    schreibe_ini_wert(pfad(), "[A]", "k=2");
    EXPECT_EQ(inhalt(), QByteArray("[A]\r\nk=2\r\n"));
    QFile alt(alter_name);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("[A]\r\nk=1"));
    // No temporary file is left behind.
    EXPECT_EQ(dateien(), (QStringList{"alt.ini", "test.ini"}));
}

TEST_F(IniDatei, AFileThatCannotBeWrittenStaysAsItWas) {
    // A directory in the file's place cannot be opened for writing.
    ASSERT_TRUE(QDir(ordner_.path()).mkdir("test.ini"));
    schreibe_ini_wert(pfad(), "[A]", "k=2");
    ersetze_ini_zeile(pfad(), "a", "b");
    EXPECT_TRUE(QFileInfo(pfad().qt()).isDir());
    EXPECT_EQ(lies_ini_wert(pfad(), "[A]", "k="), WString(""));
    EXPECT_FALSE(speichere_zeilen(pfad(), {WString("x")}));
    EXPECT_EQ(dateien(), QStringList{});
}

// A line longer than a piece is searched piece by piece but written back whole, on one read of
// the file as with a read per operation: later saves neither split it nor add empty lines.
TEST_F(IniDatei, LongLinesStayWholeThroughLaterWrites) {
    for (const int laenge : {119, 200, 238}) {
        const QByteArray lang = "Name=" + wiederhole('n', laenge - 5);
        const QByteArray neu_lang = "z=" + wiederhole('z', laenge - 2);
        const QByteArray vorher = "[N]\r\n" + lang + "\r\n\r\n[M]\r\nx=1\r\n";
        // The break behind a new line of a multiple of 119 characters reads as an empty line, which
        // ends the key search: "x=" is then not found and goes in as a new key.
        const QByteArray nachher =
            "[N]\r\n" + lang + "\r\n\r\n[M]\r\n" +
            (laenge % ini_zeilenstueck == 0 ? "x=3\r\n" + neu_lang + "\r\ny=1\r\nx=2\r\n"
                                            : neu_lang + "\r\ny=1\r\nx=3\r\n");
        lege_an(vorher);
        schreibe_ini_wert(pfad(), "[M]", "x=2");
        schreibe_ini_wert(pfad(), "[M]", "y=1");
        schreibe_ini_wert(pfad(), "[M]", WString(neu_lang.constData()));
        ersetze_ini_zeile(pfad(), "[M]", "[M]");
        schreibe_ini_wert(pfad(), "[M]", "x=3");
        EXPECT_EQ(inhalt(), nachher) << laenge;

        lege_an(vorher);
        IniArbeitskopie kopie(pfad());
        kopie.schreibe_wert("[M]", "x=2");
        kopie.schreibe_wert("[M]", "y=1");
        kopie.schreibe_wert("[M]", WString(neu_lang.constData()));
        kopie.ersetze_zeile("[M]", "[M]");
        kopie.schreibe_wert("[M]", "x=3");
        ASSERT_TRUE(kopie.speichere());
        EXPECT_EQ(inhalt(), nachher) << laenge << ", one read";
    }
}

TEST_F(IniDatei, KeySearchOnOneRead) {
    lege_an(QByteArray("[S]\r\na=1\r\nb==2\r\nc\r\n\r\nd=4"));
    const IniArbeitskopie kopie(pfad());
    EXPECT_EQ(kopie.finde_zeile("[S]"), 1);
    EXPECT_EQ(kopie.finde_zeile("fehlt"), 0);
    EXPECT_EQ(kopie.finde_schluessel("b=", 1), 3);
    EXPECT_EQ(kopie.finde_schluessel("d=", 1), 0);  // behind the empty line
    EXPECT_EQ(kopie.finde_schluessel("d=", 6), 6);
    EXPECT_EQ(kopie.finde_schluessel("c", 1), 4);  // a key without "=" matches a line without one
    EXPECT_EQ(kopie.wert("[S]", "b="), WString("=2"));
    EXPECT_EQ(kopie.wert("[S]", "c"), WString(""));
    EXPECT_EQ(kopie.wert("[S]", "a=egal"), WString("1"));
    // A text the code page cannot hold equals no line, not the "?" it would be saved as.
    lege_an(QByteArray("[?]\r\nk?=1"));
    const IniArbeitskopie fragezeichen(pfad());
    EXPECT_EQ(fragezeichen.finde_zeile(WString("[\u2192]")), 0);
    EXPECT_EQ(fragezeichen.finde_schluessel(WString("k\u2192="), 1), 0);
    EXPECT_EQ(fragezeichen.finde_schluessel("k?=", 1), 2);
}

// A save that fails before its rename leaves the old file, and the copy says so; one that fails
// at the folder's sync has put the new bytes in place, and the copy holds them as after a good
// save, so that a next change is made to what the file holds.
TEST_F(IniDatei, ACopyKnowsWhatTheFileHoldsAfterAFailedSave) {
    for (const auto& [schritt, was] : alle_speicherschritte) {
        lege_an(QByteArray("[S]\r\na=1\r\n"));
        IniArbeitskopie kopie(pfad());
        kopie.schreibe_wert("[S]", "a=2");
        const bool umbenannt = schritt == Speicherschritt::ordner_sync;
        {
            const FehlendeSpeicherung fehler(QFileInfo(pfad().qt()).fileName(), schritt);
            EXPECT_EQ(kopie.speichere(), umbenannt) << was;
        }
        const QByteArray neu("[S]\r\na=2\r\n");
        EXPECT_EQ(inhalt(), umbenannt ? neu : QByteArray("[S]\r\na=1\r\n")) << was;
        EXPECT_EQ(kopie.auf_der_platte(), *inhalt()) << was;
    }
}

}  // namespace

// finde_zeile remembers its last find: a change at or before that line, a line put in before it
// or lines taken away before it give the line that a fresh search finds.
TEST_F(IniDatei, ALineFoundAgainAfterTheLinesBeforeItChanged) {
    lege_an(QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\n[C]\r\nk=3"));
    IniArbeitskopie kopie(pfad());
    EXPECT_EQ(kopie.finde_zeile("[C]"), 5);
    kopie.schreibe_wert("[C]", "k=4");  // after the line: it stays
    EXPECT_EQ(kopie.finde_zeile("[C]"), 5);
    kopie.setze_zeile(1, "[C]");  // an earlier line now equals it
    EXPECT_EQ(kopie.finde_zeile("[C]"), 1);
    kopie.setze_zeile(1, "[A]");
    EXPECT_EQ(kopie.finde_zeile("[C]"), 5);
    kopie.schreibe_wert("[B]", "j=5");  // a line put in before it
    EXPECT_EQ(kopie.finde_zeile("[C]"), 6);
    kopie.entferne_zeilen(1, 2);  // lines taken away before it
    EXPECT_EQ(kopie.finde_zeile("[C]"), 4);
    kopie.setze_zeile(4, "[D]");  // the line itself
    EXPECT_EQ(kopie.finde_zeile("[C]"), 0);
    EXPECT_EQ(kopie.finde_zeile("[D]"), 4);
}

// A copy's lines are split at their first use, and a save joins the lines that stand unchanged
// since the last save in one piece: a write as the copy's very first use, and changes in the
// middle and at the start of a copy held across saves, give the bytes line by line. The file's
// breaks are a read's (a lone LF among them), which a save writes as CR LF.
TEST_F(IniDatei, ACopyWrittenBeforeAnyReadOrHeldAcrossSavesSavesItsLines) {
    lege_an(QByteArray("[A]\r\nk=1\r\n[B]\nk=2\r\n[C]\r\nk=3"));
    IniArbeitskopie kopie(pfad());
    kopie.setze_zeile(3, "[X]");
    ASSERT_TRUE(kopie.speichere());
    EXPECT_EQ(inhalt(), Bytes("[A]\r\nk=1\r\n[X]\r\nk=2\r\n[C]\r\nk=3\r\n"));
    kopie.setze_zeile(4, "k=9");
    ASSERT_TRUE(kopie.speichere());
    EXPECT_EQ(inhalt(), Bytes("[A]\r\nk=1\r\n[X]\r\nk=9\r\n[C]\r\nk=3\r\n"));
    kopie.schreibe_wert("[A]", "j=4");
    ASSERT_TRUE(kopie.speichere());
    EXPECT_EQ(inhalt(), Bytes("[A]\r\nj=4\r\nk=1\r\n[X]\r\nk=9\r\n[C]\r\nk=3\r\n"));
    kopie.entferne_zeilen(1, 3);
    ASSERT_TRUE(kopie.speichere());
    EXPECT_EQ(inhalt(), Bytes("[X]\r\nk=9\r\n[C]\r\nk=3\r\n"));
}

// Each save is built in the buffer of the save before the last, where the copy alone holds it, and
// keeps of its bytes only those in front of the first line changed in either of the two saves since:
// a change far ahead of the last one, one behind it again and one in the middle each give the file
// line by line, and the buffers of two saves back are the ones written into.
TEST_F(IniDatei, SavesInTurnGiveTheFileLineByLineInTheBufferOfTwoSavesBack) {
    QByteArrayList zeilen;
    for (int i = 1; i <= 300; ++i)
        zeilen.push_back("k" + QByteArray::number(i) + "=" + QByteArray::number(i));
    lege_an(zeilen.join("\r\n"));
    IniArbeitskopie kopie(pfad());
    struct Schritt {
        int zeile;
        const char* neu;
    };
    // Late, early, late again, in the middle, early, late, later, late.
    const Schritt schritte[] = {
        {290, "k290=neu"}, {2, "k2=viel laenger als vorher"}, {291, "k291=x"}, {150, "k150="},
        {2, "k2=2"},       {289, "k289=langer Wert"},         {300, "k300=z"}, {290, "k290=1"}};
    std::vector<const char*> puffer;
    for (const auto& [zeile, neu] : schritte) {
        kopie.setze_zeile(zeile, neu);
        zeilen[zeile - 1] = neu;
        ASSERT_TRUE(kopie.speichere()) << zeile;
        const QByteArray erwartet = zeilen.join("\r\n") + "\r\n";
        EXPECT_EQ(inhalt(), Bytes(erwartet)) << zeile;
        EXPECT_EQ(kopie.auf_der_platte(), erwartet) << zeile;
        puffer.push_back(kopie.auf_der_platte().constData());
    }
    // Where the file grew by no more than the room its buffer was made with.
    EXPECT_EQ(puffer[7], puffer[5]);
    EXPECT_EQ(puffer[6], puffer[4]);
}

// A copy that takes another copy's save of the bytes it would save (a window's model taking its
// writer's answer) reads on as a new read of those bytes does, through a later change and its save:
// after changed lines, a cut long line, a section added to a file without a final break, an empty
// first line, and no change at all to a file of bare LF breaks. Bytes it would not save it refuses.
TEST_F(IniDatei, ACopyTakingTheBytesItWouldSaveReadsAsANewReadOfThem) {
    struct Fall {
        const char* name;
        QByteArray datei;
        std::function<void(IniArbeitskopie&)> schritte;
    };
    const Fall faelle[] = {
        {"lines changed", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n[C]\r\nk=3\r\n",
         [](IniArbeitskopie& k) {
             k.setze_zeile(4, "k=22");
             k.schreibe_wert("[A]", "j=0");
         }},
        {"a cut long line", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n",
         [](IniArbeitskopie& k) { k.schreibe_wert("[B]", WString("k=" + QString(200, QLatin1Char('w')))); }},
        {"a section added, no final break", "[A]\r\nk=1",
         [](IniArbeitskopie& k) { k.schreibe_wert("[N]", "n=5"); }},
        {"an empty first line left", "[A]\r\n\r\n[B]\r\nk=2\r\n",
         [](IniArbeitskopie& k) { k.entferne_zeilen(1, 1); }},
        {"unchanged, bare LF breaks", "[A]\nk=1\n[B]\nk=2\n", [](IniArbeitskopie&) {}},
    };
    for (const Fall& f : faelle) {
        lege_an(f.datei);
        IniArbeitskopie kopie(pfad());
        IniArbeitskopie andere(pfad());
        f.schritte(kopie);
        f.schritte(andere);
        ASSERT_TRUE(andere.speichere()) << f.name;
        const QByteArray gespeichert = *inhalt();
        ASSERT_TRUE(kopie.nimm_als_gelesen(gespeichert)) << f.name;

        const IniArbeitskopie neu(pfad());
        EXPECT_EQ(kopie.auf_der_platte(), gespeichert) << f.name;
        ASSERT_EQ(kopie.anzahl(), neu.anzahl()) << f.name;
        // Its lines lie in the bytes it took: the buffers of its changes and of its read are let go.
        const QByteArray& platte = kopie.auf_der_platte();
        for (int z = 1; z <= neu.anzahl(); ++z) {
            EXPECT_EQ(kopie.zeile(z), neu.zeile(z)) << f.name << ", line " << z;
            EXPECT_EQ(kopie.geht_weiter(z), neu.geht_weiter(z)) << f.name << ", line " << z;
            EXPECT_TRUE(kopie.zeile(z).data() >= platte.constData() &&
                        kopie.zeile(z).data() + kopie.zeile(z).size() <= platte.constData() + platte.size())
                << f.name << ", line " << z;
        }
        EXPECT_EQ(kopie.zu_speichern(), gespeichert) << f.name;

        IniArbeitskopie danach(pfad());
        for (IniArbeitskopie* k : {&kopie, &danach}) {
            k->setze_zeile(k->anzahl() - 1, "z=9");
            k->schreibe_wert("[A]", "k=7");
        }
        ASSERT_TRUE(kopie.speichere()) << f.name;
        EXPECT_EQ(inhalt(), Bytes(danach.zu_speichern())) << f.name;
        EXPECT_EQ(kopie.auf_der_platte(), danach.zu_speichern()) << f.name;
    }

    // Bytes it would not save, though a read of some gives the same lines.
    for (const QByteArray& andere :
         {QByteArray("[A]\r\nk=3\r\n"), QByteArray("[A]\nk=2\n"), QByteArray("[A]\r\nk=2\r\nj=1\r\n"),
          QByteArray("[A]\r\n"), QByteArray("[A]  k=2\r\n")}) {
        lege_an(QByteArray("[A]\r\nk=1\r\n"));
        IniArbeitskopie kopie(pfad());
        kopie.setze_zeile(2, "k=2");
        const QByteArray vorher = kopie.zu_speichern();
        EXPECT_FALSE(kopie.nimm_als_gelesen(andere)) << andere.constData();
        EXPECT_EQ(kopie.zu_speichern(), vorher) << andere.constData();
        EXPECT_EQ(kopie.auf_der_platte(), QByteArray("[A]\r\nk=1\r\n")) << andere.constData();
    }
}
