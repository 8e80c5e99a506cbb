/*
 * Keeps the text as it was set in text_ and shows it through a QLabel, which is looked up from
 * widget_ on each call. SetText, SetFont and SetAutoSize change their state first and then run
 * zeige, which alone writes the label's text and size. Without a QLabel the text is still stored
 * and the widget steps fall away.
 */
#include "platform/wlabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <cstring>

#include "platform/wtextlage.h"

QLabel* WLabel::label() const {
    return qobject_cast<QLabel*>(widget_.data());
}

bool WLabel::anbinden(QWidget* widget, const char* klasse) {
    auto* l = qobject_cast<QLabel*>(widget);
    if (!l || std::strcmp(klasse, "WLabel") != 0)
        return false;
    // Takes over the text the widget came with, so GetText is right before the first SetText.
    text_ = WString(l->text());
    return true;
}

void WLabel::SetText(const WString& text) {
    text_ = text;
    zeige();
}

void WLabel::SetFont(const WFont& schrift, bool neu_zeichnen) {
    // The base class must have the font first, since zeige decides by it whether to translate
    // Symbol letters.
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

WPoint WLabel::textanfang() const {
    QLabel* l = label();
    if (!l)
        return {};
    // As QLabel lays out a plain text: its margin all round, and an indent beside a frame.
    QRect flaeche = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const Qt::Alignment ausrichtung = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const QFontMetricsF masse(l->font());
    int einzug = l->indent();
    // A negative indent means none was set. With an x 8 pixels wide and a margin of 1, a framed
    // label gets 8 / 2 - 1 = 3.
    if (einzug < 0 && l->frameWidth() > 0)
        einzug = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    if (einzug > 0) {
        if (ausrichtung & Qt::AlignLeft)
            flaeche.setLeft(flaeche.left() + einzug);
        else if (ausrichtung & Qt::AlignRight)
            flaeche.setRight(flaeche.right() - einzug);
        if (ausrichtung & Qt::AlignTop)
            flaeche.setTop(flaeche.top() + einzug);
        else if (ausrichtung & Qt::AlignBottom)
            flaeche.setBottom(flaeche.bottom() - einzug);
    }
    const QPointF anfang = textursprung(flaeche, ausrichtung, masse, l->text());
    return {qRound(anfang.x()), qRound(anfang.y())};
}

void WLabel::zeige() {
    QLabel* l = label();
    if (!l)
        return;
    // Translates from text_, not from the label's own text, so a repeated call cannot translate
    // letters twice.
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
