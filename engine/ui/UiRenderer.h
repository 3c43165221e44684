// Draws the canvases into the window's frame buffer with the rasterizer's sprite path.
//
// Overlay canvases draw in Phase::Overlay; camera canvases in Phase::Render after the cameras
// (see Canvas). The window target is Graphics::windowTarget(); with none there is nothing to
// draw. Canvas world space is screen pixels, mapped onto the whole target. Graphics whose
// vertices are all transparent are skipped (a clear touch blocker costs nothing).
//
// The canvases are the layer of the window's frame drawn over its cameras (WindowFrame.h): what
// they are about to draw (meshes, textures by content version, materials, clips) is their
// description, so a frame whose canvases and scene did not change is not drawn at all.
#pragma once
#include <vector>
#include "engine/ui/CanvasContent.h"

namespace engine {

class RenderTexture;
struct UiDraw;

struct UiRenderer {
    static void DrawOverlayCanvases();
    static void DrawCameraCanvases();
    /// Makes the canvases a layer of the window's frame (Ui::Install calls it).
    static void Install();
    /// The batches of one mode into target.
    static void DrawBatches(const std::vector<CanvasBatch>& batches, RenderMode mode, RenderTexture& target);
    /// The draws of one graphic (effects first, then the graphic), in its local space.
    static void CollectDraws(const Graphic& graphic, std::vector<UiDraw>& out);
    /// Draws since the last reset (for tests).
    static inline int drawCount = 0;
};

}  // namespace engine
