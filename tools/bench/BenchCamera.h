// The main camera a page is seen through: orthographic, 7.68 units half-height (a 2048 x 1536
// page at 100 pixels per unit fills it), ten units back.
#pragma once
#include "engine/core/Entity.h"
#include "engine/gfx/scene/Camera.h"

namespace bench {

inline engine::Camera* PageCamera() {
    engine::Entity* cam = engine::Entity::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.68f;
    return camera;
}

}  // namespace bench
