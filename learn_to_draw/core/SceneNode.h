// learn_to_draw/core/SceneNode.h
#pragma once
#include <string>
#include "engine/storage/JsonValue.h"

namespace DrawingLessons {

/// One entry of the learn-to-draw navigator's stack; fixed once built.
struct SceneNode {
    SceneNode(std::string sceneId, bool isAssetScene) : sceneId(std::move(sceneId)), isAssetScene(isAssetScene) {}

    std::string sceneId;
    /// True: loaded from the on-demand catalogue by its name; false: built into the app.
    bool isAssetScene = false;
    /// A spare payload nothing fills; null.
    engine::JsonValue data;
};

}  // namespace DrawingLessons
