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

void registriere(const Menue* menue) {
    menues().push_back(menue);
}
void registriere(const Beschleuniger* tabelle) {
    tabellen().push_back(tabelle);
}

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
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(objekt);
        if (!widget || !menue_->verbunden_ || !gehoert_zur_form(widget))
            return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() < Qt::Key_A || taste->key() > Qt::Key_Z)
            return false;
        unsigned mod = 0;
        const Qt::KeyboardModifiers m = taste->modifiers() & ~Qt::KeypadModifier;
        if (m & Qt::ControlModifier)
            mod |= wmenue::strg;
        if (m & Qt::ShiftModifier)
            mod |= wmenue::umschalt;
        if (m & Qt::AltModifier)
            mod |= wmenue::alt;
        if (m & Qt::MetaModifier)
            return false;
        if (!menue_->fuehre_taste_aus(static_cast<char>('A' + (taste->key() - Qt::Key_A)), mod))
            return false;
        w_tasten_fuer_befehl(taste->key());
        return true;
    }

  private:
    // The form's window or a window it owns.
    bool gehoert_zur_form(QWidget* widget) const {
        QWidget* form_fenster = menue_->fenster_;
        if (!form_fenster)
            return false;
        for (QWidget* w = widget->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            if (w == form_fenster)
                return true;
        return false;
    }

    WMenu* menue_;
};

WMenu::WMenu(const WString& name, const void*) : filter_(std::make_unique<Filter>(this)) {
    auto* leiste = new QMenuBar;
    leiste->setNativeMenuBar(false);
    leiste_ = leiste;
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
    loese_von_form();
    fenster_ = fenster;
    verbunden_ = true;
    if (leiste_ && fenster)
        leiste_->setParent(fenster);
    qApp->installEventFilter(filter_.get());
    return leiste_;
}

void WMenu::loese_von_form() {
    if (!verbunden_)
        return;
    qApp->removeEventFilter(filter_.get());
    if (leiste_) {
        leiste_->hide();
        leiste_->setParent(nullptr);
    }
    fenster_ = nullptr;
    verbunden_ = false;
}
