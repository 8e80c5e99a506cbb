/*
 * Binds group boxes and frames to their Qt widgets, by Qt type and class name together, and passes
 * a group box's title through.
 */
#include "platform/wstatisch.h"

#include <QFrame>
#include <QGroupBox>
#include <cstring>

bool WGroupBox::anbinden(QWidget* widget, const char* klasse) {
    return qobject_cast<QGroupBox*>(widget) && std::strcmp(klasse, "WGroupBox") == 0;
}

WString WGroupBox::GetText() const {
    auto* g = qobject_cast<QGroupBox*>(widget_.data());
    return g ? WString(g->title()) : WString("");
}

void WGroupBox::SetText(const WString& text) {
    if (auto* g = qobject_cast<QGroupBox*>(widget_.data()))
        g->setTitle(text.qt());
}

// Other Qt widgets, such as QLabel, are QFrames too, so the name decides.
bool WFrame::anbinden(QWidget* widget, const char* klasse) {
    return qobject_cast<QFrame*>(widget) && std::strcmp(klasse, "WFrame") == 0;
}
