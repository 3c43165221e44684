// One camera render: clear, collect the renderers of its layers, sort, mask, draw, post-process,
// then the post-render hooks. Neighbours in drawing order that share a material and texture are
// drawn in one call (same pixels, same order), which lets the rasterizer spread big batches over
// its workers. Internal to the scene renderer; Camera::Render and the render pass call it.
#pragma once
#include <cstdint>

namespace engine {
class Camera;
class FrameDescription;
class RenderTexture;
}

namespace engine::detail {

/// False when there was nothing to draw into (logged once).
bool RenderCamera(Camera& camera);
/// Everything the camera's picture depends on, for the unchanged-frame rule.
uint64_t CameraSignature(const Camera& camera);
/// The camera as part of the window's frame: its own settings as the whole, each renderer it
/// draws as an item with its bounds on the screen.
void DescribeCamera(const Camera& camera, FrameDescription& description);

}  // namespace engine::detail
