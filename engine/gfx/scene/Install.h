// Hooks the cameras into the frame loop.
#pragma once

namespace engine::gfx::scene {

/// Registers the lit shaders and the camera pass in the Render phase of World::Step (before the
/// camera canvases), once however often it is called. See SceneRendering.h.
void Install();

}  // namespace engine::gfx::scene
