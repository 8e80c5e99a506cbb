// The line at the foot of the main window: a failed save of the history or of the settings said
// there with its reason, the settings in force until they are saved, a message gone once its file
// saves and said again when a retry fails; the line takes room of its own below the controls and
// shows every message whole. Run at scale 1 and 2 (ctest's ui_tests_skaliert_2).
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <map>

#include "app/form2_nmoptionen.h"
#include "app/kern/einstellungen.h"
#include "app/speichermeldung.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/speicherkanal.h"
#include "tests/besondere_dateien.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/meldungszeile.h"

namespace {

std::string text_von(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class Meldungszeile : public KatalogTest {
  protected:
    // Sets the result's decimals in the options and clicks OK.
    void setze_ergebnisstellen(Form1_Numarel& f, const QString& stellen) {
        f.menue_optionen->Click();
        verarbeite_ereignisse();
        Form2_NMoptionen& o = *f.fenster_optionen;
        o.textb_nachkomma_ergebnis->SetFocus();
        taste(o.textb_nachkomma_ergebnis, Qt::Key_End);
        taste(o.textb_nachkomma_ergebnis, Qt::Key_Backspace);
        tippe(o.textb_nachkomma_ergebnis, stellen);
        klicke(o.cb_ok);
        verarbeite_ereignisse();
    }
    static int ergebnisstellen(Form1_Numarel& f) {
        return f.anbindung_der_form.vorgaben(Vorgabenblick::nachsehen).nachkomma_ergebnis;
    }
};

const QString verlauf_voll = QString::fromUtf8(
    "Der Rechenverlauf konnte nicht gespeichert werden !\n"
    "Auf dem Datenträger ist kein Platz mehr frei.\n"
    "Die Werte bleiben im Fenster stehen; die nächste Rechnung wird wieder gespeichert.");
const QString einstellungen_fehler = QString::fromUtf8(
    "Die Einstellungen konnten nicht gespeichert werden !\n"
    "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.\n"
    "Sie gelten weiter und werden mit Wiederholen oder dem nächsten OK in den Optionen wieder "
    "gespeichert.");

// Something that is no file at the settings' name: the line says what it is, and once it is gone a
// retry saves.
TEST_F(Meldungszeile, WhatStandsAtTheNameOfAFailedSaveIsSaidAsWhatItIs) {
    for (const BesondereArt& art : besondere_arten) {
        const QByteArray p = QFile::encodeName(pfad("nmrl.ini"));
        ASSERT_TRUE(art.anlegen(p)) << art.was;
        Form1_Numarel& f = hauptform();
        setze_ergebnisstellen(f, "4");
        const QString ist =
            art.fehler == EISDIR ? "ist ein Ordner und keine Datei." : "ist keine gewöhnliche Datei.";
        EXPECT_TRUE(warte_bis([&] {
            return meldungszeile(f).join('|').startsWith(
                "Die Einstellungen konnten nicht gespeichert werden !\nnmrl.ini " + ist + "\n");
        })) << art.was
            << ": " << meldungszeile(f).join('|').toStdString();
        // Once it is gone, a retry saves.
        ASSERT_EQ(::remove(p.constData()), 0) << art.was;
        ASSERT_TRUE(klicke_bei(f, meldungszeile(f).value(0), "Wiederholen")) << art.was;
        EXPECT_TRUE(warte_bis([&] { return meldungszeile(f).isEmpty(); })) << art.was;
        schliesse_hauptform();
        EXPECT_TRUE(lies_datei("nmrl.ini").contains("ergebnis=4")) << art.was;
        ASSERT_TRUE(QFile::remove(pfad("nmrl.ini"))) << art.was;
    }
}

// The history's failures, one after another, stand as one message, which the next good save takes
// away, by Wiederholen or by the next action; either carries the failed openings into the file.
TEST_F(Meldungszeile, AFailedHistorySaveIsSaidOnceAndGoesWithTheNextGoodSave) {
    Form1_Numarel& f = hauptform();
    {
        const FehlendeSpeicherung voll("nmrl_log.log", Speicherschritt::schreiben, 2, ENOSPC);
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        ASSERT_TRUE(warte_bis([&] { return voll.speicherungen() == 1; }));
        ASSERT_TRUE(warte_bis([&] { return meldungszeile(f) == QStringList{verlauf_voll}; }))
            << meldungszeile(f).join('|').toStdString();
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        ASSERT_TRUE(warte_bis([&] { return voll.speicherungen() == 2; }));
        verarbeite_ereignisse();
        EXPECT_EQ(meldungszeile(f), QStringList{verlauf_voll}) << "the second failure in the first's place";
        EXPECT_EQ(knoepfe_bei(f, verlauf_voll), "Wiederholen OK");
    }
    for (const bool wiederholt : {true, false}) {
        if (wiederholt) {
            ASSERT_TRUE(klicke_bei(f, verlauf_voll, "Wiederholen"));
        } else {
            doppelklicke_titel(f, 1, probe_titel_mathematik);
        }
        warte_auf_verlauf();
        EXPECT_TRUE(warte_bis([&] { return meldungszeile(f).isEmpty(); }))
            << meldungszeile(f).join('|').toStdString();
        EXPECT_EQ(verlauf().count("Name=Test - Probe (Mathematik)"), wiederholt ? 2 : 4) << wiederholt;
        if (wiederholt) {
            const FehlendeSpeicherung voll("nmrl_log.log", Speicherschritt::schreiben, 1, ENOSPC);
            doppelklicke_titel(f, 1, probe_titel_mathematik);
            ASSERT_TRUE(warte_bis([&] { return meldungszeile(f) == QStringList{verlauf_voll}; }));
        }
    }
}

// After OK the values set count for every calculation while their save fails, a retry that fails
// says so again, and the one that succeeds saves them and takes the message away.
TEST_F(Meldungszeile, AFailedSettingsSaveIsSaidAndTheValuesStayInForceUntilSaved) {
    Form1_Numarel& f = hauptform();
    {
        const FehlendeSpeicherung stoerung("nmrl.ini", Speicherschritt::sync, 2);
        setze_ergebnisstellen(f, "4");
        ASSERT_TRUE(warte_bis([&] { return meldungszeile(f) == QStringList{einstellungen_fehler}; }))
            << meldungszeile(f).join('|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(pfad("nmrl.ini")));
        EXPECT_EQ(ergebnisstellen(f), 4) << "the next key calculates with the decimals set";
        EXPECT_EQ(lies_einstellung(*einstellungen_wie_gesetzt(), einstellungen::ergebnis), 4);
        EXPECT_EQ(knoepfe_bei(f, einstellungen_fehler), "Wiederholen OK");
        ASSERT_TRUE(klicke_bei(f, einstellungen_fehler, "Wiederholen"));
        ASSERT_TRUE(warte_bis([&] { return stoerung.speicherungen() == 2; }));
        EXPECT_TRUE(warte_bis([&] { return meldungszeile(f) == QStringList{einstellungen_fehler}; }))
            << "a failed retry is said again: " << meldungszeile(f).join('|').toStdString();
        EXPECT_EQ(ergebnisstellen(f), 4);
        ASSERT_TRUE(klicke_bei(f, einstellungen_fehler, "Wiederholen"));
    }
    EXPECT_TRUE(warte_bis([&] { return meldungszeile(f).isEmpty(); }));
    // What a save without a failure leaves.
    EXPECT_EQ(
        lies_datei("nmrl.ini").toStdString(),
        "[KOMMA]\r\nergebnis=4\r\nparameter=2\r\n\r\n[SOUND]\r\neffekt=1\r\n\r\n[COLOR]\r\ncolor=1\r\n\r\n"
        "[SPRACHE]\r\ndeutsch=1");
    EXPECT_EQ(ergebnisstellen(f), 4);
}

// Several messages, long and short, each whole at once (no resize needed), in a line that covers
// no control: the window grows by it, and back once the last message is closed. The same text
// said twice, or a file's second message, stands once.
TEST_F(Meldungszeile, MessagesStandWholeBelowTheControls) {
    Form1_Numarel& f = hauptform();
    QWidget* fenster = f.qt_widget();
    const QSize vorher = fenster->size();
    const QRect steuerflaeche = f.client()->geometry();
    const QString lang = QString::fromUtf8("Eine lange Meldung ").repeated(30);
    sage_im_fenster(f, "Erste !\nzweite Zeile\ndritte Zeile", "a.txt", {"Wiederholen", [] {}});
    sage_im_fenster(f, lang);
    sage_im_fenster(f, lang);
    sage_im_fenster(f, "Vierte !\nzweite Zeile", "b.txt");
    sage_im_fenster(f, "Dritte !\nersetzt die erste", "a.txt");
    ASSERT_EQ(meldungszeile(f), (QStringList{"Dritte !\nersetzt die erste", lang, "Vierte !\nzweite Zeile"}));

    const QFrame* zeile = meldungsrahmen(f);
    const QRect bereich(zeile->mapTo(fenster, QPoint(0, 0)), zeile->size());
    EXPECT_GE(bereich.height(), zeile->heightForWidth(zeile->width())) << "the line as high as its messages";
    EXPECT_EQ(fenster->width(), vorher.width());
    EXPECT_EQ(fenster->height(), vorher.height() + bereich.height());
    EXPECT_EQ(f.client()->geometry(), steuerflaeche) << "the controls stay where they were";
    EXPECT_GE(bereich.top(), steuerflaeche.bottom() + 1);
    EXPECT_EQ(bereich.bottom(), fenster->height() - 1);
    for (const QWidget* w : f.client()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        // What the client area shows of it.
        const QRect ort = QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()) & steuerflaeche;
        EXPECT_FALSE(ort.intersects(bereich)) << w->objectName().toStdString() << " is covered";
    }
    for (const QLabel* text : zeile->findChildren<QLabel*>()) {
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().left(20).toStdString();
        EXPECT_TRUE(bereich.contains(QRect(text->mapTo(fenster, QPoint(0, 0)), text->size())));
    }
    for (const QPushButton* knopf : zeile->findChildren<QPushButton*>())
        EXPECT_GE(knopf->height(), knopf->sizeHint().height()) << knopf->text().toStdString();

    for (const QString& text : meldungszeile(f)) ASSERT_TRUE(klicke_bei(f, text, "OK"));
    EXPECT_TRUE(meldungszeile(f).isEmpty());
    EXPECT_EQ(fenster->size(), vorher);
    EXPECT_EQ(f.client()->geometry(), steuerflaeche);
}

// Three failed saves at once on screens from roomy to a school laptop's, and one with a task bar
// that the window overhangs: the window stays on the work area (the one it overhangs stands at its
// top, its menu bar on it), the controls stay where they were, the line covers none of them, and
// each message is readable there: whole, or its first line, which a click shows whole with its
// buttons; where the rows there are cannot hold that, the line scrolls in them. Once the messages
// are closed the window stands where it stood.
TEST_F(Meldungszeile, EveryMessageIsReadableOnTheScreenAndCoversNoControl) {
    struct Fall {
        const char* was;
        int breite, hoehe;  // of the work area
        int meldungen;
        bool ganz;          // every message whole
        QPoint verschoben;  // by the user, before the messages
    };
    const Fall faelle[] = {
        {"1280 x 1024, one message", 1280, 1024, 1, true, {}},
        {"1280 x 1024, one message, the window moved", 1280, 1024, 1, true, {-40, -60}},
        {"1280 x 1024", 1280, 1024, 3, true, {}},
        {"1280 x 800 (2560 x 1600 at scale 2)", 1280, 800, 3, false, {}},
        {"1366 x 768", 1366, 768, 3, false, {}},
        {"1024 x 768", 1024, 768, 3, false, {}},
        {"1024 x 738, a task bar", 1024, 738, 3, false, {}},
    };
    const Speicherergebnis voll{false, false, ENOSPC};
    const std::pair<Gespeichertes, const char*> saves[] = {
        {Gespeichertes::verlauf, "Der Rechenverlauf konnte nicht gespeichert werden ! …"},
        {Gespeichertes::einstellungen, "Die Einstellungen konnten nicht gespeichert werden ! …"},
        {Gespeichertes::notizen, "Die Notizen konnten nicht gespeichert werden ! …"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QRect flaeche(0, 0, fall.breite, fall.hoehe);
        WApplication::SetWorkAreaForTests(WRect{0, 0, fall.breite, fall.hoehe});
        Form1_Numarel& f = hauptform();
        doppelklicke_titel(f, 1, probe_titel_mathematik);
        warte_auf_verlauf();  // its good save would take the history's message away
        QWidget* fenster = f.qt_widget();
        fenster->move(fenster->pos() + fall.verschoben);
        const QRect vorher = fenster->frameGeometry();
        const QRect steuerflaeche = f.client()->geometry();
        std::vector<std::pair<const QWidget*, QRect>> steuerelemente;
        for (const QWidget* w : f.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(fenster) && !qobject_cast<const QGroupBox*>(w))
                steuerelemente.emplace_back(w, w->geometry());
        for (int i = 0; i < fall.meldungen; ++i) sage_speicherung(f, saves[i].first, voll, [] {});
        verarbeite_ereignisse();

        const QFrame* zeile = meldungsrahmen(f);
        ASSERT_TRUE(zeile && zeile->isVisible());
        const QRect bereich(zeile->mapToGlobal(QPoint(0, 0)), zeile->size());
        // The window on the work area, or, where it is higher, at its top; the line shown there.
        const auto auf_der_flaeche = [&](const char* wann) {
            if (vorher.height() <= fall.hoehe) {
                EXPECT_TRUE(flaeche.contains(fenster->frameGeometry()))
                    << wann << ": window " << text_von(fenster->frameGeometry());
            } else {
                EXPECT_EQ(fenster->frameGeometry().top(), flaeche.top())
                    << wann << ": its menu bar off the work area";
            }
            const QRect gezeigt = gezeigter_teil(zeile);
            EXPECT_TRUE(flaeche.contains(gezeigt)) << wann << ": line " << text_von(gezeigt);
            EXPECT_GE(gezeigt.height(), kurzzeile(f, 0) ? kurzzeile(f, 0)->height() : 1) << wann;
            // What it does not show is a scroll away.
            const auto* rollbereich = qobject_cast<const QScrollArea*>(zeile->parentWidget()->parentWidget());
            ASSERT_TRUE(rollbereich);
            const QScrollBar* leiste = rollbereich->verticalScrollBar();
            const int verborgen = zeile->height() - gezeigt.height();
            EXPECT_EQ(verborgen > 0 ? leiste->maximum() : 0, verborgen) << wann;
        };
        auf_der_flaeche("with the messages");
        EXPECT_TRUE(fenster->geometry().contains(gezeigter_teil(zeile)));
        if (fall.meldungen == 1 && fall.ganz) {
            EXPECT_EQ(fenster->pos(), vorher.topLeft()) << "where there is room, the window stays put";
            EXPECT_EQ(fenster->frameGeometry().height(), vorher.height() + bereich.height());
        }
        EXPECT_EQ(f.client()->geometry(), steuerflaeche) << "the controls stay where they were";
        for (const auto& [w, ort] : steuerelemente) {
            EXPECT_EQ(w->geometry(), ort) << w->objectName().toStdString();
            // What the client area shows of it.
            const QRect gezeigt = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) &
                                  QRect(f.client()->mapToGlobal(QPoint(0, 0)), f.client()->size());
            EXPECT_FALSE(gezeigt.intersects(bereich)) << w->objectName().toStdString() << " is covered";
        }
        for (int i = 0; i < fall.meldungen; ++i) {
            const QString ganz = meldungszeile(f).value(i);
            const QLabel* kurz = kurzzeile(f, i);
            EXPECT_EQ(!ganz.isEmpty(), fall.ganz) << i;
            EXPECT_EQ(!kurz, fall.ganz) << i;
            if (kurz) {
                EXPECT_EQ(kurz->text(), QString::fromUtf8(saves[i].second));
                EXPECT_GE(kurz->height(), kurz->sizeHint().height());
                EXPECT_GE(kurz->width(), kurz->sizeHint().width()) << "its line cut";
                EXPECT_TRUE(bereich.contains(QRect(kurz->mapToGlobal(QPoint(0, 0)), kurz->size())));
            }
            if (i == 0 && kurz) {
                EXPECT_TRUE(
                    gezeigter_teil(zeile).contains(QRect(kurz->mapToGlobal(QPoint(0, 0)), kurz->size())))
                    << "the first line shown whole";
            }
        }
        for (const QLabel* text : zeile->findChildren<QLabel*>())
            if (text->isVisibleTo(zeile) && text->wordWrap()) {
                EXPECT_GE(text->height(), text->heightForWidth(text->width()));
                EXPECT_TRUE(bereich.contains(QRect(text->mapToGlobal(QPoint(0, 0)), text->size())));
            }

        // A click on each short line shows that message whole, with its buttons, its line still on
        // the work area.
        for (int i = 0; i < fall.meldungen; ++i) {
            const QLabel* kurz = kurzzeile(f, i);
            if (!kurz)
                continue;
            const QWidget* meldung = kurz->parentWidget();
            const int gezeigt = meldungszeile(f).size();
            QTest::mouseClick(const_cast<QLabel*>(kurz), Qt::LeftButton);
            verarbeite_ereignisse();
            ASSERT_EQ(meldungszeile(f).size(), gezeigt + 1);
            auf_der_flaeche("a message whole");
            // The message clicked is in sight with its buttons, where the rest scrolls.
            for (const QPushButton* knopf : meldung->findChildren<QPushButton*>())
                EXPECT_TRUE(
                    gezeigter_teil(zeile).contains(QRect(knopf->mapToGlobal(QPoint(0, 0)), knopf->size())))
                    << "message " << i << ": " << knopf->text().toStdString() << " out of sight";
            const QRect danach(zeile->mapToGlobal(QPoint(0, 0)), zeile->size());
            for (const QPushButton* knopf : zeile->findChildren<QPushButton*>()) {
                if (knopf->isVisibleTo(zeile)) {
                    EXPECT_TRUE(danach.contains(QRect(knopf->mapToGlobal(QPoint(0, 0)), knopf->size())));
                }
            }
        }
        ASSERT_EQ(meldungszeile(f).size(), fall.meldungen);
        EXPECT_EQ(knoepfe_bei(f, meldungszeile(f).value(0)), "Wiederholen OK");
        for (const QString& text : meldungszeile(f)) ASSERT_TRUE(klicke_bei(f, text, "OK"));
        EXPECT_EQ(fenster->frameGeometry().size(), vorher.size());
        // The test platform keeps a window it moves with its inner corner on the screen: one above
        // the screen's top comes back a frame's width lower.
        if (vorher.top() >= 0) {
            EXPECT_EQ(fenster->frameGeometry().topLeft(), vorher.topLeft());
        }
        schliesse_hauptform();
    }
}

// Three failed saves on the screens of school laptops, with the desktop's font as it comes and set
// larger, as desktops offer: each message's line lies whole in the rows the line shows, on the work
// area, with no scroll; a click shows a message whole there, every line of it. The foot's rows are
// those the window's template leaves free: in the desktop's larger font, two of the three fitted.
TEST_F(Meldungszeile, EachLineOfThreeMessagesLiesOnTheScreenInFull) {
    // The desktop's font again after the test, also after a failed assertion.
    const struct Schrift {
        QFont desktop = QApplication::font();
        ~Schrift() { QApplication::setFont(desktop); }
    } schrift_vorher;
    const QFont& desktop = schrift_vorher.desktop;
    struct Fall {
        int breite, hoehe;  // of the work area
        int punkte;         // of the desktop's font, 0 as it is
    };
    const Fall faelle[] = {{1024, 768, 0}, {1366, 768, 0}, {1024, 768, 10}, {1366, 768, 10}, {1024, 768, 12}};
    const Speicherergebnis voll{false, false, ENOSPC};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(
            QString("%1 x %2, font %3").arg(fall.breite).arg(fall.hoehe).arg(fall.punkte).toStdString());
        QFont schrift = desktop;
        if (fall.punkte > 0)
            schrift.setPointSize(fall.punkte);
        QApplication::setFont(schrift);
        const QRect flaeche(0, 0, fall.breite, fall.hoehe);
        WApplication::SetWorkAreaForTests(WRect{0, 0, fall.breite, fall.hoehe});
        Form1_Numarel& f = hauptform();
        for (const Gespeichertes datei :
             {Gespeichertes::verlauf, Gespeichertes::einstellungen, Gespeichertes::notizen})
            sage_speicherung(f, datei, voll, [] {});
        verarbeite_ereignisse();
        const QFrame* zeile = meldungsrahmen(f);
        ASSERT_TRUE(zeile && zeile->isVisible());
        // Whole in sight: in the rows the line shows, and on the work area.
        const auto in_sicht = [&](const QWidget* teil) {
            const QRect ort(teil->mapToGlobal(QPoint(0, 0)), teil->size());
            return gezeigter_teil(zeile).contains(ort) && flaeche.contains(ort);
        };
        for (int i = 0; i < 3; ++i) {
            const QLabel* kurz = kurzzeile(f, i);
            ASSERT_TRUE(kurz) << i;
            EXPECT_TRUE(in_sicht(kurz)) << "message " << i << " of 3: " << text_von(gezeigter_teil(zeile));
        }
        for (int i = 0; i < 3; ++i) {
            const QLabel* kurz = kurzzeile(f, i);
            ASSERT_TRUE(kurz) << i;
            const QWidget* meldung = kurz->parentWidget();
            QTest::mouseClick(const_cast<QLabel*>(kurz), Qt::LeftButton);
            verarbeite_ereignisse();
            const QLabel* ganz = meldung->findChild<QLabel*>();
            ASSERT_TRUE(ganz && ganz->isVisibleTo(zeile)) << i;
            EXPECT_EQ(ganz->text().count('\n'), 2) << i;
            EXPECT_GE(ganz->height(), ganz->heightForWidth(ganz->width())) << i;
            EXPECT_TRUE(in_sicht(ganz)) << "message " << i << " opened: its lines at "
                                        << text_von(QRect(ganz->mapToGlobal(QPoint(0, 0)), ganz->size()))
                                        << ", the line shows " << text_von(gezeigter_teil(zeile));
        }
        for (const QString& text : meldungszeile(f)) ASSERT_TRUE(klicke_bei(f, text, "OK"));
        schliesse_hauptform();
    }
}

// A work area lower than the window's controls (a netbook's), with three failed saves and with none:
// the window is as high as the work area, its menu bar on it; the controls, as they are laid out on a
// roomy screen, scroll in the rows above the line, which shows a row a message there; a control given
// the focus, the lowest (the notes box), the highest and the rightmost (a value box), comes into
// sight. One narrower than the program starts on too (a projector's, which the window comes to after
// its start) makes it as wide as the work area, the controls scrolling sideways, the line as wide as
// the window; on one it starts on it is as wide as on a roomy screen.
TEST_F(Meldungszeile, OnAWorkAreaLowerThanTheControlsTheyScrollAboveTheLine) {
    struct Fall {
        const char* was;
        int breite;  // of the work area
        int hoehe;
        int meldungen;
    };
    const Fall faelle[] = {
        {"1024 x 600", 1024, 600, 3}, {"1024 x 600, no message", 1024, 600, 0}, {"1024 x 700", 1024, 700, 3},
        {"800 x 600", 800, 600, 3},   {"960 x 540, no message", 960, 540, 0},
    };
    const Speicherergebnis voll{false, false, ENOSPC};
    const Gespeichertes saves[] = {Gespeichertes::verlauf, Gespeichertes::einstellungen,
                                   Gespeichertes::notizen};
    // Where each control stands in the client area with room for all of them.
    std::map<QString, QRect> geraeumig;
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    for (const QWidget* w : hauptform().client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        geraeumig[w->objectName()] = w->geometry();
    const int fensterbreite = hauptform().qt_widget()->frameGeometry().width();
    ASSERT_GT(fensterbreite, 960);
    schliesse_hauptform();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QRect flaeche(0, 0, fall.breite, fall.hoehe);
        WApplication::SetWorkAreaForTests(WRect{0, 0, 1024, fall.hoehe});
        Form1_Numarel& f = hauptform();
        for (int i = 0; i < fall.meldungen; ++i) sage_speicherung(f, saves[i], voll, [] {});
        // Then its work area, as a change of it fits the window again.
        WApplication::SetWorkAreaForTests(WRect{0, 0, fall.breite, fall.hoehe});
        f.fuss_geaendert();
        verarbeite_ereignisse();

        QWidget* fenster = f.qt_widget();
        EXPECT_TRUE(flaeche.contains(fenster->frameGeometry())) << text_von(fenster->frameGeometry());
        EXPECT_EQ(fenster->frameGeometry().height(), fall.hoehe);
        EXPECT_EQ(fenster->frameGeometry().width(), std::min(fall.breite, fensterbreite));
        const auto* rollbereich = fenster->findChild<QScrollArea*>("steuerbereich");
        ASSERT_TRUE(rollbereich && rollbereich->isVisible());
        ASSERT_EQ(rollbereich->widget(), f.client());
        for (const QWidget* w : f.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_EQ(w->geometry(), geraeumig[w->objectName()]) << w->objectName().toStdString();
        const QWidget* sicht = rollbereich->viewport();
        const QRect steuerzeilen(sicht->mapToGlobal(QPoint(0, 0)), sicht->size());
        EXPECT_GE(steuerzeilen.top(), fenster->geometry().top() + f.GetMenu()->qt_menubar()->height());
        if (const QFrame* zeile = meldungsrahmen(f); fall.meldungen > 0) {
            ASSERT_TRUE(zeile && zeile->isVisible());
            const QRect gezeigt = gezeigter_teil(zeile);
            EXPECT_TRUE(flaeche.contains(gezeigt)) << "line " << text_von(gezeigt);
            EXPECT_FALSE(gezeigt.intersects(steuerzeilen)) << "line " << text_von(gezeigt);
            EXPECT_EQ(zeile->width(), fenster->width()) << "line " << text_von(gezeigt);
            for (int i = 0; i < fall.meldungen; ++i) EXPECT_TRUE(kurzzeile(f, i)) << i;
        } else {
            // The scroll bar across, where there is one, at the foot below them.
            EXPECT_EQ(rollbereich->mapToGlobal(QPoint(0, rollbereich->height() - 1)).y(),
                      fenster->geometry().bottom())
                << "the controls' rows to the foot";
        }

        // In sight: what the rows show of it is all of it.
        const auto in_sicht = [&](WWindow* element) {
            const QWidget* w = element->qt_widget();
            return steuerzeilen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        };
        EXPECT_FALSE(in_sicht(f.rtb_notizen)) << "the notes box in sight before it was scrolled to";
        f.rtb_notizen->SetFocus();
        verarbeite_ereignisse();
        EXPECT_TRUE(in_sicht(f.rtb_notizen));
        f.cb_mathematik->SetFocus();
        verarbeite_ereignisse();
        EXPECT_TRUE(in_sicht(f.cb_mathematik));
        // A title chosen, the value boxes of the right column take the focus; the first of them
        // comes into sight from the left edge.
        waehle_in_liste(f, 4, WString("Umrechnung - Binär zu Dezimal"));
        f.cb_mathematik->SetFocus();
        verarbeite_ereignisse();
        box_von(f, 1)->SetFocus();
        verarbeite_ereignisse();
        ASSERT_TRUE(box_von(f, 1)->qt_widget()->hasFocus());
        EXPECT_TRUE(in_sicht(box_von(f, 1)));
        // Scrolled to its ends, the rows show the rightmost control's right edge and the lowest one's
        // foot: there is no part of the window that cannot be reached.
        rollbereich->horizontalScrollBar()->setValue(rollbereich->horizontalScrollBar()->maximum());
        rollbereich->verticalScrollBar()->setValue(rollbereich->verticalScrollBar()->maximum());
        for (const QWidget* w : f.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // What of it lies in the client area (a few controls lie below it, never shown); a group
            // box only frames controls, its right edge under the scroll bar.
            const QRect teil = w->geometry() & f.client()->rect();
            if (!w->isVisibleTo(f.client()) || teil.isEmpty() || qobject_cast<const QGroupBox*>(w))
                continue;
            const QPoint ecke = f.client()->mapToGlobal(teil.bottomRight());
            EXPECT_LE(ecke.x(), steuerzeilen.right()) << w->objectName().toStdString();
            EXPECT_LE(ecke.y(), steuerzeilen.bottom()) << w->objectName().toStdString();
        }
        schliesse_hauptform();
    }
}

// The window moved, with three failed saves, to a screen lower than its controls and of another
// density, and back: there it is fitted anew, within the work area, its controls scrolling above the
// line, which is in sight; back on the roomy screen it is as high as it was and its controls lie in
// the window again.
class NiedrigerBildschirm : public Meldungszeile {};

TEST_F(NiedrigerBildschirm, AWindowMovedToALowerScreenIsFittedThereAndAsBeforeBack) {
    QScreen* geraeumig = nullptr;
    QScreen* niedrig = nullptr;
    for (QScreen* schirm : QGuiApplication::screens())
        (schirm->availableGeometry().height() >= 1024 ? geraeumig : niedrig) = schirm;
    if (!geraeumig || !niedrig)
        GTEST_SKIP() << "needs the screens of niedriger_bildschirm.json";
    // The work areas of the screens themselves.
    WApplication::SetWorkAreaForTests(std::nullopt);
    Form1_Numarel& f = hauptform();
    QWidget* fenster = f.qt_widget();
    ASSERT_EQ(fenster->screen(), geraeumig);
    const Speicherergebnis voll{false, false, ENOSPC};
    for (const Gespeichertes save :
         {Gespeichertes::verlauf, Gespeichertes::einstellungen, Gespeichertes::notizen})
        sage_speicherung(f, save, voll, [] {});
    verarbeite_ereignisse();
    const int hoehe = fenster->frameGeometry().height();
    ASSERT_GT(hoehe, niedrig->availableGeometry().height());

    for (QScreen* schirm : {niedrig, geraeumig}) {
        SCOPED_TRACE(schirm->name().toStdString());
        fenster->move(schirm->geometry().topLeft() + QPoint(0, 20));
        verarbeite_ereignisse();
        ASSERT_EQ(fenster->screen(), schirm);
        const QRect flaeche = schirm->availableGeometry();
        const QRect rahmen = fenster->frameGeometry();
        EXPECT_GE(rahmen.top(), flaeche.top()) << text_von(rahmen) << " on " << text_von(flaeche);
        EXPECT_LE(rahmen.bottom(), flaeche.bottom()) << text_von(rahmen) << " on " << text_von(flaeche);
        const auto* rollbereich = fenster->findChild<QScrollArea*>("steuerbereich");
        const bool rollt = rollbereich && rollbereich->isVisible() && rollbereich->widget() == f.client();
        EXPECT_EQ(rollt, schirm == niedrig);
        const QFrame* zeile = meldungsrahmen(f);
        ASSERT_TRUE(zeile && zeile->isVisible());
        const QRect gezeigt = gezeigter_teil(zeile);
        EXPECT_FALSE(gezeigt.isEmpty());
        EXPECT_TRUE(flaeche.contains(gezeigt)) << "line " << text_von(gezeigt);
        if (schirm == geraeumig) {
            EXPECT_EQ(rahmen.height(), hoehe);
            EXPECT_EQ(f.client()->parentWidget(), fenster);
        }
    }
}

// The damaged parts that a take-in of the history or the settings kept apart are named in the
// line as the notes kept beside are: the file beside the saved one, by its own name, once.
TEST_F(Meldungszeile, TheFileKeepingDamagedPartsOfATakeInIsNamed) {
    struct Fall {
        Gespeichertes datei;
        const char* unlesbar;
        const char* gesagt;
    };
    const Fall faelle[] = {
        {Gespeichertes::verlauf, "nmrl_log_beiseite_unlesbar.log",
         "Neben nmrl_log.log liegen Teile, die nicht zu lesen waren: nmrl_log_beiseite_unlesbar.log."},
        {Gespeichertes::einstellungen, "nmrl_beiseite_unlesbar.ini",
         "Neben nmrl.ini liegen Teile, die nicht zu lesen waren: nmrl_beiseite_unlesbar.ini."},
    };
    Form1_Numarel& f = hauptform();
    QStringList erwartet;
    for (const Fall& fall : faelle) {
        Speicherantwort<int> antwort;
        antwort.ergebnis.gespeichert = true;
        antwort.unlesbar = pfad(fall.unlesbar);
        sage_speicherung(f, fall.datei, antwort.ergebnis);
        sage_unlesbares(f, fall.datei, antwort.unlesbar);
        sage_unlesbares(f, fall.datei, antwort.unlesbar);
        sage_unlesbares(f, fall.datei, Speicherantwort<int>{}.unlesbar);
        erwartet << QString::fromUtf8(fall.gesagt);
        EXPECT_EQ(meldungszeile(f), erwartet) << "once, by its name, and none for an answer without one";
    }
    EXPECT_EQ(knoepfe_bei(f, erwartet.front()), "OK");
}

// A start whose take-in finds nothing readable in what an earlier process kept beside the history
// and the settings names, in its own line, the files that now keep those bytes.
TEST_F(Meldungszeile, AStartNamesTheFilesKeepingWhatItsTakeInCouldNotRead) {
    schreibe_datei("nmrl_log_beiseite.log", "kein Teil eines Fensters\n");
    schreibe_datei("nmrl_beiseite.ini", "kein Teil der Einstellungen\n");
    Form1_Numarel& f = hauptform();
    QStringList erwartet{
        QString::fromUtf8("Neben nmrl_log.log liegen Teile, die nicht zu lesen waren: "
                          "nmrl_log_beiseite_unlesbar.log."),
        QString::fromUtf8(
            "Neben nmrl.ini liegen Teile, die nicht zu lesen waren: nmrl_beiseite_unlesbar.ini.")};
    erwartet.sort();
    EXPECT_TRUE(warte_bis([&] { return meldungszeile(f).size() >= 2; }));
    QStringList gesagt = meldungszeile(f);
    gesagt.sort();
    EXPECT_EQ(gesagt, erwartet);
    EXPECT_TRUE(QFileInfo::exists(pfad("nmrl_log_beiseite_unlesbar.log")));
    EXPECT_TRUE(QFileInfo::exists(pfad("nmrl_beiseite_unlesbar.ini")));
}

// A start whose take-in finds a kept value that the settings file's later save overtook, and no room to
// keep it: its line says the value is lost and which file holds the other window's.
TEST_F(Meldungszeile, AStartSaysOvertakenValuesItCouldNotKeepAndTheFileThatStands) {
    schreibe_datei("nmrl.ini", "[KOMMA]\r\nergebnis=5\r\n");
    schreibe_datei("nmrl_beiseite.ini",
                   "[BEISEITE]\r\nFolge=1\r\n[KOMMA]\r\nergebnis=3\r\n[GESEHEN]\r\nergebnis=\r\n");
    const FehlendeSpeicherung kein_platz("nmrl_beiseite_ueberholt.ini", Speicherschritt::anlegen, 1, ENOSPC);
    Form1_Numarel& f = hauptform();
    const QString erwartet = QString::fromUtf8(
        "Werte, die ein anderes Fenster danach anders gespeichert hat, konnten nicht aufgehoben werden !\n"
        "In nmrl.ini gelten die des anderen Fensters.");
    EXPECT_TRUE(warte_bis([&] { return meldungszeile(f).contains(erwartet); }))
        << meldungszeile(f).join("|").toStdString();
    EXPECT_FALSE(QFileInfo::exists(pfad("nmrl_beiseite_ueberholt.ini")));
}

}  // namespace
