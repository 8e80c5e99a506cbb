#pragma once
// The one fixture of the widget tests. Each test runs in a fresh temporary working directory
// (settings, notes and history files land there), with the deliberate pauses off, a work area of
// 1280 x 1024, and a watchdog on message boxes: a box that the test did not announce with
// erwarte_meldung fails the test (and is answered with its first button, so nothing blocks).
//
//     class MeinTest : public FensterTest {};
//     TEST_F(MeinTest, Etwas) {
//         Form1_Numarel& f = hauptform();   // the main window, made as the program makes it
//         tippe(box_von(f, 1), "12,5");
//         ...
//     }

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/form1_numarel.h"
#include "app/formelbereich_handler.h"
#include "catalogue/fachlisten.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/speicherschreiber.h"
#include "platform/wapplication.h"
#include "platform/wlistbox.h"
#include "platform/wmessagebox.h"
#include "platform/wpause.h"
#include "tests/als_benutzer.h"
#include "tests/ordner_mit_sperren.h"

class FensterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(verzeichnis_.isValid());
        altes_verzeichnis_ = QDir::currentPath();
        QDir::setCurrent(verzeichnis_.path());
        WSetPausesOffForTests(true);
        WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
        // A caret that blinks between two captures of a window reads as a stale pixel, and on a
        // loaded machine a test's captures can lie half a second apart.
        blinkzeit_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        WMessageBox::SetTestHook([this](const WMessageBoxRequest& r) {
            meldungen_.push_back(r);
            const bool erwartet = !erwartete_.empty() && erwartete_.front().meldung.caption == r.caption &&
                                  erwartete_.front().meldung.text == r.text;
            int antwort = WMBResultOK;
            if (erwartet) {
                antwort = erwartete_.front().antwort;
                erwartete_.erase(erwartete_.begin());
            } else {
                ADD_FAILURE() << "unexpected message box \"" << r.caption.qt().toStdString()
                              << "\": " << r.text.qt().toStdString();
            }
            return antwort;
        });
    }

    void TearDown() override {
        schliesse_hauptform();
        WMessageBox::SetTestHook({});
        WApplication::SetWorkAreaForTests(std::nullopt);
        QApplication::setCursorFlashTime(blinkzeit_);
        QDir::setCurrent(altes_verzeichnis_);
        EXPECT_TRUE(erwartete_.empty()) << "an announced message box did not appear";
    }

    // The main window, made as the program's start makes it (once per test).
    Form1_Numarel& hauptform() {
        if (!hauptfenster)
            erzeuge_hauptfenster();
        if (!hauptfenster)
            throw std::runtime_error("the main window could not be made");
        return *hauptfenster;
    }

    // Destroys the main window as the close box does, then deletes the form object. The window's
    // end and the program's run in this very process, where nothing outside can end a save that
    // stands: bounded, so that such a save fails the test rather than holding it until ctest's
    // timeout.
    void schliesse_hauptform() {
        const EigenerSchrittBinnen schranke("the end of the main window and its saves", verzeichnis_.path());
        if (hauptfenster) {
            hauptfenster->Destroy();
            loesche_hauptfenster();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sichere_wie_am_ende();
    }
    // As at the program's end: what the windows gave their writers is on disk, and said. Made in
    // this very process, and so bounded; what stands there goes with the folder the test works in.
    static void sichere_wie_am_ende() {
        const EigenerSchrittBinnen schranke("the end's saves", QDir::currentPath());
        sichere_zum_ende();
    }
    // A save the test makes itself, as another instance or the store would, in this very process:
    // bounded as the end's saves are, so that a save that stands fails the test within the bound
    // rather than holding it until ctest's timeout.
    template <typename Speichern>
    static auto speichere_gebunden(const std::string& was, Speichern speichern) {
        const EigenerSchrittBinnen schranke(was, QDir::currentPath());
        return speichern();
    }

    // Runs the event loop until `bedingung` holds or `ms` have passed; whether it holds.
    template <typename Bedingung>
    static bool warte_bis(Bedingung bedingung, int ms = 10000) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(10);
        return bedingung();
    }

    // Lets posted events (a posted Close, deferred deletes) run.
    static void verarbeite_ereignisse() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Announces the next message box; the watchdog then accepts it and answers with `antwort`.
    void erwarte_meldung(const WString& caption, const WString& text, int antwort = WMBResultOK) {
        erwartete_.push_back({{caption, text, 0}, antwort});
    }
    // The text of Ctrl+K's box in a working folder without the complete list: that folder, and the
    // command that puts the list there, with the folder as the command names it.
    static QString ohne_komplettliste(const QString& ordner, const QString& im_befehl) {
        return "Die Liste aller Formeln (nmrl_alle_formeln.html) fehlt im Arbeitsordner\n" + ordner +
               " !\nSie wird dort mit diesem Befehl im Ordner von Numarel erstellt:\nNUMAREL_ORDNER=" +
               im_befehl + " ./start.sh";
    }
    // Whether every box announced has appeared.
    bool alle_meldungen_erschienen() const { return erwartete_.empty(); }
    const std::vector<WMessageBoxRequest>& meldungen() const { return meldungen_; }

    // Types text key by key into a control, as a user does. Characters beyond ASCII come as the
    // keyboard layout delivers them: a key press that carries the character.
    static void tippe(WWindow* fenster, const QString& text) {
        for (QChar z : text) {
            if (z.unicode() < 0x80) {
                QTest::keyClick(fenster->qt_widget(), z.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, fenster->qt_widget(), Qt::Key_unknown, QString(z),
                                    Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, fenster->qt_widget(), Qt::Key_unknown, QString(z),
                                    Qt::NoModifier);
            }
        }
    }
    static void taste(WWindow* fenster, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(fenster->qt_widget(), key, mod);
    }
    // One key as xcb sends it: press and release with its text (Ctrl+V carries "\x16"), each to the
    // widget that has the focus at that moment (after a Tab the release goes to the next box).
    static void sende_taste(int key, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent druecken(QEvent::KeyPress, key, mod, text);
        QApplication::sendEvent(QApplication::focusWidget(), &druecken);
        QKeyEvent loslassen(QEvent::KeyRelease, key, mod, text);
        QApplication::sendEvent(QApplication::focusWidget(), &loslassen);
    }
    // A click on a button, as the user makes it (on its text, where the button reacts).
    static void klicke(WWindow* fenster) {
        if (auto* knopf = qobject_cast<QAbstractButton*>(fenster->qt_widget()))
            knopf->click();
        else
            QTest::mouseClick(fenster->qt_widget(), Qt::LeftButton);
    }

    // Chooses a title as a double click in its list does, without the mouse: the title selected in
    // the subject's list, then the list's own handler (the choice's state, a new history entry, the
    // title lookup and the group's first run).
    static void waehle_in_liste(Form1_Numarel& f, int fachgebiet, const WString& titel) {
        WListBox* liste = fachliste(f, fachgebiet);
        ASSERT_NE(liste, nullptr) << fachgebiet;
        const int i = index_von(liste, titel);
        ASSERT_GE(i, 0) << titel.qt().toStdString();
        liste->SetSelected(i);
        bei_titelwahl(f, fachgebiet);
    }
    // Index of a title in a list, -1 when it is not there.
    static int index_von(WListBox* liste, const WString& titel) {
        for (int i = 0; i < liste->GetCount(); ++i)
            if (liste->GetText(i) == titel)
                return i;
        return -1;
    }

    QString pfad(const QString& datei) const { return verzeichnis_.filePath(datei); }

    // A file of the working directory as bytes (empty when it cannot be read), and one written whole.
    QByteArray lies_datei(const QString& datei) const {
        QFile f(pfad(datei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreibe_datei(const QString& datei, const QByteArray& inhalt) const {
        QFile f(pfad(datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

  private:
    OrdnerMitSperren verzeichnis_;
    QString altes_verzeichnis_;
    int blinkzeit_ = 0;
    std::vector<WMessageBoxRequest> meldungen_;
    struct Erwartet {
        WMessageBoxRequest meldung;
        int antwort;
    };
    std::vector<Erwartet> erwartete_;
};

// Counts how often an event reached it; binds like any handler object.
class Zaehler : public WObject {
  public:
    int anzahl = 0;
    bool zaehle(WObject*, WEventData*) {
        ++anzahl;
        return false;
    }
};
