#pragma once
// Makes the Qt widget of one dialog-template item, as the dialog manager makes a control window
// from its template: the class picks the widget, the styles its look, the rectangle is
// converted from dialog units. Control objects attach to these widgets later.

#include <QWidget>

#include "platform/wdialogtemplate.h"
#include "platform/wdialogunits.h"

namespace welemente {

// The widget, a child of `client` (already at its template size); null for a class the layer does
// not know. One outside the client area takes no focus.
QWidget* erzeuge(const wvorlage::Element& element, QWidget* client, const DialogEinheiten& einheiten,
                 const QFont& vorlagen_schrift);

// The template styles of a widget made by `erzeuge`.
std::uint32_t stil(const QWidget* widget);

}  // namespace welemente
