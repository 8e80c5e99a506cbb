// The application object and the road from the start of the process to its end.
#include "app/anwendung.h"

#include <QDir>

#include "app/form1_numarel.h"
#include "app/kern/globale_texte.h"
#include "platform/kern/eigene_dateien.h"
#include "platform/kern/ganze_datei.h"

ApplicationClass::ApplicationClass() {
    SetEventHandler(WStartEvent, this, &ApplicationClass::anwendung_start);
    SetEventHandler(WRunEvent, this, &ApplicationClass::anwendung_lauf);
    SetEventHandler(WEndEvent, this, &ApplicationClass::anwendung_ende);
}

bool ApplicationClass::anwendung_start(WObject*, WEventData* daten) {
    WOptimaCreateGlobal::CreateGlobals();
    // What saves cut short by a kill or a power loss left beside the files; nothing else reads them.
    // A folder that another user's link led to is theirs to swap: nothing is saved or removed there.
    if (!arbeitsordner_ueber_fremden_verweis())
        entferne_speicherreste(QDir::currentPath(), {globale_texte(text::einstellungsdatei).qt(),
                                                     globale_texte(text::verlaufsdatei).qt(),
                                                     globale_texte(text::notizdatei).qt()});
    erzeuge_hauptfenster();
    if (!hauptfenster) {
        if (auto* d = dynamic_cast<WApplicationEventData*>(daten)) {
            d->exitCode = -1;
            d->abort = true;
        }
    }
    return true;
}

bool ApplicationClass::anwendung_lauf(WObject*, WEventData* daten) {
    const int code = WCurrentThread::ProcessMessages();
    if (auto* d = dynamic_cast<WApplicationEventData*>(daten))
        d->exitCode = code;
    return true;
}

bool ApplicationClass::anwendung_ende(WObject*, WEventData*) {
    loesche_hauptfenster();
    WOptimaCreateGlobal::DestroyGlobals();
    return true;
}

ApplicationClass& anwendung() {
    static ApplicationClass objekt;
    return objekt;
}

int WinMain(const void* modul, const void* vorher, const char* kommandozeile, int anzeige) {
    return anwendung().EntryPoint(modul, vorher, kommandozeile, anzeige);
}
