// coloring/watercolor/Watercolor.h
// The watercolor brush: each frame it sends the pointer and the brush to the paint material,
// steps the active picture's wet layer and recolours it, and dries the picture dryTimer seconds
// after the pointer was last lifted.
//
// - Nothing happens without an active picture, without a pigment on it, or in a frame whose
//   first touch is over the UI (the wet layer does not move either).
// - The position is sent again only once the pointer has moved more than updateRate screen
//   pixels; a pointer off the picture paints at its nearest edge.
// - The step covers only where the picture holds water, plus the brush (Paintable::WetStepRect);
//   a dry, untouched picture costs nothing.
#pragma once
#include "coloring/watercolor/Paintable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/scene/Camera.h"

namespace ColoringGames {

class Watercolor : public engine::Behaviour {
public:
    // from the scene content
    engine::MaterialPtr paintMaterial;
    engine::MaterialPtr colorizeMaterial;
    engine::TexturePtr brushTexture;
    float brushScale = 0.05f;
    float brushRotation = 0;
    float brushOpacity = 1;
    float updateRate = 10;
    float dryTimer = 2;

    const engine::TexturePtr& Texture() const { return brushTexture; }
    void SetTexture(engine::TexturePtr t) { brushTexture = std::move(t); }
    float BrushScale() const { return brushScale; }
    void SetBrushScale(float v) { brushScale = v; }
    float BrushRotation() const { return brushRotation; }
    void SetBrushRotation(float v) { brushRotation = v; }
    float BrushOpacity() const { return brushOpacity; }
    void SetBrushOpacity(float v) { brushOpacity = v; }

    bool IsCanvasDirty() const { return _isCanvasDirty; }
    bool IsPainting() const { return _isPainting; }
    float ElapsedTime() const { return _elapsedTime; }
    Watercoloring::Paintable* ActivePaintable() const { return _activePaintable.value().get(); }

    /// One brush step of the active picture (the paint pass, then the colorize pass), over the
    /// rect that can change; what each frame runs after the pointer checks.
    void BrushStep();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void OnPaintableActivate(Watercoloring::Paintable* paintable);
    void UpdateMaterial(engine::Vector3 screen);
    void DryingCheck();
    bool OverUi() const;

    engine::Fresh<bool> _isCanvasDirty{false};
    engine::Fresh<bool> _isPainting{false};
    engine::Fresh<bool> _canUpdate{false};
    engine::Fresh<float> _elapsedTime{0};
    engine::Fresh<engine::Ref<engine::Camera>> _mainCamera;
    engine::Fresh<engine::Ref<Watercoloring::Paintable>> _activePaintable;
    engine::Vector3 _worldPoint, _mousePos, _nmMousePos, _prevMousePos;
    engine::Vector4 _spriteBounds;
    engine::Fresh<bool> _hasSent{false};
    engine::Fresh<engine::Subscription> _activateSub;
};

}  // namespace ColoringGames
