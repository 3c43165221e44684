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

// The title text is a child of the ribbon, so bobbing the ribbon carries the words with it and the
// text needs no motion of its own.
void MakeBackdrop(engine::RectTransform* canvas, const std::string& background, const std::string& title) {
    kit::MakeStretchedImage(canvas, "Background", kit::LoadSprite(background));
    kit::AddSkyDecorations(canvas, kit::Sky::Hub);

    engine::Image* ribbon = kit::MakeImage(canvas, "TitleRibbon", kit::LoadSprite("Assets/Sprites/UI/Ribbon.png"),
                                           kit::Top, {0, -140}, {980, 220});
    // Raised 22 above the ribbon's centre, in a box 160 narrower than the ribbon, which leaves 80
    // free on each side.
    kit::MakeText(ribbon->transform(), "Title", title, 84, kit::Centre, {0, 22}, {820, 130},
                  engine::Color::white());
    kit::Bob(ribbon->transform(), 8, 3.0f);
}

// Returns a band with an empty content rect; the caller adds the children and any layout.
// MakeCardScroll builds on it by putting a grid on the content.
engine::ScrollRect* MakeScrollBand(engine::RectTransform* canvas, const std::string& name, float centerY, float height) {
    engine::RectTransform* viewport = kit::MakeRect(canvas, name, kit::Centre, {0, centerY}, {0, height});
    // The anchors now span the parent from left to right, so the band follows the canvas width.
    viewport->SetAnchors(kit::Left, kit::Right);
    // Size delta is measured against the anchors: zero in x means exactly the parent's width,
    // while y is still the plain height because both anchors share one level.
    viewport->SetSizeDelta({0, height});
    // An invisible graphic so a drag anywhere in the band scrolls it.
    viewport->entity()->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    // Starts as large as the viewport. A caller whose cards may run past the screen has to let it
    // grow, as the lab selection screen does with a ContentSizeFitter.
    engine::RectTransform* content = kit::MakeStretched(viewport, "Content");
    auto* scroll = viewport->entity()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = true;
    scroll->vertical = false;
    return scroll;
}

engine::ScrollRect* MakeCardScroll(engine::RectTransform* canvas, int rows, Vector2 cellSize, Vector2 spacing,
                                   float centerY, float height) {
    engine::ScrollRect* scroll = MakeScrollBand(canvas, "CardScroll", centerY, height);
    auto* grid = scroll->content->entity()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    // The row count is fixed and columns are added as needed: with 2 rows, 7 cards take 4 columns.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = rows;
    grid->childAlignment = engine::TextAlignment::MiddleCenter;
    return scroll;
}

// The icon name is both the button's name and its sprite in the icon atlas.
engine::Button* MakeCard(engine::ScrollRect* scroll, const std::string& icon) {
    auto* grid = scroll->content->entity()->GetComponent<engine::GridLayoutGroup>();
    // A band made without a grid has no cell size to read, so the card falls back to 460 by 500.
    const Vector2 size = grid ? grid->cellSize : Vector2(460, 500);
    return kit::MakeButton(scroll->content.get(), icon, kit::AtlasSprite(IconAtlas, icon), kit::Centre, {}, size);
}

AppShell::SelectionAnimationManager* AddIdleAnimations(engine::RectTransform* canvas, float bottomLift) {
    engine::Entity* holder = kit::MakeStretched(canvas, "IdleAnimations")->entity();
    auto* manager = holder->AddComponent<AppShell::SelectionAnimationManager>();
    manager->animationSwitchDelay = 5;

    struct Flyer { const char* sprite; Vector2 anchor; Vector2 at; float beat; };
    // Only the two bottom flyers add bottomLift: a lift of 100 puts them at 250 and 260, while the
    // side pair stays where it is.
    const Flyer flyers[] = {
        {"ButterflyPink", kit::BottomLeft, {170, 150 + bottomLift}, 0.36f},
        {"ButterflyBlue", kit::BottomRight, {-170, 160 + bottomLift}, 0.42f},
        {"ButterflyBlue", kit::Left, {150, 260}, 0.4f},
        {"ButterflyPink", kit::Right, {-150, -120}, 0.34f},
    };
    for (const Flyer& f : flyers) {
        engine::Image* img = kit::MakeImage(holder->transform(), f.sprite, kit::AtlasSprite(DecorAtlas, f.sprite),
                                            f.anchor, f.at);
        img->transform()->SetLocalScale(Vector3(0.6f, 0.6f, 1));
        // Wings beat by squeezing the sprite sideways while it tilts a little.
        engine::AnimationClip clip("Flutter", true);
        // Each beat has an open key at its start and a squeezed one halfway. With a beat of 0.36
        // the wings are open at 0, 0.36, 0.72 and 1.08, and squeezed at 0.18, 0.54, 0.90 and 1.26.
        // The keys hold whole scales, so the open value has to match the resting 0.6 set above.
        for (int beat = 0; beat < 4; ++beat) {
            clip.AddScale(f.beat * beat, {0.6f, 0.6f, 1}, engine::Ease::InOutSine)
                .AddScale(f.beat * (beat + 0.5f), {0.25f, 0.62f, 1}, engine::Ease::InOutSine);
        }
        // The last keys repeat the first scale and tilt, so the loop closes without a jump. One
        // swing from -8 to 8 and back spans all four beats, 1.44 at a beat of 0.36.
        clip.AddScale(f.beat * 4, {0.6f, 0.6f, 1})
            .AddRotation(0, {0, 0, -8}, engine::Ease::InOutSine)
            .AddRotation(f.beat * 2, {0, 0, 8}, engine::Ease::InOutSine)
            .AddRotation(f.beat * 4, {0, 0, -8});
        auto* anim = img->entity()->AddComponent<engine::Animator>();
        anim->AddState("Flutter", clip);
        // Left disabled so the butterfly rests at its plain scale until its animator is enabled;
        // the manager gets it through the entry.
        anim->SetEnabled(false);

        AppShell::SelectionAnimationManager::AnimationDataHolder entry;
        entry.anim = anim;
        // The sparkles are children of the butterfly, so its 0.6 scale shrinks their size and
        // offsets too: -140 becomes -84. They also move inwards with each wing squeeze.
        for (int i = 0; i < 2; ++i) {
            engine::Image* spark = kit::MakeImage(img->transform(), "Sparkle", kit::AtlasSprite(DecorAtlas, "Sparkle"),
                                                  kit::Centre, {i ? 150.f : -140.f, i ? 90.f : -70.f});
            spark->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 1));
            // The second sparkle is offset by 0.45, half the 0.9 period, so the two pulse in turn.
            kit::Pulse(spark->transform(), 1.4f, 0.9f, 0.45f * i);
            spark->entity()->SetActive(false);
            entry.particles.push_back(spark->entity());
        }
        // Added only once both sparkles are in its list, so the manager receives a complete entry.
        manager->availableAnims.push_back(entry);
    }
    return manager;
}

}  // namespace content::hub
