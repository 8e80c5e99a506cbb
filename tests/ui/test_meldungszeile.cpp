// The line at the foot of the main window: a failed save of the history or of the settings said
// there with its reason, the settings in force until they are saved, a message gone once its file
// saves and said again when a retry fails; the line takes room of its own below the controls and
// shows every message whole. Run at scale 1 and 2 (ctest's ui_tests_skaliert_2).
#include <QLabel>
#include <QPushButton>

#include "app/form2_nmoptionen.h"
#include "app/kern/einstellungen.h"
#include "app/speichermeldung.h"
#include "formula_core/formularzugriff.h"
#include "platform/kern/speicherkanal.h"
#include "tests/fehlende_speicherung.h"
#include "tests/ui/katalog_probe.h"
#include "tests/ui/meldungszeile.h"

namespace {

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
        return f.anbindung_der_form.vorgaben().nachkomma_ergebnis;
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
    sage_im_fenster(
        f, WString("Erste !\nzweite Zeile\ndritte Zeile"), [] {}, "a.txt");
    sage_im_fenster(f, WString(lang));
    sage_im_fenster(f, WString(lang));
    sage_im_fenster(f, WString("Vierte !\nzweite Zeile"), {}, "b.txt");
    sage_im_fenster(f, WString("Dritte !\nersetzt die erste"), {}, "a.txt");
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

}  // namespace
