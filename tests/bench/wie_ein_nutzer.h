#pragma once
// Driving a window as a user's events reach it: through the window system's queue, so that the
// second press of a double click arrives as a press and a double click, a press moves the focus,
// and every call returns after the queue has run, the repaint included. Beside it a count of the
// paint events and of the pixels they cover.
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Counts every widget's paint events, and the pixels of their regions, while it lives.
class Malzaehler : public QObject {
  public:
    Malzaehler() { QCoreApplication::instance()->installEventFilter(this); }
    ~Malzaehler() override { QCoreApplication::instance()->removeEventFilter(this); }
    Malzaehler(const Malzaehler&) = delete;
    Malzaehler& operator=(const Malzaehler&) = delete;

    long long ereignisse = 0;
    double pixel = 0;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            ++ereignisse;
            for (const QRect& r : static_cast<QPaintEvent*>(ereignis)->region())
                pixel += static_cast<double>(r.width()) * r.height();
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

// Counts the paint events of one widget while it lives.
class Malwache : public QObject {
  public:
    explicit Malwache(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    ~Malwache() override { widget_->removeEventFilter(this); }
    Malwache(const Malwache&) = delete;
    Malwache& operator=(const Malwache&) = delete;

    long long gemalt = 0;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == widget_ && ereignis->type() == QEvent::Paint)
            ++gemalt;
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    QWidget* widget_;
};

namespace wie_ein_nutzer {

// A control of the window by the name its template gives it, or null.
template <class Widget = QWidget>
Widget* element(QWidget* fenster, const char* name) {
    return fenster->findChild<Widget*>(QString::fromLatin1(name));
}

// Runs the queue until `wache` has counted a paint beyond `vorher`, for at most a second: the
// shown result, when an action's own run of the queue left its paint for later. Whether it came.
inline bool warte_auf_malen(const Malwache& wache, long long vorher) {
    if (wache.gemalt == vorher)
        QCoreApplication::processEvents();
    for (int i = 0; i < 200 && wache.gemalt == vorher; ++i) QTest::qWait(5);
    return wache.gemalt > vorher;
}

inline QWindow* fenster_von(QWidget* w) {
    return w->window()->windowHandle();
}

inline QPoint im_fenster(QWidget* w, QPoint punkt) {
    return w->mapTo(w->window(), punkt);
}

// Press, release, press (which the application also reports as a double click), release.
inline void doppelklick(QWidget* w, QPoint punkt) {
    QTest::mouseDClick(fenster_von(w), Qt::LeftButton, Qt::NoModifier, im_fenster(w, punkt));
}

inline void klick(QWidget* w, QPoint punkt) {
    QTest::mouseClick(fenster_von(w), Qt::LeftButton, Qt::NoModifier, im_fenster(w, punkt));
}

// Press and release of a key, to whatever has the focus in the window of `w`.
inline void druecke_taste(QWidget* w, Qt::Key key) {
    QTest::keyClick(fenster_von(w), key);
}

// Makes the window of `w` the active one, gives `w` the focus and lets everything that causes run.
// An X server reports the activation back in its own time: up to half a second is waited for it.
inline bool aktiviere(QWidget* w) {
    w->window()->activateWindow();
    for (int i = 0; i < 100 && !w->window()->isActiveWindow(); ++i) QTest::qWait(5);
    w->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return QApplication::focusWidget() == w;
}

}  // namespace wie_ein_nutzer
