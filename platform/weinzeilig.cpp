#include "platform/weinzeilig.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include "platform/kern/einzeiliger_text.h"

namespace weinzeilig {
namespace {

// As QLineEdit pastes: an empty clipboard changes nothing unless text is selected.
void fuege_zeile_ein(QLineEdit& feld, QClipboard::Mode quelle) {
    const QString zeile = einzeiliger_text(QGuiApplication::clipboard()->text(quelle));
    if (!zeile.isEmpty() || feld.hasSelectedText())
        feld.insert(zeile);
}

// Whether the key is one that types a character of its own, with neither Ctrl, Alt nor Meta: no such
// key pastes (Paste is Ctrl+V and Shift+Insert, and keys that type nothing), and asking the key
// bindings costs every key typed into a box a walk through the platform's whole table.
bool tippt_ein_zeichen(const QKeyEvent& taste) {
    return taste.key() >= Qt::Key_Space && taste.key() <= Qt::Key_AsciiTilde &&
           !(taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Qt's own menu, with its "Paste" taking the first line, and without `ruecknahme` no "Undo" or
// "Redo" to choose.
void zeige_menue(QLineEdit& feld, const QContextMenuEvent& ereignis, bool ruecknahme) {
    QMenu* menue = feld.createStandardContextMenu();
    // The menu's actions carry no names: each is known by the box's slot it is tied to.
    QLineEdit* f = &feld;
    for (QAction* aktion : menue->actions()) {
        if (QObject::disconnect(aktion, SIGNAL(triggered()), f, SLOT(paste())))
            QObject::connect(aktion, &QAction::triggered, f,
                             [f] { fuege_zeile_ein(*f, QClipboard::Clipboard); });
        if (!ruecknahme && (QObject::disconnect(aktion, SIGNAL(triggered()), f, SLOT(undo())) ||
                            QObject::disconnect(aktion, SIGNAL(triggered()), f, SLOT(redo()))))
            aktion->setEnabled(false);
    }
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(ereignis.globalPos());
}

// A drop of text from elsewhere that holds more than its first line goes in as a paste would;
// any other drop (a move inside the box) is Qt's.
bool lege_ab(QLineEdit& feld, QDropEvent& ablage) {
    const QString text = ablage.mimeData()->text();
    if (text.isNull() || einzeiliger_text(text) == text)
        return false;
    feld.deselect();
    feld.setCursorPosition(feld.cursorPositionAt(ablage.position().toPoint()));
    feld.insert(einzeiliger_text(text));
    ablage.setDropAction(Qt::CopyAction);
    ablage.accept();
    return true;
}

class Filter : public QObject {
  public:
    explicit Filter(QLineEdit& feld) : QObject(&feld) {}
    // QWidget's destructor still sends the box events (its focus leaving it), when it is no
    // QLineEdit any more: qobject_cast then gives none, and nothing of a QLineEdit is called.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        return feld && objekt == parent() && fuege_ein(*feld, ereignis);
    }
};

class OhneSteuerzeichen : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        return hat_steuerzeichen(text) ? Invalid : Acceptable;
    }
};

}  // namespace

bool fuege_ein(QLineEdit& feld, QEvent* ereignis, bool ruecknahme) {
    if (feld.isReadOnly())
        return false;
    switch (ereignis->type()) {
        case QEvent::KeyPress:
            if (const auto* taste = static_cast<QKeyEvent*>(ereignis);
                tippt_ein_zeichen(*taste) || !taste->matches(QKeySequence::Paste))
                return false;
            fuege_zeile_ein(feld, QClipboard::Clipboard);
            return true;
        case QEvent::ContextMenu:
            zeige_menue(feld, *static_cast<QContextMenuEvent*>(ereignis), ruecknahme);
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(ereignis)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            feld.deselect();
            fuege_zeile_ein(feld, QClipboard::Selection);
            return true;
        case QEvent::Drop:
            return lege_ab(feld, *static_cast<QDropEvent*>(ereignis));
        default:
            return false;
    }
}

void richte_ein(QLineEdit& feld) {
    feld.installEventFilter(new Filter(feld));
    feld.setValidator(new OhneSteuerzeichen(&feld));
}

}  // namespace weinzeilig
