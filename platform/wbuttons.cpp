/*
 * Ties the button classes to Qt button widgets. binde_knopf checks the template class and routes
 * the widget's click to the virtual geklickt, which raises WClickEvent. Caption and check state
 * live in the widget and are reached through knopf(), which is null without a bound button. Option
 * buttons leave Qt's own exclusivity off; gruppe() works out their group from the form's template,
 * and SetChecked applies it.
 */
#include "platform/wbuttons.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstring>

#include "platform/wdialogtemplate.h"
#include "platform/wtextlage.h"

// ---- WButton

QAbstractButton* WButton::knopf() const {
    return qobject_cast<QAbstractButton*>(widget_.data());
}

bool WButton::binde_knopf(QWidget* widget, const char* klasse, const char* erwartet) {
    auto* k = qobject_cast<QAbstractButton*>(widget);
    if (!k || std::strcmp(klasse, erwartet) != 0)
        return false;
    // Qt emits clicked for a user's click but not for setChecked, so a state set by the program
    // raises no event. The call is virtual: an option button runs its own geklickt.
    QObject::connect(k, &QAbstractButton::clicked, k, [this] { geklickt(); });
    return true;
}

void WButton::geklickt() {
    WEventData daten;
    CallEventHandler(WClickEvent, &daten);
}

WString WButton::GetText() const {
    return knopf() ? WString(knopf()->text()) : WString("");
}

void WButton::SetText(const WString& text) {
    if (QAbstractButton* k = knopf())
        k->setText(text.qt());
}

// ---- WCommandButton

bool WCommandButton::anbinden(QWidget* widget, const char* klasse) {
    return binde_knopf(widget, klasse, "WCommandButton");
}

void WCommandButton::SetPressed(bool gedrueckt) {
    if (QAbstractButton* k = knopf())
        k->setDown(gedrueckt);
}

// ---- WCheckButton

bool WCheckButton::GetChecked() const {
    return knopf() && knopf()->isChecked();
}

void WCheckButton::SetChecked(bool an, bool) {
    if (QAbstractButton* k = knopf()) {
        const QSignalBlocker still(k);
        k->setChecked(an);
    }
}

WPoint WCheckButton::textende(const WString& text) const {
    QAbstractButton* k = knopf();
    if (!k)
        return {};
    QStyleOptionButton option;
    option.initFrom(k);
    // The text asked about may differ from the button's present caption, so it replaces what the
    // option holds.
    option.text = text.qt();
    const QStyle::SubElement inhalt =
        qobject_cast<QRadioButton*>(k) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    const QRect flaeche = k->style()->subElementRect(inhalt, &option, k);
    // The styles draw a check or option caption left-aligned and centred in that area.
    const Qt::Alignment ausrichtung =
        QStyle::visualAlignment(k->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetricsF masse(k->font());
    const QPointF anfang = textursprung(flaeche, ausrichtung, masse, option.text);
    // The advance counts trailing blanks, which a bounding rectangle would drop. An origin at x =
    // 20 and an advance of 35.4 give x = 55.
    return {qRound(anfang.x() + masse.horizontalAdvance(option.text)), qRound(anfang.y())};
}

// ---- WOptionButton

bool WOptionButton::anbinden(QWidget* widget, const char* klasse) {
    if (!binde_knopf(widget, klasse, "WOptionButton"))
        return false;
    // Qt's auto-exclusivity would span the radio buttons of one parent across template groups, and
    // would refuse to uncheck the checked one.
    if (auto* k = qobject_cast<QRadioButton*>(widget))
        k->setAutoExclusive(false);
    return true;
}

std::vector<QAbstractButton*> WOptionButton::gruppe() const {
    QAbstractButton* ich_selbst = knopf();
    // A member gone reads as nullptr.
    std::vector<QAbstractButton*> mitglieder(gruppe_.begin(), gruppe_.end());
    // An empty list fails the second test, so the first call falls through to the search.
    if (std::find(mitglieder.begin(), mitglieder.end(), nullptr) == mitglieder.end() &&
        std::find(mitglieder.begin(), mitglieder.end(), ich_selbst) != mitglieder.end())
        return mitglieder;
    mitglieder.clear();
    gruppe_.clear();
    const WWindow* form = eltern();
    if (!form || !form->vorlage() || !widget_)
        return {ich_selbst};
    const int meine_id = widget_->property("wid").toInt();
    const auto& elemente = form->vorlage()->elemente;
    std::size_t anfang = 0;
    std::size_t ich = 0;
    // Finds the last group start up to and including this button's item. With starts at 0 and 3
    // and this button at 4, anfang is 3 and ich is 4.
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (elemente[i].stil & wvorlage::gruppe)
            anfang = i;
        if (elemente[i].id == meine_id) {
            ich = i;
            break;
        }
    }
    bool alle_da = true;
    for (std::size_t i = anfang; i < elemente.size(); ++i) {
        // Only a start behind this button ends the group; its own item may be the start.
        if (i > ich && (elemente[i].stil & wvorlage::gruppe))
            break;
        if (std::strcmp(elemente[i].klasse, "WOptionButton") != 0)
            continue;
        if (auto* k = qobject_cast<QAbstractButton*>(form->vorlagen_widget(elemente[i].id)))
            mitglieder.push_back(k);
        else
            alle_da = false;
    }
    // An incomplete group is returned but not kept, so a widget that appears later is still found.
    if (alle_da)
        gruppe_.assign(mitglieder.begin(), mitglieder.end());
    return mitglieder;
}

void WOptionButton::SetChecked(bool an, bool neu_zeichnen) {
    if (!an) {
        WCheckButton::SetChecked(false, neu_zeichnen);
        return;
    }
    QAbstractButton* ich = knopf();
    for (QAbstractButton* k : gruppe()) {
        const QSignalBlocker still(k);
        k->setChecked(k == ich);
    }
}

// The platform's radio button: a click always checks it, and its group follows.
void WOptionButton::geklickt() {
    if (!knopf())
        return;
    // Without auto-exclusivity Qt toggles the button, so a click on a checked one arrives here
    // unchecked. This checks it again before the event, and handlers see the group's final state.
    SetChecked(true);
    WButton::geklickt();
}

// ---- WCheckBox

bool WCheckBox::anbinden(QWidget* widget, const char* klasse) {
    return binde_knopf(widget, klasse, "WCheckBox");
}
