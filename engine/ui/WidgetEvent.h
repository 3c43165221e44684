// The event type of widget callbacks (a button's click, a slider's value).
//
// An engine::Event copies by sharing its listeners, so a widget copied by Instantiate would call
// the original's listeners and the original the copy's. A WidgetEvent starts empty in a copy
// instead; whoever builds the copy binds its listeners, as a template builder does.
#pragma once
#include "engine/core/Event.h"

namespace engine {

template <class... A>
class WidgetEvent : public Event<A...> {
public:
    WidgetEvent() = default;
    WidgetEvent(const WidgetEvent&) : Event<A...>() {}
    WidgetEvent& operator=(const WidgetEvent&) { return *this; }
};

}  // namespace engine
