/*
 * Binds a window object to a Qt widget that its parent supplies for a dialog id. Create fetches
 * the widget, lets the derived class accept it in anbinden, and uebernimm then keeps it, installs
 * the event filter and applies the colours. From then on the widget's events pass through the
 * filter, which first counts state changes and then asks qt_ereignis. Without a widget, the
 * setters change nothing on screen and the getters return false or an empty value; colours are
 * remembered, so they may be set before binding.
 */
#include "platform/wwindow.h"

#include <QEvent>
#include <QPalette>
#include <QToolTip>

// Returning true ends the event here, and Qt does not deliver it to the object. The count comes
// first, so an event that qt_ereignis swallows is counted too.
bool wfenster_intern::Filter::eventFilter(QObject* objekt, QEvent* ereignis) {
    fenster_->vermerke_zustandsereignis(objekt, *ereignis);
    return fenster_->qt_ereignis(objekt, ereignis);
}

void WWindow::vermerke_zustandsereignis(const QObject* objekt, const QEvent& ereignis) {
    switch (ereignis.type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ReadOnlyChange:
            // The same filter also sits on objects given to beobachte, whose state is not this
            // window's.
            if (objekt == widget_)
                ++aenderungsstand_;
            break;
        default:
            break;
    }
}

QColor qt_farbe(const WColor& farbe) {
    return QColor(farbe.GetRed(), farbe.GetGreen(), farbe.GetBlue());
}

WWindow::WWindow() : filter_(std::make_unique<wfenster_intern::Filter>(this)) {}

// The widget may have gone already, deleted by its Qt parent. Otherwise the filter comes off
// first: the dying widget still sends events, and the derived class's part of this object no
// longer exists to handle them.
WWindow::~WWindow() {
    if (widget_) {
        widget_->removeEventFilter(filter_.get());
        delete widget_.data();
    }
}

// Binds once: a second call fails and leaves the first widget in place. The parent is set before
// anbinden, so that the derived class can use it there, and is taken back when the widget is
// refused.
bool WWindow::Create(WWindow* parent, int dialogId, const void*) {
    if (!parent || widget_)
        return false;
    QWidget* widget = parent->vorlagen_widget(dialogId);
    if (!widget)
        return false;
    const QByteArray klassen_name = widget->property("wklasse").toByteArray();
    eltern_ = parent;
    if (!anbinden(widget, klassen_name.constData())) {
        eltern_ = nullptr;
        return false;
    }
    uebernimm(widget);
    return true;
}

QWidget* WWindow::vorlagen_widget(int) const {
    return nullptr;
}

void WWindow::uebernimm(QWidget* widget) {
    widget_ = widget;
    widget->installEventFilter(filter_.get());
    farben_anwenden();
}

void WWindow::beobachte(QObject* objekt) {
    objekt->installEventFilter(filter_.get());
}

bool WWindow::anbinden(QWidget*, const char*) {
    return false;
}

bool WWindow::qt_ereignis(QObject*, QEvent*) {
    return false;
}

// Tells the widget's own state: it stays true while only a parent is hidden, where isVisible()
// would give false.
bool WWindow::GetVisible() const {
    return widget_ && !widget_->isHidden();
}

void WWindow::SetVisible(bool sichtbar) {
    if (widget_)
        widget_->setVisible(sichtbar);
}

// Unlike the visibility, this is also false while a parent is disabled.
bool WWindow::GetEnabled() const {
    return widget_ && widget_->isEnabled();
}

void WWindow::SetEnabled(bool an) {
    if (widget_)
        widget_->setEnabled(an);
}

WString WWindow::GetText() const {
    return widget_ ? WString(widget_->windowTitle()) : WString("");
}

void WWindow::SetText(const WString& text) {
    if (widget_)
        widget_->setWindowTitle(text.qt());
}

void WWindow::SetName(const WString& name) {
    if (widget_)
        widget_->setObjectName(name.qt());
}

WString WWindow::GetName() const {
    return widget_ ? WString(widget_->objectName()) : WString("");
}

void WWindow::SetBackColor(const WColor& farbe) {
    // The shade it already shows would only repaint it; the colour value is kept all the same.
    const bool gleich = eigener_hintergrund_ && hintergrund_ == farbe;
    hintergrund_ = farbe;
    eigener_hintergrund_ = true;
    if (!gleich)
        farben_anwenden();
}

void WWindow::SetForeColor(const WColor& farbe) {
    const bool gleich = eigener_vordergrund_ && vordergrund_ == farbe;
    vordergrund_ = farbe;
    eigener_vordergrund_ = true;
    if (!gleich)
        farben_anwenden();
}

void WWindow::farben_anwenden() {
    faerbe({QPalette::Window, QPalette::Base, QPalette::Button},
           {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, true);
}

// Starts from the widget's current palette, so roles not listed, and a colour the program has not
// set, stay as they are.
void WWindow::faerbe(std::initializer_list<QPalette::ColorRole> hinten,
                     std::initializer_list<QPalette::ColorRole> vorn, bool fuellen) {
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    if (eigener_hintergrund_) {
        for (QPalette::ColorRole rolle : hinten) palette.setColor(rolle, qt_farbe(hintergrund_));
        if (fuellen)
            widget_->setAutoFillBackground(true);
    }
    if (eigener_vordergrund_)
        for (QPalette::ColorRole rolle : vorn) palette.setColor(rolle, qt_farbe(vordergrund_));
    widget_->setPalette(palette);
}

void WWindow::SetFont(const WFont& schrift, bool) {
    // The font the control already shows: making the Qt font and resolving it again would change
    // nothing (a choice sets the same font on all fifteen option buttons).
    if (eigene_schrift_ && schrift == schrift_ && widget_ && widget_->font() == qt_schrift_)
        return;
    schrift_ = schrift;
    eigene_schrift_ = true;
    if (widget_) {
        widget_->setFont(schrift.qt());
        // Read back rather than taken from the argument, because Qt fills in unset attributes from
        // the parent or the application; the comparison above needs that resolved font.
        qt_schrift_ = widget_->font();
    }
}

void WWindow::SetRectangle(const WRect& r, bool) {
    if (widget_)
        widget_->setGeometry(r.left, r.top, r.GetWidth(), r.GetHeight());
}

WRect WWindow::GetRectangle() const {
    if (!widget_)
        return {};
    const QRect g = widget_->geometry();
    // Right and bottom lie one past the last pixel: x 10 and width 50 give 60, where
    // QRect::right() would give 59.
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void WWindow::SetTop(const int& oben, bool) {
    if (widget_)
        widget_->move(widget_->x(), oben);
}

void WWindow::SetLeft(const int& links, bool) {
    if (widget_)
        widget_->move(links, widget_->y());
}

void WWindow::SetWidth(const int& breite, bool) {
    if (widget_)
        widget_->resize(std::max(0, breite), widget_->height());
}

void WWindow::SetHeight(const int& hoehe, bool) {
    if (widget_)
        widget_->resize(widget_->width(), std::max(0, hoehe));
}

bool WWindow::SetFocus(bool) {
    if (!widget_)
        return false;
    widget_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool WWindow::HasFocus() const {
    return widget_ && widget_->hasFocus();
}

void WWindow::SetToolTipText(const WString& text) {
    if (widget_)
        widget_->setToolTip(text.qt());
}

WString WWindow::GetToolTipText() const {
    return widget_ ? WString(widget_->toolTip()) : WString("");
}

void WWindow::Update(bool) {
    // Paints before returning, whereas Invalidate only queues a paint for the event loop.
    if (widget_ && widget_->isVisible())
        widget_->repaint();
}

void WWindow::Invalidate(bool) {
    if (widget_)
        widget_->update();
}
