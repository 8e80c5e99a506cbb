#include "platform/wbuttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "platform/wdialogtemplate.h"
#include "platform/wform.h"

namespace {
QAbstractButton* knopf(const QPointer<QWidget>& w) {
    return qobject_cast<QAbstractButton*>(w.data());
}
}  // namespace

// ---- WCommandButton

bool WCommandButton::anbinden(QWidget* widget, const char* klasse) {
    auto* k = qobject_cast<QPushButton*>(widget);
    if (!k || std::strcmp(klasse, "WCommandButton") != 0)
        return false;
    QObject::connect(k, &QPushButton::clicked, k, [this] {
        WEventData daten;
        CallEventHandler(WClickEvent, &daten);
    });
    return true;
}

WString WCommandButton::GetText() const {
    return knopf(widget_) ? WString(knopf(widget_)->text()) : WString("");
}

void WCommandButton::SetText(const WString& text) {
    if (auto* k = knopf(widget_))
        k->setText(text.qt());
}

void WCommandButton::SetPressed(bool gedrueckt) {
    if (auto* k = knopf(widget_))
        k->setDown(gedrueckt);
}

// ---- WOptionButton

bool WOptionButton::anbinden(QWidget* widget, const char* klasse) {
    auto* k = qobject_cast<QRadioButton*>(widget);
    if (!k || std::strcmp(klasse, "WOptionButton") != 0)
        return false;
    k->setAutoExclusive(false);
    QObject::connect(k, &QRadioButton::clicked, k, [this] { geklickt(); });
    return true;
}

std::vector<QAbstractButton*> WOptionButton::gruppe() const {
    std::vector<QAbstractButton*> mitglieder;
    const WForm* form = eltern_form();
    if (!form || !form->vorlage() || !widget_)
        return {knopf(widget_)};
    const int meine_id = widget_->property("wid").toInt();
    const auto& elemente = form->vorlage()->elemente;
    std::size_t anfang = 0;
    std::size_t ich = 0;
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (elemente[i].stil & wvorlage::gruppe)
            anfang = i;
        if (elemente[i].id == meine_id) {
            ich = i;
            break;
        }
    }
    for (std::size_t i = anfang; i < elemente.size(); ++i) {
        if (i > ich && (elemente[i].stil & wvorlage::gruppe))
            break;
        if (std::strcmp(elemente[i].klasse, "WOptionButton") != 0)
            continue;
        if (auto* k = qobject_cast<QAbstractButton*>(form->vorlagen_widget(elemente[i].id)))
            mitglieder.push_back(k);
    }
    return mitglieder;
}

void WOptionButton::geklickt() {
    QAbstractButton* ich = knopf(widget_);
    if (!ich)
        return;
    for (QAbstractButton* k : gruppe()) {
        const QSignalBlocker still(k);
        k->setChecked(k == ich);
    }
    WEventData daten;
    CallEventHandler(WClickEvent, &daten);
}

WString WOptionButton::GetText() const {
    return knopf(widget_) ? WString(knopf(widget_)->text()) : WString("");
}

void WOptionButton::SetText(const WString& text) {
    if (auto* k = knopf(widget_))
        k->setText(text.qt());
}

bool WOptionButton::GetChecked() const {
    return knopf(widget_) && knopf(widget_)->isChecked();
}

void WOptionButton::SetChecked(bool an, bool andere_abwaehlen) {
    QAbstractButton* ich = knopf(widget_);
    if (!ich)
        return;
    // Checking a button with the second argument unchecks the other buttons of its group.
    if (an && andere_abwaehlen)
        for (QAbstractButton* k : gruppe())
            if (k != ich) {
                const QSignalBlocker still(k);
                k->setChecked(false);
            }
    const QSignalBlocker still(ich);
    ich->setChecked(an);
}

// ---- WCheckBox

bool WCheckBox::anbinden(QWidget* widget, const char* klasse) {
    auto* k = qobject_cast<QCheckBox*>(widget);
    if (!k || std::strcmp(klasse, "WCheckBox") != 0)
        return false;
    QObject::connect(k, &QCheckBox::clicked, k, [this] {
        WEventData daten;
        CallEventHandler(WClickEvent, &daten);
    });
    return true;
}

WString WCheckBox::GetText() const {
    return knopf(widget_) ? WString(knopf(widget_)->text()) : WString("");
}

void WCheckBox::SetText(const WString& text) {
    if (auto* k = knopf(widget_))
        k->setText(text.qt());
}

bool WCheckBox::GetChecked() const {
    return knopf(widget_) && knopf(widget_)->isChecked();
}

void WCheckBox::SetChecked(bool an, bool) {
    if (auto* k = knopf(widget_)) {
        const QSignalBlocker still(k);
        k->setChecked(an);
    }
}
