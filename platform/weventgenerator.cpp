#include "platform/weventgenerator.h"

#include <algorithm>

struct WEventGenerator::Bindung {
    WEventID id;
    const void* objekt;
    const void* tabelle;  // null for a single binding
    Aufruf aufruf;
    bool aktiv = true;
};

WEventGenerator::WEventGenerator() : lebt_(std::make_shared<bool>(true)) {}

WEventGenerator::~WEventGenerator() {
    *lebt_ = false;
}

void WEventGenerator::binde(WEventID id, const void* objekt, const void* tabelle, Aufruf aufruf) {
    bindungen_.push_back(std::make_shared<Bindung>(Bindung{id, objekt, tabelle, std::move(aufruf)}));
}

bool WEventGenerator::loese(const void* objekt, const void* tabelle, std::optional<WEventID> nur_id) {
    bool gefunden = false;
    std::erase_if(bindungen_, [&](const std::shared_ptr<Bindung>& b) {
        bool trifft = b->objekt == objekt && b->tabelle == tabelle && (!nur_id || b->id == *nur_id);
        if (trifft) {
            b->aktiv = false;  // a dispatch that is running skips it
            gefunden = true;
        }
        return trifft;
    });
    return gefunden;
}

bool WEventGenerator::ist_verbunden(const void* tabelle, const void* objekt) const {
    return std::any_of(bindungen_.begin(), bindungen_.end(),
                       [&](const auto& b) { return b->tabelle == tabelle && b->objekt == objekt; });
}

bool WEventGenerator::RemoveEventHandler(WEventID id, const void* handlerObject) {
    return loese(handlerObject, nullptr, id);
}

bool WEventGenerator::HasEventHandler(WEventID id) const {
    return std::any_of(bindungen_.begin(), bindungen_.end(), [id](const auto& b) { return b->id == id; });
}

bool WEventGenerator::CallEventHandler(WEventID id, WEventData* data) {
    // The handlers of this moment, so that binding and unbinding inside a handler cannot
    // invalidate the walk; `lebt` tells whether a handler deleted this source. The first is held
    // apart: an event mostly has one handler, and a list for it would be allocated on every key.
    std::shared_ptr<Bindung> erste;
    std::vector<std::shared_ptr<Bindung>> weitere;
    for (const auto& b : bindungen_) {
        if (b->id != id)
            continue;
        if (erste)
            weitere.push_back(b);
        else
            erste = b;
    }
    std::shared_ptr<bool> lebt = lebt_;
    for (std::size_t i = 0; erste && i <= weitere.size(); ++i) {
        const Bindung& b = i == 0 ? *erste : *weitere[i - 1];
        if (!b.aktiv)
            continue;
        if (b.aufruf(this, data))
            return true;
        if (!*lebt)
            return true;  // the source is gone: nothing may touch it any more
    }
    return false;
}
