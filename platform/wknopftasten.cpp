#include "platform/wknopftasten.h"

#include <QPushButton>

#include "platform/wdialogtemplate.h"
#include "platform/welemente.h"

namespace wknopftasten {

namespace {

QPushButton* knopf_mit(QWidget& fenster, std::uint32_t stil) {
    for (QPushButton* knopf : fenster.findChildren<QPushButton*>())
        if (welemente::stil(knopf) & stil)
            return knopf;
    return nullptr;
}

bool ist_enter(const QKeyEvent& taste) {
    return taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter;
}

}  // namespace

bool druecke(QWidget& fenster, const QKeyEvent& taste) {
    // Shift+Enter or Ctrl+Escape are the controls' own; the keypad's Enter is Enter.
    if ((taste.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QPushButton* knopf = nullptr;
    if (ist_enter(taste)) {
        QPushButton* standard = knopf_mit(fenster, wvorlage::standard_knopf);
        if (!standard)
            return false;
        auto* fokus = qobject_cast<QPushButton*>(fenster.focusWidget());
        knopf = fokus && fokus->window() == &fenster ? fokus : standard;
    } else if (taste.key() == Qt::Key_Escape) {
        knopf = knopf_mit(fenster, wvorlage::abbruch_knopf);
    }
    if (!knopf)
        return false;
    // A key held down presses once: a second "OK" would save again into a closing window.
    if (!taste.isAutoRepeat() && knopf->isVisible() && knopf->isEnabled())
        knopf->click();
    return true;
}

}  // namespace wknopftasten
