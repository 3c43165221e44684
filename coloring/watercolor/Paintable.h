// coloring/watercolor/Paintable.h
// A picture painted in watercolor: four float layers the size of its sprite's texture, each a
// ping-pong pair (wet paint, its colour, dry paint, and the render the picture shows).
//
// - Init (the registry's, at every registration) builds the layers once: a second call keeps
//   the layers and the dry paint in them, so registering again neither leaks the eight textures
//   nor loses paint. Only a sprite of another size makes new layers (the old ones are released).
// - While a pigment is active the render layer is recomposed each frame where something changed:
//   the rect the brush stepped, or all the wet paint when another pigment was chosen.
// - The brush steps the wet layer only inside the rect that holds water, grown by the pixel it
//   may spread in a step, and the brush's rect; once the paper is dry nothing moves and the
//   step does nothing. FixWetLayer bakes the paint since the last drying (WetRect) into the dry
//   layer and clears that rect.
// - Every picture follows the palette: a pigment chosen becomes each one's ActivePigment.
#pragma once
#include <memory>
#include <optional>
#include "coloring/watercolor/PingPongRT.h"
#include "coloring/watercolor/Pigment.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace Watercoloring {

class PaintableSaveLoad;

class Paintable : public engine::Behaviour {
public:
    static inline engine::Event<> OnPaintableInitialized;

    // from the scene content
    int id = 0;
    engine::MaterialPtr spriteMaterial;
    engine::MaterialPtr blendMaterial;
    engine::MaterialPtr paintMaterial;

    int Id() const { return id; }
    bool IsActivated() const { return _isActivated; }
    bool IsInitialized() const { return _isInitialized; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const engine::SpritePtr& PaintableSprite() const { return _sprite; }
    const engine::MaterialPtr& SpriteMaterial() const { return spriteMaterial; }
    engine::SpriteRenderer* PaintableRenderer() const { return _renderer.get(); }
    const engine::MaterialPropertyBlock& PropertyBlock() const { return _block; }
    Watercoloring::PaintableSaveLoad* PaintableSaveLoad() const { return _saveLoad.value().get(); }
    ColoringGames::PingPongRT* ColorBuffer() const { return _color.get(); }
    ColoringGames::PingPongRT* WetBuffer() const { return _wet.get(); }
    ColoringGames::PingPongRT* DryBuffer() const { return _dry.get(); }
    ColoringGames::PingPongRT* RenderBuffer() const { return _render.get(); }
    const ColoringGames::Pigment* ActivePigment() const { return _pigment ? &*_pigment : nullptr; }

    void Init();
    void Render();
    void FixWetLayer();
    void OnPigmentSelected(const ColoringGames::Pigment& pigment);
    void Activate() { _isActivated = true; }
    void Deactivate() { _isActivated = false; }

    /// The rect a brush step must cover, given the brush's own rect this step (empty while the
    /// pointer is up): where water is, grown by the pixel it may spread. Empty when nothing moves.
    engine::RectInt WetStepRect(engine::RectInt brush) const;
    /// After a step over rect: where water is left (empty when the paper is dry).
    void WetStepDone(engine::RectInt rect, engine::RectInt water);
    /// Where paint not yet dried may lie (wet or settled since the last drying); empty after it.
    engine::RectInt WetRect() const { return _wetRect; }
    /// The dry layer's read texture was changed from outside (a loaded file): show it all.
    void DryLayerChanged();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void MakeLayers();
    void ReleaseLayers();
    void ResetLayer(ColoringGames::PingPongRT& layer, engine::RectInt rect);
    void SetBlendValues();
    void GiveBlock();

    engine::Fresh<bool> _isInitialized{false};
    engine::Fresh<bool> _isActivated{false};
    engine::Fresh<int> _width{0}, _height{0};
    engine::Fresh<engine::SpritePtr> _sprite;
    engine::Fresh<engine::Ref<engine::SpriteRenderer>> _renderer;
    engine::Fresh<engine::MaterialPropertyBlock> _block;
    engine::Fresh<engine::Ref<Watercoloring::PaintableSaveLoad>> _saveLoad;
    engine::Fresh<std::shared_ptr<ColoringGames::PingPongRT>> _color, _wet, _dry, _render;
    engine::Fresh<std::optional<ColoringGames::Pigment>> _pigment;
    // What the layers need next: where paint has gone since the last drying, where water is
    // still moving, where the render layer is behind, and whether the pigment changed.
    engine::Fresh<engine::RectInt> _wetRect, _waterRect, _renderRect;
    engine::Fresh<bool> _pigmentChanged{false};
    engine::Fresh<engine::Subscription> _pigmentSub;
};

}  // namespace Watercoloring
