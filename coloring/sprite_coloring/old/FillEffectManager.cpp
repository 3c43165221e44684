/*
 * Shows a fill as a reveal: a picture of the part under the pointer, still with its earlier paint,
 * is laid over the part while an effect in the fill colour is placed at the pointer.
 * ApplyFillEffect has to be called before the fill reaches the part's buffer, since the overlay is
 * copied during the call. _tempActiveObejct holds the picture and keeps a second reveal from
 * starting until it is gone.
 */
#include "coloring/sprite_coloring/old/FillEffectManager.h"

#include "coloring/sprite_coloring/PaintHistory.h"
#include "coloring/sprite_coloring/old/FillEffectScaler.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteMask.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace ColoringGames {
namespace {
constexpr const char* OverlayTex = "_OverlayTex";
constexpr float DefaultDestroyDelay = 3;

// A texture of its own with the same pixels: the part's buffer goes on changing (the fill lands
// in it), the copy keeps showing the paint from before.
std::shared_ptr<engine::Texture> CopyOf(const std::shared_ptr<engine::Texture>& source) {
    if (!source) return nullptr;
    // Render textures are copied by the paint history's helper; other textures get a new RGBA32
    // one, whose filter and wrap modes must be carried over by hand.
    if (auto* rt = dynamic_cast<engine::RenderTexture*>(source.get())) return SpriteColoringShared::CopyBuffer(*rt);
    auto copy = engine::Texture2D::Create(source->width(), source->height(), engine::TextureFormat::RGBA32, false);
    copy->filterMode = source->filterMode;
    copy->wrapMode = source->wrapMode;
    engine::Graphics::CopyTexture(*source, *copy);
    return copy;
}
}  // namespace

void FillEffectManager::ApplyFillEffect(engine::Color col) {
    if (_tempActiveObejct) return;  // the previous reveal still runs
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    engine::Vector3 world = main->ScreenToWorldPoint(engine::Input::mousePosition());
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, raycastLayer);
    if (!hit) return;
    engine::Entity* part = hit->entity();
    auto* partRenderer = part->GetComponent<engine::SpriteRenderer>();
    // Every early return comes before the first entity is created, so a tap that hits nothing
    // usable leaves the scene as it was.
    if (!partRenderer || !partRenderer->sprite) return;

    // Only a picture of the part: no collider, no paintable, no buffer of its own.
    engine::Entity* copy = engine::Entity::Create(part->name() + "(Clone)");
    copy->layer = part->layer;
    auto* renderer = copy->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = partRenderer->sprite;
    renderer->color = partRenderer->color;
    renderer->SetSortingLayerID(partRenderer->sortingLayerID());
    renderer->sortingOrder = partRenderer->sortingOrder + 1;
    if (engine::MaterialPtr mat = partRenderer->sharedMaterial()) {
        // The material is cloned because setting the overlay on the shared one would change the
        // part's own look too.
        auto own = std::make_shared<engine::Material>(*mat);
        own->SetTexture(OverlayTex, CopyOf(mat->GetTexture(OverlayTex)));
        renderer->SetSharedMaterial(own);
    }
    auto* mask = copy->AddComponent<engine::SpriteMask>();
    mask->sprite = partRenderer->sprite;
    _tempActiveObejct = copy;

    // Only the picture gets a timed removal below, so an effect still left from the last reveal is
    // removed here.
    if (_tempFillEffect) engine::Destroy(_tempFillEffect.get());
    _tempFillEffect = nullptr;
    float delay = DefaultDestroyDelay;
    if (engine::Entity* effect = engine::Templates::Instantiate(fillEffectPref)) {
        effect->transform()->SetPosition({world.x, world.y, 0});
        effect->transform()->SetRotation(engine::Quaternion::identity());
        if (auto* sr = effect->GetComponentInChildren<engine::SpriteRenderer>(true)) {
            sr->color = col;
            // Keeps the effect above the picture, which is above the part. With the part at order
            // 5 the picture is at 6 and the effect at 7 or more; an effect already set to 10 stays
            // at 10.
            sr->sortingOrder = std::max(sr->sortingOrder, renderer->sortingOrder + 1);
        }
        // The picture lasts as long as the effect's scaler says; without an effect or a scaler the
        // default of 3 stands.
        if (auto* scaler = effect->GetComponentInChildren<FillEffectScaler>(true)) delay = scaler->destroyDelay;
        _tempFillEffect = effect;
    }

    copy->transform()->SetPosition(part->transform()->position());
    copy->transform()->SetRotation(part->transform()->rotation());
    // The picture is not put under the part's parent, so it takes the world scale as its local
    // one: a part scaled 0.5 under a parent scaled 2 needs 1 here.
    copy->transform()->SetLocalScale(part->transform()->lossyScale());
    // The texture copy belongs to the copy's material alone and goes with it.
    engine::Destroy(copy, delay);
}

}  // namespace ColoringGames
