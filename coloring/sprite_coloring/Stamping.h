// coloring/sprite_coloring/Stamping.h
//
// What both sprite-painting engines share between a pointer sample and a pixel: the mapping of a
// screen point onto a part's buffer, the even spacing of stamps along a move, a stamp's model
// matrix and draw, the drawing of a stamp queue and of tinted, pattern, spray and mirror stamps,
// and the clears of a paint buffer. The input and rendering controllers of each generation call
// these, so the two generations cannot drift apart.
#pragma once
#include <functional>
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

/// Off sends every stamp through the material (tests and benchmarks comparing the two paths).
void SetDabStamps(bool on);

/// translation x rotation about z x scale.
engine::Matrix4x4 StampMatrix(engine::Vector3 position, float rotationDegrees, engine::Vector3 scale);

/// Draws one stamp into the current target under the GL matrices (the render camera's, in its
/// post-render step). An upright square stamp of a white brush with the brush material goes
/// through the engine's brush-dab kernel, which keeps straight alpha right at soft edges over
/// clear paint; any other stamp activates the material's first pass and draws the mesh. False
/// when nothing could be drawn.
bool DrawStamp(const engine::Mesh& mesh, const engine::Material& material, const engine::Matrix4x4& model);

/// The "_BlendOp" values the rendering controllers stamp with.
inline constexpr int BlendAdd = 0;
inline constexpr int BlendReverseSubtract = 2;

/// Sets "_BlendOp" and "_BrushColor" of the material and draws one stamp of the mesh at position,
/// turned by rotationDegrees and scaled; trs takes the stamp's matrix. Without a mesh or a
/// material nothing is drawn and trs is kept.
void DrawTinted(const engine::MeshPtr& mesh, const engine::MaterialPtr& material, engine::Vector3 position,
                float rotationDegrees, engine::Vector3 scale, engine::Color color, int blendOp,
                engine::Matrix4x4& trs);

/// A pattern stamp: "_BrushColor" and the aspect vector "_BrushScale" (1, finalAspect) set on
/// the material, then the mesh drawn as DrawTinted does (the pattern material's blend is its own).
void DrawPatternStamp(const engine::MeshPtr& mesh, const engine::MaterialPtr& material, engine::Vector3 position,
                      float rotationDegrees, engine::Vector3 scale, engine::Color color, float finalAspect,
                      engine::Matrix4x4& trs);

/// Draws a stamp queue into the buffer: makes it the active target, sets the aspects (the
/// screen's, the buffer's, and finalAspect, their ratio, which widens a stamp in x so that it is
/// as wide as it is high on the part), calls stamp for each queued point with its scale
/// (finalAspect x brushScale x stampScale, brushScale x stampScale, stampScale), empties the
/// queue and makes the previous target active again.
void DrawQueue(engine::RenderTexture& buffer, std::vector<engine::Vector3>& points, float brushScale,
               float stampScale, float& screenAspect, float& bufferAspect, float& finalAspect,
               const std::function<void(engine::Vector3 point, engine::Vector3 scale)>& stamp);

/// The ten dots of a spray stamp: scattered inside a circle of radius brushScale (finalAspect
/// wider in x) around the point, each a tenth of the stamp's scale.
void ForSprayDots(engine::Vector3 point, engine::Vector3 scale, float finalAspect, float brushScale,
                  const std::function<void(engine::Vector3 position, engine::Vector3 scale)>& dot);

/// The lines of a mirror stamp: the point turned about the centre by equal steps of 360 / count
/// degrees, at z 0. The angle is summed, not recomputed as i x step, as the lines were first laid
/// out.
void ForMirrorLines(float x, float y, float count, const std::function<void(int line, engine::Vector3 position)>& at);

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
