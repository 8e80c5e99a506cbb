// The notes box and its file: loaded at the set-up, saved when the window goes, by either road.
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/wrtf.h"
#include "tests/ui/fixture.h"

namespace {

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
        ASSERT_TRUE(QFile::exists(pfad("notizen.txt"))) << weg.name;

        pruefe_formatiert(hauptform());
        schliesse_hauptform();
    }
}

TEST_F(Notizen, FilesThatAreNotRichTextStillShowWhatTheyHold) {
    struct Fall {
        const char* was;
        QByteArray inhalt;
        const char* text;
    };
    const Fall faelle[] = {
        {"plain cp1252 text", QByteArray("Notiz\r\nmit \xe4 und \x89"), "Notiz\nmit ä und ‰"},
        {"empty file", QByteArray(), ""},
        {"cut-off rich text", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hallo \\b Wel"),
         "Hallo Wel"},
        {"unbalanced groups", QByteArray("{\\rtf1 a}}}}b{{{c"), "abc"},
        {"huge \\bin count", QByteArray("{\\rtf1 x\\bin999999999 y}"), "x"},
        {"unicode and fallback", QByteArray("{\\rtf1\\uc1 \\u945?\\u-4064?z}"), "α\xef\x80\xa0z"},
    };
    for (const Fall& fall : faelle) {
        schreibe_datei("notizen.txt", fall.inhalt);
        Form1_Numarel& f = hauptform();
        EXPECT_EQ(f.rtb_notizen->GetText().qt().toStdString(), fall.text) << fall.was;
        schliesse_hauptform();
        EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1")) << "saved as rich text again: " << fall.was;
    }
}

// Notes the box could not load are still the user's: a start and "Beenden" leave the file as it was.
TEST_F(Notizen, NotesThatCouldNotBeLoadedAreNeverSavedOver) {
    // One byte over the size the reader takes, as a sparse file.
    {
        QFile gross(pfad("notizen.txt"));
        ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
        gross.write("{\\rtf1 wichtig}");
        ASSERT_TRUE(gross.resize(64 * 1024 * 1024 + 1));
    }
    Form1_Numarel& f = hauptform();
    EXPECT_EQ(f.rtb_notizen->GetText(), "");
    f.menue_beenden->Click();
    verarbeite_ereignisse();
    loesche_hauptfenster();
    EXPECT_EQ(QFileInfo(pfad("notizen.txt")).size(), 64 * 1024 * 1024 + 1);
    EXPECT_TRUE(lies_datei("notizen.txt").startsWith("{\\rtf1 wichtig}"));

    // A file the program may not read (where the user running the tests can read anything, such as
    // root, there is no such file and this half proves nothing).
    schreibe_datei("notizen.txt", "{\\rtf1 geheim}");
    QFile::setPermissions(pfad("notizen.txt"), QFileDevice::WriteOwner);
    QFile probe(pfad("notizen.txt"));
    const bool lesbar = probe.open(QIODevice::ReadOnly);
    probe.close();
    if (!lesbar) {
        hauptform();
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
