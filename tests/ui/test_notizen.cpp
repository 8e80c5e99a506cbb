// The notes box and its file: loaded at the set-up, saved when the window goes, by either road.
#include <fcntl.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "app/kern/notizablage.h"
#include "platform/kern/ganze_datei.h"
#include "platform/kern/speichersperre.h"
#include "platform/wrtf.h"
#include "tests/als_benutzer.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ui/fixture.h"
#include "tests/ui/meldungszeile.h"
#include "tests/ui/zweites_fenster.h"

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
    // Another window's save of the notes file, and its notes kept beside it, made here.
    Speicherergebnis speichert_ein_anderes_fenster(const QByteArray& inhalt) {
        return speichere_gebunden("another window's save of the notes",
                                  [&] { return ersetze_datei_mit_ergebnis(pfad("notizen.txt"), inhalt); });
    }
    Speicherergebnis legt_ein_anderes_fenster_beiseite(const QByteArray& inhalt, QString& name) {
        return speichere_gebunden("another window's notes kept beside",
                                  [&] { return lege_notizen_beiseite(pfad("notizen.txt"), inhalt, name); });
    }
    // `anzahl` times `zeichen`, key by key as the keyboard sends them to whatever has the focus, a
    // key every 40 ms: the saves of the two seconds come while the typing goes on.
    static void tippe_mit_pausen(char zeichen, int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            sende_taste(QChar(zeichen).toUpper().unicode(), QString(QChar(zeichen)));
            QTest::qWait(40);
        }
    }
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

    // The user's ways of closing the main window.
    struct Schliessweg {
        const char* name;
        std::function<void(Form1_Numarel&)> schliessen;
    };
    static inline const Schliessweg schliesswege[] = {
        {"Beenden", [](Form1_Numarel& f) { f.menue_beenden->Click(); }},
        {"Ctrl+Q", [](Form1_Numarel& f) { taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier); }},
        {"close box", [](Form1_Numarel& f) { f.qt_widget()->close(); }},
    };
};

TEST_F(Notizen, AFirstStartShowsNoNotesAndTheEndWritesRichText) {
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.rtb_notizen->GetText(), "");
    schliesse_hauptform();
    EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1"));
}

TEST_F(Notizen, FormattedNotesSurviveBeendenAndTheCloseBox) {
    for (const Schliessweg& weg : schliesswege) {
        QFile::remove(pfad("notizen.txt"));
        Form1_Numarel& f = hauptform();
        schreibe_formatiert(f);
        weg.schliessen(f);
        verarbeite_ereignisse();
        EXPECT_FALSE(f.HasWindow()) << weg.name;
        loesche_hauptfenster();
        sichere_wie_am_ende();  // as the program's end does
        ASSERT_TRUE(QFile::exists(pfad("notizen.txt"))) << weg.name;

        pruefe_formatiert(hauptform());
        schliesse_hauptform();
    }
}

// The window the user closed leaves the screen before anything else its close does: hidden, it still
// holds its controls, and only then is the notes' last save given, read from the box the hidden
// window keeps; the file holds what was typed last.
TEST_F(Notizen, AClosedWindowIsHiddenBeforeItsLastSaveIsGivenAndItsControlsGo) {
    // What the form had done when its window was hidden.
    struct BeimVerbergen : QObject {
        explicit BeimVerbergen(Form1_Numarel& form) : f(form) {}
        Form1_Numarel& f;
        std::optional<long long> gegeben;  // the notes' saves given by then
        bool mit_notizen_box = false;
        bool eventFilter(QObject*, QEvent* ereignis) override {
            if (ereignis->type() == QEvent::Hide && !gegeben) {
                gegeben = f.notizen_kanal->gegeben();
                mit_notizen_box = f.rtb_notizen && f.rtb_notizen->qt_widget();
            }
            return false;
        }
    };
    for (const Schliessweg& weg : schliesswege) {
        SCOPED_TRACE(weg.name);
        QFile::remove(pfad("notizen.txt"));
        Form1_Numarel& f = hauptform();
        tippe(f.rtb_notizen, QString("zuletzt ") + weg.name);
        BeimVerbergen verbergen(f);
        f.qt_widget()->installEventFilter(&verbergen);
        weg.schliessen(f);
        verarbeite_ereignisse();
        ASSERT_FALSE(f.HasWindow());
        ASSERT_TRUE(verbergen.gegeben) << "the window was never hidden";
        EXPECT_TRUE(verbergen.mit_notizen_box) << "the controls went before the window was hidden";
        EXPECT_EQ(f.notizen_kanal->gegeben(), *verbergen.gegeben + 1)
            << "the last save given before the window was hidden";
        loesche_hauptfenster();
        sichere_wie_am_ende();
        EXPECT_TRUE(lies_datei("notizen.txt").contains(QByteArray("zuletzt ") + weg.name));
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

// Each step of a notes save as slow as on a network home.
int langsame_notizen(Speicherschritt, const QString& ziel) {
    if (QFileInfo(ziel).fileName().startsWith("notizen"))
        std::this_thread::sleep_for(std::chrono::milliseconds{150});
    return 0;
}

// Two windows on one folder typing notes at the same time, with slow saves: each one's saves keep
// the other's notes beside, said in its line without a box, and every key of both is kept in one
// of the files; a Ctrl+Q closes each at once.
TEST_F(Notizen, TwoWindowsTypingNotesLoseNoKeyAndBothQuitOnCtrlQ) {
    constexpr int tasten = 120;
    if (const char* rolle = testprozess_rolle()) {
        speicher_stoerung = &langsame_notizen;
        ZweitesFenster::bediene(rolle, [this](char was, const char*) {
            Form1_Numarel& f = hauptform();
            QApplication::setActiveWindow(f.qt_widget()->window());
            f.rtb_notizen->SetFocus(true);
            if (was == 'n') {
                tippe_mit_pausen('q', tasten);
            } else if (was == 'Q') {
                sende_taste(Qt::Key_Q, "\x11", Qt::ControlModifier);
                verarbeite_ereignisse();
                if (f.HasWindow())
                    schreibe_datei("zweites_fenster_blieb_offen", "");
                loesche_hauptfenster();
            }
        });
    }
    speicher_stoerung = &langsame_notizen;
    {
        ZweitesFenster q;
        ASSERT_TRUE(q.tue('f'));
        Form1_Numarel& p = hauptform();
        QApplication::setActiveWindow(p.qt_widget()->window());
        p.rtb_notizen->SetFocus(true);
        ASSERT_TRUE(q.sende('n'));
        tippe_mit_pausen('p', tasten);
        ASSERT_TRUE(q.warte());
        EXPECT_EQ(p.rtb_notizen->GetText().qt(), QString(tasten, 'p')) << "keys lost";
        // The other's save in between: this window's next one keeps its notes beside.
        warte_bis([&] { return !meldungszeile(p).isEmpty(); }, 6000);
        const QStringList gesagt = meldungszeile(p);
        EXPECT_TRUE(!gesagt.isEmpty() && gesagt.front().startsWith("Ein anderes Fenster hat die Notizen"))
            << gesagt.join('|').toStdString();
        sende_taste(Qt::Key_Q, "\x11", Qt::ControlModifier);
        verarbeite_ereignisse();
        EXPECT_FALSE(p.HasWindow()) << "Ctrl+Q did not close the window";
        ASSERT_TRUE(q.tue('Q'));
    }
    // What the end says after the window has gone, on stderr, may be of the other's notes kept beside.
    loesche_hauptfenster();
    ::testing::internal::CaptureStderr();
    sichere_wie_am_ende();
    const QStringList am_ende =
        QString::fromStdString(::testing::internal::GetCapturedStderr()).split('\n', Qt::SkipEmptyParts);
    speicher_stoerung = nullptr;
    for (const QString& text : am_ende)
        EXPECT_TRUE(text.startsWith(
            "numarel: Ein anderes Fenster hat die Notizen inzwischen gespeichert; "
            "diese Notizen stehen in " +
            pfad("notizen.txt") + ", die des anderen Fensters in " + pfad("notizen_aus_anderem_fenster")))
            << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pfad("zweites_fenster_blieb_offen")))
        << "Ctrl+Q did not close the other window";
    QByteArray alle;
    for (const QString& datei : QDir(".").entryList({"notizen*.txt"}, QDir::Files))
        alle += lies_datei(datei).replace("\r", "").replace("\n", "") + "|";
    EXPECT_TRUE(alle.contains(QByteArray(tasten, 'p'))) << alle.toStdString();
    EXPECT_TRUE(alle.contains(QByteArray(tasten, 'q'))) << alle.toStdString();
}

// Another instance holds the lock for longer than a save once waited for it before it went on
// without: the notes' save waits, the window goes on taking keys, and Ctrl+Q closes it at once;
// nothing reaches the file while the lock is held, and once it is free the file holds every key.
TEST_F(Notizen, ASaveWhileAnotherInstanceHoldsTheLockWaitsForIt) {
    Form1_Numarel& f = hauptform();
    std::optional<Speichersperre> andere(std::in_place, pfad("notizen.txt"));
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
    sichere_wie_am_ende();
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt().toStdString(), "gesperrt und mehr");
}

// Another instance holds the lock past the end's wait (a stopped holder): the notes the window
// left are kept beside the notes file, under the name the notes kept beside have, and said on
// stderr with their folder, in no box: the window is gone. Notes the user never changed are not
// said to be kept anywhere.
TEST_F(Notizen, NotesTheEndCannotSaveUnderTheLockAreKeptBesideAndSaid) {
    for (const bool getippt : {true, false}) {
        for (const QString& rest : QDir(".").entryList(QDir::Files | QDir::Hidden)) QFile::remove(rest);
        schreibe_datei("notizen.txt", "{\\rtf1 vorher}");
        Form1_Numarel& f = hauptform();
        std::optional<Speichersperre> andere(std::in_place, pfad("notizen.txt"));
        ASSERT_TRUE(andere->gehalten());
        f.rtb_notizen->qt_textedit()->setFocus();
        if (getippt)
            tippe(f.rtb_notizen, "gesperrt");
        const QByteArray inhalt = f.rtb_notizen->GetContent(false);
        const QString text = f.rtb_notizen->GetText().qt();
        taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
        verarbeite_ereignisse();
        ASSERT_FALSE(f.HasWindow());
        loesche_hauptfenster();
        ::testing::internal::CaptureStderr();
        // The end's wait, made short; the fixture fails on any box.
        speichere_gebunden("the end's short wait",
                           [] { Speicherschreiber::beende_alle(std::chrono::milliseconds{300}); });
        sichere_wie_am_ende();
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        andere.reset();
        EXPECT_EQ(lies_datei("notizen.txt"), "{\\rtf1 vorher}") << "saved without the lock";
        const QString beiseite = pfad("notizen_aus_anderem_fenster.txt");
        const std::string wo = QFile::encodeName("was nicht in " + pfad("notizen.txt") +
                                                 " gespeichert ist, steht in " + beiseite)
                                   .toStdString();
        if (getippt) {
            EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), inhalt);
            EXPECT_NE(gesagt.find(wo), std::string::npos) << gesagt;
            EXPECT_EQ(std::count(gesagt.begin(), gesagt.end(), '\n'), 1) << gesagt;
            // The next start has them back in the box, says nothing, and saves them into the file.
            Form1_Numarel& g = hauptform();
            EXPECT_EQ(g.rtb_notizen->GetText().qt(), text);
            EXPECT_TRUE(meldungszeile(g).isEmpty());
            const QByteArray zurueck = g.rtb_notizen->GetContent(false);
            schliesse_hauptform();
            EXPECT_EQ(lies_datei("notizen.txt"), zurueck);
            EXPECT_FALSE(QFileInfo::exists(beiseite)) << "saved, and still kept beside";
        } else {
            EXPECT_FALSE(QFileInfo::exists(beiseite));
            EXPECT_EQ(gesagt.find("notizen"), std::string::npos) << gesagt;
        }
    }
}

// Notes kept beside come back into the box at the next start where the notes file has not changed
// since they were kept (or is missing), the newest of them, and go once the box is saved; the others,
// and any kept before the file's last change, are named in the window's line with their folder.
TEST_F(Notizen, NotesKeptBesideComeBackWhereTheFileHasNotChangedSince) {
    const QByteArray im_file = "{\\rtf1 in der Datei}";
    // Kept beside at `alter` seconds before now; the notes file's at `datei_alter`, none where < 0.
    struct Gelegt {
        const char* text;
        int alter;
    };
    struct Fall {
        const char* wie;
        int datei_alter;
        std::vector<Gelegt> gelegt;
        const char* im_feld;               // the box's text at the start
        std::vector<const char*> genannt;  // the kept files the line names
        std::vector<const char*> bleiben;  // the kept files after the window's save
    };
    const Fall faelle[] = {
        {"kept after the file's last change", 20, {{"zurueck", 10}}, "zurueck", {}, {}},
        {"kept, the file missing", -1, {{"zurueck", 10}}, "zurueck", {}, {}},
        {"kept before the file's last change",
         10,
         {{"alt", 20}},
         "in der Datei",
         {"notizen_aus_anderem_fenster.txt"},
         {"notizen_aus_anderem_fenster.txt"}},
        {"two kept since: the newest comes back",
         30,
         {{"aelter", 20}, {"neuer", 10}},
         "neuer",
         {"notizen_aus_anderem_fenster.txt"},
         {"notizen_aus_anderem_fenster.txt"}},
        {"the newest kept first",
         30,
         {{"neuer", 10}, {"aelter", 20}},
         "neuer",
         {"notizen_aus_anderem_fenster_2.txt"},
         {"notizen_aus_anderem_fenster_2.txt"}},
    };
    const auto alt_machen = [this](const char* name, int alter) {
        const struct timespec zeit { ::time(nullptr) - alter, 0 };
        const struct timespec zeiten[2] = {zeit, zeit};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad(name)).constData(), zeiten, 0), 0);
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        for (const QString& rest : QDir(".").entryList(QDir::Files | QDir::Hidden)) QFile::remove(rest);
        if (c.datei_alter >= 0) {
            schreibe_datei("notizen.txt", im_file);
            alt_machen("notizen.txt", c.datei_alter);
            // The copies' entries made after the file's by the file system's time too, which on a
            // coarse clock of a few milliseconds a copy made at once could share.
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        for (const Gelegt& g : c.gelegt) {
            QString name;
            ASSERT_TRUE(
                legt_ein_anderes_fenster_beiseite(QByteArray("{\\rtf1 ") + g.text + "}", name).gespeichert);
            alt_machen(qPrintable(QFileInfo(name).fileName()), g.alter);
        }
        Form1_Numarel& f = hauptform();
        EXPECT_EQ(f.rtb_notizen->GetText().qt(), c.im_feld);
        QStringList genannt;
        for (const char* name : c.genannt) genannt.push_back(pfad(name));
        EXPECT_EQ(meldungszeile(f),
                  genannt.isEmpty()
                      ? QStringList{}
                      : QStringList{"Neben notizen.txt liegen Notizen, die dort nicht gespeichert "
                                    "sind: " +
                                    genannt.join(", ") + "."});
        const QByteArray im_feld = f.rtb_notizen->GetContent(false);
        if (c.bleiben.size() < c.gelegt.size()) {
            ASSERT_TRUE(warte_bis([&] { return lies_datei("notizen.txt") == im_feld; }))
                << "not saved by the box's own timer";
        }
        schliesse_hauptform();
        QStringList bleiben;
        for (const char* name : c.bleiben) bleiben.push_back(name);
        EXPECT_EQ(QDir(".").entryList({"notizen_*"}, QDir::Files), bleiben);
    }
}

// Notes kept beside since the notes' name last changed never come back into a box that takes no
// typing (a folder holds the name): closed, the window would lose them. The line names them, and
// they stay beside.
TEST_F(Notizen, NotesKeptBesideStayBesideABoxThatTakesNoTyping) {
    ASSERT_TRUE(QDir().mkdir(pfad("notizen.txt")));
    const struct timespec zeit { ::time(nullptr) - 20, 0 };
    const struct timespec zeiten[2] = {zeit, zeit};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(pfad("notizen.txt")).constData(), zeiten, 0), 0);
    QString name;
    ASSERT_TRUE(legt_ein_anderes_fenster_beiseite("{\\rtf1 beiseite}", name).gespeichert);
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.rtb_notizen->GetText().qt(), "");
    EXPECT_TRUE(
        meldungszeile(f).contains("Neben notizen.txt liegen Notizen, die dort nicht gespeichert sind: " +
                                  pfad("notizen_aus_anderem_fenster.txt") + "."))
        << meldungszeile(f).join("|").toStdString();
    schliesse_hauptform();
    EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), "{\\rtf1 beiseite}");
    ASSERT_TRUE(QDir().rmdir(pfad("notizen.txt")));
}

// Notes that came back into the box, its user typing nothing, give way to the notes another window
// saved after the start: the window's end leaves those in the file, and the copy stays beside, named
// at the next start.
TEST_F(Notizen, NotesThatOnlyCameBackLeaveTheNotesAnotherWindowSavedSince) {
    QString name;
    ASSERT_TRUE(legt_ein_anderes_fenster_beiseite("{\\rtf1 beiseite}", name).gespeichert);
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt(), "beiseite");
    ASSERT_TRUE(speichert_ein_anderes_fenster("{\\rtf1 des anderen}").gespeichert);
    schliesse_hauptform();
    EXPECT_EQ(lies_datei("notizen.txt"), "{\\rtf1 des anderen}");
    EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), "{\\rtf1 beiseite}");
    EXPECT_EQ(meldungszeile(hauptform()),
              QStringList{"Neben notizen.txt liegen Notizen, die dort nicht gespeichert sind: " +
                          pfad("notizen_aus_anderem_fenster.txt") + "."});
}

// Notes the user never changed, or emptied again, hold nothing to keep: the end that cannot have
// the lock keeps none of them beside, also where no notes file was there.
TEST_F(Notizen, UnchangedOrEmptyNotesAreNeverKeptBeside) {
    struct Fall {
        const char* wie;
        const char* getippt;
        bool gespeichert;  // the typing saved before the lock is taken
        bool geleert;
    };
    for (const Fall c :
         {Fall{"not typed into", "", false, false}, Fall{"typed into and emptied", "weg", false, true},
          Fall{"typed into, saved, and emptied", "weg", true, true}}) {
        SCOPED_TRACE(c.wie);
        for (const QString& rest : QDir(".").entryList(QDir::Files)) QFile::remove(rest);
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, c.getippt);
        if (c.gespeichert) {
            ASSERT_TRUE(warte_bis([this] { return QFileInfo::exists(pfad("notizen.txt")); }));
        }
        // The save just seen may still hold the lock for its folder's sync; the other instance
        // takes it once that save lets it go.
        std::optional<Speichersperre> andere;
        ASSERT_TRUE(warte_bis([&] {
            andere.emplace(pfad("notizen.txt"));
            return andere->gehalten();
        }));
        if (c.geleert) {
            taste(f.rtb_notizen, Qt::Key_A, Qt::ControlModifier);
            taste(f.rtb_notizen, Qt::Key_Delete);
            ASSERT_EQ(f.rtb_notizen->GetText(), "");
        }
        taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
        verarbeite_ereignisse();
        ASSERT_FALSE(f.HasWindow());
        loesche_hauptfenster();
        Speicherschreiber::beende_alle(std::chrono::milliseconds{300});
        sichere_wie_am_ende();
        andere.reset();
        EXPECT_EQ(QDir(".").entryList({"notizen*"}, QDir::Files),
                  c.gespeichert ? QStringList{"notizen.txt"} : QStringList{});
    }
}

// A failed save is said in the window's line, which offers to try again. Not tried again, the notes
// stay in the box, each later failure while the program runs is said again, and the end tries
// once more; a save that fails at the end shows no box after the window: the notes are kept beside
// the file and stderr says why and where.
TEST_F(Notizen, AFailedSaveIsSaidAndTriedAgainWhenTheUserChooses) {
    const QString gesagt_beim_tippen = QString::fromUtf8(
        "Die Notizen konnten nicht gespeichert werden !\n"
        "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.\n"
        "Sie bleiben in der Notizen Box und werden nach der nächsten Änderung und beim Beenden wieder "
        "gespeichert.");
    const std::string gesagt_beim_ende =
        QFile::encodeName("numarel: Speichern zum Ende fehlgeschlagen; was nicht in " + pfad("notizen.txt") +
                          " gespeichert ist, steht in " + pfad("notizen_aus_anderem_fenster.txt") + ".\n")
            .toStdString();
    struct Fall {
        const char* wie;
        bool beim_tippen;  // the timer's save fails first (else only the end's)
        int fehlschlaege;
        int antwort;
        bool gespeichert;  // the notes are in the file at the end, else beside it
    };
    const Fall faelle[] = {
        {"while typing, tried again", true, 1, WMBResultRetry, true},
        {"while typing, not tried again; the next one said again", true, 2, WMBResultCancel, true},
        {"at the end, and the end's retry", false, 2, WMBResultOK, false},
    };
    for (const Fall& c : faelle) {
        for (const QString& rest : QDir(".").entryList(QDir::Files)) QFile::remove(rest);
        const FehlendeSpeicherung stoerung("notizen.txt", Speicherschritt::schreiben, c.fehlschlaege);
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "Notiz");
        if (c.beim_tippen) {
            ASSERT_TRUE(warte_bis([&] { return meldungszeile(f) == QStringList{gesagt_beim_tippen}; }))
                << c.wie << ": " << meldungszeile(f).join('|').toStdString();
            EXPECT_EQ(knoepfe_bei(f, gesagt_beim_tippen), "Wiederholen OK") << c.wie;
            EXPECT_EQ(QApplication::focusWidget(), f.rtb_notizen->qt_textedit()) << c.wie;
            ASSERT_TRUE(
                klicke_bei(f, gesagt_beim_tippen, c.antwort == WMBResultRetry ? "Wiederholen" : "OK"));
            EXPECT_TRUE(meldungszeile(f).isEmpty()) << c.wie;
            // Tried again, the save is the writer's again.
            if (c.antwort == WMBResultRetry)
                EXPECT_TRUE(warte_bis([&] { return QFileInfo::exists(pfad("notizen.txt")); })) << c.wie;
            else
                EXPECT_FALSE(QFileInfo::exists(pfad("notizen.txt"))) << c.wie;
            if (c.fehlschlaege > 1) {
                tippe(f.rtb_notizen, "!");
                ASSERT_TRUE(warte_bis([&] { return stoerung.speicherungen() == 2; })) << c.wie;
                EXPECT_FALSE(QFileInfo::exists(pfad("notizen.txt"))) << c.wie;
                EXPECT_TRUE(warte_bis([&] { return meldungszeile(f) == QStringList{gesagt_beim_tippen}; }))
                    << c.wie;
            }
        }
        const QByteArray inhalt = f.rtb_notizen->GetContent(false);
        ::testing::internal::CaptureStderr();
        schliesse_hauptform();
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(QFileInfo::exists(pfad("notizen.txt")), c.gespeichert) << c.wie;
        if (c.gespeichert) {
            EXPECT_TRUE(hauptform().rtb_notizen->GetText().qt().startsWith("Notiz")) << c.wie;
        } else {
            EXPECT_NE(gesagt.find(gesagt_beim_ende), std::string::npos) << c.wie << ": " << gesagt;
            EXPECT_EQ(gesagt.find("numarel:"), gesagt.rfind("numarel:")) << c.wie << ": said twice";
            EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), inhalt) << c.wie;
        }
        schliesse_hauptform();
    }
}

// A full disk at Ctrl+Q: where the notes can be neither saved nor kept beside, the window stays and
// says so in its line, and a second Ctrl+Q or the line's own button ends, saving them where space was
// freed meanwhile; where they can be kept beside, it goes at once.
TEST_F(Notizen, NotesNeitherSavedNorKeptBesideAtCtrlQKeepTheWindowUntilASecondOne) {
    const QString gesagt = QString::fromUtf8(
        "Die Notizen konnten weder gespeichert noch daneben abgelegt werden !\n"
        "Sie stehen nur noch in der Notizen Box. Ein weiteres Beenden schließt das Fenster ohne sie.");
    struct Fall {
        const char* wie;
        bool daneben_voll;          // keeping beside fails too
        bool frei_vor_dem_zweiten;  // space freed before the second Ctrl+Q
        bool mit_dem_knopf;         // the second end is the line's button, not Ctrl+Q
    };
    const Fall faelle[] = {
        {"nothing kept beside", true, false, false},
        {"nothing kept beside, then space freed", true, true, false},
        {"nothing kept beside, ended by the line's button", true, false, true},
        {"nothing kept beside, then space freed, ended by the line's button", true, true, true},
        {"kept beside", false, false, false},
    };
    for (const Fall& c : faelle) {
        for (const QString& rest : QDir(".").entryList(QDir::Files)) QFile::remove(rest);
        static bool daneben_voll;
        daneben_voll = c.daneben_voll;
        speicher_stoerung = [](Speicherschritt schritt, const QString& ziel) {
            const QString name = QFileInfo(ziel).fileName();
            const bool voll = name == "notizen.txt" || (daneben_voll && name.startsWith("notizen"));
            return voll && schritt == Speicherschritt::schreiben ? ENOSPC : 0;
        };
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        tippe(f.rtb_notizen, "Notiz auf voller Platte");
        ::testing::internal::CaptureStderr();
        taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
        verarbeite_ereignisse();
        const bool geblieben = f.HasWindow();
        const QStringList zeile = geblieben ? meldungszeile(f) : QStringList();
        const std::string knoepfe = geblieben ? knoepfe_bei(f, gesagt) : std::string();
        if (geblieben) {
            if (c.frei_vor_dem_zweiten)
                speicher_stoerung = nullptr;
            if (c.mit_dem_knopf)
                EXPECT_TRUE(klicke_bei(f, gesagt, "Beenden")) << c.wie;
            else
                taste(f.rtb_notizen, Qt::Key_Q, Qt::ControlModifier);
            verarbeite_ereignisse();
        }
        const bool zweimal_geblieben = f.HasWindow();
        // A window still there goes as at a test's end: the case fails, not the whole run.
        if (zweimal_geblieben)
            f.Destroy();
        loesche_hauptfenster();
        sichere_wie_am_ende();
        ::testing::internal::GetCapturedStderr();
        speicher_stoerung = nullptr;
        EXPECT_EQ(lies_datei("notizen.txt").contains("Notiz auf voller Platte"), c.frei_vor_dem_zweiten)
            << c.wie;
        EXPECT_EQ(geblieben, c.daneben_voll) << c.wie;
        EXPECT_FALSE(zweimal_geblieben) << c.wie << ": the second end did not end";
        if (c.daneben_voll) {
            EXPECT_TRUE(zeile.contains(gesagt)) << c.wie << ": " << zeile.join('|').toStdString();
            EXPECT_EQ(knoepfe, "Beenden OK") << c.wie;
        } else {
            EXPECT_TRUE(lies_datei("notizen_aus_anderem_fenster.txt").contains("Notiz auf voller Platte"))
                << c.wie;
        }
    }
}

// Notes the user never typed into, whose file the end cannot make (a full disk at the first end):
// nothing is lost, so nothing is kept beside and stderr says nothing of notes; each of the user's
// ways of closing closes the window, which no try for such notes keeps.
TEST_F(Notizen, AFailedEndSaveOfUntouchedNotesKeepsAndSaysNothing) {
    for (const QString& rest : QDir(".").entryList(QDir::Files)) QFile::remove(rest);
    {
        const FehlendeSpeicherung stoerung("notizen.txt", Speicherschritt::schreiben, 2);
        hauptform();
        ::testing::internal::CaptureStderr();
        schliesse_hauptform();
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(gesagt.find("Notizen"), std::string::npos) << gesagt;
        EXPECT_EQ(QDir(".").entryList({"notizen*"}, QDir::Files), QStringList{});
    }
    for (const Schliessweg& weg : schliesswege) {
        for (const QString& rest : QDir(".").entryList(QDir::Files)) QFile::remove(rest);
        const FehlendeSpeicherung stoerung("notizen.txt", Speicherschritt::schreiben, 2);
        Form1_Numarel& f = hauptform();
        ::testing::internal::CaptureStderr();
        weg.schliessen(f);
        verarbeite_ereignisse();
        const bool geblieben = f.HasWindow();
        // A window still there goes as at a test's end: the case fails, not the whole run.
        if (geblieben)
            f.Destroy();
        loesche_hauptfenster();
        sichere_wie_am_ende();
        const std::string gesagt = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(geblieben) << weg.name << ": the window stayed for untouched notes";
        EXPECT_EQ(gesagt.find("Notizen"), std::string::npos) << weg.name << ": " << gesagt;
        EXPECT_EQ(QDir(".").entryList({"notizen*"}, QDir::Files), QStringList{}) << weg.name;
    }
}

// Another window (or program) saved the notes after this window read them: this window's save
// keeps those notes beside, under a name of their own that the next conflict does not take, and
// says so in the window's line, which takes no key: what the user types while it comes goes on
// into the notes. The window's later saves replace only what it wrote itself.
TEST_F(Notizen, NotesAnotherWindowSavedMeanwhileAreKeptBeside) {
    const auto gesagt = [](const char* beiseite) {
        return QString::fromUtf8(
                   "Ein anderes Fenster hat die Notizen inzwischen gespeichert !\n"
                   "Diese Notizen stehen in notizen.txt, die des anderen Fensters in ") +
               beiseite + ".";
    };
    schreibe_datei("notizen.txt", "{\\rtf1 vorher}");
    const QByteArray erste = "{\\rtf1 erste des anderen}";
    const QByteArray zweite = "{\\rtf1 zweite des anderen}";
    {
        Form1_Numarel& f = hauptform();
        QApplication::setActiveWindow(f.qt_widget()->window());
        f.rtb_notizen->SetFocus(true);
        ASSERT_EQ(QApplication::focusWidget(), f.rtb_notizen->qt_textedit());
        ASSERT_TRUE(speichert_ein_anderes_fenster(erste).gespeichert);
        tippe(f.rtb_notizen, "x");
        // Keys as the keyboard sends them, to whatever has the focus, until the line has come.
        QString getippt;
        for (int i = 0; i < 400 && meldungszeile(f).isEmpty(); ++i) {
            sende_taste(Qt::Key_A, "a");
            getippt += 'a';
            QTest::qWait(10);
        }
        sende_taste(Qt::Key_B, "b");
        EXPECT_EQ(meldungszeile(f), QStringList{gesagt("notizen_aus_anderem_fenster.txt")});
        EXPECT_EQ(knoepfe_bei(f, gesagt("notizen_aus_anderem_fenster.txt")), "OK");
        EXPECT_EQ(f.rtb_notizen->GetText().qt(), "x" + getippt + "bvorher") << "keys lost while it came";
        EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), erste);
        EXPECT_EQ(QFile::permissions(pfad("notizen_aus_anderem_fenster.txt")) & 0x0777, 0x0600)
            << "a copy of notes that may have been the user's alone is so too";
        ASSERT_TRUE(warte_bis([&] { return lies_datei("notizen.txt") == f.rtb_notizen->GetContent(false); }));
        EXPECT_TRUE(klicke_bei(f, gesagt("notizen_aus_anderem_fenster.txt"), "OK"));
        EXPECT_TRUE(meldungszeile(f).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), f.rtb_notizen->qt_textedit()) << "the click took the focus";
        sende_taste(Qt::Key_Y, "y");
        schliesse_hauptform();
        EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), erste) << "its own save is no conflict";
    }
    Form1_Numarel& g = hauptform();
    // The first copy is older than the file: named with its folder, not taken back into the box.
    const QString daneben = "Neben notizen.txt liegen Notizen, die dort nicht gespeichert sind: " +
                            pfad("notizen_aus_anderem_fenster.txt") + ".";
    EXPECT_EQ(meldungszeile(g), QStringList{daneben});
    const QString zuvor = g.rtb_notizen->GetText().qt();
    EXPECT_TRUE(zuvor.startsWith("xa") && zuvor.endsWith("byvorher")) << zuvor.toStdString();
    g.rtb_notizen->qt_textedit()->setFocus();
    g.rtb_notizen->SetSelection(0, 0);
    ASSERT_TRUE(speichert_ein_anderes_fenster(zweite).gespeichert);
    tippe(g.rtb_notizen, "z");
    ASSERT_TRUE(warte_bis([&] { return meldungszeile(g).size() > 1; }));
    EXPECT_EQ(meldungszeile(g), (QStringList{daneben, gesagt("notizen_aus_anderem_fenster_2.txt")}));
    schliesse_hauptform();
    EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), erste);
    EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster_2.txt"), zweite);
    EXPECT_EQ(hauptform().rtb_notizen->GetText().qt(), "z" + zuvor);
}

// A save that kept another window's notes beside and then could not replace the file never says these
// notes stand in it: the line, or at the end stderr, names where the other window's went, and the
// failure's own message follows; the file keeps the other window's notes. A save that held, whose
// folder's sync failed, says where both stand, as any save that held.
TEST_F(Notizen, ASaveThatKeptAnotherWindowsNotesButFailedNamesOnlyWhereThoseStand) {
    struct Fall {
        const char* wie;
        bool beim_ende;  // the end's save fails, said on stderr; else the timer's, said in the line
        Speicherschritt schritt;
        int fehler;
        bool gehalten;  // the file holds these notes all the same
    };
    const Fall faelle[] = {
        {"full disk while typing", false, Speicherschritt::schreiben, ENOSPC, false},
        {"read-only file system at the rename while typing", false, Speicherschritt::umbenennen, EROFS,
         false},
        {"folder sync failed while typing", false, Speicherschritt::ordner_sync, EIO, true},
        {"disk error at the end", true, Speicherschritt::sync, EIO, false},
        {"folder not to be written at the rename at the end", true, Speicherschritt::umbenennen, EACCES,
         false},
        {"folder sync failed at the end", true, Speicherschritt::ordner_sync, EIO, true},
    };
    const QByteArray des_anderen = "{\\rtf1 des anderen}";
    const QString anderes = "Ein anderes Fenster hat die Notizen inzwischen gespeichert";
    for (const Fall& c : faelle) {
        for (const QString& rest : QDir(".").entryList(QDir::Files | QDir::Hidden)) QFile::remove(rest);
        schreibe_datei("notizen.txt", "{\\rtf1 vorher}");
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        ASSERT_TRUE(speichert_ein_anderes_fenster(des_anderen).gespeichert) << c.wie;
        QByteArray inhalt;
        std::string gesagt;
        {
            // At the end the window's last save and the end's retry of it both fail.
            const FehlendeSpeicherung stoerung("notizen.txt", c.schritt, c.beim_ende ? 2 : 1, c.fehler);
            tippe(f.rtb_notizen, "Notiz");
            inhalt = f.rtb_notizen->GetContent(false);
            if (c.beim_ende) {
                ::testing::internal::CaptureStderr();
                schliesse_hauptform();
                gesagt = ::testing::internal::GetCapturedStderr();
            } else {
                ASSERT_TRUE(warte_bis([&] { return meldungszeile(f).size() == 2; }))
                    << c.wie << ": " << meldungszeile(f).join('|').toStdString();
            }
        }
        EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), des_anderen) << c.wie;
        EXPECT_EQ(lies_datei("notizen.txt"), c.gehalten ? inhalt : des_anderen) << c.wie;
        if (c.beim_ende) {
            const QString wo = c.gehalten ? "diese Notizen stehen in " + pfad("notizen.txt") +
                                                ", die des anderen Fensters in " +
                                                pfad("notizen_aus_anderem_fenster.txt") + "."
                                          : "die Notizen des anderen Fensters stehen in " +
                                                pfad("notizen_aus_anderem_fenster.txt") + ".";
            EXPECT_NE(gesagt.find(QFile::encodeName("numarel: " + anderes + "; " + wo + "\n").toStdString()),
                      std::string::npos)
                << c.wie << ": " << gesagt;
            EXPECT_EQ(gesagt.find("diese Notizen stehen in") != std::string::npos, c.gehalten)
                << c.wie << ": " << gesagt;
            if (!c.gehalten) {
                const std::string beiseite =
                    QFile::encodeName("was nicht in " + pfad("notizen.txt") + " gespeichert ist, steht in " +
                                      pfad("notizen_aus_anderem_fenster_2.txt") + ".\n")
                        .toStdString();
                EXPECT_NE(gesagt.find(beiseite), std::string::npos) << c.wie << ": " << gesagt;
                EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster_2.txt"), inhalt) << c.wie;
            }
        } else {
            const QString wo = c.gehalten
                                   ? "Diese Notizen stehen in notizen.txt, die des anderen Fensters in "
                                     "notizen_aus_anderem_fenster.txt."
                                   : "Die Notizen des anderen Fensters stehen in "
                                     "notizen_aus_anderem_fenster.txt.";
            const QStringList zeile = meldungszeile(f);
            EXPECT_EQ(zeile.value(0), anderes + " !\n" + wo) << c.wie;
            EXPECT_TRUE(zeile.value(1).startsWith(c.gehalten
                                                      ? "notizen.txt ist gespeichert, aber noch nicht sicher"
                                                      : "Die Notizen konnten nicht gespeichert werden !\n"))
                << c.wie << ": " << zeile.value(1).toStdString();
        }
        schliesse_hauptform();
    }
}

// Notes of another user's, or behind another's link, are not shown, never replaced, and said in the
// window's line, with nothing to try again.
TEST_F(Notizen, NotesOfAnotherUserAreLeftAloneAndSaid) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const QString gesagt = QString::fromUtf8(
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
        Form1_Numarel& f = hauptform();
        EXPECT_EQ(meldungszeile(f), QStringList{gesagt}) << verweis;
        EXPECT_EQ(knoepfe_bei(f, gesagt), "OK") << verweis;
        EXPECT_TRUE(f.rtb_notizen->GetReadOnly()) << verweis;
        EXPECT_EQ(f.rtb_notizen->GetText(), "") << verweis;
        schliesse_hauptform();
        EXPECT_EQ(lies_datei(verweis ? "eigene.rtf" : "notizen.txt"), verweis ? eigene : seine);
        EXPECT_EQ(QFileInfo(pfad("notizen.txt")).isSymLink(), verweis);
    }
}

// A file of another user's that takes the notes' place while the window runs: the save says that
// it is another's, offers no retry that could not help, and leaves it as it is; the end keeps the
// notes beside it and says where.
TEST_F(Notizen, NotesFileOfAnotherUserMeanwhileIsSaidAsSuchWithoutARetry) {
    if (!als_root())
        GTEST_SKIP() << "needs a second user";
    const QString gesagt = QString::fromUtf8(
        "Die Notizen konnten nicht gespeichert werden !\n"
        "notizen.txt gehört einem anderen Benutzer.\n"
        "Sie bleiben in der Notizen Box. Arbeiten Sie in einem eigenen Ordner.");
    const std::string am_ende =
        QFile::encodeName("numarel: Speichern zum Ende fehlgeschlagen; was nicht in " + pfad("notizen.txt") +
                          " gespeichert ist, steht in " + pfad("notizen_aus_anderem_fenster.txt") + ".\n")
            .toStdString();
    const QByteArray seine = "{\\rtf1 des anderen}";
    for (const int modus : {0644, 0600}) {
        for (const QString& rest : QDir(".").entryList(QDir::Files)) QFile::remove(rest);
        Form1_Numarel& f = hauptform();
        f.rtb_notizen->qt_textedit()->setFocus();
        schreibe_datei("notizen.txt", seine);
        const QByteArray name = QFile::encodeName(pfad("notizen.txt"));
        ASSERT_EQ(::chown(name.constData(), gewoehnlicher_benutzer, gewoehnliche_gruppe), 0);
        ASSERT_EQ(::chmod(name.constData(), modus), 0);
        tippe(f.rtb_notizen, "meine");
        ASSERT_TRUE(warte_bis([&] { return !meldungszeile(f).isEmpty(); })) << modus;
        EXPECT_EQ(meldungszeile(f), QStringList{gesagt}) << modus;
        EXPECT_EQ(knoepfe_bei(f, gesagt), "OK") << modus;
        const QByteArray meine = f.rtb_notizen->GetContent(false);
        ::testing::internal::CaptureStderr();
        schliesse_hauptform();
        const std::string gesagt_am_ende = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(gesagt_am_ende.find(am_ende), std::string::npos) << modus << ": " << gesagt_am_ende;
        EXPECT_EQ(gesagt_am_ende.find("numarel:"), gesagt_am_ende.rfind("numarel:"))
            << modus << ": said twice";
        EXPECT_EQ(lies_datei("notizen.txt"), seine) << modus;
        EXPECT_EQ(lies_datei("notizen_aus_anderem_fenster.txt"), meine) << modus;
    }
}

}  // namespace
