#include "coloring/sprite_coloring/Stamping.h"

#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"

namespace LearnToDraw::SpriteColoring::Scripts::Stamping {

engine::Vector3 StampFromWorld(engine::Vector3 world, const StampFrame& frame, StampScratch& s) {
    s.wHeight = 2 * frame.orthographicSize;
    s.wWidth = s.wHeight * frame.aspect;
    s.offsetX = s.wWidth / frame.partSize.x;
    s.offsetY = s.wHeight / frame.partSize.y;
    return {world.x * s.offsetX - frame.partPosition.x * s.offsetX,
            world.y * s.offsetY - frame.partPosition.y * s.offsetY, frame.orthographicSize};
}

engine::Vector2 Curve(float t, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2) {
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<engine::Vector2> PathPoints(engine::Vector2 prev, engine::Vector2 curr, float steps) {
    std::vector<engine::Vector2> out;
    if (!(steps > 0)) return out;
    engine::Vector2 mid = (prev + curr) * 0.5f;
    float dx = curr.x - prev.x, dy = curr.y - prev.y;
    int n = static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / steps));
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) out.push_back(Curve(static_cast<float>(i) / static_cast<float>(n), prev, mid, curr));
    return out;
}

engine::Vector2 RotateVector(float x, float y, float degrees) {
    float a = degrees * 0.017453292f;
    float c = std::cos(a), s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
}

engine::Matrix4x4 StampMatrix(engine::Vector3 position, float rotationDegrees, engine::Vector3 scale) {
    return engine::Matrix4x4::TRS(position, engine::Quaternion::Euler(0, 0, rotationDegrees), scale);
}

bool DrawStamp(const engine::Mesh& mesh, const engine::Material& material, const engine::Matrix4x4& model) {
    if (!material.SetPass(0)) return false;
    engine::Graphics::DrawMeshNow(mesh, model);
    return true;
}

bool TakeBrushSprite(const SpriteToMesh& converter, const engine::SpritePtr& sprite, const char* what,
                     const std::string& owner, engine::SpritePtr& stored, engine::Material* material,
                     engine::MeshPtr& mesh) {
    if (!sprite) {
        engine::Log::Error(engine::Str(owner, ": no ", what, " sprite; the ", what, " stays as it was"));
        return false;
    }
    stored = sprite;
    if (material) material->SetTexture("_BrushTex", sprite->texture());
    mesh = converter.ConvertToMesh(sprite);
    return true;
}

void ClearTexture(engine::RenderTexture& texture, engine::Color color) {
    engine::RenderTexture* previous = engine::RenderTexture::active;
    engine::RenderTexture::active = &texture;
    engine::GL::Clear(true, true, color);
    engine::RenderTexture::active = previous;
}

void ClearBuffer(engine::RenderTexture& buffer, bool transparent, engine::Color initColor,
                 const std::shared_ptr<engine::Texture>& initTexture) {
    engine::RenderTexture* previous = engine::RenderTexture::active;
    ClearTexture(buffer, transparent ? engine::Color::clear() : initColor);
    // The copy shader writes without blending, so the image replaces the clear colour, alpha too.
    if (initTexture) engine::Graphics::Blit(initTexture, &buffer);
    engine::RenderTexture::active = previous;
}

}  // namespace LearnToDraw::SpriteColoring::Scripts::Stamping
