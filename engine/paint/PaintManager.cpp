/*
 * Builds the paint layer for one sprite object, puts it on screen and maps screen points into its
 * texels. Init reads the sprite and mask into a new layer; Show then points a private copy of the
 * material at the layer's texture. TrimSprite swaps the sprite and runs Show again, because the uv
 * mapping depends on both the sprite and the crop. A null layer means "not initialized", and
 * OnFrame keeps trying until a sprite turns up.
 */
#include "engine/paint/PaintManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace engine {
namespace {

// The shared brush is a function static, so a reset assigns a default Brush over it; references
// already handed out stay valid.
const ResetEntry resetBrush{"paint.shared-brush", ResetPhase::Services, [] { SharedBrush() = Brush{}; }};

// Side of the default brush: fine enough that its soft rim stays a few percent of the radius, so
// a stamp sized to reach a part's far corner covers the part.
constexpr int DefaultBrushSide = 256;
constexpr float DefaultBrushSoftness = 0.03f;

}  // namespace

Brush& SharedBrush() {
    static Brush b;
    return b;
}

const TexturePtr& DefaultBrushTexture() {
    static TexturePtr t = [] {
        auto tex = Texture2D::Create(DefaultBrushSide, DefaultBrushSide, TextureFormat::RGBA32, false);
        tex->name = "DefaultBrush";
        tex->SetPixels32(dab::SoftRound(DefaultBrushSide, DefaultBrushSoftness));
        return tex;
    }();
    return t;
}

// Does nothing until PaintManager::tools() has set the owner and a layer exists. The commit
// directly after the fill closes the undo state, so later dabs are not recorded into it.
void PaintTools::FillWithColor(Color c) {
    PaintLayer* l = _owner ? _owner->layer() : nullptr;
    if (!l) return;
    l->Fill(Color32(c));
    l->undo().Commit();
}

void PaintTools::DrawGradient(Vector2 from, Vector2 to, Color a, Color b) {
    PaintLayer* l = _owner ? _owner->layer() : nullptr;
    if (!l) return;
    l->Gradient(from, to, Color32(a), Color32(b));
    l->undo().Commit();
}

Entity* PaintTarget(const PaintManager& pm) {
    Entity* e = pm.objectForPainting.get();
    return e ? e : pm.entity();
}

// Returns false before anything is replaced, so a failed call leaves an earlier layer and its
// paint as they were.
bool PaintManager::Init() {
    Entity* e = PaintTarget(*this);
    auto* sr = e ? e->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || !sr->sprite || !sr->sprite->texture()) {
        Log::Warning(Str("PaintManager on '", entity()->name(), "': nothing to paint (no sprite)"));
        return false;
    }
    const Sprite& sprite = *sr->sprite;
    const TexturePtr& tex = sprite.texture();
    const Vector2Int space = sprite.space();
    std::shared_ptr<const Texture2D> mask;
    if (material) mask = std::dynamic_pointer_cast<const Texture2D>(material->GetTexture("_MaskTex"));
    // The mask must match the sprite's texel space exactly; a 512 x 512 mask on a 256 x 256 sprite
    // is dropped, not scaled.
    if (mask && (mask->width() != space.x || mask->height() != space.y)) mask.reset();
    // A trimmed sprite over this layer (TrimSprite) keeps the layer's mask; the two pictures
    // are laid over the whole space only for the new layer to read.
    TexturePtr placedMask;
    // TrimSprite clears "_MaskTex", so a later Init finds no mask in the material and has to
    // recover it from the old layer. This must run while `_layer` is still the old one.
    if (!mask && _layer && _layer->masked() && tex == _layer->texture() && _layer->width() == space.x &&
        _layer->height() == space.y) {
        placedMask = Texture2D::Create(space.x, space.y, TextureFormat::RGBA32, false);
        const std::vector<uint8_t> alpha = _layer->ReadMask();
        Color32* px = placedMask->RawPixels();
        for (size_t i = 0; i < alpha.size(); ++i) px[i] = {255, 255, 255, alpha[i]};
        mask = placedMask;
    }
    const Texture2D* start = tex.get();
    TexturePtr placedStart;
    const Vector2Int at = sprite.textureOffset();
    if (at.x != 0 || at.y != 0 || tex->width() != space.x || tex->height() != space.y) {
        placedStart = Texture2D::Create(space.x, space.y, TextureFormat::RGBA32, false);
        placedStart->filterMode = tex->filterMode;
        const Color32* src = std::as_const(*tex).RawPixels();
        Color32* dst = placedStart->RawPixels();
        // Copies only the overlap of texture and space. A 100 x 80 texture at offset (30, 20) in a
        // 256 x 256 space fills x 30 to 129 and y 20 to 99, and texel (30, 20) takes source texel
        // (0, 0).
        for (int y = std::max(0, at.y); y < std::min(space.y, at.y + tex->height()); ++y)
            for (int x = std::max(0, at.x); x < std::min(space.x, at.x + tex->width()); ++x)
                dst[size_t(y) * size_t(space.x) + size_t(x)] = src[size_t(y - at.y) * size_t(tex->width()) + size_t(x - at.x)];
        start = placedStart.get();
    }
    // The constructor has read `start` and `mask` before the assignment frees the old layer, so
    // the placed copies may go when this function returns.
    _layer = std::make_unique<PaintLayer>(space.x, space.y, start, mask.get());
    // Needed after every new layer: by default a layer records into its own states, and undo()
    // would then not see its paint.
    _layer->ShareUndo(undo());
    _ppu = sr->sprite->pixelsPerUnit();
    _maskApplied = mask != nullptr;
    Show();
    return true;
}

bool PaintManager::TrimSprite() {
    SpriteRenderer* sr = renderer();
    if (!sr || !sr->sprite || !_layer) return false;
    const Sprite& old = *sr->sprite;
    const RectInt crop = _layer->crop();
    SpritePtr trimmed = Sprite::CreateTrimmed(_layer->texture(), {crop.x, crop.y}, old.space(), old.rect(),
                                              old.pivotNormalized(), old.pixelsPerUnit());
    if (!trimmed) return false;
    trimmed->name = old.name;
    trimmed->SetOutline(old.outline());
    // `old` refers to the sprite replaced here, so nothing may read it after this line. Show has
    // to come later, as it takes its uv mapping from the new sprite.
    sr->sprite = std::move(trimmed);
    // The layer's texture is shown through "_MainTex_ST"; the shader need not read the mask.
    if (material) material->SetTexture("_MaskTex", nullptr);
    if (_shown.value()) _shown.value()->SetTexture("_MaskTex", nullptr);
    Show();
    return true;
}

// Copies `material` afresh on each call, so values set only on the earlier shown copy are lost;
// lasting ones belong in `material`.
void PaintManager::Show() {
    Entity* e = PaintTarget(*this);
    auto* sr = e ? e->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || !_layer) return;
    if (!material) material = std::make_shared<Material>("AlphaMaskPaint");
    _shown = std::make_shared<Material>(*material);
    Material& m = *_shown.value();
    m.SetTexture(shaderTextureName, _layer->texture());
    // From the sprite's uvs (over its own texture, which a trimmed sprite holds from its offset
    // on) to the layer's cropped texture.
    const Sprite& s = *sr->sprite;
    const Vector2Int at = s.textureOffset();
    const RectInt crop = _layer->crop();
    const float sw = float(s.texture()->width()), sh = float(s.texture()->height());
    const float lw = float(_layer->texture()->width()), lh = float(_layer->texture()->height());
    // With a sprite texture 256 wide and a crop from x = 64, 128 wide, the scale is 2 and the
    // offset -0.5: u = 0.25 maps to 0 and u = 0.75 to 1. A sprite trimmed to this layer gets scale
    // 1 and offset 0.
    m.SetTextureScale(shaderTextureName, {sw / lw, sh / lh});
    m.SetTextureOffset(shaderTextureName, {float(at.x - crop.x) / lw, float(at.y - crop.y) / lh});
    // The layer already holds its paint times the mask, so the shader need not multiply again.
    m.SetFloat("_MaskApplied", _maskApplied.value() ? 1.0f : 0.0f);
    sr->sharedMaterials = {_shown.value()};
    if (shaderTextureName == "_MainTex") sr->spriteTextureAsMain = false;
}

PaintTools& PaintManager::tools() {
    if (!_tools) _tools = std::make_unique<PaintTools>();
    _tools->_owner = this;
    return *_tools;
}

PaintObject& PaintManager::paintObject() {
    if (!_object) _object = std::make_unique<PaintObject>(*this);
    return *_object;
}

UndoStates& PaintManager::undo() {
    if (!_undo) {
        // Until the first layer exists the states serve a layer of nothing.
        static PaintLayer none(1, 1, nullptr, nullptr);
        _undo = std::make_unique<UndoStates>(none);
    }
    return *_undo;
}

std::vector<Color32> PaintManager::ReadPixels() const { return _layer ? _layer->ReadPixels() : std::vector<Color32>{}; }
int PaintManager::width() const { return _layer ? _layer->width() : 0; }
int PaintManager::height() const { return _layer ? _layer->height() : 0; }

SpriteRenderer* PaintManager::renderer() const {
    Entity* e = PaintTarget(*this);
    return e ? e->GetComponent<SpriteRenderer>() : nullptr;
}

bool PaintManager::ScreenToTexel(Vector2 screen, Vector2& texel) const {
    SpriteRenderer* sr = renderer();
    Camera* cam = Camera::main();
    if (!sr || !sr->sprite || !cam) return false;
    // A ray through the screen point, met with the sprite's plane (z = 0 in its own space).
    Transform* t = sr->transform();
    Vector3 a = t->InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 1.0f}));
    Vector3 b = t->InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 2.0f}));
    Vector3 local = a;
    // Solves for z = 0 on the line through both points: a.z = 4 and b.z = -1 give k = 0.8. When
    // the line runs parallel to the plane, only one lying in it counts, and then `a` itself is the
    // answer.
    if (std::abs(b.z - a.z) > 1e-9f) {
        const float k = -a.z / (b.z - a.z);
        local = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, 0};
    } else if (std::abs(a.z) > 1e-4f) {
        return false;
    }
    // Flipping mirrors the drawn sprite, not its stored texels, so it is undone before the lookup.
    if (sr->flipX) local.x = -local.x;
    if (sr->flipY) local.y = -local.y;
    const Sprite& s = *sr->sprite;
    const float ppu = s.pixelsPerUnit();
    // The pivot is the local origin: with rect x 0, pivot x 128 and 100 pixels per unit, local x
    // 0.5 gives texel 178. The result may lie outside the sprite, which lets a stroke start or run
    // beyond its edge.
    texel = {s.rect().x + s.pivot().x + local.x * ppu, s.rect().y + s.pivot().y + local.y * ppu};
    return std::isfinite(texel.x) && std::isfinite(texel.y);
}

// Uses the pixels per unit stored by the last Init: size 0.5 at 100 gives 50 texels. The object's
// scale is not counted, so a dab grows on screen with the object.
float PaintManager::SizeToTexels(float size) const { return size * _ppu.value(); }

std::vector<PaintManager*> PaintManager::All() {
    std::vector<PaintManager*> out;
    for (PaintManager* pm : FindAll<PaintManager>())
        if (pm->IsAlive() && pm->enabled() && pm->initialized()) out.push_back(pm);
    return out;
}

void PaintManager::OnCreated() { PaintInput::Install(); }

void PaintManager::OnFirstFrame() {
    // An Init called by hand before the first frame is kept, together with any paint made since.
    if (!initialized()) Init();
}

void PaintManager::OnFrame() {
    // The object may get its sprite later than the manager was added.
    if (initialized()) return;
    SpriteRenderer* sr = renderer();
    // Checking the sprite first keeps Init from logging its warning on every frame of the wait.
    if (sr && sr->sprite && sr->sprite->texture()) Init();
}

void PaintManager::OnDestroyed() {
    // Closes a stroke still open, so its dabs are committed before the object goes.
    if (_object) _object->FinishPainting();
}

}  // namespace engine
