// content/scenes/HubKit.cpp
#include "content/scenes/HubKit.h"
#include "content/scenes/SceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace content::hub {

using engine::Vector2;
using engine::Vector3;

void MakeBackdrop(engine::RectTransform* canvas, const std::string& background, const std::string& title) {
    engine::RectTransform* bg = kit::MakeStretched(canvas, "Background");
    auto* image = bg->entity()->AddComponent<engine::Image>();
    image->sprite = kit::LoadSprite(background);
    image->raycastTarget = false;
    kit::AddSkyDecorations(canvas, kit::Sky::Hub);

    engine::Image* ribbon = kit::MakeImage(canvas, "TitleRibbon", kit::LoadSprite("Assets/Sprites/UI/Ribbon.png"),
                                           {0.5f, 1}, {0, -140}, {980, 220});
    kit::MakeText(ribbon->transform(), "Title", title, 84, {0.5f, 0.5f}, {0, 22}, {820, 130},
                  engine::Color::white());
    kit::Bob(ribbon->transform(), 8, 3.0f);
}

engine::ScrollRect* MakeCardScroll(engine::RectTransform* canvas, int rows, Vector2 cellSize, Vector2 spacing,
                                   float centerY, float height) {
    engine::RectTransform* viewport = kit::MakeRect(canvas, "CardScroll", {0.5f, 0.5f}, {0, centerY}, {2048, height});
    viewport->SetAnchors({0, 0.5f}, {1, 0.5f});
    viewport->SetSizeDelta({0, height});
    // An invisible graphic so a drag anywhere in the band scrolls it.
    auto* hit = viewport->entity()->AddComponent<engine::Image>();
    hit->color = engine::Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = kit::MakeStretched(viewport, "Content");
    auto* grid = content->entity()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = rows;
    grid->childAlignment = engine::TextAlignment::MiddleCenter;
    auto* scroll = viewport->entity()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = true;
    scroll->vertical = false;
    return scroll;
}

engine::Button* MakeCard(engine::ScrollRect* scroll, const std::string& icon) {
    auto* grid = scroll->content->entity()->GetComponent<engine::GridLayoutGroup>();
    const Vector2 size = grid ? grid->cellSize : Vector2(460, 500);
    return kit::MakeButton(scroll->content.get(), icon, kit::AtlasSprite(IconAtlas, icon), {0.5f, 0.5f}, {}, size);
}

SelectionAnimationManager* AddIdleAnimations(engine::RectTransform* canvas, float bottomLift) {
    engine::Entity* holder = engine::Entity::Create<engine::RectTransform>("IdleAnimations", canvas);
    static_cast<engine::RectTransform*>(holder->transform())->StretchToParent();
    auto* manager = holder->AddComponent<SelectionAnimationManager>();
    manager->animationSwitchDelay = 5;

    struct Flyer { const char* sprite; Vector2 anchor; Vector2 at; float beat; };
    const Flyer flyers[] = {
        {"ButterflyPink", {0, 0}, {170, 150 + bottomLift}, 0.36f},
        {"ButterflyBlue", {1, 0}, {-170, 160 + bottomLift}, 0.42f},
        {"ButterflyBlue", {0, 0.5f}, {150, 260}, 0.4f},
        {"ButterflyPink", {1, 0.5f}, {-150, -120}, 0.34f},
    };
    for (const Flyer& f : flyers) {
        engine::Image* img = kit::MakeImage(holder->transform(), f.sprite, kit::AtlasSprite(DecorAtlas, f.sprite),
                                            f.anchor, f.at);
        img->transform()->SetLocalScale(Vector3(0.6f, 0.6f, 1));
        // Wings beat by squeezing the sprite sideways while it tilts a little.
        engine::AnimationClip clip("Flutter", true);
        for (int beat = 0; beat < 4; ++beat) {
            clip.AddScale(f.beat * beat, {0.6f, 0.6f, 1}, engine::Ease::InOutSine)
                .AddScale(f.beat * (beat + 0.5f), {0.25f, 0.62f, 1}, engine::Ease::InOutSine);
        }
        clip.AddScale(f.beat * 4, {0.6f, 0.6f, 1})
            .AddRotation(0, {0, 0, -8}, engine::Ease::InOutSine)
            .AddRotation(f.beat * 2, {0, 0, 8}, engine::Ease::InOutSine)
            .AddRotation(f.beat * 4, {0, 0, -8});
        auto* anim = img->entity()->AddComponent<engine::Animator>();
        anim->AddState("Flutter", clip);
        anim->SetEnabled(false);

        SelectionAnimationManager::AnimationDataHolder entry;
        entry.anim = anim;
        for (int i = 0; i < 2; ++i) {
            engine::Image* spark = kit::MakeImage(img->transform(), "Sparkle", kit::AtlasSprite(DecorAtlas, "Sparkle"),
                                                  {0.5f, 0.5f}, {i ? 150.f : -140.f, i ? 90.f : -70.f});
            spark->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 1));
            kit::Pulse(spark->transform(), 1.4f, 0.9f, 0.45f * i);
            spark->entity()->SetActive(false);
            entry.particles.push_back(spark->entity());
        }
        manager->availableAnims.push_back(entry);
    }
    return manager;
}

}  // namespace content::hub
