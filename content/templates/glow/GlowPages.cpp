// content/templates/glow/GlowPages.cpp
#include "content/templates/glow/GlowPages.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "coloring/glow/GameSceneController.h"
#include "coloring/glow/StickerHandler.h"
#include "coloring/glow/TracePicture.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/gfx/scene/TrailRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace content::templates {
namespace {
using AppShell::Category;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

constexpr float TrailSeconds = 1e9f;  // a trail stays on the picture until it is undone or deleted
constexpr float TrailStep = 0.05f;
constexpr float CoreWhite = 0.1f;  // enough white for a hot core, little enough that the tube keeps its colour
constexpr float PenRadius = 0.04f;
const engine::Vector3 StickerMax{1.6f, 1.6f, 1.6f}, StickerMin{0.2f, 0.2f, 0.2f};

void BuildPage(engine::Entity& root, Category category, int index) {
    std::optional<::Coloring::StoredPicture> stored =
        Template::LoadLibraryPicture(AppShell::ToString(category) + "_" + std::to_string(index));
    if (!stored) return;
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = ColoringGames::TraceSprite(*stored, GlowPageSide);
}

engine::MaterialPtr Additive() {
    static engine::MaterialPtr m = std::make_shared<engine::Material>("Sprites/Additive");
    return m;
}

engine::TrailRenderer* AddTrail(engine::Entity& e, engine::Color color, float width) {
    auto* trail = e.AddComponent<engine::TrailRenderer>();
    trail->time = TrailSeconds;
    trail->minVertexDistance = TrailStep;
    trail->startWidth = trail->endWidth = width;
    trail->numCapVertices = 4;
    trail->SetColors(color, color);
    trail->sharedMaterials = {Additive()};
    return trail;
}

// A neon tube: its colour, a touch lightened toward white, added to what is under it; the glow
// post-process spreads the colour round it. (A second, wider band for the halo looked no better
// than the post-process's own and cost more than half the frame again.)
void BuildTrail(engine::Entity& root, engine::Color color) {
    AddTrail(root, engine::Color::Lerp(color, engine::Color::white(), CoreWhite), 1);
}

void BuildPen(engine::Entity& root) { root.AddComponent<engine::CircleCollider2D>()->SetRadius(PenRadius); }

void BuildSticker(engine::Entity& root) {
    root.AddComponent<engine::SpriteRenderer>();
    root.AddComponent<engine::BoxCollider2D>()->SetSize({2.4f, 2.4f});
    engine::Entity* frame = engine::Entity::Create("Frame", root.transform());
    auto* ring = frame->AddComponent<engine::SpriteRenderer>();
    ring->sortingOrder = 11;
    auto* handler = root.AddComponent<_NeonColoring::Scripts::StickerHandler>();
    handler->m_Frame = frame;
    handler->m_maxStickerScale = StickerMax;
    handler->m_minStickerScale = StickerMin;
}
}  // namespace

std::string TrailKey(int swatch) { return "Trail_" + std::to_string(swatch); }

void RegisterGlowTemplates() {
    for (Category c : GlowCategories)
        for (int n = 1; n <= GlowPageCount; ++n)
            engine::Templates::Register(AppShell::ToString(c) + "_" + std::to_string(n) + ".prefab",
                                        [c, n](engine::Entity& root) { BuildPage(root, c, n); });
    for (size_t i = 0; i < TrailColors.size(); ++i) {
        const engine::Color color = TrailColors[i];
        engine::Templates::Register(TrailKey(int(i) + 1), [color](engine::Entity& root) { BuildTrail(root, color); });
    }
    engine::Templates::Register(PenKey, BuildPen);
    engine::Templates::Register(ColoringGames::GameSceneController::StickerTemplate, BuildSticker);
}

}  // namespace content::templates
