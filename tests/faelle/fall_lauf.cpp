#include "tests/faelle/fall_lauf.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/form1_numarel.h"
#include "catalogue/fachlisten.h"
#include "formula_core/formularzugriff.h"
#include "platform/wapplication.h"
#include "platform/wmessagebox.h"
#include "platform/wpause.h"
#include "tests/faelle/anzeige.h"

namespace {

WCommandButton* fachknopf(Form1_Numarel& f, int fachgebiet) {
    WCommandButton* const knoepfe[] = {f.cb_mathematik, f.cb_physik,   f.cb_chemie,
                                       f.cb_informatik, f.cb_biologie, f.cb_beruf};
    return knoepfe[fachgebiet - 1];
}

void schreibe_einstellungen(const std::pair<int, int>& stellen) {
    QFile datei("nmrl.ini");
    if (!datei.open(QIODevice::WriteOnly))
        return;
    datei.write("[KOMMA]\r\nergebnis=" + QByteArray::number(stellen.second) +
                "\r\nparameter=" + QByteArray::number(stellen.first));
}

// Clicks a widget as a user does: a button on its face, anything else at its centre.
void klicke(QWidget* widget) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget))
        knopf->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

std::string text_von(const WWindow* fenster) {
    return fenster->GetText().qt().toStdString();
}

}  // namespace

std::string waehle_titel(Form1_Numarel& f, int fachgebiet, const QString& titel) {
    klicke(fachknopf(f, fachgebiet)->qt_widget());
    WListBox* liste = fachliste(f, fachgebiet);
    auto* ansicht = qobject_cast<QListWidget*>(liste->qt_widget());
    if (!ansicht)
        return "the subject list is no list view";
    for (int i = 0; i < ansicht->count(); ++i) {
        if (ansicht->item(i)->text() != titel)
            continue;
        ansicht->scrollToItem(ansicht->item(i));
        const QPoint mitte = ansicht->visualItemRect(ansicht->item(i)).center();
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
        QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
        return {};
    }
    return "title not in the list of subject " + std::to_string(fachgebiet);
}

std::string waehle_option(Form1_Numarel& f, int option) {
    if (option == 0)
        return {};
    WOptionButton* knopf = optionsknopf_von(f, option);
    if (!knopf->GetVisible() || !knopf->GetEnabled())
        return "option " + std::to_string(option) + " is not shown";
    klicke(knopf->qt_widget());
    return {};
}

namespace {

std::string klicke_vorzeichen(Form1_Numarel& f, const std::string& seite) {
    WOptionButton* knopf = seite == "plus" ? f.optb_vorzeichen_plus : f.optb_vorzeichen_minus;
    if (!knopf->GetVisible())
        return "the sign row is hidden";
    klicke(knopf->qt_widget());
    return {};
}

// Empties a box as a user does: Backspace from the end until nothing is left (a selection made by
// keys would not last: every key's release writes the box text back).
std::string leere(Form1_Numarel& f, int zeile) {
    WTextBox* box = box_von(f, zeile);
    if (!box->GetVisible())
        return "row " + std::to_string(zeile) + " is hidden";
    klicke(box->qt_widget());
    QTest::keyClick(box->qt_widget(), Qt::Key_End);
    for (int rest = box->GetText().GetLength(); rest > 0; --rest)
        QTest::keyClick(box->qt_widget(), Qt::Key_Backspace);
    return {};
}

std::string tippe(Form1_Numarel& f, const Eingabe& e) {
    if (e.zeile == 0)
        return klicke_vorzeichen(f, e.text);
    if (e.zeile < 0)
        return leere(f, -e.zeile);
    WTextBox* box = box_von(f, e.zeile);
    if (!box->GetVisible())
        return "row " + std::to_string(e.zeile) + " is hidden";
    klicke(box->qt_widget());
    // One key after the other; a character beyond ASCII comes as a key press that carries it.
    for (QChar zeichen : QString::fromStdString(e.text)) {
        if (zeichen.unicode() < 0x80) {
            QTest::keyClick(box->qt_widget(), zeichen.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, box->qt_widget(), Qt::Key_unknown, QString(zeichen),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box->qt_widget(), Qt::Key_unknown, QString(zeichen),
                                Qt::NoModifier);
        }
    }
    return {};
}

void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

std::unique_ptr<QApplication> starte_fensterlauf(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nur_fehler);
    auto anwendung = std::make_unique<QApplication>(argc, argv);
    WSetPausesOffForTests(true);
    return anwendung;
}

QString arbeitsordner_vorlage() {
    const QFileInfo speicher("/dev/shm");
    if (speicher.isDir() && speicher.isWritable())
        return "/dev/shm/numarel-faelle-XXXXXX";
    return QDir::tempPath() + "/numarel-faelle-XXXXXX";
}

Fallergebnis fuehre_fall_aus(const Fall& c) {
    Fallergebnis ergebnis;
    const QString vorher = QDir::currentPath();
    QTemporaryDir ordner(arbeitsordner_vorlage());
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) {
        ergebnis.hinweis = "no temporary working directory";
        return ergebnis;
    }
    if (c.kommastellen)
        schreibe_einstellungen(*c.kommastellen);

    std::string meldungen;
    WMessageBox::SetTestHook([&meldungen](const WMessageBoxRequest& r) {
        meldungen +=
            (meldungen.empty() ? "" : "; ") + r.caption.qt().toStdString() + ": " + r.text.qt().toStdString();
        return WMBResultOK;
    });

    // The screen check at start-up wants a work area of at least 1000 pixels.
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    Form1_Numarel* form = erzeuge_hauptfenster();
    if (!form) {
        ergebnis.hinweis = "the main window could not be made";
    } else {
        std::string grund = waehle_titel(*form, c.fachgebiet, QString::fromStdString(c.titel));
        if (grund.empty())
            grund = waehle_option(*form, c.option);
        for (const Eingabe& e : c.eingaben)
            if (grund.empty())
                grund = tippe(*form, e);
        ergebnis.erhalten = text_von(form->textb_ergebnis);
        ergebnis.hinweis = grund;
        if (grund.empty())
            for (const Pruefung& p : c.pruefungen)
                if (std::string gezeigt = angezeigt(*form, p); gezeigt != p.text)
                    ergebnis.abweichungen.push_back(
                        {p.was + (p.zeile ? std::to_string(p.zeile) : ""), p.text, std::move(gezeigt)});
        form->Destroy();
        loesche_hauptfenster();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WMessageBox::SetTestHook({});
    if (!meldungen.empty())
        ergebnis.hinweis += (ergebnis.hinweis.empty() ? "" : "; ") + std::string("message box ") + meldungen;
    const bool anzeige = !c.pruefungen.empty();
    ergebnis.bestanden = ergebnis.hinweis.empty() &&
                         (anzeige ? ergebnis.abweichungen.empty() : ergebnis.erhalten == c.erwartet);
    QDir::setCurrent(vorher);
    return ergebnis;
}
