// app/framework/TouchBlockHandler.cpp
#include "app/framework/TouchBlockHandler.h"
#include "engine/core/Entity.h"

namespace VazeDuzOzadiv {

// Switches one panel on and off and reads that panel's own active flag back as the block state.
// Without a panel the calls do nothing and touch counts as unblocked.
void TouchBlockHandler::OnFirstFrame() {
    if (touchBlockPanel) touchBlockPanel->SetActive(false);
}

void TouchBlockHandler::BlockTouch(bool block) {
    if (touchBlockPanel) touchBlockPanel->SetActive(block);
}

bool TouchBlockHandler::IsTouchEnabled() const { return touchBlockPanel && touchBlockPanel->activeSelf(); }

}  // namespace VazeDuzOzadiv
