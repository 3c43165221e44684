// toolkit/cameras/PinchAndZoom.h
// Drags an orthographic camera with the primary pointer so the picture follows the finger, keeps
// the view inside the map sprite, and steps the zoom from buttons.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace Tervane {

class PinchAndZoom : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Camera> cam;
    float zoomStep = 1;
    float minCamSize = 2;
    float maxCamSize = 8;
    engine::Ref<engine::SpriteRenderer> mapRenderer;

    /// The map's extent in world units, measured when the component is created.
    float mapMinX = 0, mapMaxX = 0, mapMinY = 0, mapMaxY = 0;

    void ZoomIn();
    void ZoomOut();
    /// The camera position kept inside the map: z unchanged.
    engine::Vector3 ClampCamera(engine::Vector3 target) const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Zoom(float step);

    engine::Fresh<engine::Vector3> dragOrigin;
};

}  // namespace Tervane
