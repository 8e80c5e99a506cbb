/*
 * Draws text, lines, rectangles and pictures through a QPainter, and reports false while none is
 * active. WPrinterCanvas makes that painter in StartDocument and drops it in EndDocument or Clear;
 * between them each page runs from StartPage to EndPage. Pen and font are kept in the canvas, so
 * they can be set before a document starts. A canvas with a selected bitmap serves as the source
 * for another canvas's DrawFromCanvas.
 */
#include "platform/wcanvas.h"

#include <QPagedPaintDevice>
#include <algorithm>

#include "platform/druck/wdruck.h"
#include "platform/vektor/wvektor.h"
#include "platform/wmodul.h"
#include "platform/wwindow.h"

namespace {

QRect qt_rechteck(const WRect& r) {
    // Built from origin and size, because QRect's corner form would count the right and bottom
    // edges as inside.
    return QRect(r.left, r.top, r.GetWidth(), r.GetHeight());
}

QString teiltext(const WString& text, int laenge) {
    return laenge < 0 ? text.qt() : text.qt().left(laenge);
}

}  // namespace

WCanvas::WCanvas() = default;

WCanvas::~WCanvas() = default;

bool WCanvas::Create(const WCanvas&, bool) {
    bitmap_ = QImage();
    bitmap_quelle_ = WBitmap();
    return true;
}

bool WCanvas::SetBitmap(const WBitmap& bild) {
    // Both are set together: bitmap_ gives the size at density 1, bitmap_quelle_ the denser forms.
    // DrawFromCanvas relies on them being the same picture.
    bitmap_ = bild.qt();
    bitmap_quelle_ = bild;
    return true;
}

WRect WCanvas::GetSize() const {
    return {0, 0, bitmap_.width(), bitmap_.height()};
}

QPainter* WCanvas::maler() {
    // A painter whose begin failed still exists but is inactive, hence both tests.
    return maler_ && maler_->isActive() ? maler_.get() : nullptr;
}

void WCanvas::SetFont(const WFont& schrift) {
    // Made without a canvas, the font's characters are as many device pixels high as the point
    // size gives on the display, whatever the printer's resolution.
    qt_schrift_ = schrift.qt();
    // QFont accepts only pixel sizes above 0, so a tiny font is held at 1.
    qt_schrift_.setPixelSize(std::max(1, WFont::zeichenhoehe(schrift.GetPointSize(), WFont::anzeige_dpi())));
    symbol_schrift_ = schrift.IsSymbol();
    if (QPainter* p = maler())
        p->setFont(qt_schrift_);
}

void WCanvas::SetPen(const WPen& stift) {
    qt_stift_ = QPen(qt_farbe(stift.GetColor()), stift.GetWidth(),
                     stift.GetStyle() == WPSDash   ? Qt::DashLine
                     : stift.GetStyle() == WPSDot  ? Qt::DotLine
                     : stift.GetStyle() == WPSNull ? Qt::NoPen
                                                   : Qt::SolidLine);
    qt_stift_.setCosmetic(stift.GetWidth() == 0);
    if (QPainter* p = maler())
        p->setPen(qt_stift_);
}

bool WCanvas::zeichne_text(const QRect& rechteck, bool beschneiden, const WString& text, int laenge) {
    QPainter* p = maler();
    if (!p)
        return false;
    // Cut before the conversion, so `laenge` counts characters of the stored text.
    const QString t = symbol_schrift_ ? symbol_nach_unicode(teiltext(text, laenge)) : teiltext(text, laenge);
    if (t.isEmpty())
        return true;
    // Font, colours and clip set here must not leak into later drawing.
    p->save();
    p->setFont(qt_schrift_);
    p->setPen(QColor(0, 0, 0));
    p->setBackgroundMode(Qt::OpaqueMode);
    p->setBackground(QColor(255, 255, 255));
    if (beschneiden)
        p->setClipRect(rechteck);
    // "&" is an ordinary character: painter text has no mnemonics.
    p->drawText(rechteck,
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | (beschneiden ? 0 : Qt::TextDontClip), t);
    p->restore();
    return true;
}

bool WCanvas::DrawText(const WPoint& punkt, const WString& text, int laenge, WRect*, int) {
    // The 1 by 1 rectangle only anchors the top-left corner; with Qt::TextDontClip the text runs
    // on beyond it.
    return zeichne_text(QRect(punkt.x, punkt.y, 1, 1), false, text, laenge);
}

bool WCanvas::DrawText(const WRect& rechteck, const WString& text, int laenge, unsigned long, WRect*) {
    return zeichne_text(qt_rechteck(rechteck), true, text, laenge);
}

bool WCanvas::DrawLine(const WPoint& von, const WPoint& bis) {
    QPainter* p = maler();
    if (!p)
        return false;
    p->setPen(qt_stift_);
    p->drawLine(von.x, von.y, bis.x, bis.y);
    return true;
}

// With a one-pixel pen QPainter's outline covers one pixel more than the width it is given. A
// rectangle at left 5 with width 10 is passed as 9 and covers columns 5 to 14. Filling is white.
bool WCanvas::DrawRectangle(const WRect& rechteck, bool fuellen) {
    QPainter* p = maler();
    if (!p)
        return false;
    p->save();
    p->setPen(qt_stift_);
    p->setBrush(fuellen ? QBrush(QColor(255, 255, 255)) : QBrush(Qt::NoBrush));
    // Outline on the rectangle's edge pixels, right and bottom edges exclusive.
    p->drawRect(rechteck.left, rechteck.top, std::max(0, rechteck.GetWidth() - 1),
                std::max(0, rechteck.GetHeight() - 1));
    p->restore();
    return true;
}

bool WCanvas::DrawFromCanvas(const WRect& ziel, const WRect& quelle, const WCanvas& von, unsigned long,
                             bool) {
    QPainter* p = maler();
    if (!p || von.bitmap_.isNull() || ziel.GetWidth() == 0 || ziel.GetHeight() == 0)
        return false;
    // The density needed is the larger stretch of the two axes times the device's own ratio. A 100
    // by 100 source drawn to 600 by 300 on a device of ratio 1 needs 6. An empty source counts as
    // 1, which avoids a division by zero.
    const qreal dichte =
        p->device()->devicePixelRatio() * std::max(qreal(ziel.GetWidth()) / std::max(1, quelle.GetWidth()),
                                                   qreal(ziel.GetHeight()) / std::max(1, quelle.GetHeight()));
    const QImage bild = von.bitmap_quelle_.fuer_dichte(dichte);
    // Stretched beyond its densest form (a printout), the picture is drawn from its source at the
    // device's own resolution, as sharp as the text beside it.
    if (bild.devicePixelRatio() < dichte &&
        quelle == WRect{0, 0, von.bitmap_.width(), von.bitmap_.height()}) {
        // The module gets the target but no source part, so this way is open only when the whole
        // bitmap is asked for. If there is no source, no module or the drawing fails, the image
        // below is used.
        const QByteArray vektor = von.bitmap_quelle_.vektor();
        const WVektorSchnittstelle* modul = vektor.isEmpty() ? nullptr : w_modul<WVektorSchnittstelle>();
        if (modul && modul->zeichne(*p, qt_rechteck(ziel), vektor))
            return true;
    }
    // `quelle` counts pixels at density 1, drawImage wants pixels of the image. At ratio 2 a
    // source at x 10 with width 20 becomes x 20 and width 40.
    const qreal faktor = bild.devicePixelRatio();
    const QRect q = qt_rechteck(quelle);
    p->drawImage(QRectF(qt_rechteck(ziel)), bild,
                 QRectF(q.x() * faktor, q.y() * faktor, q.width() * faktor, q.height() * faktor));
    return true;
}

// ---- WPrinterCanvas

std::shared_ptr<QPagedPaintDevice> neuer_drucker(QPagedPaintDevice* drucker) {
    // The module that made the device also deletes it. A null device gives an empty pointer, so
    // the deleter is not run on null.
    return drucker ? std::shared_ptr<QPagedPaintDevice>(drucker, w_modul<WDruckSchnittstelle>()->loesche)
                   : nullptr;
}

WPrinterCanvas::WPrinterCanvas(std::shared_ptr<QPagedPaintDevice> drucker) : drucker_(std::move(drucker)) {}

WPrinterCanvas::~WPrinterCanvas() {
    // drucker_ is destroyed before the base class's maler_, so the painter must end here, while
    // its device still exists.
    Clear();
}

std::unique_ptr<WPrinterCanvas> WPrinterCanvas::PdfDatei(const QString& pfad) {
    if (!w_modul<WDruckSchnittstelle>())
        return nullptr;
    return std::make_unique<WPrinterCanvas>(neuer_drucker(w_modul<WDruckSchnittstelle>()->pdf_datei(pfad)));
}

WRect WPrinterCanvas::GetSize() const {
    if (!drucker_)
        return {};
    return {0, 0, drucker_->width(), drucker_->height()};
}

bool WPrinterCanvas::StartDocument(const WString& name, const char* ausgabedatei) {
    // A document already running is refused, not restarted.
    if (!drucker_ || maler())
        return false;
    // Name and output file must be set before begin, which opens the job.
    w_modul<WDruckSchnittstelle>()->setze_dokumentname(drucker_.get(), name.qt());
    if (ausgabedatei)
        w_modul<WDruckSchnittstelle>()->setze_ausgabedatei(drucker_.get(), QString::fromUtf8(ausgabedatei));
    maler_ = std::make_unique<QPainter>();
    seite_gezeichnet_ = false;
    if (!maler_->begin(drucker_.get()))
        return false;
    // A picture goes to the printer as its pixels are: a PDF would otherwise store it as a JPEG, whose
    // ringing blurs the lines of a formula.
    maler_->setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

bool WPrinterCanvas::StartPage(bool) {
    QPainter* p = maler();
    if (!p)
        return false;
    // Beginning the document began its first page; later pages need one of their own.
    if (seite_gezeichnet_ && !drucker_->newPage())
        return false;
    seite_gezeichnet_ = false;
    return true;
}

bool WPrinterCanvas::EndPage() {
    if (!maler())
        return false;
    // Only a mark: the next StartPage makes the new page, so no blank page follows the last one.
    seite_gezeichnet_ = true;
    return true;
}

bool WPrinterCanvas::EndDocument() {
    QPainter* p = maler();
    if (!p)
        return false;
    // Ended explicitly, since the painter's destructor could not report whether the job was
    // completed.
    const bool ok = p->end();
    maler_.reset();
    return ok;
}

void WPrinterCanvas::Clear() {
    if (maler_ && maler_->isActive())
        maler_->end();
    maler_.reset();
}
