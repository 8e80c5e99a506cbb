// The notes box and its file: loaded at the set-up, saved when the window goes, by either road.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QtEndian>
#include <functional>
#include <optional>

#include "platform/kern/ganze_datei.h"
#include "platform/kern/speichersperre.h"
#include "platform/wrtf.h"
#include "tests/als_benutzer.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ui/fixture.h"

namespace {

// A file another editor wrote: its own code page (Cyrillic, 1251, and a dash that cp1251 also
// has), a picture, a table of two rows and more than the box shows (styles, a header).
const QByteArray fremde_notiz =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\r\n"
    "{\\stylesheet{\\s0 Normal;}}{\\header kopf}\r\n"
    "\\pard\\f0\\fs20 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\'96 ok\\par\r\n"
    "{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a0000000d49484452}\r\n"
    "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A1\\cell B1\\cell\\row\r\n"
    "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A2\\cell B2\\cell\\row\r\n"
    "\\pard Ende\\par}";

class Notizen : public FensterTest {
  protected:
    // Types into the notes box and makes the middle word bold, as a user with the box would.
    void schreibe_formatiert(Form1_Numarel& f) {
        QTextEdit* t = f.rtb_notizen->qt_textedit();
        t->setFocus();
        tippe(f.rtb_notizen, QString::fromUtf8("Größe {x} \\ 5‰"));
        taste(f.rtb_notizen, Qt::Key_Return);
        tippe(f.rtb_notizen, "fett");
        QTextCursor c(t->document());
        c.movePosition(QTextCursor::NextBlock);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontItalic(true);
        c.mergeCharFormat(format);
    }
    void pruefe_formatiert(Form1_Numarel& f) {
        EXPECT_EQ(f.rtb_notizen->GetText().qt().toStdString(), "Größe {x} \\ 5‰\nfett");
        QTextCursor c(f.rtb_notizen->qt_textedit()->document());
        c.movePosition(QTextCursor::NextBlock);
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
        EXPECT_TRUE(c.charFormat().fontItalic());
        c.movePosition(QTextCursor::Start);
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    }
};

TEST_F(Notizen, AFirstStartShowsNoNotesAndTheEndWritesRichText) {
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.rtb_notizen->GetText(), "");
    schliesse_hauptform();
    EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1"));
}

TEST_F(Notizen, FormattedNotesSurviveBeendenAndTheCloseBox) {
    struct Weg {
        const char* name;
        std::function<void(Form1_Numarel&)> schliessen;
    };
    const Weg wege[] = {
        {"Beenden", [](Form1_Numarel& f) { f.menue_beenden->Click(); }},
        {"Ctrl+Q", [](Form1_Numarel& f) { taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier); }},
        {"close box", [](Form1_Numarel& f) { f.qt_widget()->close(); }},
    };
    for (const Weg& weg : wege) {
        QFile::remove(pfad("notizen.txt"));
        Form1_Numarel& f = hauptform();
        schreibe_formatiert(f);
        weg.schliessen(f);
        verarbeite_ereignisse();
        EXPECT_FALSE(f.HasWindow()) << weg.name;
        loesche_hauptfenster();
        sichere_zum_ende();  // as the program's end does
        ASSERT_TRUE(QFile::exists(pfad("notizen.txt"))) << weg.name;

        pruefe_formatiert(hauptform());
        schliesse_hauptform();
    }
}

TEST_F(Notizen, FilesOfOtherKindsShowWhatTheyHoldAndStayAsTheyWere) {
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* text;
    };
    const Fall faelle[] = {
        {"plain cp1252 text", QByteArray("Notiz\r\nmit \xe4 und \x89"), "Notiz\nmit ä und ‰"},
        {"plain UTF-8 text", QByteArray("Y\xc3\x9d und \xc3\xa4\r\n\xe2\x82\xac"), "YÝ und ä\n€"},
        {"cp1252 with an unassigned byte", QByteArray("a\x9d\xe4"), "a\xc2\x9dä"},
        {"empty file", QByteArray(), ""},
        {"cut-off rich text", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hallo \\b Wel"),
         "Hallo Wel"},
        {"unbalanced groups", QByteArray("{\\rtf1 a}}}}b{{{c"), "abc"},
        {"huge \\bin count", QByteArray("{\\rtf1 x\\bin999999999 y}"), "x"},
        {"unicode and fallback", QByteArray("{\\rtf1\\uc1 \\u945?\\u-4064?z}"), "α\xef\x80\xa0z"},
        {"another editor's file", fremde_notiz, "Привет – ok\nA1\tB1\nA2\tB2\nEnde\n"},
        {"code page with two bytes a letter", QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}"),
         "日本"},
        {"a code page the system does not know", QByteArray("{\\rtf1\\ansi\\ansicpg4711 \\'e4}"), "ä"},
        {"UTF-16LE with its mark", QByteArray("\xff\xfeH\0a\0l\0l\0o\0 \0\xa9\x03m\0e\0g\0a\0", 24),
         "Hallo Ωmega"},
        {"UTF-16BE with its mark", QByteArray("\xfe\xff\0G\0r\0\xfc\0\xdf\0e\0\r\0\n\0o\0k", 20),
         "Grüße\nok"},
        {"rich text in UTF-8",
         QByteArray("{\\rtf1\\ansi\\ansicpg65001 Gr\xc3\xbc\xc3\x9f"
                    "e \\'e2\\'82\\'ac}"),
         "Grüße €"},
    };
    for (const Fall& fall : faelle) {
        schreibe_datei("notizen.txt", fall.inhalt);
        Form1_Numarel& f = hauptform();
        EXPECT_EQ(f.rtb_notizen->GetText().qt().toStdString(), fall.text) << fall.was;
        EXPECT_FALSE(f.rtb_notizen->GetReadOnly()) << fall.was;
        f.menue_beenden->Click();
        verarbeite_ereignisse();
        loesche_hauptfenster();
        EXPECT_EQ(lies_datei("notizen.txt"), fall.inhalt) << "left as it was: " << fall.was;
    }
}

// Notes in UTF-16 or in Rich Text of UTF-8 may hold letters that Windows-1252 lacks: the save
// after the user's edit keeps every one of them.
TEST_F(Notizen, AnEditedNoteKeepsLettersBeyondWindows1252) {
    const QString text = QString::fromUtf8("Ωmega 日本 😀 Grüße");
    QByteArray utf16le(2 + text.size() * 2, '\0');
    utf16le[0] = '\xff';
    utf16le[1] = '\xfe';
    qToLittleEndian<char16_t>(text.utf16(), text.size(), utf16le.data() + 2);
    const QByteArray rtf_utf8 = "{\\rtf1\\ansi\\ansicpg65001 " + text.toUtf8() + "}";
    for (const QByteArray& inhalt : {utf16le, rtf_utf8}) {
        schreibe_datei("notizen.txt", inhalt);
        Form1_Numarel& f = hauptform();
        ASSERT_EQ(f.rtb_notizen->GetText().qt(), text);
        f.rtb_notizen->qt_textedit()->setFocus();
        f.rtb_notizen->SetSelection(0, 0);
        tippe(f.rtb_notizen, "x");
        schliesse_hauptform();
        EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        // Joined as QStrings: "x" + a temporary std::string inserts at its front, which GCC 12 at -O3
        // takes for an overlapping copy (a false -Wrestrict).
        EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().toStdString(),
                  (QStringLiteral("x") + text).toStdString());
        schliesse_hauptform();
    }
}

int zeilen_des_ersten_absatzes(Form1_Numarel& f) {
    QTextEdit* t = f.rtb_notizen->qt_textedit();
    t->viewport()->repaint();
    return t->document()->firstBlock().layout()->lineCount();
}

// One paragraph of a megabyte without a blank: shown whole, left as it was, saved whole once changed.
TEST_F(Notizen, ALongRunWithoutBlanksIsShownAndKept) {
    const QByteArray lauf = "{\\rtf1\\ansi " + QByteArray(1 << 20, 'x') + "}";
    schreibe_datei("notizen.txt", lauf);
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.rtb_notizen->GetText().qt(), QString(1 << 20, QChar('x')));
    EXPECT_GT(zeilen_des_ersten_absatzes(f), 1000) << "wrapped to the box's width";
    f.menue_beenden->Click();
    verarbeite_ereignisse();
    loesche_hauptfenster();
    EXPECT_EQ(lies_datei("notizen.txt"), lauf);

    Form1_Numarel& g = hauptform();
    g.rtb_notizen->qt_textedit()->setFocus();
    g.rtb_notizen->SetSelection(0, 0);
    tippe(g.rtb_notizen, "y");
    schliesse_hauptform();
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt(), "y" + QString(1 << 20, QChar('x')));
}

// A word longer than the line breaks where the line ends; words of ordinary notes stay whole; a
// long run pasted in wraps as one loaded does.
TEST_F(Notizen, LinesBreakBetweenWordsAndInsideWordsTooLongForTheLine) {
    schreibe_datei("notizen.txt", "{\\rtf1 " + QByteArray(60, 'w') + " kurz " + QByteArray(60, 'v') + "}");
    Form1_Numarel& f = hauptform();
    QTextEdit* t = f.rtb_notizen->qt_textedit();
    t->viewport()->repaint();
    const QTextLayout* layout = t->document()->firstBlock().layout();
    ASSERT_GE(layout->lineCount(), 3);
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const QTextLine zeile = layout->lineAt(i);
        const QString text = t->document()->firstBlock().text().mid(zeile.textStart(), zeile.textLength());
        EXPECT_FALSE(text.contains(QStringLiteral("kur")) && !text.contains(QStringLiteral("kurz")))
            << "a short word is never cut: " << text.toStdString();
    }
    EXPECT_EQ(t->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    QGuiApplication::clipboard()->setText(QString(100000, QChar('z')));
    t->setFocus();
    taste(f.rtb_notizen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.rtb_notizen->GetText().qt().size(), 100000 + 126);
    EXPECT_GT(zeilen_des_ersten_absatzes(f), 100);
    EXPECT_EQ(t->wordWrapMode(), QTextOption::WrapAnywhere) << "not laid out word by word";
}

// The user's own change is what makes a save: the file of another editor keeps all it holds
// until then, also through an undo or a letter typed and taken back.
TEST_F(Notizen, OnlyNotesTheUserChangedAreSaved) {
    struct Fall {
        const char* was;
        std::function<void(Form1_Numarel&)> tun;
        const char* text;  // what the box shows at the end; nullptr: the file stays as it was
    };
    const Fall faelle[] = {
        {"nothing", [](Form1_Numarel&) {}, nullptr},
        {"an undo", [](Form1_Numarel& f) { taste(f.rtb_notizen, Qt::Key_Z, Qt::ControlModifier); }, nullptr},
        {"a letter typed and taken back",
         [](Form1_Numarel& f) {
             tippe(f.rtb_notizen, "x");
             taste(f.rtb_notizen, Qt::Key_Backspace);
         },
         nullptr},
        {"a letter typed",
         [](Form1_Numarel& f) {
             f.rtb_notizen->SetSelection(0, 0);
             tippe(f.rtb_notizen, "x");
         },
         "xПривет – ok\nA1\tB1\nA2\tB2\nEnde\n"},
    };
    for (const Fall& fall : faelle) {
        schreibe_datei("notizen.txt", fremde_notiz);
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        fall.tun(f);
        schliesse_hauptform();
        if (!fall.text) {
            EXPECT_EQ(lies_datei("notizen.txt"), fremde_notiz) << fall.was;
            continue;
        }
        EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1")) << fall.was;
        EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().toStdString(), fall.text) << fall.was;
        schliesse_hauptform();
    }
}

// Notes the box could not load are still the user's: a start and "Beenden" leave the file as it was.
// The box takes no typing meanwhile, and looks so, since nothing typed there could be kept.
TEST_F(Notizen, NotesThatCouldNotBeLoadedAreNeverSavedOver) {
    const auto pruefe_gesperrt = [](Form1_Numarel& f, const char* was) {
        const QColor weiss(255, 255, 255);
        EXPECT_TRUE(f.rtb_notizen->GetReadOnly()) << was;
        EXPECT_NE(f.rtb_notizen->qt_textedit()->palette().color(QPalette::Base), weiss) << was;
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "abc");
        EXPECT_EQ(f.rtb_notizen->GetText(), "") << was;
    };
    {
        const Form1_Numarel& f = hauptform();
        EXPECT_FALSE(f.rtb_notizen->GetReadOnly()) << "a missing file is a first start";
        EXPECT_EQ(f.rtb_notizen->qt_textedit()->palette().color(QPalette::Base), QColor(255, 255, 255));
        schliesse_hauptform();
        QFile::remove(pfad("notizen.txt"));
    }

    // One byte over the size the reader takes, as a sparse file.
    {
        QFile gross(pfad("notizen.txt"));
        ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
        gross.write("{\\rtf1 wichtig}");
        ASSERT_TRUE(gross.resize(64 * 1024 * 1024 + 1));
    }
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.rtb_notizen->GetText(), "");
    pruefe_gesperrt(f, "over the bound");
    f.menue_beenden->Click();
    verarbeite_ereignisse();
    loesche_hauptfenster();
    EXPECT_EQ(QFileInfo(pfad("notizen.txt")).size(), 64 * 1024 * 1024 + 1);
    EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1 wichtig}"));

    // A folder of that name.
    ASSERT_TRUE(QFile::remove(pfad("notizen.txt")));
    ASSERT_TRUE(QDir().mkdir(pfad("notizen.txt")));
    pruefe_gesperrt(hauptform(), "a folder");
    schliesse_hauptform();
    EXPECT_TRUE(QFileInfo(pfad("notizen.txt")).isDir());
    ASSERT_TRUE(QDir().rmdir(pfad("notizen.txt")));

    // A file the program may not read (where the user running the tests can read anything, such as
    // root, there is no such file and this half proves nothing).
    schreibe_datei("notizen.txt", "{\\rtf1 geheim}");
    QFile::setPermissions(pfad("notizen.txt"), QFileDevice::WriteOwner);
    QFile probe(pfad("notizen.txt"));
    const bool lesbar = probe.open(QIODevice::ReadOnly);
    probe.close();
    if (!lesbar) {
        pruefe_gesperrt(hauptform(), "unreadable");
        schliesse_hauptform();
        QFile::setPermissions(pfad("notizen.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(lies_datei("notizen.txt"), "{\\rtf1 geheim}");
    }
}

TEST_F(Notizen, RichTextRoundTripKeepsTextAndFormats) {
    QTextDocument quelle;
    QTextCursor c(&quelle);
    QTextCharFormat normal;
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat bunt;
    bunt.setForeground(QColor(200, 10, 30));
    bunt.setFontUnderline(true);
    bunt.setFontPointSize(14);
    QTextCharFormat schrift;
    schrift.setFontFamilies({QStringLiteral("Liberation Serif")});
    schrift.setFontStrikeOut(true);
    c.insertText(QString::fromUtf8("a{b}\\c\tä€"), normal);
    c.insertText(QStringLiteral("fett"), fett);
    c.insertBlock();
    c.insertText(QString::fromUtf8("rot ωψ"), bunt);
    c.insertText(QStringLiteral(" serif"), schrift);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(mitte);

    QTextDocument ziel;
    wrtf::lies(wrtf::schreibe(quelle), ziel);
    EXPECT_EQ(ziel.toPlainText(), quelle.toPlainText());
    QTextCursor z(&ziel);
    auto format_bei = [&](int position) {
        z.setPosition(position + 1);
        return z.charFormat();
    };
    EXPECT_NE(format_bei(0).fontWeight(), QFont::Bold);
    EXPECT_EQ(format_bei(9).fontWeight(), QFont::Bold);
    const int zweite = ziel.findBlockByNumber(1).position();
    EXPECT_EQ(format_bei(zweite).foreground().color(), QColor(200, 10, 30));
    EXPECT_TRUE(format_bei(zweite).fontUnderline());
    EXPECT_EQ(format_bei(zweite).fontPointSize(), 14);
    EXPECT_EQ(format_bei(zweite + 8).fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_TRUE(format_bei(zweite + 8).fontStrikeOut());
    EXPECT_EQ(ziel.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

}  // namespace

namespace {

// A page copied from a browser: a heading, a picture, a link. The notes take its text.
TEST_F(Notizen, APasteGoesInAsPlainTextAndOneTooLongIsRefused) {
    Form1_Numarel& f = hauptform();
    QTextEdit* t = f.rtb_notizen->qt_textedit();
    t->setFocus();
    tippe(f.rtb_notizen, "Vorher ");
    auto* seite = new QMimeData;
    seite->setHtml(QStringLiteral(
        "<h1>Kopf</h1><p>Bild <img src=\"data:image/png;base64,"
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==\">"
        " <a href=\"http://x\">Verweis</a></p>"));
    seite->setText(QStringLiteral("Kopf\nBild  Verweis"));
    QGuiApplication::clipboard()->setMimeData(seite);
    taste(f.rtb_notizen, Qt::Key_V, Qt::ControlModifier);
    QString gezeigt = f.rtb_notizen->GetText().qt();
    EXPECT_EQ(gezeigt.toStdString(), "Vorher Kopf\nBild  Verweis");
    for (QTextBlock block = t->document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().headingLevel(), 0);
        for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck) {
            EXPECT_FALSE(stueck.fragment().charFormat().isImageFormat());
            EXPECT_FALSE(stueck.fragment().charFormat().isAnchor());
            EXPECT_EQ(stueck.fragment().charFormat().fontPointSize(), block.charFormat().fontPointSize());
        }
    }
    // Only the HTML, as some programs copy a page.
    auto* nur_html = new QMimeData;
    nur_html->setHtml(QStringLiteral("<p>und <img src=\"x.png\"><b>fett</b></p>"));
    QGuiApplication::clipboard()->setMimeData(nur_html);
    taste(f.rtb_notizen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.rtb_notizen->GetText().qt().toStdString(), gezeigt.toStdString() + "und fett");
    gezeigt = f.rtb_notizen->GetText().qt();
    const QByteArray vorher = f.rtb_notizen->GetContent(false);

    QGuiApplication::clipboard()->setText(QString(1024 * 1024 + 1, QChar('z')));
    erwarte_meldung(f.GetText(), WString("Der Text in der Zwischenablage ist zu lang für die Notizen !\n"
                                         "Sie nehmen höchstens 1 MB auf einmal auf."));
    taste(f.rtb_notizen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.rtb_notizen->GetContent(false), vorher) << "the notes keep what they held";
    QGuiApplication::clipboard()->setText(QString(1024 * 1024, QChar('z')));
    taste(f.rtb_notizen, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.rtb_notizen->GetText().qt().size(), gezeigt.size() + 1024 * 1024);

    schliesse_hauptform();
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().left(gezeigt.size()), gezeigt)
        << "what showed is what was saved";
}

// A kill loses no more than the last seconds: changed notes are saved soon after the last
// change, without waiting for the end, and the end saves nothing that is saved already.
TEST_F(Notizen, ChangedNotesAreSavedSoonAfterTheLastChange) {
    Form1_Numarel& f = hauptform();
    f.rtb_notizen->qt_textedit()->setFocus();
    tippe(f.rtb_notizen, "abc");
    EXPECT_FALSE(QFileInfo::exists("notizen.txt")) << "not on every key";
    QElapsedTimer uhr;
    uhr.start();
    while (!QFileInfo::exists("notizen.txt") && uhr.elapsed() < 5000) QTest::qWait(50);
    ASSERT_TRUE(QFileInfo::exists("notizen.txt")) << "saved within a few seconds";
    const QByteArray gespeichert = lies_datei("notizen.txt");
    EXPECT_EQ(gespeichert, f.rtb_notizen->GetContent(false));
    // Another program's notes written meanwhile stay, as long as the box does not change.
    schreibe_datei("notizen.txt", fremde_notiz);
    schliesse_hauptform();
    EXPECT_EQ(lies_datei("notizen.txt"), fremde_notiz);
}

// Typing that never pauses for the save's two seconds is saved all the same, at most two seconds
// after its first key.
TEST_F(Notizen, NotesAreSavedWhileTheTypingGoesOn) {
    Form1_Numarel& f = hauptform();
    f.rtb_notizen->qt_textedit()->setFocus();
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 4000) {
        tippe(f.rtb_notizen, "a");
        QTest::qWait(150);
    }
    ASSERT_TRUE(QFileInfo::exists(pfad("notizen.txt"))) << "saved while a key came every 150 ms";
    EXPECT_TRUE(lies_datei("notizen.txt").contains("aaaaaaaaaa")) << "at least the first 1.5 s of keys";
}

// Another instance holds the lock for longer than a save once waited for it before it went on
// without: the notes' save waits, the window goes on taking keys, and Ctrl+Q closes it at once;
// nothing reaches the file while the lock is held, and once it is free the file holds every key.
TEST_F(Notizen, ASaveWhileAnotherInstanceHoldsTheLockWaitsForIt) {
    Form1_Numarel& f = hauptform();
    std::optional<Speichersperre> andere(std::in_place, pfad("notizen.txt"), std::chrono::milliseconds{0});
    ASSERT_TRUE(andere->gehalten());
    f.rtb_notizen->qt_textedit()->setFocus();
    tippe(f.rtb_notizen, "gesperrt");
    // Past the timer's save and the wait after which a save once went on without the lock.
    QElapsedTimer uhr;
    uhr.start();
    const auto bis = 2000 + sperre_gesagt_nach.count() + 1000;
    while (uhr.elapsed() < bis && !QFileInfo::exists(pfad("notizen.txt"))) QTest::qWait(50);
    EXPECT_FALSE(QFileInfo::exists(pfad("notizen.txt"))) << "saved while another instance held the lock";
    tippe(f.rtb_notizen, " und mehr");
    taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
    verarbeite_ereignisse();
    EXPECT_FALSE(f.HasWindow()) << "Ctrl+Q did not close the window";
    EXPECT_FALSE(QFileInfo::exists(pfad("notizen.txt")))
        << "Ctrl+Q saved while another instance held the lock";
    andere.reset();
    loesche_hauptfenster();
    sichere_zum_ende();
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().toStdString(), "gesperrt und mehr");
}

// A failed save says so and offers to try again. Not tried again, the notes stay in the box, later
// failures while the program runs are not said again, and the end tries once more; at the end a
// save not tried again loses the notes, which the box said.
TEST_F(Notizen, AFailedSaveIsSaidAndTriedAgainWhenTheUserChooses) {
    const WString gesagt_beim_tippen(
        "Die Notizen konnten nicht gespeichert werden !\n"
        "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.\n"
        "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und beim Beenden wieder "
        "gespeichert.");
    const WString gesagt_beim_ende(
        "Die Notizen konnten nicht gespeichert werden !\n"
        "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.\n"
        "Mit Abbrechen wird das Programm ohne sie beendet, und die Änderungen an den Notizen gehen "
        "verloren.");
    struct Fall {
        const char* wie;
        bool beim_tippen;  // the timer's save fails first (else only the end's)
        int fehlschlaege;
        int antwort;
        bool gespeichert;  // the notes are in the file at the end
    };
    const Fall faelle[] = {
        {"while typing, tried again", true, 1, WMBResultRetry, true},
        {"while typing, not tried again; the next one unsaid", true, 2, WMBResultCancel, true},
        {"at the end, tried again", false, 1, WMBResultRetry, true},
        {"at the end, not tried again", false, 1, WMBResultCancel, false},
    };
    for (const Fall& c : faelle) {
        QFile::remove(pfad("notizen.txt"));
        const FehlendeSpeicherung stoerung("notizen.txt", Speicherschritt::schreiben, c.fehlschlaege);
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "Notiz");
        if (c.beim_tippen) {
            erwarte_meldung(f.GetText(), gesagt_beim_tippen, c.antwort);
            ASSERT_TRUE(warte_bis([&] { return alle_meldungen_erschienen(); })) << c.wie;
            // Tried again, the save is the writer's again.
            if (c.antwort == WMBResultRetry)
                EXPECT_TRUE(warte_bis([&] { return QFileInfo::exists(pfad("notizen.txt")); })) << c.wie;
            else
                EXPECT_FALSE(QFileInfo::exists(pfad("notizen.txt"))) << c.wie;
            if (c.fehlschlaege > 1) {
                tippe(f.rtb_notizen, "!");
                ASSERT_TRUE(warte_bis([&] { return stoerung.speicherungen() == 2; })) << c.wie;
                EXPECT_FALSE(QFileInfo::exists(pfad("notizen.txt"))) << c.wie;
            }
        } else {
            erwarte_meldung(f.GetText(), gesagt_beim_ende, c.antwort);
        }
        schliesse_hauptform();
        EXPECT_TRUE(alle_meldungen_erschienen()) << c.wie;
        ASSERT_EQ(QFileInfo::exists(pfad("notizen.txt")), c.gespeichert) << c.wie;
        if (c.gespeichert) {
            EXPECT_TRUE(hauptform().rtb_notizen->GetText().qt().startsWith("Notiz")) << c.wie;
        }
        schliesse_hauptform();
    }
}

// Another window (or program) saved the notes after this window read them: this window's save
// keeps those notes beside, under a name of their own that the next conflict does not take, and
// says so; the window's later saves replace only what it wrote itself.
TEST_F(Notizen, NotesAnotherWindowSavedMeanwhileAreKeptBeside) {
    const auto gesagt = [](const char* beiseite) {
        return WString(
            QString::fromUtf8("Ein anderes Fenster hat die Notizen inzwischen gespeichert !\n"
                              "Diese Notizen stehen in notizen.txt, die des anderen Fensters in ") +
            beiseite + ".");
    };
    schreibe_datei("notizen.txt", "{\\rtf1 vorher}");
    const QByteArray erste = "{\\rtf1 erste des anderen}";
    const QByteArray zweite = "{\\rtf1 zweite des anderen}";
    {
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        ASSERT_TRUE(ersetze_datei(pfad("notizen.txt"), erste));
        tippe(f.rtb_notizen, "x");
        erwarte_meldung(f.GetText(), gesagt("notizen_aus_anderem_fenster.txt"));
        ASSERT_TRUE(warte_bis([&] { return alle_meldungen_erschienen(); }));
        EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), erste);
        EXPECT_EQ(QFile::permissions(pfad("notizen_aus_anderem_fenster.txt")) & 0x0777, 0x0600)
            << "a copy of notes that may have been the user's alone is so too";
        EXPECT_EQ(lies_datei("notizen.txt"), f.rtb_notizen->GetContent(false));
        tippe(f.rtb_notizen, "y");
        schliesse_hauptform();
        EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), erste) << "its own save is no conflict";
    }
    Form1_Numarel& g = hauptform();
    EXPECT_EQ(g.rtb_notizen->GetText().qt().toStdString(), "xyvorher");
    g.rtb_notizen->qt_textedit()->setFocus();
    ASSERT_TRUE(ersetze_datei(pfad("notizen.txt"), zweite));
    tippe(g.rtb_notizen, "z");
    erwarte_meldung(g.GetText(), gesagt("notizen_aus_anderem_fenster_2.txt"));
    schliesse_hauptform();
    EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), erste);
    EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster_2.txt"), zweite);
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().toStdString(), "zxyvorher");
}

// Notes of another user's, or behind another's link, are not shown, never replaced, and said.
TEST_F(Notizen, NotesOfAnotherUserAreLeftAloneAndSaid) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const WString gesagt(
        "notizen.txt gehört einem anderen Benutzer !\n"
        "Die Notizen werden weder aus dieser Datei geladen noch in ihr gespeichert.");
    const QByteArray seine = "{\\rtf1 des anderen}";
    const QByteArray eigene = "{\\rtf1 geheim}";
    for (const bool verweis : {false, true}) {
        QFile::remove(pfad("notizen.txt"));
        const QByteArray name = QFile::encodeName(pfad("notizen.txt"));
        if (verweis) {
            schreibe_datei("eigene.rtf", eigene);
            ASSERT_EQ(::symlink("eigene.rtf", name.constData()), 0);
        } else {
            schreibe_datei("notizen.txt", seine);
        }
        ASSERT_EQ(::lchown(name.constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe), 0);
        erwarte_meldung(WString(QString::fromUtf8("Numarel 1.0 - Mit uns können Sie Rechnen !")), gesagt);
        Form1_Numarel& f = hauptform();
        EXPECT_TRUE(f.rtb_notizen->GetReadOnly()) << verweis;
        EXPECT_EQ(f.rtb_notizen->GetText(), "") << verweis;
        schliesse_hauptform();
        EXPECT_EQ(lies_datei(verweis ? "eigene.rtf" : "notizen.txt"), verweis ? eigene : seine);
        EXPECT_EQ(QFileInfo(pfad("notizen.txt")).isSymLink(), verweis);
    }
}

}  // namespace
