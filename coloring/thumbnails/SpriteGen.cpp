// coloring/thumbnails/SpriteGen.cpp
#include "coloring/thumbnails/SpriteGen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"

namespace ColoringGames {
namespace {
constexpr engine::Vector3 ShadowOffset{-0.05f, -0.05f, 0};
constexpr engine::Color ShadowColor{0, 0, 0, 0.5f};
}  // namespace

void SpriteGen::GenerateMask() {
    // The old copies go first, and at once: they are children of their sources, so one still there
    // would be cloned along with its source below.
    ClearPrev();
    for (const engine::Ref<engine::Entity>& source : Obj) {
        engine::SpriteRenderer* original = source ? source->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!original) {
            engine::Log::Warning("SpriteGen: a source object has no sprite renderer");
            continue;
        }
        // Cloned first and parented after: a clone made straight under its own original would
        // copy itself among the original's children.
        engine::Entity* copy = engine::Instantiate(source.get());
        copy->transform()->SetParent(source->transform(), false);
        // The offset is in the source's own space, so it scales with the source: at a source scale
        // of 2 the shadow lies 0.1 away in the space of the source's parent. The local scale of
        // one keeps the source's scale from being applied twice.
        copy->transform()->SetLocalPosition(ShadowOffset);
        copy->transform()->SetLocalScale(engine::Vector3::one());
        auto* shadow = copy->GetComponent<engine::SpriteRenderer>();
        // The shadow's picture is looked up in sprites under the name of the source's picture;
        // without a match the copy stays, with a null sprite.
        shadow->sprite = GetSpr(original->sprite ? original->sprite->name : std::string());
        shadow->sortingOrder = original->sortingOrder - 1;
        shadow->color = ShadowColor;
        GeneratedSprite.emplace_back(copy);
        // A shadow is never painted on.
        if (auto* paint = copy->GetComponent<engine::PaintManager>()) engine::DestroyImmediate(paint);
    }
}

void SpriteGen::ClearPrev() {
    // A copy may already be gone, for example destroyed together with its source, so each
    // reference is tested before use.
    for (const engine::Ref<engine::Entity>& copy : GeneratedSprite)
        if (copy) engine::DestroyImmediate(copy.get());
    GeneratedSprite.clear();
}

engine::SpritePtr SpriteGen::GetSpr(const std::string& name) const {
    for (const engine::SpritePtr& s : sprites)
        if (s && s->name == name) return s;
    return nullptr;
}

}  // namespace ColoringGames
