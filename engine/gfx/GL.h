// Low-level drawing state: projection and model-view matrices with a stack, the viewport, a
// scissor rectangle, clears and immediate-mode triangles drawn with the current pass.
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"

namespace engine {

class GL {
public:
    static constexpr int TRIANGLES = 4;
    static constexpr int TRIANGLE_STRIP = 5;
    static constexpr int QUADS = 7;

    /// Saves both the projection and the model-view matrix.
    static void PushMatrix();
    static void PopMatrix();
    /// Projection (0, 0) bottom left to (1, 1) top right; model-view identity.
    static void LoadOrtho();
    /// Projection in pixels of the current target (or of the given rectangle); model-view identity.
    static void LoadPixelMatrix();
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    static void LoadProjectionMatrix(const Matrix4x4& m);
    static void LoadIdentity();
    static void MultMatrix(const Matrix4x4& m);
    static Matrix4x4 modelview();
    static void SetModelview(const Matrix4x4& m);
    static Matrix4x4 projection();

    /// Pixels of the current target to draw into; switching targets resets it to the whole target.
    static void Viewport(Rect pixelRect);
    static RectInt CurrentViewport();
    static void SetScissor(RectInt pixels);
    static void ClearScissor();
    static bool scissorEnabled();
    static RectInt scissorRect();

    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);

    static void Begin(int mode);
    static void Vertex3(float x, float y, float z);
    static void Vertex(Vector3 v) { Vertex3(v.x, v.y, v.z); }
    static void TexCoord2(float u, float v);
    static void TexCoord(Vector3 uv) { TexCoord2(uv.x, uv.y); }
    static void Color(engine::Color c);
    /// Draws what was given since Begin with the current pass.
    static void End();

    /// Back to identity matrices, the full viewport and no scissor (tests and the host between frames).
    static void Reset();
};

}  // namespace engine
