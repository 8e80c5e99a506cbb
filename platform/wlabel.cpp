#include "platform/wlabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <cstring>

QLabel* WLabel::label() const {
    return qobject_cast<QLabel*>(widget_.data());
}

bool WLabel::anbinden(QWidget* widget, const char* klasse) {
    auto* l = qobject_cast<QLabel*>(widget);
    if (!l || std::strcmp(klasse, "WLabel") != 0)
        return false;
    text_ = WString(l->text());
    return true;
}

void WLabel::SetText(const WString& text) {
    text_ = text;
    zeige();
}

void WLabel::SetFont(const WFont& schrift, bool neu_zeichnen) {
    WWindow::SetFont(schrift, neu_zeichnen);
    zeige();
}

void WLabel::SetAutoSize(bool an) {
    auto_groesse_ = an;
    zeige();
}

void WLabel::SetAlignment(Qt::Alignment ausrichtung) {
    if (QLabel* l = label())
        l->setAlignment(ausrichtung);
}

void WLabel::zeige() {
    QLabel* l = label();
    if (!l)
        return;
    l->setText(schrift_.IsSymbol() && eigene_schrift_ ? symbol_nach_unicode(text_.qt()) : text_.qt());
    if (auto_groesse_)
        l->resize(l->sizeHint());
}

void WLabel::farben_anwenden() {
    faerbe({QPalette::Window}, {QPalette::WindowText}, true);
}

bool WLabel::qt_ereignis(QObject* objekt, QEvent* ereignis) {
    if (objekt != widget_ || ereignis->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (maus->button() != Qt::LeftButton)
        return false;
    WMouseEventData daten;
    daten.position = {static_cast<int>(maus->position().x()), static_cast<int>(maus->position().y())};
    daten.keyState = WKeyStateFromQt(maus->modifiers(), maus->buttons());
    return CallEventHandler(WLeftButtonDoubleEvent, &daten);
}
