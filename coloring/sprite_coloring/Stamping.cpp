#include "coloring/sprite_coloring/Stamping.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "engine/core/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "coloring/sprite_coloring/BrushMaterials.h"
#include "engine/gfx/Dab.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Rasterizer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"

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

namespace {

bool g_dabStamps = true;

// A stamp mesh that is one quad over the whole brush texture: its local rect, else false.
bool FullTextureQuad(const engine::Mesh& mesh, engine::Vector2& mn, engine::Vector2& mx) {
    if (mesh.vertexCount() != 4 || mesh.triangles().size() != 6 || mesh.uv().size() != 4) return false;
    mn = {mesh.vertices()[0].x, mesh.vertices()[0].y};
    mx = mn;
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vector3& v = mesh.vertices()[i];
        const engine::Vector2& uv = mesh.uv()[i];
        if (v.z != 0 || (uv.x != 0 && uv.x != 1) || (uv.y != 0 && uv.y != 1)) return false;
        mn = {std::min(mn.x, v.x), std::min(mn.y, v.y)};
        mx = {std::max(mx.x, v.x), std::max(mx.y, v.y)};
    }
    // Each corner's uv must be the corner of the texture it sits on, upright.
    for (size_t i = 0; i < 4; ++i) {
        const engine::Vector3& v = mesh.vertices()[i];
        const engine::Vector2& uv = mesh.uv()[i];
        if ((v.x == mx.x) != (uv.x == 1) || (v.y == mx.y) != (uv.y == 1)) return false;
    }
    return mx.x > mn.x && mx.y > mn.y;
}

// The round mask of a pattern stamp, as the pattern shader's coverage draws it.
struct PatternMask {
    std::vector<engine::Color32> pixels = engine::dab::SoftRound(128, PatternSoftRim);
    float reach = engine::dab::ShapeReach({pixels.data(), 128, 128});
};
const PatternMask& ThePatternMask() {
    static const PatternMask mask;
    return mask;
}

// The brush-dab kernel takes the stamps it can draw as their shaders would: an upright square
// of a white brush read bilinearly, blended over (op 0) or erasing with opaque black (op 2), or
// a pattern stamp (its round mask, the pattern tiled in the view as the pattern shader lays it),
// into an 8-bit target. It is several times quicker than the general rasterizer and keeps
// straight alpha right at soft edges over clear paint. Everything else draws through the
// material.
bool DrawStampAsDab(const engine::Mesh& mesh, const engine::Material& material, const engine::Matrix4x4& model) {
    static const engine::Shader* brushShader = (RegisterBrushShaders(), engine::Shader::Find(BrushShaderName));
    static const engine::Shader* patternShader = engine::Shader::Find(PatternShaderName);
    if (!g_dabStamps || !engine::raster::FastPaths() || !brushShader) return false;
    const bool pattern = patternShader && material.shader() == patternShader;
    if (material.shader() != brushShader && !pattern) return false;
    if (engine::GL::scissorEnabled()) return false;
    const engine::Color color = material.GetColor("_BrushColor");
    engine::dab::Blend blend = engine::dab::Blend::Normal;
    if (!pattern) {
        const int op = material.GetInt("_BlendOp");
        if (op == 2 && color.r == 0 && color.g == 0 && color.b == 0 && color.a >= 1)
            blend = engine::dab::Blend::Erase;
        else if (op != 0)
            return false;
    }
    auto tex = std::dynamic_pointer_cast<engine::Texture2D>(material.GetTexture("_BrushTex"));
    // Full-colour glitter comes as RGB24; its texels are stored opaque, as the shader reads them.
    const bool readable = tex && (tex->format() == engine::TextureFormat::RGBA32 ||
                                  (pattern && tex->format() == engine::TextureFormat::RGB24));
    if (!readable || !std::as_const(*tex).RawPixels()) return false;
    // The dab stretches the whole brush over the stamp: a tiled or shifted brush is the shader's.
    if (!pattern && (tex->filterMode == engine::FilterMode::Point ||
                     material.GetTextureScale("_BrushTex") != engine::Vector2(1, 1) ||
                     material.GetTextureOffset("_BrushTex") != engine::Vector2(0, 0)))
        return false;
    // A plain brush must be white wherever it covers, so tinting it is colouring its coverage.
    float reach = ThePatternMask().reach;
    if (!pattern) {
        const engine::dab::TextureShape measured = engine::dab::MeasureTexture(*tex);
        if (!measured.white) return false;
        reach = measured.info.reach;
    }
    engine::Vector2 mn, mx;
    if (!FullTextureQuad(mesh, mn, mx)) return false;

    engine::RenderTexture* rt = engine::Graphics::CurrentTarget();
    if (!rt || rt->isFloat() || !rt->EnsureCreated()) return false;
    const engine::RectInt vp = engine::GL::CurrentViewport();
    const engine::Matrix4x4 mvp = engine::GL::projection() * engine::GL::modelview() * model;
    // Window pixels of three corners; the stamp must come out upright and square.
    auto toPixels = [&](float x, float y, bool& ok) {
        engine::Vector4 c = mvp * engine::Vector4(x, y, 0, 1);
        ok = ok && std::abs(c.w - 1) < 1e-6f && c.z >= -1 && c.z <= 1;
        return engine::Vector2(vp.x + (c.x + 1) * 0.5f * vp.width, vp.y + (c.y + 1) * 0.5f * vp.height);
    };
    bool ok = true;
    engine::Vector2 p00 = toPixels(mn.x, mn.y, ok), p10 = toPixels(mx.x, mn.y, ok), p01 = toPixels(mn.x, mx.y, ok);
    const float w = p10.x - p00.x, h = p01.y - p00.y;
    if (!ok || std::abs(p10.y - p00.y) > 1e-3f || std::abs(p01.x - p00.x) > 1e-3f || w <= 0 ||
        std::abs(w - h) > 1e-3f * std::max(1.0f, w))
        return false;

    engine::dab::Pattern tiles;
    if (pattern) {
        // The shader reads pattern repeats u = world x * aspect x * scale at each pixel centre;
        // with the stamp upright in the world too, that is linear in the pixel, so it becomes
        // the dab's texel-to-pattern-pixel scale and offset.
        const engine::Vector3 w00 = model.MultiplyPoint(engine::Vector3(mn.x, mn.y, 0));
        const engine::Vector3 w10 = model.MultiplyPoint(engine::Vector3(mx.x, mn.y, 0));
        const engine::Vector3 w01 = model.MultiplyPoint(engine::Vector3(mn.x, mx.y, 0));
        if (std::abs(w10.y - w00.y) > 1e-6f || std::abs(w01.x - w00.x) > 1e-6f) return false;
        const float scale = material.GetFloat("_PatternScale");
        const engine::Vector4 aspect = material.GetVector("_BrushScale");
        const float perPixelX = (w10.x - w00.x) / w * aspect.x * scale * static_cast<float>(tex->width());
        const float perPixelY = (w01.y - w00.y) / h * aspect.y * scale * static_cast<float>(tex->height());
        if (!(perPixelX > 1e-6f) || !(perPixelY > 1e-6f)) return false;
        tiles = {std::as_const(*tex).RawPixels(), tex->width(), tex->height(), 1 / perPixelX, 1 / perPixelY,
                 w00.x * aspect.x * scale * static_cast<float>(tex->width()) - p00.x * perPixelX,
                 w00.y * aspect.y * scale * static_cast<float>(tex->height()) - p00.y * perPixelY,
                 tex->filterMode != engine::FilterMode::Point};
    }

    engine::dab::Target target{rt->colorBuffer8(), rt->width(), {0, 0, rt->width(), rt->height()}};
    // The brush is read through the const view: touching its contents would measure it afresh
    // on every stamp and redraw whatever shows it.
    const engine::dab::Shape shape = pattern ? engine::dab::Shape{ThePatternMask().pixels.data(), 128, 128}
                                             : engine::dab::Shape{std::as_const(*tex).RawPixels(), tex->width(), tex->height()};
    engine::dab::Params params;
    params.cx = p00.x + w * 0.5f;
    params.cy = p00.y + h * 0.5f;
    params.radius = w * 0.5f;
    params.color = engine::Color32(color);
    params.blend = blend;
    params.reach = reach;
    if (pattern) params.pattern = &tiles;
    engine::dab::Stamp(target, shape, params, vp);
    rt->MarkContentsChanged();
    return true;
}

}  // namespace

void SetDabStamps(bool on) { g_dabStamps = on; }

bool DrawStamp(const engine::Mesh& mesh, const engine::Material& material, const engine::Matrix4x4& model) {
    if (DrawStampAsDab(mesh, material, model)) return true;
    if (!material.SetPass(0)) return false;
    engine::Graphics::DrawMeshNow(mesh, model);
    return true;
}

void DrawTinted(const engine::MeshPtr& mesh, const engine::MaterialPtr& material, engine::Vector3 position,
                float rotationDegrees, engine::Vector3 scale, engine::Color color, int blendOp,
                engine::Matrix4x4& trs) {
    if (!mesh || !material) return;
    material->SetInt("_BlendOp", blendOp);
    material->SetColor("_BrushColor", color);
    trs = StampMatrix(position, rotationDegrees, scale);
    DrawStamp(*mesh, *material, trs);
}

void DrawPatternStamp(const engine::MeshPtr& mesh, const engine::MaterialPtr& material, engine::Vector3 position,
                      float rotationDegrees, engine::Vector3 scale, engine::Color color, float finalAspect,
                      engine::Matrix4x4& trs) {
    if (!mesh || !material) return;
    material->SetColor("_BrushColor", color);
    material->SetVector("_BrushScale", {1, finalAspect, 0, 0});
    trs = StampMatrix(position, rotationDegrees, scale);
    DrawStamp(*mesh, *material, trs);
}

void DrawQueue(engine::RenderTexture& buffer, std::vector<engine::Vector3>& points, float brushScale,
               float stampScale, float& screenAspect, float& bufferAspect, float& finalAspect,
               const std::function<void(engine::Vector3 point, engine::Vector3 scale)>& stamp) {
    engine::RenderTexture* previous = engine::RenderTexture::active;
    engine::RenderTexture::active = &buffer;
    screenAspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    bufferAspect = static_cast<float>(buffer.width()) / static_cast<float>(buffer.height());
    finalAspect = screenAspect / bufferAspect;
    // The camera's projection has the screen's aspect and the buffer the part's.
    const engine::Vector3 scale{finalAspect * brushScale * stampScale, brushScale * stampScale, stampScale};
    for (const engine::Vector3& p : points) stamp(p, scale);
    points.clear();
    engine::RenderTexture::active = previous;
}

void ForSprayDots(engine::Vector3 point, engine::Vector3 scale, float finalAspect, float brushScale,
                  const std::function<void(engine::Vector3 position, engine::Vector3 scale)>& dot) {
    constexpr int SprayDots = 10;
    constexpr float SprayDotScale = 0.1f;
    for (int i = 0; i < SprayDots; ++i) {
        engine::Vector2 r = engine::Random::insideUnitCircle();
        dot({point.x + r.x * finalAspect * brushScale, point.y + r.y * brushScale, point.z},
            {SprayDotScale * scale.x, SprayDotScale * scale.y, SprayDotScale * scale.z});
    }
}

void ForMirrorLines(float x, float y, float count, const std::function<void(int line, engine::Vector3 position)>& at) {
    float angle = 0;
    for (int i = 0; count > static_cast<float>(i); ++i) {
        engine::Vector2 p = RotateVector(x, y, angle);
        at(i, {p.x, p.y, 0});
        angle += 360.0f / count;
    }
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
