/*
 * Passes the user's actions on a QScrollBar to the program's WScrollEvent handler. anbinden
 * connects Qt's signals to melde, which packs action and position into the event data; the setters
 * and GetPosition reach the widget through leiste.
 */
#include "platform/wscrollbar.h"

#include <QScrollBar>
#include <cstring>

namespace {
// Null once the widget is gone or when it is no scroll bar; the setters then do nothing and
// GetPosition gives 0.
QScrollBar* leiste(const QPointer<QWidget>& w) {
    return qobject_cast<QScrollBar*>(w.data());
}
}  // namespace

bool WScrollBar::anbinden(QWidget* widget, const char* klasse) {
    auto* s = qobject_cast<QScrollBar*>(widget);
    if (!s || std::strcmp(klasse, "WVScrollBar") != 0)
        return false;
    // Qt sends this signal after it has moved sliderPosition but before it updates value, so the
    // handlers report sliderPosition: value would still be the old one.
    QObject::connect(s, &QScrollBar::actionTriggered, s, [this, s](int aktion) {
        switch (aktion) {
            case QAbstractSlider::SliderSingleStepSub:
                melde(WScrollEventData::LineUp, s->sliderPosition());
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                melde(WScrollEventData::LineDown, s->sliderPosition());
                break;
            case QAbstractSlider::SliderPageStepSub:
                melde(WScrollEventData::PageUp, s->sliderPosition());
                break;
            case QAbstractSlider::SliderPageStepAdd:
                melde(WScrollEventData::PageDown, s->sliderPosition());
                break;
            case QAbstractSlider::SliderMove:
                melde(WScrollEventData::ThumbTrack, s->sliderPosition());
                break;
            default:
                break;
        }
    });
    QObject::connect(s, &QScrollBar::sliderReleased, s,
                     [this, s] { melde(WScrollEventData::ThumbPosition, s->sliderPosition()); });
    return true;
}

void WScrollBar::melde(int aktion, int position) {
    WScrollEventData daten;
    daten.action = aktion;
    daten.position = position;
    CallEventHandler(WScrollEvent, &daten);
}

void WScrollBar::SetStep(int seite) {
    if (auto* s = leiste(widget_))
        s->setPageStep(seite);
}

void WScrollBar::SetIncrement(int zeile) {
    if (auto* s = leiste(widget_))
        s->setSingleStep(zeile);
}

void WScrollBar::SetScrollRange(int minimum, int maximum, bool) {
    if (auto* s = leiste(widget_)) {
        // Qt may move the value to fit the new range; the blocker keeps the bar's signals quiet
        // meanwhile.
        const QSignalBlocker still(s);
        s->setRange(minimum, maximum);
    }
}

int WScrollBar::GetPosition() const {
    return leiste(widget_) ? leiste(widget_)->value() : 0;
}

void WScrollBar::SetPosition(int position) {
    if (auto* s = leiste(widget_)) {
        const QSignalBlocker still(s);
        s->setValue(position);
    }
}
