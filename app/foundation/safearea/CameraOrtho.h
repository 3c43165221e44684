// app/foundation/safearea/CameraOrtho.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/gfx/scene/Camera.h"

namespace AppShell {

enum class ScreenMatchType { OnlyHeight = 0, OnlyWidth = 1, Both = 2 };

/// Sizes the orthographic camera on its own object once, on its first frame, so that 2D scenes
/// made for the reference resolution (100 pixels per world unit) fill the screen's shape:
/// OnlyHeight keeps the reference height, OnlyWidth the reference width, Both keeps the whole
/// reference area in view.
class CameraOrtho : public engine::Behaviour {
public:
    // from the scene content
    engine::Vector2 refResolution{2048, 1536};
    ScreenMatchType _screenMatchType = ScreenMatchType::OnlyHeight;

    void MatchHeight();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Camera> _cam;
};

}  // namespace AppShell
