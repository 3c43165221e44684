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

bool PaintManager::Init() {
    Entity* e = PaintTarget(*this);
    auto* sr = e ? e->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || !sr->sprite || !sr->sprite->texture()) {
        Log::Warning(Str("PaintManager on '", entity()->name(), "': nothing to paint (no sprite)"));
        return false;
    }
    const TexturePtr& tex = sr->sprite->texture();
    std::shared_ptr<const Texture2D> mask;
    if (material) mask = std::dynamic_pointer_cast<const Texture2D>(material->GetTexture("_MaskTex"));
    if (mask && (mask->width() != tex->width() || mask->height() != tex->height())) mask.reset();
    _layer = std::make_unique<PaintLayer>(tex->width(), tex->height(), tex.get(), mask.get());
    _layer->ShareUndo(undo());
    _ppu = sr->sprite->pixelsPerUnit();
    _maskApplied = mask != nullptr;
    Show();
    return true;
}

void PaintManager::Show() {
    Entity* e = PaintTarget(*this);
    auto* sr = e ? e->GetComponent<SpriteRenderer>() : nullptr;
    if (!sr || !_layer) return;
    if (!material) material = std::make_shared<Material>("AlphaMaskPaint");
    _shown = std::make_shared<Material>(*material);
    Material& m = *_shown.value();
    m.SetTexture(shaderTextureName, _layer->texture());
    const Vector4 st = _layer->textureST();
    m.SetTextureScale(shaderTextureName, {st.x, st.y});
    m.SetTextureOffset(shaderTextureName, {st.z, st.w});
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
    if (std::abs(b.z - a.z) > 1e-9f) {
        const float k = -a.z / (b.z - a.z);
        local = {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, 0};
    } else if (std::abs(a.z) > 1e-4f) {
        return false;
    }
    if (sr->flipX) local.x = -local.x;
    if (sr->flipY) local.y = -local.y;
    const Sprite& s = *sr->sprite;
    const float ppu = s.pixelsPerUnit();
    texel = {s.rect().x + s.pivot().x + local.x * ppu, s.rect().y + s.pivot().y + local.y * ppu};
    return std::isfinite(texel.x) && std::isfinite(texel.y);
}

float PaintManager::SizeToTexels(float size) const { return size * _ppu.value(); }

std::vector<PaintManager*> PaintManager::All() {
    std::vector<PaintManager*> out;
    for (PaintManager* pm : FindAll<PaintManager>())
        if (pm->IsAlive() && pm->enabled() && pm->initialized()) out.push_back(pm);
    return out;
}

void PaintManager::OnCreated() { PaintInput::Install(); }

void PaintManager::OnFirstFrame() {
    if (!initialized()) Init();
}

void PaintManager::OnFrame() {
    // The object may get its sprite later than the manager was added.
    if (initialized()) return;
    SpriteRenderer* sr = renderer();
    if (sr && sr->sprite && sr->sprite->texture()) Init();
}

void PaintManager::OnDestroyed() {
    if (_object) _object->FinishPainting();
}

}  // namespace engine
