/*
 * Shares one flag between the input callbacks and the frame loop: the callbacks set it, and
 * OnFrame clears it and schedules the event.
 */
#include "coloring/palettes/ScrollDetect.h"
#include "engine/core/Log.h"

namespace ColoringGames {

void ScrollDetect::OnDrag(engine::PointerEventData&) {
    engine::Log::Info("BeginScrolling - OnDrag");
    if (InfiniteScroll) InfiniteScroll->OnViewScroll();
    scrolling = true;
}

void ScrollDetect::OnScroll(engine::PointerEventData&) {
    engine::Log::Info("BeginScrolling - OnScroll");
    scrolling = true;
}

void ScrollDetect::IsScrolling() {
    if (!isScrolling.empty()) isScrolling.Raise();
}

void ScrollDetect::OnFrame() {
    velocity = contentSR ? contentSR->velocity().magnitude() : 0.0f;
    // Testing the flag keeps a view at rest silent, and clearing it before Invoke makes one stop
    // schedule one event.
    if (velocity < RestSpeed && scrolling) {
        scrolling = false;
        Invoke([this] { IsScrolling(); }, RestDelaySeconds, "IsScrolling");
    }
}

}  // namespace ColoringGames
