// coloring/sprite_coloring/RenderingController.h
//
// Draws the input controller's queued stamps into the active part's buffer, once a frame, in the
// post-render step of the render camera it sits beside, and then empties the queue. With no
// active part nothing is drawn and the queue is kept. Every stamp is one mesh draw (ten for the
// spray, LineCount for the mirror) through the brush materials' fast path; no pixel is read back.
#pragma once
#include "coloring/sprite_coloring/StampRenderer.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"

namespace LearnToDraw::SpriteColoring::Scripts {

class InputController;
class BrushController;

class RenderingController : public StampRenderer<InputController, BrushController> {
public:
    RenderingController() : StampRenderer(StampScale) {}

    float screenAspect() const { return _screenAspect; }
    float bufferAspect() const { return _bufferAspect; }
    float scaleFactor() const { return _scaleFactor; }

    void DrawBrush(float x, float y, float z, float sx, float sy, float sz) override;
    void DrawStroke(float x, float y, float z, float sx, float sy, float sz);
    void DrawMarker(float x, float y, float z, float sx, float sy, float sz);
    void DrawSpray(float x, float y, float z, float sx, float sy, float sz);
    void DrawPattern(float x, float y, float z, float sx, float sy, float sz);
    void DrawMirror(float x, float y, float z, float sx, float sy, float sz);
    void DrawEraser(float x, float y, float z, float sx, float sy, float sz);
    void DrawFill();
    void DrawClear();
    static engine::Vector2 RotateVector(float x, float y, float degrees);

    /// The stamp size factor of this generation.
    static constexpr float StampScale = 0.15f;

private:
    void DrawBrushMesh(engine::Vector3 position, engine::Vector3 scale, engine::Color color, int blendOp);

    float _scaleFactor = StampScale;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
