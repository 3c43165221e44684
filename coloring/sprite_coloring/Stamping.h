// coloring/sprite_coloring/Stamping.h
//
// What both sprite-painting engines share between a pointer sample and a pixel: the mapping of a
// screen point onto a part's buffer, the even spacing of stamps along a move, a stamp's model
// matrix and draw, and the clears of a paint buffer. The input and rendering controllers of each
// generation call these, so the two generations cannot drift apart.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "coloring/sprite_coloring/SpriteToMesh.h"

namespace LearnToDraw::SpriteColoring::Scripts::Stamping {

/// The view of the render camera and where the active part sits, as a stamp is made.
struct StampFrame {
    float orthographicSize = 5;   // of the render camera
    float aspect = 1;             // of the render camera
    engine::Vector3 partPosition; // the part's world position (its pivot)
    engine::Vector2 partSize;     // width and height of the part's renderer bounds
};

/// The working values a stamp leaves behind (kept by the input controllers as fields).
struct StampScratch {
    float wWidth = 0, wHeight = 0, offsetX = 0, offsetY = 0;
};

/// The stamp of a world point: the part's bounds are stretched over the render camera's whole
/// view, centred on the part's position; z is the render camera's orthographic size.
engine::Vector3 StampFromWorld(engine::Vector3 world, const StampFrame& frame, StampScratch& scratch);

/// The quadratic curve point (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
engine::Vector2 Curve(float t, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);

/// The screen points a move from prev to curr stamps at: ceil(|curr - prev| / steps) points,
/// evenly spaced from prev (included) towards curr (excluded). A zero move, or steps that are not
/// positive, gives none.
std::vector<engine::Vector2> PathPoints(engine::Vector2 prev, engine::Vector2 curr, float steps);

/// (x cos a - y sin a, x sin a + y cos a), a in degrees.
engine::Vector2 RotateVector(float x, float y, float degrees);

/// translation x rotation about z x scale.
engine::Matrix4x4 StampMatrix(engine::Vector3 position, float rotationDegrees, engine::Vector3 scale);

/// Activates the material's first pass and draws the mesh into the current target, under the
/// GL matrices (the render camera's, in its post-render step). False when nothing could be drawn.
bool DrawStamp(const engine::Mesh& mesh, const engine::Material& material, const engine::Matrix4x4& model);

/// A brush controller's setter of a brush, pattern or spray sprite: stores the sprite, sets
/// "_BrushTex" of the material and replaces the mesh with the sprite's. Without a sprite there is
/// no outline to stamp: logged (what: "brush", "pattern"...; owner: the controller's name), and
/// sprite, material and mesh stay as they were. False then.
bool TakeBrushSprite(const SpriteToMesh& converter, const engine::SpritePtr& sprite, const char* what,
                     const std::string& owner, engine::SpritePtr& stored, engine::Material* material,
                     engine::MeshPtr& mesh);

/// Clears colour and depth of the texture to the colour and makes the previously active target
/// active again.
void ClearTexture(engine::RenderTexture& texture, engine::Color color);

/// A paint buffer's starting state: transparent, or the starting colour; then, when given, the
/// starting image copied (not blended) over all of it. The previous target stays active.
void ClearBuffer(engine::RenderTexture& buffer, bool transparent, engine::Color initColor,
                 const std::shared_ptr<engine::Texture>& initTexture);

}  // namespace LearnToDraw::SpriteColoring::Scripts::Stamping
