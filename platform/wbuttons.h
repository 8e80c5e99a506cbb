#pragma once
// Buttons. Each raises ClickEvent when the user clicks it (or presses Space on it); a check
// state that the program sets raises none.
//
// Option buttons keep the groups of their template: a group starts at an item with the group
// style and runs to the next such item, in template order. A click checks the button and
// unchecks the other option buttons of its group, then reports; SetChecked(true) does the same
// without the report.

#include <QPointer>
#include <vector>

#include "platform/wwindow.h"

class QAbstractButton;

// What the three kinds share: the caption and the click report.
class WButton : public WWindow {
  public:
    WString GetText() const override;
    void SetText(const WString& text) override;

  protected:
    QAbstractButton* knopf() const;
    // Attaches to a button widget of the template class `erwartet`; a user's click runs
    // geklickt().
    bool binde_knopf(QWidget* widget, const char* klasse, const char* erwartet);
    virtual void geklickt();
};

class WCommandButton : public WButton {
  public:
    void SetPressed(bool gedrueckt);

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
};

// A button with a check state.
class WCheckButton : public WButton {
  public:
    bool GetChecked() const;
    void SetChecked(bool an = true, bool = true);
    // Where the button draws `text` as its caption, in its own coordinates: the point behind the
    // text's last character (blanks included) on the caption's baseline.
    WPoint textende(const WString& text) const;
};

class WOptionButton : public WCheckButton {
  public:
    // Checking a button also unchecks the others of its group; unchecking touches only it.
    void SetChecked(bool an = true, bool = true);
    // The option buttons of this one's group, this one included, in template order.
    std::vector<QAbstractButton*> gruppe() const;

  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
    void geklickt() override;

  private:
    // The group as last found with every option button of its items there. A form's template and
    // its widgets stay for the form's life, and finding the group walked the template's items and
    // looked up each member's widget on every check: a title choice checks three times. A member
    // gone (or this button's own widget not among them) has it looked for again.
    mutable std::vector<QPointer<QAbstractButton>> gruppe_;
};

class WCheckBox : public WCheckButton {
  protected:
    bool anbinden(QWidget* widget, const char* klasse) override;
};
