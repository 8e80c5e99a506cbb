#pragma once
// The formula area's controls on a form made from the main window's dialog template: the main form
// and a test's plain form attach them the same way, each to the template item of the name the
// control's member stands for.

struct Formelbereich;
class WForm;

// Makes every control of the area and attaches it to the item of that name in the template `form`
// was made from; the rows and options by number (textb_parameter_3 is the box of row 3). Every
// member is set, so later steps may rely on it; false when an item is missing or of another class
// (its control then has no window). The area's `fenster` is the caller's to set.
bool haenge_formelbereich_an(Formelbereich& f, WForm& form);

// Deletes the controls haenge_formelbereich_an made and sets their members back to null.
void loese_formelbereich(Formelbereich& f);
