// toolkit/controllers/Magnifier.h
// Three zoom levels for the camera it sits on, stepped by two buttons, and a one-finger drag pan
// while zoomed in, within a limit per level. It keeps a wanted position and eases the camera a
// share of the way there each frame. At level 1 the camera sits at its home position.
#pragma once
#include <optional>
#include <vector>
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"

namespace Tervane {

class Magnifier : public engine::Behaviour {
public:
    static constexpr int MinZoomLevel = 1;
    static constexpr int MaxZoomLevel = 3;

    // from the scene content
    engine::Ref<engine::Button> ZoomIn;
    engine::Ref<engine::Button> ZoomOut;
    engine::Vector3 initialCameraPosition;
    /// The wanted position.
    engine::Vector3 CameraPosition;
    engine::Ref<engine::Animator> anim;
    float speed = 1;   // kept for the scene; nothing reads it
    std::optional<engine::Vector2> lastTouchPosition;
    /// 1 (home) to 3; set outside that it is taken as the nearest level.
    int ZoomLevel = 1;
    /// Drag limits per level: entry ZoomLevel - 2 for levels 2 and 3. A level without an entry
    /// does not drag.
    std::vector<engine::Vector2> _moveLimit;
    bool MoveCamera = false;

    void ZoomInButton();
    void ZoomOutButton();
    void ResetZoom();
    void UnLockCamera(bool value);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Zoom(int step);
    void DragPan();
};

}  // namespace Tervane
