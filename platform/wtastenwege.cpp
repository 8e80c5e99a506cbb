#include "platform/wtastenwege.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

struct Druck {
    QPointer<QWidget> fenster;  // null once the window has gone
    bool befehl = false;
};

// The application's one record, on the thread of the windows: what a later release is judged by.
QHash<int, Druck>& druecke() {
    static QHash<int, Druck> d;
    return d;
}

class Beobachter : public QObject {
  public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(objekt);
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // A repeat of a key held on is the same press.
        if (widget && !taste->isAutoRepeat())
            druecke().insert(taste->key(), Druck{widget->window(), false});
        return false;
    }
};

}  // namespace

void w_verfolge_tastendruecke() {
    static QPointer<QObject> beobachter;
    if (beobachter || !QCoreApplication::instance())
        return;
    beobachter = new Beobachter;
    beobachter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(beobachter);
}

void w_tasten_fuer_befehl(int taste) {
    // The command's own key may never have reached the record: the menu's filter took it first.
    druecke().insert(taste, Druck{nullptr, true});
    for (Druck& d : druecke()) d.befehl = true;
}

bool w_loslassen_gehoert_zu(int taste, const QWidget* fenster) {
    const auto it = druecke().constFind(taste);
    if (it == druecke().constEnd())
        return true;
    return !it->befehl && it->fenster == fenster;
}
