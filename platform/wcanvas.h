#pragma once
// Drawing surfaces: an off-screen canvas that holds a bitmap, and a printer canvas on the printer
// chosen in the print dialog. Coordinates are device pixels of the surface, origin top-left.
//
// Texts are drawn in black on an opaque white background. A text at a point has its top-left
// corner there and is neither clipped nor wrapped; a text into a rectangle is clipped to it.
// In a Symbol font the stored Latin letters print as the Greek letters of that font.
//
// The drawing operations are virtual, so that a test can record what a routine draws.

#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/kern/wcolor.h"
#include "platform/kern/wrect.h"
#include "platform/kern/wstring.h"
#include "platform/wbitmap.h"
#include "platform/wfont.h"

class QPagedPaintDevice;

enum WPStyle { WPSSolid = 0, WPSDash = 1, WPSDot = 2, WPSNull = 5 };

// A pen: colour, width in device pixels (0: one pixel whatever the resolution) and style.
class WPen {
  public:
    WPen() = default;
    WPen(const WColor& farbe, int breite, WPStyle stil) : farbe_(farbe), breite_(breite), stil_(stil) {}
    const WColor& GetColor() const { return farbe_; }
    int GetWidth() const { return breite_; }
    WPStyle GetStyle() const { return stil_; }

  private:
    WColor farbe_;
    int breite_ = 0;
    WPStyle stil_ = WPSSolid;
};

// DrawText flags (the platform's values).
enum : unsigned long { WDTNoPrefix = 2048 };
// DrawFromCanvas raster operation: a plain copy of the source.
enum : unsigned long { WSRCCopy = 0x00CC0020 };

class WInfoCanvas {
  public:
    virtual ~WInfoCanvas() = default;
    // The drawable area: left and top 0, right and bottom its width and height in device pixels.
    virtual WRect GetSize() const { return {}; }
};

class WCanvas : public WInfoCanvas {
  public:
    WCanvas();
    ~WCanvas() override;
    WCanvas(const WCanvas&) = delete;
    WCanvas& operator=(const WCanvas&) = delete;

    // Makes an off-screen canvas compatible with the display.
    virtual bool Create(const WCanvas& vorbild, bool kompatibel);
    // Selects a bitmap into an off-screen canvas; it is the source of DrawFromCanvas.
    virtual bool SetBitmap(const WBitmap& bild);
    WRect GetSize() const override;

    virtual void SetFont(const WFont& schrift);
    virtual void SetPen(const WPen& stift);

    // A text at a point; `laenge` -1 for the whole text.
    virtual bool DrawText(const WPoint& punkt, const WString& text, int laenge = -1, WRect* umfang = nullptr,
                          int flags = 0);
    // A text into a rectangle, clipped to it, top-left aligned.
    virtual bool DrawText(const WRect& rechteck, const WString& text, int laenge = -1,
                          unsigned long flags = 0, WRect* umfang = nullptr);
    // The platform's names of the two.
    bool DrawTextA(const WPoint& p, const WString& t, int l = -1, WRect* u = nullptr, int f = 0) {
        return DrawText(p, t, l, u, f);
    }
    bool DrawTextA(const WRect& r, const WString& t, int l = -1, unsigned long f = 0, WRect* u = nullptr) {
        return DrawText(r, t, l, f, u);
    }
    virtual bool DrawLine(const WPoint& von, const WPoint& bis);
    // An outline when `fuellen` is false, else filled with the brush as well.
    virtual bool DrawRectangle(const WRect& rechteck, bool fuellen);
    // Copies (and with `strecken` stretches) the source rectangle of another canvas's bitmap; a bitmap
    // that stands at several densities is drawn from the one the stretch needs, and one stretched
    // beyond its densest form (a printout) from its source, drawn at the device's resolution.
    virtual bool DrawFromCanvas(const WRect& ziel, const WRect& quelle, const WCanvas& von,
                                unsigned long rasterop = WSRCCopy, bool strecken = true);

  protected:
    // The painter, or null when nothing can be drawn now (a document that did not start).
    QPainter* maler();
    const QImage& bitmap() const { return bitmap_; }

    std::unique_ptr<QPainter> maler_;

  private:
    bool zeichne_text(const QRect& rechteck, bool beschneiden, const WString& text, int laenge);

    QFont qt_schrift_;
    bool symbol_schrift_ = false;
    QPen qt_stift_{QColor(0, 0, 0), 0};
    QImage bitmap_;
    WBitmap bitmap_quelle_;  // what bitmap_ was selected from, for its denser forms
};

// A canvas on a printer. StartDocument begins the print job, StartPage a page; EndDocument
// finishes the job and Clear releases the printer.
class WPrinterCanvas : public WCanvas {
  public:
    WPrinterCanvas() = default;
    explicit WPrinterCanvas(std::shared_ptr<QPagedPaintDevice> drucker);
    ~WPrinterCanvas() override;

    // A canvas on a printer that writes a PDF file (tests and the "print to file" choice).
    static std::unique_ptr<WPrinterCanvas> PdfDatei(const QString& pfad);

    WRect GetSize() const override;
    virtual bool StartDocument(const WString& name, const char* ausgabedatei = nullptr);
    virtual bool StartPage(bool neu = true);
    virtual bool EndPage();
    virtual bool EndDocument();
    virtual void Clear();

  private:
    std::shared_ptr<QPagedPaintDevice> drucker_;
    bool seite_gezeichnet_ = false;
};
