#pragma once
// A font as the program names it: a face of the original desktop, a point size and a weight. The
// faces are mapped to metric-compatible free fonts; on screen the pixel size is that of 96 DPI, so
// the pixel-fixed layout of the windows does not depend on the desktop's resolution.

#include <QFont>

#include "platform/kern/wstring.h"

class WInfoCanvas;

class WFont {
  public:
    enum Zeichensatz { standard_zeichensatz = 0, symbol_zeichensatz = 2 };

    WFont() = default;
    WFont(const char* face, int punkte, int gewicht = 400, bool kursiv = false, bool unterstrichen = false,
          bool durchgestrichen = false, Zeichensatz zeichensatz = standard_zeichensatz);
    // The string form "8.Arial", "8.MS Sans Serif.Bold": point size, face, then any of "Bold",
    // "Italic", "Underline", "Strikeout". A text without a leading number keeps 8 points.
    explicit WFont(const char* beschreibung, const WInfoCanvas* canvas = nullptr);

    const WString& GetFaceName() const { return face_; }
    int GetPointSize() const { return punkte_; }
    int GetWeight() const { return gewicht_; }
    bool IsSymbol() const { return zeichensatz_ == symbol_zeichensatz; }

    // The Qt font for the screen.
    QFont qt() const;

    bool operator==(const WFont&) const = default;

    // Pixel height of a point size on the screen the layout was made for (96 DPI).
    static int bildschirm_pixel(int punkte);

    // Character height in device pixels of a font made without a canvas: the point size at the
    // display's resolution, rounded, whatever device it is drawn on.
    static int zeichenhoehe(int punkte, double anzeige_dpi);
    // The display's vertical pixels per inch (96 when there is no screen).
    static double anzeige_dpi();

    // The free face that stands in for a face of the original desktop.
    static QString ersatz(const QString& face);

  private:
    WString face_ = "MS Sans Serif";
    int punkte_ = 8;
    int gewicht_ = 400;
    bool kursiv_ = false;
    bool unterstrichen_ = false;
    bool durchgestrichen_ = false;
    Zeichensatz zeichensatz_ = standard_zeichensatz;
};

// Text in the Symbol font is stored as Latin letters; for display it becomes the Greek letters
// that the Symbol encoding puts at those places.
QString symbol_nach_unicode(const QString& text);
