#pragma once
// What each drawing of the picture sources shows, in the words of the list, for its accessible
// name; the quantities it names come from its labels.

#include <QString>

// The description of the drawing with this key; empty for a key that is no drawing.
QString zeichnung_beschreibung(const QString& schluessel);
