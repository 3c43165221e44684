// content/scenes/CameraPanScene.cpp
// "Camera Pan", a lab game: a storybook valley larger than the screen to look around, by dragging
// it (and zooming with + and -, a pinch or the wheel) or, after the mode switch, with the orbit
// camera. Balloons pop and stars bounce when tapped, Zorbel cheers, and the two butterflies can be
// pinched bigger or smaller.
#include <string>
#include <tuple>
#include "app/foundation/pointer/CanvasEvents.h"
#include "app/foundation/pointer/ClickHandler.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/CameraPanPanel.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/ui/EventTrigger.h"
#include "toolkit/cameras/PinchScaleLimiter.h"
#include "toolkit/cameras/TouchHandler.h"
#include "toolkit/cameras/decoration/TouchHandler.h"

namespace content::scenes {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* Decor = "Assets/SpriteAtlas/Decorations.spriteatlas";
constexpr const char* Art = "Assets/Sprites/Lab/CameraPan/";
// The valley is 36 x 24 units; the camera starts on the castle, the balloons in view.
constexpr Vector3 StartAt{1, 0.5f, -10};
constexpr float StartSize = 8.5f;
constexpr float BalloonBackSeconds = 2.5f;

enum Order { WorldOrder, CloudOrder, SkyThingOrder, MascotOrder, StickerOrder };

engine::SpriteRenderer* Sprite(const std::string& name, const engine::SpritePtr& sprite, Vector2 at, int order,
                               float scale = 1, engine::Transform* parent = nullptr) {
    engine::Entity* e = engine::Entity::Create(name, parent);
    e->transform()->SetLocalPosition({at.x, at.y, 0});
    e->transform()->SetLocalScale({scale, scale, 1});
    auto* r = e->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// A balloon bobbing in the sky: a tap pops it, and a while later it floats back in.
void MakeBalloon(const std::string& colour, Vector2 at, float bobDelay, engine::AudioSource* audio,
                 const std::shared_ptr<engine::AudioClip>& pop) {
    engine::Entity* holder = engine::Entity::Create("Balloon" + colour + "Holder");
    holder->transform()->SetPosition({at.x, at.y, 0});
    kit::Bob(holder->transform(), 0.35f, 3.2f, bobDelay);
    engine::SpriteRenderer* r = Sprite("Balloon" + colour, kit::AtlasSprite(Decor, "Balloon" + colour), {}, SkyThingOrder,
                                       1.4f, holder->transform());
    auto* body = r->entity()->AddComponent<engine::CircleCollider2D>();
    body->SetRadius(0.95f);
    body->SetOffset({0, 0.95f});
    auto* click = r->entity()->AddComponent<AppShell::ClickHandler>();
    engine::Ref<AppShell::ClickHandler> self(click);
    engine::Ref<engine::AudioSource> sound(audio);
    click->OnClick.AddBound([self, sound, pop](engine::Entity* e) {
        if (!self) return;
        self->DisableClick();   // no second pop while it is gone
        if (sound && pop) sound->PlayOneShot(pop);
        engine::Transform* t = e->transform();
        engine::Tweens::Scale(t, Vector3(1.8f, 1.8f, 1), 0.12f)->OnComplete([self] {
            if (self) engine::Tweens::Scale(self->transform(), Vector3(0, 0, 1), 0.1f);
        });
        engine::Tweens::DelayedCall(BalloonBackSeconds, [self] {
            if (!self) return;
            engine::Tweens::Scale(self->transform(), Vector3(1.4f, 1.4f, 1), 0.6f)->SetEase(engine::Ease::OutBack);
            self->EnableClick();
        });
    });
}

// A star that jumps and spins a little when tapped.
void MakeStar(const std::string& art, Vector2 at, float scale) {
    engine::Entity* holder = engine::Entity::Create(art + "Holder");
    holder->transform()->SetPosition({at.x, at.y, 0});
    kit::Pulse(holder->transform(), 1.08f, 1.6f);
    engine::SpriteRenderer* r = Sprite(art, kit::AtlasSprite(Decor, art), {}, SkyThingOrder, scale, holder->transform());
    r->entity()->AddComponent<engine::CircleCollider2D>()->SetRadius(0.9f);
    auto* click = r->entity()->AddComponent<AppShell::ClickHandler>();
    click->OnClick.AddBound([](engine::Entity* e) {
        engine::Transform* t = e->transform();
        engine::Tweens::PunchPosition(t, Vector3(0, 1.2f, 0), 0.7f, 3, 0.4f);
        engine::Tweens::PunchScale(t, Vector3(0.4f, 0.4f, 0), 0.7f, 4, 0.5f);
    });
}

// Zorbel on the near hill, cheering when tapped and puffing up while held (its holder grows).
engine::Ref<Tervane::TouchHandler> MakeZorbel(Vector2 at) {
    engine::Entity* holder = engine::Entity::Create("ZorbelHolder");
    holder->transform()->SetPosition({at.x, at.y, 0});
    kit::Bob(holder->transform(), 0.15f, 2.6f);
    const engine::SpritePtr wave = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Wave.png");
    const engine::SpritePtr cheer = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Cheer.png");
    engine::SpriteRenderer* r = Sprite("Zorbel", wave, {}, MascotOrder, 0.6f, holder->transform());
    r->entity()->AddComponent<engine::CircleCollider2D>()->SetRadius(3);
    engine::Ref<engine::SpriteRenderer> renderer(r);
    r->entity()->AddComponent<AppShell::ClickHandler>()->OnClick.AddBound([renderer, wave, cheer](engine::Entity* e) {
        if (!renderer) return;
        renderer->sprite = cheer;
        engine::Tweens::PunchScale(e->transform(), Vector3(0.08f, 0.08f, 0), 0.5f, 3, 0.5f);
        engine::Tweens::DelayedCall(1.5f, [renderer, wave] {
            if (renderer) renderer->sprite = wave;
        });
    });
    return engine::Ref<Tervane::TouchHandler>(r->entity()->AddComponent<Tervane::TouchHandler>());
}

engine::Ref<Tervane::PinchToScale> MakeButterfly(const std::string& art, Vector2 at, float degrees) {
    engine::SpriteRenderer* r = Sprite(art, kit::AtlasSprite(Decor, art), at, StickerOrder);
    r->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    r->entity()->AddComponent<engine::BoxCollider2D>()->SetSize({2.2f, 1.8f});
    return engine::Ref<Tervane::PinchToScale>(r->entity()->AddComponent<Tervane::PinchScaleLimiter>());
}

engine::Button* MakeRoundButton(engine::Transform* parent, const std::string& name, Vector2 at) {
    return kit::MakeButton(parent, name, kit::LoadSprite(std::string(Art) + name + ".png"), kit::Centre, at, {210, 224});
}
}  // namespace

void BuildCameraPan() {
    kit::EnsureEventSystem();

    // The camera: the drag camera on, the orbit camera and its reader beside it for the switch.
    engine::Entity* camEntity = engine::Entity::Create("Main Camera");
    camEntity->tag = "MainCamera";
    camEntity->SetActive(false);
    auto* cam = camEntity->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->backgroundColor = engine::Color(0xEA / 255.f, 0xF6 / 255.f, 0xFF / 255.f, 1);
    camEntity->AddComponent<engine::Physics2DRaycaster>();   // taps reach the balloons and stars

    engine::SpriteRenderer* world = Sprite("Valley", kit::LoadSprite(std::string(Art) + "World.png"), {}, WorldOrder);
    auto* drag = camEntity->AddComponent<Tervane::PinchAndZoom>();
    drag->cam = cam;
    drag->mapRenderer = world;
    drag->zoomStep = 1;
    drag->minCamSize = 4;
    drag->maxCamSize = 11;

    camEntity->AddComponent<DecorationGames::TouchHandler>();
    auto* orbit = camEntity->AddComponent<Tervane::CameraPan>();
    Tervane::OrbitSetting& o = orbit->orbitSetting;
    // Pan limits keep a 4:3 view at the largest size inside the valley.
    o.minXPan = -6;
    o.maxXPan = 6;
    o.minYPan = -3;
    o.maxYPan = 3;
    o.xPan = StartAt.x;
    o.yPan = StartAt.y;
    // Negative gains: the raw axes move with the finger, and so does the valley, as in drag mode.
    // A pointer pixel is 0.1 on the axes; at 60 frames a second 12 moves the valley a pixel for a
    // pixel at the start size.
    o.xPanSmooth = o.yPanSmooth = -12;
    // Negative too, so spreading (and the wheel forward) comes closer, as the + button does.
    o.zoomtSmoothMobile = -18;
    orbit->cameraOrbitDataHolder = {StartSize, 4, 9};
    camEntity->SetActive(true);

    for (auto [art, at, dx] : {std::tuple{"Cloud1", Vector2{-7, 9.6f}, 2.5f}, std::tuple{"Cloud2", Vector2{9, 10.4f}, -2.0f},
                               std::tuple{"Cloud3", Vector2{15.5f, 7.4f}, 1.5f}, std::tuple{"Cloud1", Vector2{-15, 10.6f}, -1.5f}}) {
        engine::SpriteRenderer* cloud = Sprite(art, kit::AtlasSprite(Decor, art), at, CloudOrder, 1.6f);
        kit::Drift(cloud->transform(), dx, 9);
    }

    engine::Entity* panelEntity = engine::Entity::Create("CameraPanPanel");
    panelEntity->SetActive(false);
    auto* audio = panelEntity->AddComponent<engine::AudioSource>();
    const auto pop = kit::Load<engine::AudioClip>("Assets/Audio/SFX/RemoveSticker.wav");
    MakeBalloon("Red", {-5.5f, 5.2f}, 0, audio, pop);
    MakeBalloon("Yellow", {2.8f, 8.2f}, 0.8f, audio, pop);
    MakeBalloon("Blue", {12.5f, 8.6f}, 1.6f, audio, pop);
    MakeStar("Star", {-2, 10}, 1.2f);
    MakeStar("StarPink", {15.8f, 3.6f}, 1.2f);
    MakeStar("StarBlue", {-16, 4.6f}, 1.2f);
    const engine::Ref<Tervane::TouchHandler> zorbel = MakeZorbel({-8.5f, -6.4f});

    auto* panel = panelEntity->AddComponent<lab::CameraPanPanel>();
    panel->pinchAndZoom = drag;
    panel->cameraPan = orbit;
    panel->hug = zorbel;
    panel->hugged = zorbel->transform()->parent();
    // The orbit camera places itself when created; the game starts in drag mode on the castle.
    panel->startAt = StartAt;
    panel->startSize = StartSize;
    panel->stickers = {MakeButterfly("ButterflyPink", {-3.8f, -6.9f}, 12),
                       MakeButterfly("ButterflyBlue", {7.8f, -7.2f}, -10)};

    engine::RectTransform* canvas = kit::MakeCanvas("CameraPanCanvas");
    lab::MakeTitle(canvas, "Camera Pan");
    // The controls down the right side; a finger that lands on them holds the camera still.
    engine::RectTransform* controls = kit::MakeRect(canvas, "Controls", kit::Right, {-170, -60}, {260, 900});
    controls->entity()->AddComponent<engine::EventTrigger>();
    controls->entity()->AddComponent<AppShell::CanvasEvents>();
    engine::RectTransform* zoom = kit::MakeRect(controls, "ZoomButtons", kit::Centre, {0, 170}, {260, 520});
    engine::Ref<lab::CameraPanPanel> ref(panel);
    MakeRoundButton(zoom, "ZoomIn", {0, 120})->onClick.AddBound([ref] {
        if (ref) ref->ZoomIn();
    });
    MakeRoundButton(zoom, "ZoomOut", {0, -120})->onClick.AddBound([ref] {
        if (ref) ref->ZoomOut();
    });
    engine::Button* mode = MakeRoundButton(controls, "ModeDrag", {0, -300});
    mode->entity()->SetName("ModeSwitch");
    mode->onClick.AddBound([ref] {
        if (ref) ref->ToggleMode();
    });
    panel->zoomButtons = zoom->entity();
    panel->modeIcon = mode->GetComponent<engine::Image>();
    panel->dragIcon = kit::LoadSprite(std::string(Art) + "ModeDrag.png");
    panel->orbitIcon = kit::LoadSprite(std::string(Art) + "ModeOrbit.png");
    panelEntity->SetActive(true);
}

}  // namespace content::scenes
