#pragma once
// A formula's TeX source as a line of text a reader can follow and a screen reader can speak:
// "Y = \sqrt{B^2 + Z^2}" reads "Y = Wurzel aus (B² + Z²)". Fractions become "/", roots "Wurzel
// aus", Greek letters and operators their characters, digits in scripts Unicode scripts. A command
// it does not know stays in the text with its backslash, so that a check of the page finds it.

#include <QString>

QString tex_als_text(const QString& tex);
