#include "engine/core/Event.h"
#include <mutex>
#include "engine/core/Reset.h"

namespace engine::detail {
namespace {

struct LiveEvents {
    std::mutex mutex;
    EventCore* head = nullptr;
};

LiveEvents& Live() {
    // Static events are destroyed at exit in any order; the list must outlive them all.
    static auto* l = new LiveEvents;
    return *l;
}

const ResetEntry reset{"core.events", ResetPhase::Services, [] { ClearAllEvents(); }};

}  // namespace

EventCore::EventCore() {
    auto& l = Live();
    std::lock_guard lock(l.mutex);
    next = l.head;
    if (next) next->prev = this;
    l.head = this;
}

EventCore::~EventCore() {
    auto& l = Live();
    std::lock_guard lock(l.mutex);
    if (prev) prev->next = next; else l.head = next;
    if (next) next->prev = prev;
}

void ClearAllEvents() {
    // The handlers are destroyed outside the lock: what they hold may own events of its own.
    std::vector<EventCore::Slot> dropped;
    {
        auto& l = Live();
        std::lock_guard lock(l.mutex);
        for (EventCore* c = l.head; c; c = c->next) {
            for (auto& s : c->slots) {
                s.removed = true;
                dropped.push_back(std::move(s));
            }
            c->slots.clear();
        }
    }
}

}  // namespace engine::detail
