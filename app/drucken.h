#pragma once
// Printing the calculation that the main window shows, on one page: product title and slogan, the
// formula's title and picture, the parameter rows, the result row, a band for the user's own
// notes and a footer. Every position, size and font size is a share of the printable area.

class Form1_Numarel;
class WCanvas;
class WBitmap;

// Asks for the printer ("Berechnung drucken") and prints; a cancelled dialog prints nothing.
void drucke_berechnung(Form1_Numarel& form);

// Draws the page on a canvas of `breite` x `hoehe` device pixels; `bildflaeche` holds the
// formula picture `bild`.
void zeichne_berechnung(const Form1_Numarel& form, WCanvas& seite, double breite, double hoehe,
                        const WCanvas& bildflaeche, const WBitmap& bild);
