/*
 * Turns a dialog template and an optional menu into a tree of plain Qt widgets under one parent.
 * The template's font comes first, because its letter width sets the scale for every horizontal
 * position. Each template item then passes through stock_widget, gets its name, font, rectangle
 * and visibility, and a few named items are finally moved to fixed pixel places. The translator
 * set-up is separate and needs an existing application object, since it installs into it.
 */
#include "tests/bench_leer/steuerelemente_des_hauptfensters.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTranslator>
#include <cstring>

#include "catalogue/kern/titeltabellen.h"
#include "platform/wdialogtemplate.h"
#include "platform/wmenu.h"

namespace {

// The stock widget that stands for a template class; a plain widget for the sound control.
QWidget* stock_widget(const wvorlage::Element& e, QWidget* eltern) {
    const QString text = QString::fromUtf8(e.text);
    const char* k = e.klasse;
    if (!std::strcmp(k, "WTextBox"))
        return new QLineEdit(text, eltern);
    if (!std::strcmp(k, "WLabel") || !std::strcmp(k, "WPictureBox"))
        return new QLabel(text, eltern);
    if (!std::strcmp(k, "WListBox"))
        return new QListWidget(eltern);
    if (!std::strcmp(k, "WRichTextBox"))
        return new QTextEdit(eltern);
    if (!std::strcmp(k, "WCommandButton"))
        return new QPushButton(text, eltern);
    if (!std::strcmp(k, "WOptionButton"))
        return new QRadioButton(text, eltern);
    if (!std::strcmp(k, "WGroupBox"))
        return new QGroupBox(text, eltern);
    if (!std::strcmp(k, "WFrame"))
        return new QFrame(eltern);
    if (!std::strcmp(k, "WVScrollBar"))
        return new QScrollBar(Qt::Vertical, eltern);
    // Class names with no match above end here, so an item is never dropped and the caller can use
    // the result without a null check.
    return new QWidget(eltern);
}

}  // namespace

void wie_ein_deutsches_qt_programm() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Lives as long as the application, as an installed translator must.
    static QTranslator uebersetzer;
    // A translator that has loaded is no longer empty, so a second call neither loads nor installs
    // it again; after a failed load the next call tries once more.
    if (uebersetzer.isEmpty() &&
        uebersetzer.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&uebersetzer);
}

std::unique_ptr<QWidget> baue_steuerelemente_des_hauptfensters(const wvorlage::Vorlage* vorlage,
                                                               const wmenue::Menue* menue) {
    if (!vorlage)
        return nullptr;
    // Dialog units of the template font: a quarter of its average letter width across, an eighth
    // of 14 pixels down (the cell the window was laid out on).
    const QFont schrift(QString::fromUtf8(vorlage->schrift), vorlage->schriftgrad);
    // Divides the width of 52 letters by 26, which gives twice the average, then adds 1 and halves
    // to round to the nearest pixel. An advance of 390 gives 15, then 16 / 2 = 8 for an average of
    // 7.5.
    const int basis_x = (QFontMetrics(schrift).horizontalAdvance(
                             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                             26 +
                         1) /
                        2;
    // Multiplies before dividing, so the fraction is lost only once: with basis_x 7, x(297) is
    // 2079 / 4 = 519, whereas dividing first would give 518.
    const auto x = [&](int einheiten) { return einheiten * basis_x / 4; };
    const auto y = [](int einheiten) { return einheiten * 14 / 8; };

    // Owns the whole tree: every widget below is made with this one or a descendant as its parent,
    // so the raw pointers need no delete.
    auto fenster = std::make_unique<QWidget>();
    fenster->setWindowTitle(QString::fromUtf8(vorlage->titel));
    int menue_hoehe = 0;
    if (menue) {
        auto* leiste = new QMenuBar(fenster.get());
        for (const wmenue::Popup& p : menue->popups) {
            QMenu* popup = leiste->addMenu(QString::fromUtf8(p.text));
            for (const wmenue::Eintrag& e : p.eintraege)
                e.id == 0 ? popup->addSeparator() : popup->addAction(QString::fromUtf8(e.text));
        }
        // Measured after the menus are in, since the size hint depends on them; without a menu the
        // height stays 0 and the client area starts at the top.
        menue_hoehe = leiste->sizeHint().height();
        leiste->setGeometry(0, 0, 1024, menue_hoehe);
    }
    auto* client = new QWidget(fenster.get());
    client->setGeometry(0, menue_hoehe, x(vorlage->breite), y(vorlage->hoehe));

    // As the window first shows (the places the set-up gives, app/einrichten.cpp): 1024 x 768, the
    // Mathematik list and the notes in the left column, the formula area (everything inside the
    // right group box) empty.
    fenster->resize(1024, 768);
    // One pixel smaller on each side than the rectangle 297, 6, 375, 400 in dialog units, so an
    // item with exactly that rectangle is not contained and stays visible while items inside it
    // are hidden.
    const QRect formelbereich(x(297) + 1, y(6) + 1, x(375) - 2, y(400) - 2);
    const auto an_seinem_platz = [](QWidget* w, const char* name, QRect platz) {
        if (w->objectName() == QLatin1String(name)) {
            w->setGeometry(platz);
            w->setVisible(true);
        }
    };
    int fachgebiet = 0;
    for (const wvorlage::Element& e : vorlage->elemente) {
        QWidget* w = stock_widget(e, client);
        w->setObjectName(QString::fromUtf8(e.name));
        w->setFont(schrift);
        w->setGeometry(x(e.links), y(e.oben), x(e.breite), y(e.hoehe));
        // Reads the geometry just set, so it must follow setGeometry. An item that only partly
        // overlaps the formula area stays visible.
        w->setVisible(!(e.stil & wvorlage::versteckt) && !formelbereich.contains(w->geometry()));
        // Lists get their subject by their order in the template: the first takes table 1, the
        // next table 2, and lists beyond anzahl_fachgebiete stay empty.
        if (auto* liste = qobject_cast<QListWidget*>(w); liste && fachgebiet < anzahl_fachgebiete)
            for (const Titelzeile& zeile : titeltabelle(++fachgebiet))
                liste->addItem(QString::fromUtf8(zeile.titel));
        // Runs last so that these places override the template's rectangle and its hidden flag;
        // the labels keep their template size.
        an_seinem_platz(w, "label_mathematik", {30, 100, w->width(), w->height()});
        an_seinem_platz(w, "lb_mathematik", {30, 120, 390, 410});
        an_seinem_platz(w, "label_notizen", {30, 545, w->width(), w->height()});
        an_seinem_platz(w, "rtb_notizen", {30, 565, 390, 130});
    }
    return fenster;
}
