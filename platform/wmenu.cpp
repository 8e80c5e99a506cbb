/*
 * Builds a menu bar from tables registered by name and turns shortcut keys into clicks on its
 * items. The WMenu constructor looks up the menu and its shortcuts and makes a WMenuItem for each
 * command. verbinde_mit_form then puts the bar into a window and starts a filter on the whole
 * application, which hands letter keys to fuehre_taste_aus. A mouse choice and a shortcut both end
 * in WMenuItem::Click. loese_von_form ends the connection and keeps the bar for another form.
 */
#include "platform/wmenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/wform.h"
#include "platform/wtastenwege.h"

namespace wmenue {
namespace {
// A static inside the function is made on first use, so a table can register during static
// initialisation whatever the order of the source files.
std::vector<const Menue*>& menues() {
    static std::vector<const Menue*> alle;
    return alle;
}
std::vector<const Beschleuniger*>& tabellen() {
    static std::vector<const Beschleuniger*> alle;
    return alle;
}
bool gleich(const char* a, const QString& b) {
    return QString::fromUtf8(a).compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

// Only the pointer is kept, so a table has to live as long as menus are looked up.
void registriere(const Menue* menue) {
    menues().push_back(menue);
}
void registriere(const Beschleuniger* tabelle) {
    tabellen().push_back(tabelle);
}

// Names match without regard to case, and of two tables with the same name the one registered
// first is found.
const Menue* finde_menue(const QString& name) {
    for (const Menue* m : menues())
        if (gleich(m->name, name))
            return m;
    return nullptr;
}

const Beschleuniger* finde_tabelle(const QString& name) {
    for (const Beschleuniger* b : tabellen())
        if (gleich(b->name, name))
            return b;
    return nullptr;
}

}  // namespace wmenue

// ---------------------------------------------------------------------------------------------

WMenuItem::WMenuItem(QAction* aktion, int befehl) : aktion_(aktion), befehl_(befehl) {
    // The action is also the connection's context, so the connection ends with the action. The
    // lambda holds this item, so the destructor has to cut it when the item goes first.
    QObject::connect(aktion, &QAction::triggered, aktion, [this] { Click(); });
}

WMenuItem::~WMenuItem() {
    if (aktion_)
        QObject::disconnect(aktion_, nullptr, nullptr, nullptr);
}

WString WMenuItem::GetText() const {
    return aktion_ ? WString(aktion_->text()) : WString("");
}

void WMenuItem::SetText(const WString& text) {
    if (aktion_)
        aktion_->setText(text.qt());
}

void WMenuItem::SetHintText(const WString& text) {
    if (aktion_)
        aktion_->setStatusTip(text.qt());
}

WString WMenuItem::GetHintText() const {
    return aktion_ ? WString(aktion_->statusTip()) : WString("");
}

bool WMenuItem::Click() {
    WEventData daten;
    return CallEventHandler(WClickEvent, &daten);
}

WString WPopupMenu::GetText() const {
    return menue_ ? WString(menue_->title()) : WString("");
}

void WPopupMenu::SetText(const WString& text) {
    if (menue_)
        menue_->setTitle(text.qt());
}

void WPopupMenu::SetHintText(const WString& text) {
    // A menu's status tip sits on its menuAction, the entry that stands for it in the bar.
    if (menue_)
        menue_->menuAction()->setStatusTip(text.qt());
}

WString WPopupMenu::GetHintText() const {
    return menue_ ? WString(menue_->menuAction()->statusTip()) : WString("");
}

// ---------------------------------------------------------------------------------------------

// Looks at every key press of the application while the menu is set on a form.
class WMenu::Filter : public QObject {
  public:
    explicit Filter(WMenu* menue) : menue_(menue) {}

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const QEvent::Type typ = ereignis->type();
        // Alt alone is a press and a release of Alt with nothing between: a click, another key or
        // a switch to another window (Alt+Tab) makes it part of something else.
        if (typ == QEvent::MouseButtonPress || typ == QEvent::ApplicationDeactivate)
            alt_allein_ = false;
        // The filter sees every event of the application, so all but keys leave early.
        if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(objekt);
        // A key also passes by on its way through the window object, which is no QWidget; it
        // counts only once it reaches a widget.
        if (!widget || !menue_->verbunden_ || !gehoert_zur_form(widget))
            return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Comes before the letter test because Alt, F10 and Escape are no letters, and because any
        // other key pressed must clear alt_allein_.
        if (menue_tasten(widget, *taste))
            return true;
        if (typ != QEvent::KeyPress || taste->key() < Qt::Key_A || taste->key() > Qt::Key_Z)
            return false;
        unsigned mod = 0;
        const Qt::KeyboardModifiers m = taste->modifiers() & ~Qt::KeypadModifier;
        if (m & Qt::ControlModifier)
            mod |= wmenue::strg;
        if (m & Qt::ShiftModifier)
            mod |= wmenue::umschalt;
        if (m & Qt::AltModifier)
            mod |= wmenue::alt;
        // The tables have no bit for Meta. Without this exit, Meta+Ctrl+C would run the command of
        // Ctrl+C.
        if (m & Qt::MetaModifier)
            return false;
        // Ctrl+Shift+C arrives as 'A' + 2 = 'C' with strg and umschalt set. A letter without
        // modifiers is looked up too; if no entry matches, it goes on to the control.
        if (!menue_->fuehre_taste_aus(static_cast<char>('A' + (taste->key() - Qt::Key_A)), mod))
            return false;
        w_tasten_fuer_befehl(taste->key());
        return true;
    }

  private:
    // F10 and Alt alone open the menu bar's first menu, as on the desktop the program came from;
    // the arrow keys then walk the menus and their items (Qt's own handling), and Escape or F10
    // leaves the bar with the keyboard back where it was. Only keys of the form's own window and
    // of its menus count, not those of a window it owns. True when the key was the menu bar's.
    bool menue_tasten(QWidget* widget, const QKeyEvent& taste) {
        QMenuBar* leiste = menue_->leiste_;
        if (!leiste || taste.isAutoRepeat())
            return false;
        // An open menu is a window of its own, so its keys do not come from the form's window and
        // it has to be recognised separately.
        QMenu* offen = qobject_cast<QMenu*>(widget->window());
        if (widget->window() != menue_->fenster_ && !(offen && menue_->ist_eigenes_popup(offen)))
            return false;
        const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
        if (taste.type() == QEvent::KeyPress) {
            // Alt's own flag is masked out, since it may already be set in the press of Alt
            // itself.
            const bool alt = taste.key() == Qt::Key_Alt && (mod & ~Qt::AltModifier) == Qt::NoModifier;
            // A press of Alt seen again on its way to the parents is still the same press.
            alt_allein_ = alt || (alt_allein_ && taste.key() == Qt::Key_Alt);
            // Only an open menu takes Escape here; otherwise the key passes on.
            if (taste.key() == Qt::Key_Escape && mod == Qt::NoModifier && offen) {
                offen->hide();
                return true;
            }
            if (taste.key() != Qt::Key_F10 || mod != Qt::NoModifier)
                return false;
        } else {
            if (taste.key() != Qt::Key_Alt || !alt_allein_)
                return false;
            // Used up, so the next release of Alt counts only after a new press. With Alt+F the
            // press of F has already cleared the flag and the release of Alt does nothing.
            alt_allein_ = false;
        }
        w_tasten_fuer_befehl(taste.key());
        if (offen)
            offen->hide();
        else if (!leiste->actions().isEmpty() && leiste->isVisible())
            leiste->setActiveAction(leiste->actions().constFirst());
        return true;
    }

    // The form's window or a window it owns.
    bool gehoert_zur_form(QWidget* widget) const {
        QWidget* form_fenster = menue_->fenster_;
        if (!form_fenster)
            return false;
        // Climbs from window to window through the parents: a message box owned by a dialog of the
        // form reaches the form in two steps.
        for (QWidget* w = widget->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            if (w == form_fenster)
                return true;
        return false;
    }

    // The menu owns this filter through filter_, so the plain pointer stays valid as long as the
    // filter lives.
    WMenu* menue_;
    bool alt_allein_ = false;
};

// Compares the menu objects themselves, so a context menu of some control does not count as one of
// the bar's.
bool WMenu::ist_eigenes_popup(const QMenu* menue) const {
    for (const auto& p : popups_)
        if (p->qt_menu() == menue)
            return true;
    return false;
}

WMenu::WMenu(const WString& name, const void*) : filter_(std::make_unique<Filter>(this)) {
    auto* leiste = new QMenuBar;
    // Keeps the bar inside the form's window on desktops that would otherwise show it in a shared
    // bar of their own.
    leiste->setNativeMenuBar(false);
    leiste_ = leiste;
    // Shortcuts and menu are looked up separately under the same name, and either may be absent.
    // Without a menu table the bar stays empty, but the shortcuts are still loaded.
    const wmenue::Beschleuniger* tabelle = wmenue::finde_tabelle(name.qt());
    if (tabelle)
        tasten_ = tabelle->tasten;
    const wmenue::Menue* menue = wmenue::finde_menue(name.qt());
    if (!menue)
        return;
    for (const wmenue::Popup& p : menue->popups) {
        QMenu* qmenue = leiste->addMenu(QString::fromUtf8(p.text));
        popups_.push_back(std::make_unique<WPopupMenu>(qmenue));
        for (const wmenue::Eintrag& e : p.eintraege) {
            // The number 0 marks a separator, so it gets no WMenuItem and no command can use 0.
            if (e.id == 0) {
                qmenue->addSeparator();
                continue;
            }
            QAction* aktion = qmenue->addAction(QString::fromUtf8(e.text));
            if (e.hinweis)
                aktion->setStatusTip(QString::fromUtf8(e.hinweis));
            eintraege_.push_back(std::make_unique<WMenuItem>(aktion, e.id));
        }
    }
    // Each item shows its shortcut behind a tab, as the loader of the table wrote it.
    for (const wmenue::Taste& t : tasten_) {
        WMenuItem* item = GetItem(t.befehl);
        if (!item)
            continue;
        QString text = item->GetText().qt();
        const int tab = text.indexOf(QLatin1Char('\t'));
        // Replaces whatever stands behind the first tab, or adds a tab. With strg and O, "Open"
        // becomes "Open", a tab and "Ctrl+O". If a command has two shortcuts, the item shows the
        // later one, while both keys work.
        text = tab >= 0 ? text.left(tab + 1) : text + QLatin1Char('\t');
        if (t.modifikatoren & wmenue::strg)
            text += QStringLiteral("Ctrl+");
        if (t.modifikatoren & wmenue::umschalt)
            text += QStringLiteral("Shift+");
        if (t.modifikatoren & wmenue::alt)
            text += QStringLiteral("Alt+");
        text += QLatin1Char(t.buchstabe);
        item->SetText(text);
    }
}

// The filter goes first, so that no key reaches a menu half taken down. The items go before the
// bar, because the bar's menus own the actions from which the items still disconnect.
WMenu::~WMenu() {
    loese_von_form();
    eintraege_.clear();
    popups_.clear();
    delete leiste_.data();
}

WPopupMenu* WMenu::GetPopupMenu(int position) const {
    if (position < 0 || position >= static_cast<int>(popups_.size()))
        return nullptr;
    return popups_[static_cast<std::size_t>(position)].get();
}

WMenuItem* WMenu::GetItem(int befehl) const {
    for (const auto& e : eintraege_)
        if (e->GetCommandId() == befehl)
            return e.get();
    return nullptr;
}

bool WMenu::fuehre_taste_aus(char buchstabe, unsigned modifikatoren) {
    for (const wmenue::Taste& t : tasten_) {
        // The modifiers must match exactly: an entry with strg alone does not run for strg and
        // umschalt together.
        if (t.buchstabe != buchstabe || t.modifikatoren != modifikatoren)
            continue;
        // The first matching entry runs, even when its item is missing.
        if (WMenuItem* item = GetItem(t.befehl))
            item->Click();
        return true;
    }
    return false;
}

QMenuBar* WMenu::verbinde_mit_form(QWidget* fenster) {
    // Leaves the former form first, so a menu can be moved straight from one window to another.
    loese_von_form();
    fenster_ = fenster;
    verbunden_ = true;
    // As a child of the window the bar would be deleted with it; loese_von_form takes it back
    // before that.
    if (leiste_ && fenster)
        leiste_->setParent(fenster);
    // Installed on the application and not on the window, so that shortcuts also work in windows
    // the form owns.
    qApp->installEventFilter(filter_.get());
    return leiste_;
}

void WMenu::loese_von_form() {
    // A second call does nothing, so the destructor and verbinde_mit_form can call this without
    // asking.
    if (!verbunden_)
        return;
    qApp->removeEventFilter(filter_.get());
    if (leiste_) {
        // A widget without a parent counts as a window of its own, so the bar is hidden before it
        // is taken out.
        leiste_->hide();
        leiste_->setParent(nullptr);
    }
    fenster_ = nullptr;
    verbunden_ = false;
}
