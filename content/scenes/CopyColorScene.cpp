// content/scenes/CopyColorScene.cpp
// "Copy and Color", a lab game: a coloured model on a card and the same picture beside it with
// its parts numbered; the child picks a numbered pencil from the strip on the right and taps the
// parts of that number until the picture matches the model. Then stars, "Well done!" and a button
// to the next picture.
#include "coloring/color_by_number/CopyandColorActivity.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/LabKit.h"
#include "content/templates/copy_color/CopyColorActivities.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "engine/physics/ui/Physics2DRaycaster.h"

namespace content::scenes {

using engine::Vector2;
using _Wombrel::ColorByNumber::Scripts::CopyandColorActivity;

namespace {
constexpr const char* Decor = "Assets/SpriteAtlas/Decorations.spriteatlas";

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return kit::Load<engine::AudioClip>("Assets/Audio/SFX/" + name + ".wav");
}

// A few sparks where a finger lands; the activity moves it there and lets them out.
engine::ParticleSystem* MakeTouchSparks() {
    auto* ps = engine::Entity::Create("TouchSparks")->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.startLifetime = engine::MinMaxFloat(0.45f);
    ps->main.startSpeed = engine::MinMaxFloat(2.5f);
    ps->main.startSize = engine::MinMaxFloat(0.22f);
    ps->main.startColor.random = true;
    ps->main.startColor.min = engine::Color(1, 0.85f, 0.25f, 1);
    ps->main.startColor.max = engine::Color(1, 0.45f, 0.7f, 1);
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->emission.rateOverTime = engine::MinMaxFloat(0);
    ps->shape.radius = 0.1f;
    ps->sortingOrder = 200;
    return ps;
}

// "Well done!" with stars round it and the way on to the next picture; shown at the end of each.
// On a canvas of its own over the activity's palette.
engine::Entity* MakeWellDone(CopyandColorActivity* activity) {
    engine::RectTransform* root = kit::MakeCanvas("WellDone", 2);
    engine::Image* ribbon = kit::MakeImage(root, "Ribbon", kit::LoadSprite("Assets/Sprites/UI/Ribbon.png"), kit::Bottom,
                                           {-690, 210}, {640, 180});
    kit::MakeText(ribbon->transform(), "Title", "Well done!", 72, kit::Centre, {0, 16}, {520, 110}, engine::Color::white());
    const Vector2 stars[] = {{-560, 170}, {-330, 420}, {700, 380}, {880, 150}, {-120, 560}};
    for (size_t i = 0; i < std::size(stars); ++i) {
        engine::Image* star = kit::MakeImage(root, "Star", kit::AtlasSprite(Decor, "Star"), kit::Centre, stars[i],
                                             {120.0f + 30.0f * float(i % 2), 120.0f + 30.0f * float(i % 2)});
        kit::Pulse(star->transform(), 1.25f, 0.9f, 0.15f * float(i));
    }
    engine::Button* next = kit::MakeButton(root, "NextActivity", kit::LoadSprite("Assets/Sprites/UI/NextButton.png"),
                                           kit::Right, {-190, -60}, {230, 246});
    kit::Pulse(next->transform(), 1.08f, 1.2f);
    engine::Ref<CopyandColorActivity> ref(activity);
    next->onClick.AddBound([ref] {
        if (ref) ref->NextActivity();
    });
    return root->entity();
}
}  // namespace

void BuildCopyColor() {
    kit::EnsureEventSystem();
    engine::RectTransform* canvas = kit::MakeCanvas("CopyColorCanvas");
    const lab::LabWorld world = lab::MakeLabSkyWorld("CopyColor");
    lab::FollowCanvas(world, canvas);
    // Taps reach the parts' colliders in the world.
    world.camera->entity()->AddComponent<engine::Physics2DRaycaster>();
    lab::MakeTitle(canvas, "Copy and Color");
    kit::MakeText(canvas, "CopyHint", "Copy the colours!", 54, kit::Centre, {-690, 330}, {560, 90});

    engine::Entity* root = engine::Entity::Create("CopyandColor");
    root->SetActive(false);
    auto* activity = root->AddComponent<CopyandColorActivity>();
    activity->activityKeys = templates::CopyColorKeys();
    activity->colorTap = Sound("FillBucket");
    activity->selectButton = Sound("PencilPick");
    activity->victory = Sound("VictorySound");
    activity->particleSystem = MakeTouchSparks();
    activity->particleSystems.emplace_back(MakeWellDone(activity));
    root->SetActive(true);
}

}  // namespace content::scenes
