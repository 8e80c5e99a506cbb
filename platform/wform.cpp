#include "platform/wform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "platform/wapplication.h"
#include "platform/wdialogtemplate.h"
#include "platform/welemente.h"
#include "platform/wknopftasten.h"
#include "platform/wmenu.h"

namespace {

// Rows of a window that scroll up and down, with no frame. Neither they nor their scroll bar take the
// focus: the keys stay where the user types.
QScrollArea* rollende_zeilen(QWidget* fenster, const QString& name) {
    auto* bereich = new QScrollArea(fenster);
    bereich->setObjectName(name);
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich->setFocusPolicy(Qt::NoFocus);
    bereich->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    return bereich;
}

}  // namespace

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

    // Without a title bar the window manager draws no frame: the thin border is ours. A client
    // without one is a plain widget: a frame that draws nothing still began a painter and asked
    // the style for its frame on every repaint of a control, a press of a button or a key.
    QWidget* client = nullptr;
    if (!(v->fensterstil & wvorlage::titelleiste) && (v->fensterstil & wvorlage::duenner_rahmen)) {
        auto* gerahmt = new QFrame(fenster);
        gerahmt->setFrameStyle(QFrame::Box | QFrame::Plain);
        client = gerahmt;
    } else {
        client = new QWidget(fenster);
    }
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
    // Off the screen first: the window the user closed goes at once, and the DestroyEvent's work
    // (the main window's last save, the deletion of its controls) comes after.
    widget_->hide();
    WEventData daten;
    CallEventHandler(WDestroyEvent, &daten);
    if (!widget_)
        return true;
    QWidget* fenster = widget_;
    widget_ = nullptr;
    client_ = nullptr;
    elemente_.clear();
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
        case QEvent::Show:
            folge_bildschirm();
            return false;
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
                (rahmen.width() + schmaler_ != wunsch_rechteck_->GetWidth() ||
                 rahmen.height() != wunsch_rechteck_->GetHeight() + zuwachs_))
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

int WForm::menue_hoehe() const {
    return menueleiste_ ? menueleiste_->sizeHint().height() : 0;
}

// Keeps the client area's size: the menu bar is added above it.
void WForm::lege_menue_an() {
    if (!widget_ || !client_)
        return;
    const QSize client_groesse = client_->size();
    if (menueleiste_)
        menueleiste_->show();
    const int alt = client_->y();
    widget_->setFixedSize(client_groesse.width() - schmaler_, widget_->height() - alt + menue_hoehe());
    QResizeEvent e(widget_->size(), widget_->size());
    qt_ereignis(widget_, &e);
}

void WForm::lege_aus() {
    const int menue = menue_hoehe();
    if (menueleiste_)
        menueleiste_->setGeometry(0, 0, widget_->width(), menue);
    if (client_) {
        const int client_hoehe = widget_->height() - menue - zuwachs_;
        if (steuerung_rollt_ && steuer_bereich_) {
            // Its rows end where the foot begins; the scroll area places the client area in them.
            const int fuss = fuss_bereich_ && fuss_hoehe_ > 0 ? fuss_platz_ : 0;
            steuer_bereich_->setGeometry(0, menue, widget_->width(), widget_->height() - menue - fuss);
            client_->resize(widget_->width() + schmaler_, client_hoehe);
        } else {
            client_->setGeometry(0, menue, widget_->width(), client_hoehe);
        }
    }
    if (fuss_ && fuss_bereich_) {
        fuss_bereich_->setGeometry(0, widget_->height() - unter_fuss_ - fuss_platz_, widget_->width(),
                                   fuss_platz_);
        // The scroll bar only where it scrolls: a foot that fits looks as it would without the rows.
        const bool rollt = fuss_hoehe_ > fuss_platz_;
        QScrollBar* leiste = fuss_bereich_->verticalScrollBar();
        fuss_bereich_->setVerticalScrollBarPolicy(rollt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // As wide as the rows beside the scroll bar (what the scroll area gives them once it lays
        // itself out, which a window not yet shown does later).
        const int breite = fuss_breite(rollt, widget_->width());
        fuss_->resize(breite, std::max(fuss_platz_, fuss_hoehe(breite)));
        leiste->setSingleStep(fuss_->fontMetrics().lineSpacing());
        // Over the client area's free rows where it takes them.
        fuss_bereich_->raise();
    }
}

void WForm::zeige_im_fuss(const QWidget* teil) {
    if (!fuss_ || !fuss_bereich_ || !teil || !fuss_->isAncestorOf(teil))
        return;
    QScrollBar* leiste = fuss_bereich_->verticalScrollBar();
    const int oben = teil->mapTo(fuss_, QPoint(0, 0)).y();
    const int sichtbar = fuss_bereich_->viewport()->height();
    // Moved only where it is not in sight from its top: a message above stays where the user saw it.
    if (oben < leiste->value() || oben + std::min(teil->height(), sichtbar) > leiste->value() + sichtbar)
        leiste->setValue(oben);
}

int WForm::fuss_hoehe() const {
    return widget_ ? fuss_hoehe(widget_->width()) : 0;
}

int WForm::fuss_hoehe(int breite) const {
    if (!fuss_ || fuss_->isHidden() || !widget_)
        return 0;
    if (QLayout* l = fuss_->layout())
        l->activate();
    return fuss_->hasHeightForWidth() ? fuss_->heightForWidth(breite) : fuss_->sizeHint().height();
}

// As wide as a window that wide, less the scroll bar where the foot scrolls.
int WForm::fuss_breite(bool rollt, int fenster_breite) const {
    return fenster_breite -
           (rollt && fuss_bereich_ ? fuss_bereich_->verticalScrollBar()->sizeHint().width() : 0);
}

// The height of the foot's first rows that fit whole in `raum` at that width, at least its first row,
// for a foot that scrolls: a line cut across reads as neither, and the foot's lower margin shows once
// it is scrolled to its end. Where it has no layout, as much of it as fits.
int WForm::ganze_fusszeilen(int raum, int breite) const {
    QLayout* l = fuss_ ? fuss_->layout() : nullptr;
    if (!l)
        return std::min(raum, fuss_hoehe(breite));
    const QMargins raender = fuss_->contentsMargins() + l->contentsMargins();
    const int innen = breite - raender.left() - raender.right();
    int unten = raender.top();  // of the rows so far
    bool erste = true;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* zeile = l->itemAt(i);
        if (zeile->isEmpty())
            continue;
        const int hoch =
            zeile->hasHeightForWidth() ? zeile->heightForWidth(innen) : zeile->sizeHint().height();
        const int bis = unten + (erste ? 0 : l->spacing()) + hoch;
        if (!erste && bis > raum) {
            // A taller row (a message shown whole) shows those of its first lines that fit whole.
            const int zeile_hoch = fuss_->fontMetrics().lineSpacing();
            const int anfang = bis - hoch;
            if (raum - anfang >= zeile_hoch)
                unten = anfang + (raum - anfang) / zeile_hoch * zeile_hoch;
            break;
        }
        unten = bis;
        erste = false;
    }
    return unten;
}

// The rows at the foot of a client area of that height that no control shows in. A group box only
// frames controls: its lower edge may go under the foot.
int WForm::freie_zeilen(int client_hoehe) const {
    if (!client_)
        return 0;
    int unterste = 0;
    for (const QWidget* w : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(client_) || qobject_cast<const QGroupBox*>(w) || w->y() >= client_hoehe)
            continue;
        unterste = std::max(unterste, w->geometry().bottom() + 1);
    }
    return std::max(0, client_hoehe - unterste);
}

void WForm::setze_fuss(WFuss* fuss) {
    if (!widget_)
        return;
    fuss_ = fuss;
    if (fuss) {
        // In the template's font, as the controls: the rows the template leaves free at its foot
        // were laid out for it, and a desktop's larger font would leave a message there a scroll away.
        if (vorlage_)
            fuss->setFont(WFont(vorlage_->schrift, vorlage_->schriftgrad).qt());
        if (!fuss_bereich_) {
            fuss_bereich_ = rollende_zeilen(widget_, QStringLiteral("fussbereich"));
        }
        // Taking it in shows it; it shows when it has something to show.
        const bool verborgen = fuss->isHidden();
        fuss_bereich_->setWidget(fuss);
        fuss->setVisible(!verborgen);
    }
    fuss_geaendert();
}

void WForm::fuss_geaendert() {
    if (!widget_)
        return;
    const int ohne = widget_->height() - zuwachs_;  // the window's height without the foot
    const QRect rahmen = widget_->frameGeometry();
    const int rand = rahmen.height() - widget_->height();
    const int rand_oben = widget_->geometry().top() - rahmen.top();
    const int rand_seiten = rahmen.width() - widget_->width();
    // Where it stands without the foot: where it stood before the foot moved it (a platform may
    // shift a window it moved, so the frame is not read back while it is moved).
    if (verschiebung_ == 0)
        oben_ohne_fuss_ = rahmen.top();
    const int oben = oben_ohne_fuss_;
    const WRect wf = WApplication().GetWorkArea(widget_);
    const QRect flaeche(wf.left, wf.top, wf.GetWidth(), wf.GetHeight());
    const int ueber_frei = ohne - freie_zeilen(ohne - menue_hoehe());  // the rows down to the lowest control
    const bool ohne_flaeche = flaeche.isEmpty();
    // On a work area narrower than the window (a projector's) and than the narrowest it is laid out
    // across as it is (passe_breite_an_unter), the window is as wide as the work area, at its left
    // edge, and its controls scroll sideways; the foot's lines wrap to that width. Elsewhere it is as
    // wide as its controls and stands where it was put; back from being narrower, it is kept on the
    // work area, or centred over one it overhangs, as it was laid out at its start.
    const int voll = widget_->width() + schmaler_;  // as wide as its controls
    const bool zu_breit =
        !ohne_flaeche && flaeche.width() < quer_unter_ && rand_seiten + voll > flaeche.width();
    const int breite = zu_breit ? flaeche.width() - rand_seiten : voll;
    const bool seitlich = zu_breit || (schmaler_ > 0 && !ohne_flaeche);
    const int ueber = rand_seiten + voll - flaeche.width();  // how far it overhangs the work area
    const int neu_links = zu_breit    ? flaeche.left()
                          : ueber > 0 ? flaeche.left() - ueber / 2
                                      : std::clamp(rahmen.left(), flaeche.left(), flaeche.left() - ueber);
    // A window taller than the work area stands at its top while the foot shows, its menu bar on it;
    // its rows below the work area are lost to the foot.
    const bool zu_hoch = !ohne_flaeche && rand + ohne > flaeche.height();
    // Even at the work area's top its lowest control would stand below the work area (a netbook's
    // screen): the window is as high as the work area, foot or none, and its controls scroll.
    const bool rollt = zu_hoch && rand_oben + ueber_frei > flaeche.height();
    const int auf_der_flaeche = flaeche.height() - rand;  // the window's height there
    // The rows the foot may take on the work area: the free rows and those the window may grow by;
    // where the controls scroll, every row it takes is one of theirs: half of those below the menu bar.
    const int raum = rollt     ? (auf_der_flaeche - menue_hoehe()) / 2
                     : zu_hoch ? flaeche.height() - rand_oben - ueber_frei
                               : flaeche.height() - rand - ueber_frei;

    if (fuss_)
        fuss_->zeige_kurz(false);
    int hoehe = fuss_hoehe(breite);
    int platz = hoehe;
    // Whole, below the controls; where they scroll, as high as the work area.
    int zuwachs = rollt ? auf_der_flaeche - ohne : hoehe;
    if (hoehe > 0 && !ohne_flaeche && rand + ohne + hoehe > flaeche.height()) {
        // Short where the controls scroll: the fewer rows it takes, the more of them are in sight.
        if (rollt || hoehe > raum) {
            fuss_->zeige_kurz(true);
            hoehe = fuss_hoehe(breite);
        }
        // Over the free rows; where it is higher than they are, the rows of it that fit whole, which
        // scroll (its first row over the lowest controls where there is not even room for that).
        platz = hoehe > raum ? ganze_fusszeilen(raum, fuss_breite(true, breite)) : hoehe;
        if (!rollt)
            zuwachs =
                zu_hoch ? 0 : std::clamp(platz - (ohne - ueber_frei), 0, flaeche.height() - rand - ohne);
    }
    fuss_hoehe_ = hoehe;
    fuss_platz_ = platz;
    zuwachs_ = zuwachs;
    // Without a foot the window stands where it was put, also where that overhangs the work area.
    int neu_oben = oben;
    if ((hoehe > 0 || rollt) && !ohne_flaeche)
        neu_oben = zu_hoch ? flaeche.top()
                           : std::clamp(oben, flaeche.top(),
                                        flaeche.top() + flaeche.height() - (rand + ohne + zuwachs));
    verschiebung_ = oben - neu_oben;
    unter_fuss_ =
        ohne_flaeche
            ? 0
            : std::max(0, neu_oben + rand_oben + ohne + zuwachs - (flaeche.top() + flaeche.height()));
    if (fuss_bereich_)
        fuss_bereich_->setVisible(hoehe > 0);
    lass_steuerung_rollen(rollt, zu_breit);
    schmaler_ = voll - breite;
    if (widget_->width() != breite || widget_->height() != ohne + zuwachs)
        widget_->setFixedSize(breite, ohne + zuwachs);
    // Moved after the resize: a platform may keep a resized window's inner corner on the screen.
    const QRect jetzt = widget_->frameGeometry();
    const int links = seitlich ? neu_links : jetzt.left();
    if (jetzt.top() != neu_oben || jetzt.left() != links)
        widget_->move(links, neu_oben);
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
    widget_->setFixedSize(std::max(1, r.GetWidth() - rand_b - schmaler_),
                          std::max(1, r.GetHeight() - rand_h) + zuwachs_);
    oben_ohne_fuss_ = r.top;
    widget_->move(r.left, r.top - verschiebung_);
    // The foot's room depends on where the window now stands, and so does whether its controls scroll.
    fuss_geaendert();
}

// The client area into rows of its own that scroll, up and down where the work area is lower than
// its controls (`hoch`), sideways where it is narrower than the window (`quer`), and back into the
// window where it has room again: on a work area with room for the controls nothing is laid out anew.
void WForm::lass_steuerung_rollen(bool hoch, bool quer) {
    if (!client_ || !widget_)
        return;
    const bool rollen = hoch || quer;
    if (rollen != steuerung_rollt_) {
        steuerung_rollt_ = rollen;
        if (!rollen) {
            QWidget* client = steuer_bereich_->takeWidget();
            client->setParent(widget_);
            client->show();
            steuer_bereich_->hide();
            return;
        }
        if (!steuer_bereich_) {
            QScrollArea* bereich = rollende_zeilen(widget_, QStringLiteral("steuerbereich"));
            // Where it scrolls only up and down, its scroll bar lies over the client area's right
            // margin: the controls stay where they are laid out across, also where a control given
            // the focus would bring its right edge into sight.
            QScrollBar* quer_leiste = bereich->horizontalScrollBar();
            QObject::connect(quer_leiste, &QScrollBar::valueChanged, quer_leiste, [bereich, quer_leiste] {
                if (bereich->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                    quer_leiste->setValue(0);
            });
            // A control given the focus by a key comes into sight: every one can be reached so too.
            QObject::connect(qApp, &QApplication::focusChanged, bereich, [bereich](QWidget*, QWidget* jetzt) {
                const QWidget* client = bereich->widget();
                if (!jetzt || !client || !client->isAncestorOf(jetzt))
                    return;
                const QPoint ecke = jetzt->mapTo(client, QPoint(0, 0));
                const auto in_sicht = [](QScrollBar* leiste, int anfang, int laenge, int sichtbar) {
                    const int ende = anfang + laenge;
                    if (anfang < leiste->value())
                        leiste->setValue(anfang);
                    else if (ende > leiste->value() + sichtbar)
                        leiste->setValue(std::min(anfang, ende - sichtbar));
                };
                in_sicht(bereich->verticalScrollBar(), ecke.y(), jetzt->height(),
                         bereich->viewport()->height());
                if (bereich->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    in_sicht(bereich->horizontalScrollBar(), ecke.x(), jetzt->width(),
                             bereich->viewport()->width());
            });
            steuer_bereich_ = bereich;
        }
        const QSize groesse = client_->size();
        steuer_bereich_->setWidget(client_);
        client_->resize(groesse);
        steuer_bereich_->show();
    }
    if (!rollen)
        return;
    // Sideways only: a scroll bar up and down where the one across covers the lowest controls.
    steuer_bereich_->setVerticalScrollBarPolicy(hoch ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    steuer_bereich_->setHorizontalScrollBarPolicy(quer ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// The window fitted at its start may not fit the screen it is moved to, nor its screen once a panel
// takes rows of it: its foot would leave the work area, or its lowest controls, with no scroll bar.
void WForm::folge_bildschirm() {
    QWindow* fenster = widget_ ? widget_->windowHandle() : nullptr;
    if (!fenster || fenster == gefolgt_)
        return;
    gefolgt_ = fenster;
    // Receivers that die with the form: a window deleted after it does not call it.
    bildschirm_wache_ = std::make_unique<QObject>();
    // Fitted once the move that took it there is done: the platform sets the size it moved with last.
    // The screen is asked for then, as one unplugged meanwhile is gone.
    QObject::connect(
        fenster, &QWindow::screenChanged, bildschirm_wache_.get(),
        [this, fenster = QPointer<QWindow>(fenster)] {
            if (!fenster || fenster != gefolgt_)
                return;
            folge_flaeche(fenster->screen());
            fuss_geaendert();
        },
        Qt::QueuedConnection);
    folge_flaeche(fenster->screen());
}

void WForm::folge_flaeche(QScreen* bildschirm) {
    flaechen_wache_ = std::make_unique<QObject>();
    if (bildschirm)
        QObject::connect(bildschirm, &QScreen::availableGeometryChanged, flaechen_wache_.get(),
                         [this] { fuss_geaendert(); });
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
