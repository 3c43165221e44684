/*
 * Gives a paintable part its size, its paint buffer and the material that shows the buffer over
 * the sprite. TakeRenderer has to run first, because SizeBuffer and MakeBuffer both read the
 * sprite it stores; MakeBuffer then multiplies the stored size by texScale. Once the material
 * exists, OnLateFrame keeps it in step with the sprite until OnDestroyed lets go of both.
 */
#include "coloring/sprite_coloring/PaintableBase.h"

#include "coloring/sprite_coloring/BrushMaterials.h"
#include "coloring/sprite_coloring/Stamping.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace LearnToDraw::SpriteColoring::Scripts {

void PaintableBase::TakeRenderer() {
    _Renderer = GetComponent<engine::SpriteRenderer>();
    _Sprite = _Renderer ? _Renderer->sprite : nullptr;
}

// Without useScreenSize and without a sprite texture the size keeps its earlier value, 0 at first,
// so the result is false and MakeBuffer should not follow.
bool PaintableBase::SizeBuffer() {
    if (useScreenSize) {
        _TexWidth = engine::Screen::width;
        _TexHeight = engine::Screen::height;
        if (engine::Camera* main = engine::Camera::main()) {
            float s = main->orthographicSize, a = main->aspect();
            // An orthographic camera sees twice its size in height: size 5 at aspect 1.5 gives a
            // scale of 15 by 10.
            transform()->SetLocalScale({2 * s * a, 2 * s, 1});
        }
    } else if (_Sprite && _Sprite->texture()) {
        _TexWidth = _Sprite->texture()->width();
        _TexHeight = _Sprite->texture()->height();
    }
    return _TexWidth > 0 && _TexHeight > 0;
}

void PaintableBase::NoBufferSize() const {
    engine::Log::Error(engine::Str("Paintable: ", name(), " has no sprite texture to size its buffer"));
}

void PaintableBase::MakeBuffer() {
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
    SyncSpriteMaterial(*_Mat);
    if (_Renderer) _Renderer->SetSharedMaterial(_Mat);

    ClearBuffer();
}

void PaintableBase::OnLateFrame() {
    // After this frame's tweens of "_OverlayOpacity" or changes of "_HideBase", before the
    // cameras draw the part.
    if (_Mat) SyncSpriteMaterial(*_Mat);
}

void PaintableBase::OnDestroyed() {
    // The renderer is cleared only while it still shows this part's material; one assigned since
    // then stays.
    if (_Renderer && _Renderer->sharedMaterial() == _Mat.value()) _Renderer->SetSharedMaterial(nullptr);
    if (_Buffer) _Buffer->Release();
    _Buffer = nullptr;
    _Mat = nullptr;
}

void PaintableBase::ClearBuffer() {
    if (!_Buffer) return;
    Stamping::ClearBuffer(*_Buffer, transparent, initColor, useTexture ? initTexture : nullptr);
}

}  // namespace LearnToDraw::SpriteColoring::Scripts
