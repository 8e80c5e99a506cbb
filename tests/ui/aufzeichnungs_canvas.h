/*
 * The drawing and document calls turn their arguments into one string each and pass it to
 * schreibe, which appends it to a list the caller owns, so a test can compare a routine's output
 * line by line in call order. Usual values leave no trace and unusual ones add a suffix, which
 * keeps ordinary lines short.
 */
#pragma once
// A printer canvas that draws nothing and writes down every call instead, one line per call,
// with the coordinates as the routine passed them:
//     "font Verdana 170 400", "pen 0,0,128 0", "text 1584,136 Numarel",
//     "symbol 720,3301 120x190 a", "line 451,714 4608,714", "frame 528,1088 3840x1360",
//     "picture 1027,1360 2745x884 from 0,0 301x97", "start Berechnung", "page", "end page", ...

#include <string>
#include <vector>

#include "platform/wcanvas.h"

class AufzeichnungsCanvas : public WPrinterCanvas {
  public:
    // The list is held by reference, so it must outlive the canvas; new lines go after whatever it
    // already holds.
    AufzeichnungsCanvas(int breite, int hoehe, std::vector<std::string>& aufzeichnung)
        : breite_(breite), hoehe_(hoehe), a_(aufzeichnung) {}

    WRect GetSize() const override { return {0, 0, breite_, hoehe_}; }
    bool StartDocument(const WString& name, const char*) override { return schreibe("start " + s(name)); }
    bool StartPage(bool) override { return schreibe("page"); }
    bool EndPage() override { return schreibe("end page"); }
    bool EndDocument() override { return schreibe("end document"); }
    // Only the first call leaves a line. The flag is not reset by StartPage, so a clear on a
    // second page goes unrecorded.
    void Clear() override {
        if (!geleert_)
            schreibe("clear");
        geleert_ = true;
    }
    void SetFont(const WFont& f) override {
        schreibe("font " + s(f.GetFaceName()) + " " + std::to_string(f.GetPointSize()) + " " +
                 std::to_string(f.GetWeight()) + (f.IsSymbol() ? " symbol" : ""));
    }
    void SetPen(const WPen& p) override {
        schreibe("pen " + farbe(p.GetColor()) + " " + std::to_string(p.GetWidth()) +
                 (p.GetStyle() == WPSSolid ? "" : " not solid"));
    }
    bool DrawText(const WPoint& p, const WString& t, int laenge, WRect*, int flags) override {
        return schreibe("text " + punkt(p) + " " + s(t) + extra(laenge, flags));
    }
    // The word "symbol" marks this rectangle overload, whatever the font or text; the point
    // overload writes "text".
    bool DrawText(const WRect& r, const WString& t, int laenge, unsigned long flags, WRect*) override {
        return schreibe("symbol " + rechteck(r) + " " + s(t) + extra(laenge, int(flags)));
    }
    bool DrawLine(const WPoint& a, const WPoint& b) override {
        return schreibe("line " + punkt(a) + " " + punkt(b));
    }
    bool DrawRectangle(const WRect& r, bool fuellen) override {
        return schreibe((fuellen ? "filled " : "frame ") + rechteck(r));
    }
    // The suffix is missing only when the operation is WSRCCopy and stretching is on. The source
    // canvas itself is not recorded.
    bool DrawFromCanvas(const WRect& ziel, const WRect& quelle, const WCanvas&, unsigned long op,
                        bool strecken) override {
        return schreibe("picture " + rechteck(ziel) + " from " + rechteck(quelle) +
                        (op == WSRCCopy && strecken ? "" : " not a stretched copy"));
    }

  private:
    static std::string s(const WString& t) { return t.qt().toStdString(); }
    static std::string punkt(const WPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    static std::string rechteck(const WRect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.GetWidth()) +
               "x" + std::to_string(r.GetHeight());
    }
    static std::string farbe(const WColor& c) {
        return std::to_string(c.GetRed()) + "," + std::to_string(c.GetGreen()) + "," +
               std::to_string(c.GetBlue());
    }
    // A length of -1 and flags of 0 add nothing; length 5 with flags 0 gives " length 5".
    static std::string extra(int laenge, int flags) {
        return (laenge == -1 ? "" : " length " + std::to_string(laenge)) +
               (flags == 0 ? "" : " flags " + std::to_string(flags));
    }
    // The constant true becomes the result of the bool calls, so a routine that checks them sees
    // each one succeed.
    bool schreibe(const std::string& zeile) {
        a_.push_back(zeile);
        return true;
    }

    int breite_, hoehe_;
    std::vector<std::string>& a_;
    bool geleert_ = false;
};
