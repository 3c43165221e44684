#include "coloring/sprite_coloring/Paintable.h"

#include "coloring/sprite_coloring/BrushController.h"
#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/PaintableProgress.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "learn_to_draw/step_by_step/Step_by_Step_Coloring.h"
#if __has_include("coloring/sprite_coloring/SaveLoad.h")
#include "coloring/sprite_coloring/SaveLoad.h"
#define SPRITE_COLORING_HAS_SAVELOAD 1
#endif

namespace LearnToDraw::SpriteColoring::Scripts {

void Paintable::OnCreated() {
    Setup();
    _progressCounter = 0;
    _stepByStepColoring = GetComponentInParent<DrawingLessons::Step_by_Step_Coloring>(true);
    int layerIndex = engine::Layers::NameToLayer(ColorObjectLayer);
    if (layerIndex >= 0)
        entity()->layer = layerIndex;
    else
        engine::Log::Warning(engine::Str("Paintable: no layer named ", ColorObjectLayer));
}

void Paintable::Setup() {
    _Renderer = GetComponent<engine::SpriteRenderer>();
    _Sprite = _Renderer ? _Renderer->sprite : nullptr;

    auto* box = AddComponent<engine::BoxCollider2D>();
    if (_Sprite) {
        const engine::Bounds& b = _Sprite->bounds();
        box->SetSize({b.size().x, b.size().y});
        box->SetOffset({b.center.x, b.center.y});
    }
    _PolyCollider = box;
#ifdef SPRITE_COLORING_HAS_SAVELOAD
    _SaveLoad = AddComponent<Scripts::SaveLoad>();
#endif
    _Progress = AddComponent<PaintableProgress>();
    _Progress->Setup();

    engine::Camera* main = engine::Camera::main();
    if (useScreenSize) {
        _TexWidth = engine::Screen::width;
        _TexHeight = engine::Screen::height;
        if (main) {
            float s = main->orthographicSize, a = main->aspect();
            transform()->SetLocalScale({2 * s * a, 2 * s, 1});
        }
    } else if (_Sprite && _Sprite->texture()) {
        _TexWidth = _Sprite->texture()->width();
        _TexHeight = _Sprite->texture()->height();
    }
    if (_TexWidth <= 0 || _TexHeight <= 0) {
        engine::Log::Error(engine::Str("Paintable: ", name(), " has no sprite texture to size its buffer"));
        return;
    }

    _Buffer = engine::RenderTexture::Make(_TexWidth * texScale, _TexHeight * texScale, 0,
                                          engine::RenderTextureFormat::ARGB32);
    _Buffer->name = name() + "_Buffer";
    _Buffer->filterMode = engine::FilterMode::Bilinear;
    _Buffer->Create();

    _Mat = std::make_shared<engine::Material>(SpriteResourceMaterial());
    _Mat->SetTexture("_MainTex", _Sprite ? _Sprite->texture() : nullptr);
    _Mat->SetTexture("_OverlayTex", _Buffer);
    _Mat->SetFloat("_OverlayOpacity", 1.0f);
    _Mat->SetInt("_HideBase", hideBase ? 1 : 0);
    if (_Renderer) _Renderer->SetSharedMaterial(_Mat);

    ClearBuffer();
}

void Paintable::OnDestroyed() {
    // A part owns its buffer and material; the content texture it shows stays with its owner.
    if (_Renderer && _Renderer->sharedMaterial() == _Mat.value()) _Renderer->SetSharedMaterial(nullptr);
    if (_Buffer) _Buffer->Release();
    _Buffer = nullptr;
    _Mat = nullptr;
}

void Paintable::ClearBuffer() {
    if (!_Buffer) return;
    Stamping::ClearBuffer(*_Buffer, transparent, initColor, useTexture ? initTexture : nullptr);
}

void Paintable::UpdateBorderPoints(engine::Vector3 touchPos) {
    const bool erasing = BrushController::Instance && BrushController::Instance->brushType == BrushType::Eraser;
    for (size_t i = 0; i < borderPoints.size(); ++i) {
        if (erasing)
            borderPoints[i].Reset();
        else
            borderPoints[i].CheckStatus(touchPos);
        _progressCounter = static_cast<int>(i);
    }
}

void Paintable::CheckProgress() {
    if (_IsEditing) return;
    for (const BorderPoint& p : borderPoints)
        if (!p.HasBeenPainted()) return;
    _IsPaintingDone = true;
    if (_stepByStepColoring)
        _stepByStepColoring->ChangeState();
    else
        engine::Log::Warning(engine::Str("Paintable: ", part_name, " is complete but has no lesson to tell"));
    for (BorderPoint& p : borderPoints) p.Reset();
}

void Paintable::CheckNextButtonStatus() {
    int painted = 0;
    for (const BorderPoint& p : borderPoints) painted += p.HasBeenPainted() ? 1 : 0;
    if (painted >= 2) HalfPaintingCompleted.Raise();
}

void Paintable::ResetPaintable() {
    _IsPaintingDone = false;
    for (BorderPoint& p : borderPoints) p.Reset();
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
