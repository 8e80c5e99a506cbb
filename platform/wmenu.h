#pragma once
// Menus and accelerator tables. A menu resource is data (popups with their items); a WMenu made
// from it also loads the accelerator table of the same name, writes each item's shortcut behind
// a tab into its text, and while the menu is set on a form its accelerators run the commands:
// a Ctrl+letter typed anywhere in that form (or a window it owns) looks the table up from the
// top and the first matching entry runs its item's ClickEvent. The key is then not typed. F10 and
// Alt pressed and released alone open the bar's first menu; Escape closes it.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "platform/kern/wstring.h"
#include "platform/weventgenerator.h"

namespace wmenue {

struct Eintrag {
    int id;            // command id; 0 for a separator
    const char* text;  // UTF-8
    const char* hinweis;
};

struct Popup {
    const char* text;
    std::vector<Eintrag> eintraege;
};

struct Menue {
    const char* name;  // compared without regard to case
    std::vector<Popup> popups;
};

enum Modifikator : unsigned { strg = 1, umschalt = 2, alt = 4 };

struct Taste {
    char buchstabe;  // 'A'..'Z'
    unsigned modifikatoren;
    int befehl;
};

struct Beschleuniger {
    const char* name;  // the menu's name
    std::vector<Taste> tasten;
};

void registriere(const Menue* menue);
void registriere(const Beschleuniger* tabelle);

// The menu of that name, compared without regard to case, or null.
const Menue* finde_menue(const QString& name);

struct Registrierung {
    explicit Registrierung(const Menue* m) { registriere(m); }
    explicit Registrierung(const Beschleuniger* b) { registriere(b); }
};

}  // namespace wmenue

class WMenuObject : public WEventGenerator {
  public:
    virtual WString GetText() const = 0;
    virtual void SetText(const WString& text) = 0;
    virtual void SetHintText(const WString& text) = 0;
    virtual WString GetHintText() const = 0;
};

class WMenuItem : public WMenuObject {
  public:
    WMenuItem(QAction* aktion, int befehl);
    ~WMenuItem() override;

    int GetCommandId() const { return befehl_; }
    WString GetText() const override;
    void SetText(const WString& text) override;
    void SetHintText(const WString& text) override;
    WString GetHintText() const override;
    QAction* qt_action() const { return aktion_; }

    // Runs the item's ClickEvent, as a click on it does.
    bool Click();

  private:
    QPointer<QAction> aktion_;
    int befehl_;
};

class WPopupMenu : public WMenuObject {
  public:
    explicit WPopupMenu(QMenu* menue) : menue_(menue) {}
    WString GetText() const override;
    void SetText(const WString& text) override;
    void SetHintText(const WString& text) override;
    WString GetHintText() const override;
    QMenu* qt_menu() const { return menue_; }

  private:
    QPointer<QMenu> menue_;
};

class WMenu : public WEventGenerator {
  public:
    // The menu resource of that name with its accelerator table; an unknown name gives an
    // empty menu.
    explicit WMenu(const WString& name, const void* module = nullptr);
    ~WMenu() override;

    WPopupMenu* GetPopupMenu(int position) const;
    WMenuItem* GetItem(int befehl) const;
    int GetPopupCount() const { return static_cast<int>(popups_.size()); }

    // Runs the accelerator of a Ctrl/Shift/Alt + letter combination; true when one ran.
    bool fuehre_taste_aus(char buchstabe, unsigned modifikatoren);

    // Used by WForm::SetMenu / ClearMenu: the menu bar goes into the form's window, and the
    // accelerators work in it and in every window it owns.
    QMenuBar* verbinde_mit_form(QWidget* fenster);
    void loese_von_form();
    QMenuBar* qt_menubar() const { return leiste_; }

  private:
    class Filter;
    // Whether `menue` is one of the bar's menus.
    bool ist_eigenes_popup(const QMenu* menue) const;
    QPointer<QMenuBar> leiste_;
    std::vector<std::unique_ptr<WPopupMenu>> popups_;
    std::vector<std::unique_ptr<WMenuItem>> eintraege_;
    std::vector<wmenue::Taste> tasten_;
    QPointer<QWidget> fenster_;
    bool verbunden_ = false;
    std::unique_ptr<Filter> filter_;
};
