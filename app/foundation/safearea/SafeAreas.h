// app/foundation/safearea/SafeAreas.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace AppShell {

/// Moves four edge rectangles in from the unsafe margins once, when created: the top one down
/// by the top inset, the bottom one up by the bottom inset, the left one right by the left inset
/// and the right one left by the right inset, in screen pixels. A rectangle left unset is
/// skipped; a safe area that is the whole screen moves nothing.
class SafeAreas : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::RectTransform> topSafeArea;
    engine::Ref<engine::RectTransform> bottomSafeArea;
    engine::Ref<engine::RectTransform> leftSafeArea;
    engine::Ref<engine::RectTransform> rightSafeArea;

protected:
    void OnCreated() override;
};

}  // namespace AppShell
