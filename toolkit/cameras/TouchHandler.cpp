// toolkit/cameras/TouchHandler.cpp
#include "toolkit/cameras/TouchHandler.h"
#include "engine/core/Log.h"

namespace Tervane {

void TouchHandler::OnFirstFrame() {
    engine::Log::Info("TouchHandler1");
    instance = engine::Ref<TouchHandler>(this);
}

void TouchHandler::OnPointerDown(engine::PointerEventData&) {
    engine::Log::Info("TouchHandler2");
    // Stays set until OnPointerUp, so flag() can be polled in frames between the two events.
    _flag = true;
}

void TouchHandler::OnPointerUp(engine::PointerEventData&) {
    engine::Log::Info("TouchHandler3");
    // A later press sets it again.
    _flag = false;
}

}  // namespace Tervane
