/*
 * Photographs the window's controls as data before and after a forced run and names the first
 * difference. pruefe_zweiten_lauf goes on only when eingabe_steht holds; it then keeps
 * f.nach_eingabe and a list from anblick, calls rechne_nach_eingabe and compares both. The run
 * works on the live window, so whatever it changes stays changed for the caller.
 */
#include "tests/faelle/zweiter_lauf.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <vector>

#include "app/form1_numarel.h"
#include "catalogue/rechne_nach_aktion.h"

namespace {

// One control as it shows: its place, state and colours, its text, caret and picture. Read from the
// controls' properties, never painted: a paint would lay out what the user's next click meets.
struct Anblick {
    QString name;
    // The properties joined by '|', so one string comparison covers them all.
    QString zustand;
    QImage bild;
    bool operator==(const Anblick&) const = default;
};

std::vector<Anblick> anblick(Form1_Numarel& f) {
    std::vector<Anblick> alle;
    // The search is recursive, so nested controls are included, but the form's own widget is not.
    for (QWidget* w : f.qt_widget()->findChildren<QWidget*>()) {
        Anblick a;
        a.name = QString::fromLatin1(w->metaObject()->className()) + " " + w->objectName();
        const QRect r = w->geometry();
        QStringList z{QString::number(w->isVisible()), QString::number(w->isEnabled()),
                      QString::number(w->hasFocus()),  QString::number(r.x()),
                      QString::number(r.y()),          QString::number(r.width()),
                      QString::number(r.height())};
        for (const QPalette::ColorRole rolle : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                                QPalette::Text, QPalette::Button, QPalette::ButtonText})
            z << w->palette().color(rolle).name(QColor::HexArgb);
        if (const auto* feld = qobject_cast<QLineEdit*>(w))
            z << feld->text() << QString::number(feld->cursorPosition())
              << QString::number(feld->selectionStart()) << feld->selectedText()
              << QString::number(feld->isReadOnly());
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            z << label->text();
            // QImage compares by content, so an equal picture set anew is no change; two labels
            // without a picture hold equal null images.
            a.bild = label->pixmap().toImage();
        }
        if (const auto* knopf = qobject_cast<QAbstractButton*>(w))
            z << knopf->text() << QString::number(knopf->isChecked());
        a.zustand = z.join('|');
        alle.push_back(std::move(a));
    }
    return alle;
}

}  // namespace

std::string pruefe_zweiten_lauf(Form1_Numarel& f, int zeile) {
    if (!eingabe_steht(f, zeile))
        return {};
    // A copy, because the run below works on the same f.
    const Eingabestand stand_vorher = f.nach_eingabe;
    const std::vector<Anblick> vorher = anblick(f);
    rechne_nach_eingabe(f, zeile);
    std::string geaendert;
    if (!(f.nach_eingabe == stand_vorher))
        geaendert = "the formula area's state";
    const std::vector<Anblick> nachher = anblick(f);
    // Controls are matched by position, so one that vanished shows as a difference too.
    for (std::size_t i = 0; i < vorher.size(); ++i)
        if (i >= nachher.size() || !(vorher[i] == nachher[i])) {
            // With both changed the text reads "the formula area's state and " plus the control's
            // class and object name.
            geaendert += (geaendert.empty() ? "" : " and ") + vorher[i].name.toStdString();
            break;
        }
    return geaendert.empty()
               ? geaendert
               : "the run of a key's release in row " + std::to_string(zeile) + " changed " + geaendert;
}
