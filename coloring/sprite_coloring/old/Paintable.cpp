#include "coloring/sprite_coloring/old/Paintable.h"

#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "coloring/sprite_coloring/old/LayerHandler.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Old::SpriteColoring {
namespace Stamping = LearnToDraw::SpriteColoring::Scripts::Stamping;

namespace {
// The sprite's outline in local units, else its bounds' rectangle.
std::vector<engine::Vector2> OutlineOf(const engine::Sprite& sprite) {
    std::vector<engine::Vector2> points;
    const float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 100.0f;
    for (engine::Vector2 p : sprite.outline()) points.push_back((p - sprite.pivot()) / ppu);
    if (points.size() >= 3) return points;
    const engine::Bounds& b = sprite.bounds();
    engine::Vector3 lo = b.min(), hi = b.max();
    return {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
}
}  // namespace

void Paintable::OnCreated() { Setup(); }

void Paintable::Setup() {
    _Renderer = GetComponent<engine::SpriteRenderer>();
    _Sprite = _Renderer ? _Renderer->sprite : nullptr;

    if (auto* own = GetComponent<engine::PolygonCollider2D>()) {
        _PolyCollider = own;
    } else {
        auto* poly = AddComponent<engine::PolygonCollider2D>();
        if (_Sprite) poly->SetPoints(OutlineOf(*_Sprite));
        _PolyCollider = poly;
    }
    _SaveLoad = AddComponent<Old::SpriteColoring::SaveLoad>();
    AddComponent<LayerHandler>();

    if (useScreenSize) {
        _TexWidth = engine::Screen::width;
        _TexHeight = engine::Screen::height;
        if (engine::Camera* main = engine::Camera::main()) {
            float s = main->orthographicSize, a = main->aspect();
            transform()->SetLocalScale({2 * s * a, 2 * s, 1});
        }
    } else if (_Sprite && _Sprite->texture()) {
        _TexWidth = _Sprite->texture()->width();
        _TexHeight = _Sprite->texture()->height();
    }
    if (_TexWidth <= 0 || _TexHeight <= 0 || texScale <= 0) {
        engine::Log::Error(engine::Str("Paintable: ", name(), " has no sprite texture to size its buffer"));
        return;
    }

    _Buffer = engine::RenderTexture::Make(_TexWidth * texScale, _TexHeight * texScale, 0,
                                          engine::RenderTextureFormat::ARGB32);
    _Buffer->name = name() + "_Buffer";
    _Buffer->filterMode = engine::FilterMode::Bilinear;
    _Buffer->Create();

    _Mat = std::make_shared<engine::Material>(LearnToDraw::SpriteColoring::Scripts::SpriteResourceMaterial());
    _Mat->SetTexture("_MainTex", _Sprite ? _Sprite->texture() : nullptr);
    _Mat->SetTexture("_OverlayTex", _Buffer);
    _Mat->SetFloat("_OverlayOpacity", 1.0f);
    _Mat->SetInt("_HideBase", hideBase ? 1 : 0);
    if (_Renderer) _Renderer->SetSharedMaterial(_Mat);

    ClearBuffer();
}

void Paintable::OnDestroyed() {
    // Only what the part made goes: initTexture and the sprite's texture are content, possibly
    // shown by other parts too.
    if (_Renderer && _Renderer->sharedMaterial() == _Mat.value()) _Renderer->SetSharedMaterial(nullptr);
    if (_Buffer) _Buffer->Release();
    _Buffer = nullptr;
    _Mat = nullptr;
}

void Paintable::ClearBuffer() {
    if (!_Buffer) return;
    Stamping::ClearBuffer(*_Buffer, transparent, initColor, useTexture ? initTexture : nullptr);
}

}  // namespace Old::SpriteColoring
