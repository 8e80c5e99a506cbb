#pragma once
// A colour as the forms use it: either an RGB value or one of the platform's colour values
// (1 to 16 fixed colours, 17 to 43 colours of the desktop). Plain value, no Qt type, so the
// widget-free core can pass colours around; the layer turns it into a QColor at the widget.

class WColor {
  public:
    // Colour value 30: the colour of the active window border, the "standard" design.
    static constexpr int AktiverRahmen = 30;

    constexpr WColor() = default;  // black
    constexpr WColor(int rot, int gruen, int blau)
        : rot_(klemme(rot)), gruen_(klemme(gruen)), blau_(klemme(blau)) {}
    // From a colour value; a value that the platform does not know gives black.
    explicit WColor(int farbwert);

    int GetRed() const { return rot_; }
    int GetGreen() const { return gruen_; }
    int GetBlue() const { return blau_; }
    // The colour value it was made from, 0 for an RGB colour.
    int GetColorValue() const { return farbwert_; }

    // Same shade: a colour value and the RGB it stands for are equal.
    friend bool operator==(const WColor& a, const WColor& b) {
        return a.rot_ == b.rot_ && a.gruen_ == b.gruen_ && a.blau_ == b.blau_;
    }

  private:
    static constexpr int klemme(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

    int rot_ = 0;
    int gruen_ = 0;
    int blau_ = 0;
    int farbwert_ = 0;
};
