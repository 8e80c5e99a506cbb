#pragma once
// What the formula area shows, read as the user reads it: Greek letters are drawn by overlay labels
// over blanks the texts leave for them, so a text alone does not say what the user reads.

#include <QString>

struct Formelbereich;

// A row label (1-8) as the user reads it: its Greek overlay letter in place of the blanks left for it.
QString zeilenlabel(Formelbereich& f, int zeile);
// An option caption with the Greek letter drawn behind it.
QString optionstext(Formelbereich& f, int option);
