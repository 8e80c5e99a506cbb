/*
 * Fills a table of captureless lambdas with Qt's printer calls and hands out its address through
 * one C function. Printers leave it as QPagedPaintDevice pointers owned by the caller, and the
 * last entry deletes them.
 */
#include "platform/druck/wdruck.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

QPrinter* drucker(QPagedPaintDevice* d) {
    // Unchecked cast: it holds because both creating entries of the table make a QPrinter.
    return static_cast<QPrinter*>(d);
}

// Initialised by position, so the lambdas must keep the order of the struct's members.
const WDruckSchnittstelle schnittstelle{
    []() -> QPagedPaintDevice* { return new QPrinter(QPrinter::HighResolution); },
    [](const QString& pfad) -> QPagedPaintDevice* {
        auto* d = new QPrinter(QPrinter::HighResolution);
        d->setOutputFormat(QPrinter::PdfFormat);
        d->setOutputFileName(pfad);
        return d;
    },
    [](QPagedPaintDevice* d, int kopien, QWidget* besitzer, const QString& titel) {
        drucker(d)->setCopyCount(kopien);
        QPrintDialog dialog(drucker(d), besitzer);
        dialog.setWindowTitle(titel);
        return dialog.exec() == QDialog::Accepted;
    },
    [](QPagedPaintDevice* d, const QString& name) { drucker(d)->setDocName(name); },
    [](QPagedPaintDevice* d, const QString& pfad) { drucker(d)->setOutputFileName(pfad); },
    [](QPagedPaintDevice* d) { delete drucker(d); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const WDruckSchnittstelle* wdruck_schnittstelle() {
    return &schnittstelle;
}
