// app/screens/LabSelectionScreenHandler.h
#pragma once
#include "app/foundation/singletons/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace AppShell {

/// The lab-games screen "Scene17_LabSelectionScreen": reveals itself and eases its list to the
/// remembered position (the left end, since nothing saves one).
class LabSelectionScreenHandler : public SingletonComponent<LabSelectionScreenHandler> {
public:
    static constexpr const char* BackScene = "Scene2_MainSelectionScreen";

    // from the scene content
    engine::Ref<engine::ScrollRect> exploreScrollRect;

    /// Lives as long as the app.
    static inline float _lastPosition = 0;

    LabSelectionScreenHandler() = default;

    /// Waits 0.25 s, then eases to _lastPosition over duration (-1: _lastPosition seconds).
    engine::Routine SetScrollPosition(float duration);
    void SaveLastPosition();
    static void ResetLastPosition();
    void GoBack();

protected:
    void OnCreated() override;
};

}  // namespace AppShell
