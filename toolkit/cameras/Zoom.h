// toolkit/cameras/Zoom.h
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/gfx/scene/Camera.h"

namespace ColoringGames {

/// Pinch-zooms and pans an orthographic camera while enabled (the glow drawing's zoom mode, and
/// the finger-drawn lines of learn to draw).
///
/// Two fingers: the change of their distance since the last frame times 0.01 shrinks the size,
/// kept between zoomOutMin and zoomOutMax. One finger (or the mouse) held: the camera moves by
/// what the pointer moved in the world since the press, as long as its place stays strictly
/// inside x in (-panLimitX, panLimitX) and y in (-panLimitY, panLimitY) about panCentre. The
/// scroll wheel pinches too.
class Zoom : public engine::Behaviour {
public:
    static constexpr float PinchScale = 0.01f;

    // from the scene content
    engine::Ref<engine::Camera> cam;
    float zoomOutMin = 0.1f;
    float zoomOutMax = 0.3f;
    float panLimitX = 1.2f;
    float panLimitY = 1.5f;
    /// Where the pan limits are measured from: the camera's resting place.
    engine::Vector2 panCentre;

    engine::Vector3 touchStart;

    Zoom() = default;

    /// Shrinks the orthographic size by amount, within the bounds.
    void ZoomBy(float amount);

protected:
    void OnFrame() override;

private:
    engine::Camera* Cam() const;
    engine::Vector3 PointerWorld() const;
};

}  // namespace ColoringGames
