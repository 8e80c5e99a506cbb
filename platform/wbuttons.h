#pragma once
// Buttons. Each raises ClickEvent when the user clicks it (or presses Space on it); a check
// state that the program sets raises none.
//
// Option buttons keep the groups of their template: a group starts at an item with the group
// style and runs to the next such item, in template order. A click checks the button and
// unchecks the other option buttons of its group, then reports.

#include "platform/wwindow.h"

class QAbstractButton;

class WCommandButton : public WWindow {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;
    void SetPressed(bool gedrueckt);

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
};

class WOptionButton : public WWindow {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;
    bool GetChecked() const;
    void SetChecked(bool an = true, bool = true);

    // The option buttons of this one's group, this one included, in template order.
    std::vector<QAbstractButton*> gruppe() const;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;

  private:
    void geklickt();
};

class WCheckBox : public WWindow {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;
    bool GetChecked() const;
    void SetChecked(bool an = true, bool = true);

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
};
