/*
 * Runs the real main window under program control. starte_fensterlauf comes first, since the
 * window needs a QApplication; a Fensterlauf then enters its temporary folder, hooks the message
 * boxes and makes the window, and its destructor undoes this. Failures are kept as text instead of
 * thrown. The click helpers drive the live widgets, so they need a window that was made.
 */
#include "app/bedienung/fensterlauf.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <cstdio>

#include "app/form1_numarel.h"
#include "catalogue/fachlisten.h"
#include "formula_core/formularzugriff.h"
#include "platform/wapplication.h"
#include "platform/wmessagebox.h"
#include "platform/wpause.h"

namespace {

void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Every keystroke saves the history file, and each save waits for the disk; in memory the window
// runs several times faster, with the same files.
QString arbeitsordner_vorlage() {
    const QFileInfo speicher("/dev/shm");
    if (speicher.isDir() && speicher.isWritable())
        return "/dev/shm/numarel-fensterlauf-XXXXXX";
    return QDir::tempPath() + "/numarel-fensterlauf-XXXXXX";
}

WCommandButton* fachknopf(Form1_Numarel& f, int fachgebiet) {
    WCommandButton* const knoepfe[] = {f.cb_mathematik, f.cb_physik,   f.cb_chemie,
                                       f.cb_informatik, f.cb_biologie, f.cb_beruf};
    // Subjects count from 1 (cb_mathematik) to 6 (cb_beruf) in the array's order; the index is not
    // checked, so callers must keep to that range.
    return knoepfe[fachgebiet - 1];
}

}  // namespace

std::unique_ptr<QApplication> starte_fensterlauf(int& argc, char** argv) {
    // The platform must be in the environment before the QApplication is constructed, which reads
    // it then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nur_fehler);
    auto anwendung = std::make_unique<QApplication>(argc, argv);
    WSetPausesOffForTests(true);
    return anwendung;
}

Fensterlauf::Fensterlauf(bool) : vorher_(QDir::currentPath()), ordner_(arbeitsordner_vorlage()) {
    // Later steps test this flag: without the folder neither the caller's preparation nor the
    // window runs, so nothing is written into the folder the program was started in.
    ordner_bereit_ = ordner_.isValid() && QDir::setCurrent(ordner_.path());
    if (!ordner_bereit_)
        fehler_ = "no temporary working folder";
}

void Fensterlauf::erzeuge_fenster() {
    if (!ordner_bereit_)
        return;
    // The hook captures this, so the destructor has to clear it before the object is gone.
    WMessageBox::SetTestHook([this](const WMessageBoxRequest& r) {
        meldungen_ << r.caption.qt() + ": " + r.text.qt();
        return WMBResultOK;
    });
    // The screen check at start-up wants a work area of at least 1000 pixels.
    WApplication::SetWorkAreaForTests(WRect{0, 0, 1280, 1024});
    fenster_ = erzeuge_hauptfenster();
    if (!fenster_)
        fehler_ = "the main window could not be made";
}

Fensterlauf::~Fensterlauf() {
    if (fenster_) {
        fenster_->Destroy();
        loesche_hauptfenster();
        // As the program ends: the window's last saves go to disk before its folder goes, and no
        // writer is left working on them while the run's program ends.
        sichere_zum_ende();
    }
    // Widgets released with deleteLater are deleted here, as no event loop may run again to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WMessageBox::SetTestHook({});
    // The folder is left before ordner_, a member destroyed after this body, removes it.
    QDir::setCurrent(vorher_);
}

void klicke(QWidget* widget) {
    if (auto* knopf = qobject_cast<QAbstractButton*>(widget))
        knopf->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

std::string waehle_titel(Form1_Numarel& f, int fachgebiet, const QString& titel) {
    klicke(fachknopf(f, fachgebiet)->qt_widget());
    WListBox* liste = fachliste(f, fachgebiet);
    auto* ansicht = qobject_cast<QListWidget*>(liste->qt_widget());
    if (!ansicht)
        return "the subject list is no list view";
    // The text must match exactly, and the first match is taken.
    for (int i = 0; i < ansicht->count(); ++i) {
        if (ansicht->item(i)->text() != titel)
            continue;
        // visualItemRect is relative to the viewport, so an entry further down has to be scrolled
        // into view or the clicks would miss it.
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
    // Checked first because click() on a disabled button does nothing and the step would pass as
    // done.
    if (!knopf->GetVisible() || !knopf->GetEnabled())
        return "option " + std::to_string(option) + " is not shown";
    klicke(knopf->qt_widget());
    return {};
}
