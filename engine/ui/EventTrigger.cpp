#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::GetOrAdd(EventTriggerType id) {
    for (Entry& e : triggers)
        if (e.eventID == id) return e;
    triggers.push_back(Entry{id, {}});
    return triggers.back();
}

void EventTrigger::Execute(EventTriggerType id, PointerEventData& e) {
    // Up to the count at the start: entries a callback adds answer from the next event on.
    const size_t count = triggers.size();
    for (size_t i = 0; i < count && i < triggers.size(); ++i)
        if (triggers[i].eventID == id) triggers[i].callback.Raise(e);
}

}  // namespace engine
