#include "platform/wform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "platform/wapplication.h"
#include "platform/wdialogtemplate.h"
#include "platform/welemente.h"
#include "platform/wknopftasten.h"
#include "platform/wmenu.h"

WForm::WForm() = default;

WForm::~WForm() {
    if (menue_)
        menue_->loese_von_form();
}

bool WForm::CreateFromTemplate(WWindow* parent, const WString& vorlagen_name, const void*) {
    if (widget_)
        return false;
    const wvorlage::Vorlage* v = wvorlage::finde(vorlagen_name.qt());
    if (!v)
        return false;
    vorlage_ = v;
    einheiten_ = DialogEinheiten(QString::fromUtf8(v->schrift), v->schriftgrad);

    QWidget* eltern_widget = parent ? parent->qt_widget() : nullptr;
    auto* fenster = new QWidget(eltern_widget, Qt::Window);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (v->fensterstil & wvorlage::titelleiste)
        flags |= Qt::WindowTitleHint;
    if (v->fensterstil & wvorlage::systemmenue)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (v->fensterstil & wvorlage::minimieren)
        flags |= Qt::WindowMinimizeButtonHint;
    if (v->fensterstil & wvorlage::maximieren)
        flags |= Qt::WindowMaximizeButtonHint;
    if (!(v->fensterstil & wvorlage::titelleiste))
        flags |= Qt::FramelessWindowHint;
    fenster->setWindowFlags(flags);
    fenster->setWindowTitle(QString::fromUtf8(v->titel));
    fenster->setAttribute(Qt::WA_DeleteOnClose, false);

    auto* client = new QFrame(fenster);
    // Without a title bar the window manager draws no frame: the thin border is ours.
    if (!(v->fensterstil & wvorlage::titelleiste) && (v->fensterstil & wvorlage::duenner_rahmen))
        client->setFrameStyle(QFrame::Box | QFrame::Plain);
    client->setObjectName(QStringLiteral("client"));
    client_ = client;
    const QSize groesse(einheiten_.x(v->breite), einheiten_.y(v->hoehe));
    fenster->setFixedSize(groesse);
    client->setGeometry(0, 0, groesse.width(), groesse.height());
    if (v->links >= 0)
        fenster->move(einheiten_.x(v->links), einheiten_.y(v->oben));

    const QFont vorlagen_schrift = WFont(v->schrift, v->schriftgrad).qt();
    for (const wvorlage::Element& e : v->elemente) {
        if (QWidget* w = welemente::erzeuge(e, client, einheiten_, vorlagen_schrift))
            elemente_.insert(e.id, w);
    }
    uebernimm(fenster);
    // Mouse moves over the client area are the form's MouseMoveEvent.
    client->setMouseTracking(true);
    beobachte(client);
    if (v->fensterstil & wvorlage::zentrieren)
        Center();

    WEventData daten;
    CallEventHandler(WCreateEvent, &daten);
    return true;
}

bool WForm::Center() {
    if (!widget_ || widget_->isMinimized() || widget_->isMaximized())
        return false;
    const WRect flaeche = WApplication().GetWorkArea();
    QRect bereich(flaeche.left, flaeche.top, flaeche.GetWidth(), flaeche.GetHeight());
    QWidget* eltern = widget_->parentWidget();
    const QRect ueber = eltern ? eltern->window()->frameGeometry() : bereich;
    QRect r = widget_->frameGeometry();
    r.moveCenter(ueber.center());
    if (!bereich.isEmpty()) {
        if (r.right() > bereich.right())
            r.moveRight(bereich.right());
        if (r.bottom() > bereich.bottom())
            r.moveBottom(bereich.bottom());
        if (r.left() < bereich.left())
            r.moveLeft(bereich.left());
        if (r.top() < bereich.top())
            r.moveTop(bereich.top());
    }
    widget_->move(r.topLeft());
    return true;
}

bool WForm::Close() {
    if (!widget_)
        return false;
    QPointer<QWidget> fenster = widget_;
    QTimer::singleShot(0, fenster, [this, fenster] {
        if (!fenster || fenster != widget_)
            return;
        WEventData daten;
        if (!CallEventHandler(WCloseEvent, &daten))
            zerstoere_fenster();
    });
    return true;
}

bool WForm::zerstoere_fenster() {
    if (!widget_)
        return false;
    WEventData daten;
    CallEventHandler(WDestroyEvent, &daten);
    if (!widget_)
        return true;
    QWidget* fenster = widget_;
    widget_ = nullptr;
    client_ = nullptr;
    elemente_.clear();
    fenster->hide();
    fenster->deleteLater();
    return true;
}

bool WForm::qt_ereignis(QObject* objekt, QEvent* ereignis) {
    if (objekt == client_ && objekt && ereignis->type() == QEvent::MouseMove) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        WMouseEventData daten;
        daten.position = {maus->position().toPoint().x(), maus->position().toPoint().y()};
        daten.keyState = WKeyStateFromQt(int(maus->modifiers()), int(maus->buttons()));
        return CallEventHandler(WMouseMoveEvent, &daten);
    }
    if (objekt != widget_)
        return false;
    switch (ereignis->type()) {
        case QEvent::Close: {
            ereignis->ignore();
            WEventData daten;
            if (!CallEventHandler(WCloseEvent, &daten))
                zerstoere_fenster();
            return true;
        }
        case QEvent::KeyPress:
            // Only a key that no control of the window used arrives here.
            return wknopftasten::druecke(*widget_, *static_cast<QKeyEvent*>(ereignis));
        case QEvent::WindowActivate: {
            WEventData daten;
            CallEventHandler(WActivateEvent, &daten);
            return false;
        }
        case QEvent::Resize:
            // A new width can wrap the foot's lines otherwise.
            if (fuss_hoehe() != fuss_hoehe_)
                fuss_geaendert();
            else
                lege_aus();
            return false;
        case QEvent::Move: {
            // A window manager adds its frame after the window shows: the rectangle asked for
            // includes the frame, so the window is fitted again once the frame is known.
            const QRect rahmen = widget_->frameGeometry();
            if (wunsch_rechteck_ && widget_->isVisible() &&
                (rahmen.width() != wunsch_rechteck_->GetWidth() ||
                 rahmen.height() != wunsch_rechteck_->GetHeight() + fuss_hoehe_))
                QTimer::singleShot(0, widget_, [this] {
                    if (wunsch_rechteck_)
                        SetRectangle(*wunsch_rechteck_, true);
                });
            return false;
        }
        default:
            return false;
    }
}

bool WForm::SetMenu(WMenu* menue) {
    if (!widget_ || !menue)
        return false;
    if (menue_ && menue_ != menue)
        ClearMenu();
    menue_ = menue;
    menueleiste_ = menue->verbinde_mit_form(widget_);
    lege_menue_an();
    return true;
}

bool WForm::ClearMenu() {
    if (!menue_)
        return false;
    menue_->loese_von_form();
    menue_ = nullptr;
    menueleiste_ = nullptr;
    lege_menue_an();
    return true;
}

// Keeps the client area's size: the menu bar is added above it.
void WForm::lege_menue_an() {
    if (!widget_ || !client_)
        return;
    const int menue_hoehe = menueleiste_ ? menueleiste_->sizeHint().height() : 0;
    const QSize client_groesse = client_->size();
    if (menueleiste_)
        menueleiste_->show();
    const int alt = client_->y();
    widget_->setFixedSize(client_groesse.width(), widget_->height() - alt + menue_hoehe);
    QResizeEvent e(widget_->size(), widget_->size());
    qt_ereignis(widget_, &e);
}

void WForm::lege_aus() {
    const int menue_hoehe = menueleiste_ ? menueleiste_->sizeHint().height() : 0;
    if (menueleiste_)
        menueleiste_->setGeometry(0, 0, widget_->width(), menue_hoehe);
    if (client_)
        client_->setGeometry(0, menue_hoehe, widget_->width(), widget_->height() - menue_hoehe - fuss_hoehe_);
    if (fuss_)
        fuss_->setGeometry(0, widget_->height() - fuss_hoehe_, widget_->width(), fuss_hoehe_);
}

int WForm::fuss_hoehe() const {
    if (!fuss_ || fuss_->isHidden() || !widget_)
        return 0;
    if (QLayout* l = fuss_->layout())
        l->activate();
    return fuss_->hasHeightForWidth() ? fuss_->heightForWidth(widget_->width()) : fuss_->sizeHint().height();
}

void WForm::setze_fuss(QWidget* fuss) {
    if (!widget_)
        return;
    fuss_ = fuss;
    fuss_geaendert();
}

void WForm::fuss_geaendert() {
    if (!widget_)
        return;
    const int neu = fuss_hoehe();
    const int ohne = widget_->height() - fuss_hoehe_;
    fuss_hoehe_ = neu;
    if (widget_->height() != ohne + neu)
        widget_->setFixedSize(widget_->width(), ohne + neu);
    lege_aus();
}

bool WForm::SetIcon(const WIcon& symbol) {
    if (!widget_)
        return false;
    widget_->setWindowIcon(QIcon(QPixmap::fromImage(symbol.qt())));
    return true;
}

WString WForm::GetText() const {
    return widget_ ? WString(widget_->windowTitle()) : WString("");
}

void WForm::SetText(const WString& text) {
    if (widget_)
        widget_->setWindowTitle(text.qt());
}

void WForm::SetRectangle(const WRect& r, bool) {
    if (!widget_)
        return;
    wunsch_rechteck_ = r;
    const QRect rahmen = widget_->frameGeometry();
    const QRect innen = widget_->geometry();
    const int rand_b = rahmen.width() - innen.width();
    const int rand_h = rahmen.height() - innen.height();
    widget_->setFixedSize(std::max(1, r.GetWidth() - rand_b),
                          std::max(1, r.GetHeight() - rand_h) + fuss_hoehe_);
    widget_->move(r.left, r.top);
}

WRect WForm::GetRectangle() const {
    if (!widget_)
        return {};
    const QRect g = widget_->frameGeometry();
    return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void WForm::SetVisible(bool sichtbar) {
    if (!widget_)
        return;
    widget_->setVisible(sichtbar);
    // The frame is known only once the window shows: the size asked for includes it.
    if (sichtbar && wunsch_rechteck_)
        SetRectangle(*wunsch_rechteck_, true);
    if (sichtbar) {
        widget_->raise();
        widget_->activateWindow();
    }
}

void WForm::SetFont(const WFont& schrift, bool) {
    // The form's font is for what the form draws itself; its template controls keep theirs.
    schrift_ = schrift;
    eigene_schrift_ = true;
}

void WForm::farben_anwenden() {
    faerbe({QPalette::Window}, {QPalette::WindowText}, true);
}

bool WOptima::SetFormIcon(WForm* form, bool hauptfenster, const WIcon& symbol) {
    if (!form || !form->SetIcon(symbol))
        return false;
    if (hauptfenster)
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(symbol.qt())));
    return true;
}

bool WOptima::SetInitialControlZOrder(const std::vector<WWindowHandle>& fenster) {
    QWidget* vorher = nullptr;
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it)
        if (*it)
            (*it)->raise();
    for (QWidget* w : fenster) {
        if (!w)
            continue;
        if (w->focusPolicy() & Qt::TabFocus) {
            if (vorher)
                QWidget::setTabOrder(vorher, w);
            vorher = w;
        }
    }
    return true;
}
