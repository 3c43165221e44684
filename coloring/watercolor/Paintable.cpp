/*
 * Keeps a watercolor painting as four ping-pong layers over a sprite (color, wet, dry and the
 * rendered result) and shows the result as the sprite material's overlay texture. A wet step takes
 * its area from WetStepRect and reports back through WetStepDone, which only widens the pending
 * rectangles; OnFrame then has Render blend that area with the chosen pigment. FixWetLayer blends
 * the wet paint into the dry layer and empties the wet ones. Init must have succeeded, and a
 * pigment must have been chosen, before anything is blended.
 */
#include "coloring/watercolor/Paintable.h"

#include "coloring/watercolor/PaintableSaveLoad.h"
#include "coloring/watercolor/PigmentManager.h"
#include "coloring/watercolor/WaterShaders.h"
#include "engine/core/Log.h"

namespace Watercoloring {
namespace {
using ColoringGames::PingPongRT;
namespace Shaders = ColoringGames::WaterShaders;

// The caller owns the returned layer; MakeLayers hands each one to a shared_ptr at once.
PingPongRT* MakeLayer(int w, int h, engine::FilterMode filter) {
    return new PingPongRT(w, h, engine::Color::clear(), engine::RenderTextureFormat::ARGBFloat, filter,
                          engine::TextureWrapMode::Clamp);
}
}  // namespace

void Paintable::OnCreated() {
    // The handler holds a Ref and tests it, so an event raised after this object is gone does
    // nothing.
    engine::Ref<Paintable> self(this);
    _pigmentSub = ColoringGames::PigmentManager::OnPigmentSelected.Add([self](const ColoringGames::Pigment& p) {
        if (self) self->OnPigmentSelected(p);
    });
}

void Paintable::OnDestroyed() {
    _pigmentSub.value().Remove();
    ReleaseLayers();
}

void Paintable::OnFrame() {
    if (_isInitialized && _pigment && _render.value()) Render();
}

void Paintable::OnPigmentSelected(const ColoringGames::Pigment& pigment) {
    // Choosing the same pigment again does not set the flag, which spares a blend of the whole wet
    // area.
    const bool same = _pigment && _pigment->Reflectance == pigment.Reflectance &&
                      _pigment->Transmittance == pigment.Transmittance;
    _pigment = pigment;
    if (!same) _pigmentChanged = true;
}

void Paintable::Init() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    _saveLoad = engine::Ref<Watercoloring::PaintableSaveLoad>(GetComponent<Watercoloring::PaintableSaveLoad>());
    _renderer = engine::Ref<engine::SpriteRenderer>(renderer);
    if (!renderer || !renderer->sprite || !renderer->sprite->texture()) {
        engine::Log::Error(engine::Str("Watercolor paintable ", id, ": no sprite to paint on"));
        return;
    }
    if (spriteMaterial) renderer->SetSharedMaterial(spriteMaterial);
    _sprite = renderer->sprite;
    const int w = _sprite.value()->texture()->width(), h = _sprite.value()->texture()->height();
    // Layers that are there already, of this size, hold paint: keep them.
    const bool keep = _isInitialized && _wet.value() && w == _width && h == _height;
    if (!keep) {
        ReleaseLayers();
        _width = w;
        _height = h;
        MakeLayers();
        // The wet layer gets its starting content from pass 0 of paintMaterial, not from the clear
        // colour it was made with.
        ResetLayer(*_wet.value(), _wet.value()->FullRect());
    }
    _block.value().Clear();
    _block.value().SetTexture("_MainTex", _sprite.value()->texture());
    _block.value().SetFloat("_BaseOpacity", 1);
    _block.value().SetFloat("_OverlayOpacity", 1);
    _block.value().SetFloat("_BorderOpacity", 0);
    // The block was just cleared, so the kept picture has to be put back as the overlay; new
    // layers get theirs from the first Render.
    if (keep) _block.value().SetTexture("_OverlayTex", _render.value()->GetReadRT());
    GiveBlock();
    // Loading runs while _isInitialized is still false for new layers. DryLayerChanged tests the
    // dry layer and not that flag, so it already works at this point.
    if (!keep && _saveLoad.value()) _saveLoad.value()->LoadPNG();
    _isInitialized = true;
    OnPaintableInitialized.Raise();
}

void Paintable::MakeLayers() {
    _color = std::shared_ptr<PingPongRT>(MakeLayer(_width, _height, engine::FilterMode::Point));
    _wet = std::shared_ptr<PingPongRT>(MakeLayer(_width, _height, engine::FilterMode::Point));
    _dry = std::shared_ptr<PingPongRT>(MakeLayer(_width, _height, engine::FilterMode::Point));
    _render = std::shared_ptr<PingPongRT>(MakeLayer(_width, _height, engine::FilterMode::Trilinear));
    _wetRect = engine::RectInt{};
    _waterRect = engine::RectInt{};
    _renderRect = engine::RectInt{};
}

void Paintable::ReleaseLayers() {
    for (auto* layer : {&_color, &_wet, &_dry, &_render}) {
        // The buffers are released explicitly, whoever else still shares the layer. A second call
        // finds null pointers and does nothing.
        if (layer->value()) layer->value()->ReleaseBuffers();
        layer->value().reset();
    }
    _isInitialized = false;
}

void Paintable::ResetLayer(PingPongRT& layer, engine::RectInt rect) {
    if (!paintMaterial || Shaders::IsEmpty(rect)) return;
    // Each pass reads one buffer and writes the other, and the swap makes the written one current.
    // Textures fetched with GetReadRT before a swap are therefore out of date after it.
    layer.BeginPass(rect);
    Shaders::Blit(*paintMaterial, 0, *layer.GetReadRT(), *layer.GetWriteRT(), rect);
    layer.SwapBuffers();
}

void Paintable::GiveBlock() {
    engine::SpriteRenderer* renderer = _renderer.value().get();
    if (!renderer) return;
    engine::Material* m = renderer->material();
    if (!m) return;
    // Values are written only where they differ from the material's. The overlay does differ after
    // each swap, since the read buffer is then the other texture.
    for (const char* name : {"_BaseOpacity", "_OverlayOpacity", "_BorderOpacity"})
        if (m->GetFloat(name) != _block.value().GetFloat(name)) m->SetFloat(name, _block.value().GetFloat(name));
    for (const char* name : {"_MainTex", "_OverlayTex"}) {
        auto t = _block.value().GetTexture(name);
        if (t && m->GetTexture(name) != t) m->SetTexture(name, t);
    }
}

// Called right before each blend because the read buffers change with every swap. Callers have
// already checked the pigment and blendMaterial, which are used here untested.
void Paintable::SetBlendValues() {
    blendMaterial->SetTexture("_ColorBuffer", _color.value()->GetReadRT());
    blendMaterial->SetTexture("_DryBuffer", _dry.value()->GetReadRT());
    const engine::Vector3 R = _pigment->Reflectance, T = _pigment->Transmittance;
    blendMaterial->SetVector("_R", {R.x, R.y, R.z, 0});
    blendMaterial->SetVector("_T", {T.x, T.y, T.z, 0});
}

void Paintable::Render() {
    if (!_isInitialized || !_pigment || !blendMaterial) return;
    PingPongRT& render = *_render.value();
    engine::RectInt rect = _renderRect;
    // The wet paint takes the colour of the pigment chosen now.
    if (_pigmentChanged) rect = Shaders::Union(rect, _wetRect);
    _pigmentChanged = false;
    if (!Shaders::IsEmpty(rect)) {
        SetBlendValues();
        render.BeginPass(rect);
        Shaders::Blit(*blendMaterial, -1, *render.GetReadRT(), *render.GetWriteRT(), rect);
        render.SwapBuffers();
        _renderRect = engine::RectInt{};
    }
    // Set even when nothing was blended, so the overlay also appears on the first call after Init.
    _block.value().SetTexture("_OverlayTex", render.GetReadRT());
    GiveBlock();
}

void Paintable::FixWetLayer() {
    if (!_isInitialized || !_pigment || !blendMaterial) {
        engine::Log::Warning(engine::Str("Watercolor paintable ", id, ": nothing to dry without a pigment"));
        return;
    }
    const engine::RectInt wet = _wetRect;
    if (!Shaders::IsEmpty(wet)) {
        // The order matters: the blend reads the color layer, so the paint must be in the dry
        // layer before the wet and color layers are reset.
        SetBlendValues();
        PingPongRT& dry = *_dry.value();
        dry.BeginPass(wet);
        Shaders::Blit(*blendMaterial, -1, *dry.GetReadRT(), *dry.GetWriteRT(), wet);
        dry.SwapBuffers();
        ResetLayer(*_wet.value(), wet);
        ResetLayer(*_color.value(), wet);
        // The inputs of the blend changed over this area, so the rendered picture is redrawn
        // there.
        _renderRect = Shaders::Union(_renderRect, wet);
    }
    _wetRect = engine::RectInt{};
    _waterRect = engine::RectInt{};
    // Draws now instead of at the next frame. The wet rectangle is already empty, so a pending
    // pigment change adds no area to it.
    Render();
}

engine::RectInt Paintable::WetStepRect(engine::RectInt brush) const {
    if (!_isInitialized) return {};
    // Water can reach one texel further per step, so the area grows by one on each side: columns
    // 10 to 20 become 9 to 21. The brush area is widened likewise and joined to it.
    engine::RectInt r = Shaders::Grow(_waterRect, 1, _width, _height);
    if (!Shaders::IsEmpty(brush)) r = Shaders::Union(r, Shaders::Grow(brush, 1, _width, _height));
    return r;
}

void Paintable::WetStepDone(engine::RectInt rect, engine::RectInt water) {
    // The wet area adds up over the steps until FixWetLayer empties it, while the water area is
    // replaced by the latest one, so the next step covers only where water still is.
    _wetRect = Shaders::Union(_wetRect, rect);
    _waterRect = water;
    _renderRect = Shaders::Union(_renderRect, rect);
}

void Paintable::DryLayerChanged() {
    if (!_dry.value()) return;
    PingPongRT& dry = *_dry.value();
    // The write texture no longer matches anywhere: the next pass brings all of it up to date.
    dry.ClearRT(dry.WriteBufferIndex());
    // Plain assignment is enough, since the full rectangle contains whatever was pending. The
    // blend itself waits for the next Render.
    _renderRect = dry.FullRect();
}

}  // namespace Watercoloring
