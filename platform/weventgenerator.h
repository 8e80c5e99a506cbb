#pragma once
// Event sources of the window layer.
//
// A handler is a member function of its handler object (a form or the application):
//
//     bool Hauptform::bei_klick_reset(WObject* source, WEventData* data);
//
// It gets the event source and the event data. The handlers bound to one event run in the
// order in which they were bound; the first one that returns true ends the event: no later
// handler runs and the source skips its own default processing (a swallowed key is not
// typed). false lets both go on.
//
// Handlers are bound as a whole table or one by one:
//
//     static const WEventMap<Hauptform> tabelle[] = {
//         {WChangeEvent, &Hauptform::bei_aenderung_parameter_1},
//         {WKeyUpEvent, &Hauptform::bei_loslassen_parameter_1},
//         {WNullEvent, nullptr},  // id 28 ends a table
//     };
//     feld->SetEventHandlerList(tabelle, this);
//     ...
//     feld->RemoveEventHandlerList(tabelle, this);
//
//     menue_hilfe->SetEventHandler(WClickEvent, this, &Hauptform::bei_klick_menue_hilfe);
//
// How a control raises an event (derive the control from WEventGenerator, directly or
// through WWindow): fill the event data, call CallEventHandler, and do the default
// processing only when it returns false:
//
//     void WTextBox::qt_taste_gedrueckt(QKeyEvent* e) {
//         WKeyEventData daten;
//         daten.key = WVirtualKeyFromQt(e->key());
//         daten.keyState = WKeyStateFromQt(e->modifiers(), QGuiApplication::mouseButtons());
//         if (CallEventHandler(WKeyDownEvent, &daten)) return;  // handled: the key is swallowed
//         ...  // let Qt type the key
//     }
//
// Only the user's actions raise events; a text or check state that the program sets raises
// none (connect to QLineEdit::textEdited and QAbstractButton::clicked, never to textChanged or
// toggled). The program has no re-entry guard and relies on this.
//
// Dispatch is safe against what handlers do meanwhile: binding or unbinding (a handler bound
// during an event first runs at the next one; one unbound during an event no longer runs) and
// deleting the source itself (dispatch stops at once).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/wevents.h"
#include "platform/wobject.h"

template <class H>
struct WEventMap {
    WEventID id;
    bool (H::*handler)(WObject* source, WEventData* data);
};

class WEventGenerator : public WObject {
  public:
    WEventGenerator();
    ~WEventGenerator() override;

    // Connects every entry of a table (up to its WNullEvent entry) with the handler object.
    // A table that is already connected with that object is not connected twice.
    template <class H>
    bool SetEventHandlerList(const WEventMap<H>* table, H* handlerObject) {
        if (!table || !handlerObject)
            return false;
        if (ist_verbunden(table, handlerObject))
            return true;
        for (const WEventMap<H>* e = table; e->id != WNullEvent; ++e) {
            if (e->handler)
                binde(e->id, handlerObject, table, mache_aufruf(handlerObject, e->handler));
        }
        return true;
    }

    // Disconnects what SetEventHandlerList connected with the same table and object.
    // False when nothing was connected.
    template <class H>
    bool RemoveEventHandlerList(const WEventMap<H>* table, H* handlerObject) {
        return loese(handlerObject, table, std::nullopt);
    }

    // Binds one handler to one event, after the handlers already bound to it.
    template <class H>
    bool SetEventHandler(WEventID id, H* handlerObject, bool (H::*handler)(WObject*, WEventData*)) {
        if (!handlerObject || !handler || id == WNullEvent)
            return false;
        binde(id, handlerObject, nullptr, mache_aufruf(handlerObject, handler));
        return true;
    }

    // Removes the single bindings (not the tables) of a handler object for one event.
    bool RemoveEventHandler(WEventID id, const void* handlerObject);

    // Runs the handlers bound to the event in binding order; true when one of them handled it
    // (the caller then skips its default processing). `data` goes to the handlers as given.
    bool CallEventHandler(WEventID id, WEventData* data);

    // True when some handler is bound to the event.
    bool HasEventHandler(WEventID id) const;

  private:
    using Aufruf = std::function<bool(WObject*, WEventData*)>;
    struct Bindung;

    template <class H>
    static Aufruf mache_aufruf(H* objekt, bool (H::*handler)(WObject*, WEventData*)) {
        return [objekt, handler](WObject* quelle, WEventData* daten) {
            return (objekt->*handler)(quelle, daten);
        };
    }

    void binde(WEventID id, const void* objekt, const void* tabelle, Aufruf aufruf);
    bool loese(const void* objekt, const void* tabelle, std::optional<WEventID> nur_id);
    bool ist_verbunden(const void* tabelle, const void* objekt) const;

    std::vector<std::shared_ptr<Bindung>> bindungen_;
    std::shared_ptr<bool> lebt_;
};
