/*
 * Opens real message boxes with nobody at the screen. Each box test queues a zero-delay timer
 * first and then makes the WMessageBox call, which does not return until the box is closed. The
 * timer fires inside that wait, finds the visible QMessageBox among the top-level widgets, reads
 * what it shows and clicks a button, and the test compares the call's result. The order matters: a
 * timer queued after the call would never get to close the box. One test puts a hook in place of
 * the box, and the last checks the sizes of bitmap values.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>
#include <QTimer>
#include <vector>

#include "platform/wbitmap.h"
#include "platform/wmessagebox.h"

namespace {

// Presses a button of the box that is about to open, as a user would.
void druecke_spaeter(QMessageBox::StandardButton knopf, QString* gesehener_text = nullptr,
                     QString* gesehener_titel = nullptr) {
    // Captured by value, since this function has returned before the timer fires; the strings
    // behind the two pointers must live until the box has closed.
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            if (gesehener_text)
                *gesehener_text = box->text();
            if (gesehener_titel)
                *gesehener_titel = box->windowTitle();
            if (QAbstractButton* b = box->button(knopf)) {
                b->click();
            } else {
                // A box without the wanted button is closed all the same, so that the waiting call
                // returns and the test can compare its result instead of hanging.
                box->reject();
            }
        }
    });
}

TEST(WMessageBox, ShowsCaptionTextAndGivesTheChosenButton) {
    QString text, titel;
    druecke_spaeter(QMessageBox::Ok, &text, &titel);
    EXPECT_EQ(
        WMessageBox::Message(nullptr, "Bildschirmauflösung\nminimal 1024 x 768", "NM_Hauptfenster", 0x12010),
        WMBResultOK);
    EXPECT_EQ(text, QString::fromUtf8("Bildschirmauflösung\nminimal 1024 x 768"));
    EXPECT_EQ(titel, QString("NM_Hauptfenster"));

    struct Fall {
        unsigned stil;
        QMessageBox::StandardButton knopf;
        int ergebnis;
    };
    for (Fall f :
         {Fall{WMBYesNo, QMessageBox::No, WMBResultNo}, Fall{WMBYesNoCancel, QMessageBox::Yes, WMBResultYes},
          Fall{WMBOKCancel, QMessageBox::Cancel, WMBResultCancel},
          Fall{WMBRetryCancel, QMessageBox::Retry, WMBResultRetry},
          Fall{WMBAbortRetryIgnore, QMessageBox::Ignore, WMBResultIgnore}}) {
        // One shot serves one box, so each case queues its own before the call.
        druecke_spaeter(f.knopf);
        EXPECT_EQ(WMessageBox::Message(nullptr, "t", "c", f.stil | WMBIconQuestion), f.ergebnis) << f.stil;
    }
}

// The lines the open box shows of its text, as its label wraps them at its width.
QStringList gezeigte_zeilen(const QMessageBox& box) {
    QStringList zeilen;
    // The name Qt itself gives the label that holds the text. Where it is not found the list stays
    // empty, which the caller's ASSERT catches.
    const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text)
        return zeilen;
    QTextOption umbruch;
    umbruch.setWrapMode(text->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    // QTextLayout does not break at '\n', so each paragraph is laid out by itself.
    for (const QString& absatz : text->text().split('\n')) {
        QTextLayout lage(absatz, text->font());
        lage.setTextOption(umbruch);
        lage.beginLayout();
        for (QTextLine zeile = lage.createLine(); zeile.isValid(); zeile = lage.createLine()) {
            // The width decides how much text the line takes, so it is set before the line's
            // length is read and before the next line is created.
            zeile.setLineWidth(text->contentsRect().width());
            zeilen << absatz.mid(zeile.textStart(), zeile.textLength()).trimmed();
        }
        lage.endLayout();
    }
    return zeilen;
}

// A text's "!" set apart by a blank, at the end of a line too long for the box, in every place the
// wrap can fall: it stays on the line of the word before it, and the text reads as it was given.
TEST(WMessageBox, AWrappedLinesExclamationMarkStaysWithItsLastWord) {
    int umbrochen = 0;
    // Each further "ab " moves the end of the first paragraph by three characters, so the wrap
    // falls at a different place before the "!".
    for (int woerter = 1; woerter <= 80; ++woerter) {
        const QString text = QString("ab ").repeated(woerter) + "Arbeitsordner !\nSie wird erstellt.";
        QStringList zeilen;
        // Capturing by reference works here because Info returns only after the click, while
        // zeilen is still alive.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    zeilen = gezeigte_zeilen(*box);
                    box->button(QMessageBox::Ok)->click();
                }
        });
        EXPECT_EQ(WMessageBox::Info(nullptr, "Fehler", text), WMBResultOK);
        ASSERT_FALSE(zeilen.isEmpty()) << woerter;
        // The text has one '\n', so unwrapped it gives two lines; a third means that a paragraph
        // was wrapped.
        umbrochen += zeilen.size() > 2;
        EXPECT_FALSE(zeilen.contains("!")) << woerter << ": " << zeilen.join('|').toStdString();
        // Line breaks, no-break spaces and runs of blanks all become one blank on both sides, so
        // only lost, added or reordered characters make a difference.
        EXPECT_EQ(zeilen.join(' ').replace(QChar(0xa0), ' ').simplified(), text.simplified()) << woerter;
    }
    // Without enough wrapped texts the checks above would pass without having tested a wrap.
    EXPECT_GT(umbrochen, 40) << "the long lines wrap";
}

TEST(WMessageBox, InfoHasCaptionFirstAndTheHookReplacesTheBox) {
    std::vector<WMessageBoxRequest> gesehen;
    WMessageBox::SetTestHook([&](const WMessageBoxRequest& r) {
        gesehen.push_back(r);
        return WMBResultOK;
    });
    // Info takes the caption before the text, Message the text before the caption.
    EXPECT_EQ(WMessageBox::Info(nullptr, "Fehler", "Ein Internetbrowser muß eingerichtet sein !"),
              WMBResultOK);
    // Taken out before the ASSERT, which leaves the test at once on failure and would leave a hook
    // pointing to a dead local vector.
    WMessageBox::SetTestHook(nullptr);
    ASSERT_EQ(gesehen.size(), 1u);
    EXPECT_EQ(gesehen[0].caption, "Fehler");
    EXPECT_EQ(gesehen[0].text, "Ein Internetbrowser muß eingerichtet sein !");
    EXPECT_EQ(gesehen[0].style, unsigned(WMBOK | WMBIconInformation));
}

TEST(WBitmap, EmptyAndFilledValues) {
    WBitmap leer;
    EXPECT_TRUE(leer.IsEmpty());
    EXPECT_EQ(leer.GetWidth(), 0);
    EXPECT_EQ(leer.GetHeight(), 0);
    WBitmap bild(QImage(403, 119, QImage::Format_Indexed8));
    WBitmap kopie = bild;
    EXPECT_EQ(kopie.GetWidth(), 403);
    EXPECT_EQ(kopie.GetHeight(), 119);
    EXPECT_FALSE(WIcon(QImage(16, 16, QImage::Format_ARGB32)).IsEmpty());
}

}  // namespace
