#include "content/Content.h"
#include "engine/core/Scene.h"

namespace content {

void RegisterAll() {
    engine::SceneManager::Register(FirstScene, [] {});
}

}  // namespace content
