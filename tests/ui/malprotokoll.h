/*
 * An event filter on the application object sees paint events before their receivers do and counts
 * them per receiver.
 */
#pragma once
// Which widgets paint, and how often, while a Malprotokoll lives.
#include <QApplication>
#include <QEvent>
#include <map>

struct Malprotokoll : QObject {
    Malprotokoll() { QApplication::instance()->installEventFilter(this); }
    ~Malprotokoll() override { QApplication::instance()->removeEventFilter(this); }
    Malprotokoll(const Malprotokoll&) = delete;
    Malprotokoll& operator=(const Malprotokoll&) = delete;

    std::map<const QObject*, int> gemalt;

    // Looking up with find leaves the map unchanged for an object that has not painted.
    int von(const QObject* objekt) const {
        const auto treffer = gemalt.find(objekt);
        return treffer == gemalt.end() ? 0 : treffer->second;
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint)
            ++gemalt[objekt];
        // Returning false passes the event on, so counting does not stop the painting.
        return false;
    }
};
