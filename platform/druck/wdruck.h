#pragma once
// The print module's entry: the only part of the layer that links Qt Print Support, loaded with
// QLibrary on the first print (platform/wmodul.h). The layer paints on the printer through what Qt
// Gui defines (QPagedPaintDevice: its size, its pages, QPainter on it); only making a printer, its
// dialog and its job's names need the module.

#include <memory>

#include "platform/wmodul.h"

class QPagedPaintDevice;
class QString;
class QWidget;

struct WDruckSchnittstelle {
    static constexpr WModuldatei MODUL{"libwdruck.so", "wdruck_schnittstelle"};

    // A printer at high resolution: the system's default one, or one writing the PDF file `pfad`.
    QPagedPaintDevice* (*erzeuge)();
    QPagedPaintDevice* (*pdf_datei)(const QString& pfad);
    // Shows the print dialog for `drucker`, titled `titel`, with `kopien` copies preset; whether
    // the user chose to print.
    bool (*frage)(QPagedPaintDevice* drucker, int kopien, QWidget* besitzer, const QString& titel);
    void (*setze_dokumentname)(QPagedPaintDevice* drucker, const QString& name);
    void (*setze_ausgabedatei)(QPagedPaintDevice* drucker, const QString& pfad);
    void (*loesche)(QPagedPaintDevice* drucker);
};

// The module's one exported function, looked up by the name MODUL.eintritt.
extern "C" const WDruckSchnittstelle* wdruck_schnittstelle();

// In the layer (platform/wcanvas.cpp): a printer the module made, owned so that the module deletes
// it (null for null). Without the module (w_modul null: a stripped install) nothing prints.
std::shared_ptr<QPagedPaintDevice> neuer_drucker(QPagedPaintDevice* drucker);
