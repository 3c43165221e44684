// app/foundation/safearea/SafeAreaSetter.h
#pragma once
#include "app/foundation/safearea/SafeAreaFit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace AppShell {

/// Fits its own rectangle's anchors to the device safe area as fractions of the canvas's pixel
/// size, on its first frame and then in every frame whose orientation or safe area differs from
/// the ones recorded on that first frame. The record is never renewed, so after a change it fits
/// every frame. Its own image, if any, stops catching touches.
class SafeAreaSetter : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Canvas> canvas;

    static engine::Rect GetSafeArea();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ApplySafeArea();

    engine::Ref<engine::RectTransform> panleSafeAre;
    engine::Fresh<engine::Rect> _currentSafeArea;
    engine::Fresh<ScreenOrientation> currentOrientation{ScreenOrientation::AutoRotation};
};

}  // namespace AppShell
