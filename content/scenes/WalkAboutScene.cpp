// content/scenes/WalkAboutScene.cpp
// "Walk About", a lab game: a garden seen from above at a slant. A tap on the lawn walks Zorbel
// there, the ring at its feet turning the way it goes, and the camera follows along the garden.
// The flower grows while it is held, the bell rings, the mailbox opens and shuts, and the home
// button calls Zorbel back to the middle of the garden.
//
// The ground is the world's x-z plane; standing things are upright sprites leaned back by the
// camera's pitch, so the orthographic camera sees them face on and sorts them by depth.
#include <cmath>
#include <string>
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "toolkit/controllers/CharacterSetupManager.h"
#include "toolkit/controllers/cameracontroller/CameraManager.h"
#include "toolkit/controllers/pointclick/PointClickManager.h"
#include "toolkit/inputs/ButtonInputManager.h"
#include "toolkit/inputs/MobileInputManager.h"

namespace content::scenes {

using engine::Vector2;
using engine::Vector3;
using Tervane::Inputs::Button::AvailableObjectTypes;
using Tervane::Inputs::Button::ButtonInputManager;

namespace {
constexpr const char* Art = "Assets/Sprites/Lab/WalkAbout/";
// The camera looks down at the lawn this steeply, from this far, at a point this far beyond the
// rig, and shows this many units above and below that point.
constexpr float Pitch = 40;
constexpr float CameraDistance = 30;
constexpr float LookAhead = 2.5f;
constexpr float ViewHalfHeight = 7.4f;
// The lawn art is 44 x 17 units; grown so a wide window at the garden's end sees no edge of it.
constexpr float LawnScale = 1.25f;
constexpr float LawnCentreZ = -1.5f;
// Where Zorbel may walk, and where home is.
constexpr Vector3 WalkMin{-13, 0, -6.5f}, WalkMax{13, 0, 6.5f};
constexpr Vector3 Home{0, 0, -2};
constexpr float WalkSpeed = 3.5f, CameraSpeed = 4.5f, TurnSpeed = 8;
constexpr float ZorbelScale = 0.5f, RingScale = 0.85f;
// Sorting: sky, lawn, the ring on the lawn, then everything standing, by depth.
constexpr int SkyOrder = -20, LawnOrder = -10, RingOrder = -5;
// The flower grows by this much a second while held, up to MaxGrow, and settles back after.
constexpr float FlowerScale = 0.7f, GrowPerSecond = 0.6f, MaxGrow = 1.6f, SettleSeconds = 1.2f;
constexpr float BellSwingDegrees = 22, BellSwingSeconds = 0.16f;
constexpr int BellSwings = 6;
// How far before a 3D button Zorbel stops when it is tapped (in the art's units, before its scale).
constexpr float StandOff = 4;
constexpr int32_t TouchRayLayers = engine::Physics::DefaultRaycastLayers;

engine::Quaternion Upright() { return engine::Quaternion::Euler(Pitch, 0, 0); }

engine::SpriteRenderer* MakeSprite(engine::Transform* parent, const std::string& name, const std::string& art,
                                   int order = 0) {
    engine::Entity* e = engine::Entity::Create(name, parent);
    auto* r = e->AddComponent<engine::SpriteRenderer>();
    r->sprite = kit::LoadSprite(Art + art + ".png");
    r->sortingOrder = order;
    return r;
}

/// A standing sprite at a point on the lawn, leaned back to face the camera.
engine::SpriteRenderer* MakeStanding(const std::string& name, const std::string& art, Vector3 at, float scale) {
    engine::Entity* root = engine::Entity::Create(name);
    root->transform()->SetPosition(at);
    engine::SpriteRenderer* r = MakeSprite(root->transform(), name + "Art", art);
    r->transform()->SetLocalRotation(Upright());
    r->transform()->SetLocalScale({scale, scale, 1});
    return r;
}

/// A box round a standing sprite's art, turning with it, for 3D buttons. It reaches out toward the
/// camera, which leaves its outline on the screen as it is: the walk's ray stops on its front, so
/// a tap on the thing walks Zorbel up to stand before it rather than into it.
void AddArtBox(engine::SpriteRenderer* art) {
    if (!art->sprite) return;
    const Vector3 size = art->sprite->bounds().size();
    auto* box = art->entity()->AddComponent<engine::BoxCollider>();
    box->SetSize({size.x, size.y, StandOff});
    box->SetCenter({0, art->sprite->bounds().center.y, -StandOff / 2});
}

ButtonInputManager* MakeWorldButton(engine::Entity* on, AvailableObjectTypes kind) {
    auto* b = on->AddComponent<ButtonInputManager>();
    b->CurtType = kind;
    b->RaycastLayer = TouchRayLayers;
    return b;
}

engine::Camera* MakeCameraRig(engine::Entity* zorbel) {
    engine::Entity* rig = engine::Entity::Create("CameraRig");
    rig->transform()->SetPosition({Home.x, 0, 0});
    auto* follow = rig->AddComponent<Tervane::Controllers::CameraController::CameraManager>();
    follow->TrackObject = true;
    follow->CurrentTargetObj = zorbel;
    follow->CameraBehaviour = Tervane::Controllers::CameraController::AvailableBehaviours::Track;
    follow->curtTrackAxis = Tervane::Controllers::AxisSet::X;
    follow->moveSpeed = CameraSpeed;
    follow->trackBeginDistance = 1.5f;

    engine::Entity* camEntity = engine::Entity::Create("Main Camera", rig->transform());
    camEntity->tag = "MainCamera";
    const engine::Quaternion look = Upright();
    camEntity->transform()->SetLocalPosition(Vector3(0, 0, LookAhead) - look * Vector3::forward() * CameraDistance);
    camEntity->transform()->SetLocalRotation(look);
    auto* cam = camEntity->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = ViewHalfHeight;
    cam->farClipPlane = 200;
    cam->backgroundColor = engine::Color(0x8F / 255.f, 0xDB / 255.f, 1, 1);

    // The sky rides with the camera, far ahead of it, as the upper half of the view.
    engine::Entity* sky = engine::Entity::Create("Sky", camEntity->transform());
    sky->transform()->SetLocalPosition({0, ViewHalfHeight * 0.55f, 100});
    sky->transform()->SetLocalScale({1.4f, 1.4f, 1});
    auto* skyArt = sky->AddComponent<engine::SpriteRenderer>();
    skyArt->sprite = kit::LoadSprite("Assets/Sprites/Hub/HubBackgroundMain.png");
    skyArt->sortingOrder = SkyOrder;
    return cam;
}

void MakeLawn() {
    engine::Entity* lawn = engine::Entity::Create("Lawn");
    lawn->transform()->SetPosition({0, 0, LawnCentreZ});
    engine::SpriteRenderer* art = MakeSprite(lawn->transform(), "LawnArt", "Lawn", LawnOrder);
    art->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    art->transform()->SetLocalScale({LawnScale, LawnScale, 1});
    // The floor the taps land on: a thin slab under the lawn art.
    auto* floor = lawn->AddComponent<engine::BoxCollider>();
    floor->SetSize({44 * LawnScale, 0.2f, 17 * LawnScale});
    floor->SetCenter({0, -0.1f, 0});
}

void MakeTrees() {
    struct Tree { float x, z, scale; };
    for (const Tree& t : {Tree{-24, 8.2f, 0.75f}, Tree{-17, 8.6f, 0.8f}, Tree{-10.5f, 8.0f, 0.7f}, Tree{-3, 8.7f, 0.8f},
                          Tree{7, 8.1f, 0.72f}, Tree{13.5f, 8.6f, 0.8f}, Tree{20, 8.3f, 0.75f}, Tree{26, 8.6f, 0.8f}})
        MakeStanding("Tree", "Tree", {t.x, 0, t.z}, t.scale);
}

engine::Entity* MakeZorbel() {
    engine::Entity* zorbel = engine::Entity::Create("Zorbel");
    zorbel->transform()->SetPosition(Home);
    engine::Entity* bounce = engine::Entity::Create("Bounce", zorbel->transform());
    bounce->transform()->SetLocalRotation(Upright());
    auto* body = bounce->AddComponent<engine::SpriteRenderer>();
    body->sprite = kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Wave.png");
    bounce->transform()->SetLocalScale({ZorbelScale, ZorbelScale, 1});
    kit::Bob(bounce->transform(), 0.12f, 1.6f);

    // The ring turns; its art lies flat on the lawn under it, the arrow pointing ahead.
    engine::Entity* ring = engine::Entity::Create("Ring", zorbel->transform());
    ring->transform()->SetLocalPosition({0, 0.02f, 0});
    engine::SpriteRenderer* ringArt = MakeSprite(ring->transform(), "RingArt", "WalkRing", RingOrder);
    ringArt->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    ringArt->transform()->SetLocalScale({RingScale, RingScale, 1});

    auto* setup = zorbel->AddComponent<Tervane::Controllers::CharacterSetupManager>();
    setup->GenerateOverSelectedObject = true;
    setup->CharacterParent = zorbel;
    setup->GenerateController();
    auto* walk = zorbel->GetComponent<Tervane::Controllers::PointClick::PointClickManager>();
    walk->moveSpeed = WalkSpeed;
    walk->curtTrackAxis = Tervane::Controllers::AxisSet::XZ;
    walk->ClampLocation = true;
    walk->MinPosClamp = WalkMin;
    walk->MaxPosClamp = WalkMax;
    walk->RotatePlayerWhileMoving = true;
    walk->SeprateRotBody = true;
    walk->RotObj = ring;
    walk->RotationAxis = Tervane::Controllers::AxisSet::Y;
    walk->RotSpeed = TurnSpeed;
    return zorbel;
}

void MakeFlower() {
    engine::SpriteRenderer* art = MakeStanding("Flower", "Flower", {-6, 0, 3}, FlowerScale);
    AddArtBox(art);
    ButtonInputManager* b = MakeWorldButton(art->entity(), AvailableObjectTypes::Object3d);
    engine::Ref<engine::Transform> t(art->transform());
    b->OnClickBegin.AddBound([t] {
        if (t) engine::TweenManager::Kill(t.get());
    });
    b->OnClickStay.AddBound([t] {
        if (!t) return;
        const float s = engine::Mathf::Clamp(t->localScale().x + GrowPerSecond * engine::Time::deltaTime, FlowerScale,
                                             FlowerScale * MaxGrow);
        t->SetLocalScale({s, s, 1});
    });
    b->OnClickLeft.AddBound([t] {
        if (t)
            engine::Tweens::Scale(t.get(), Vector3(FlowerScale, FlowerScale, 1), SettleSeconds)
                ->SetEase(engine::Ease::OutBack);
    });
}

void MakeBell(engine::AudioSource* audio) {
    const Vector3 at{5, 0, 4.5f};
    engine::SpriteRenderer* post = MakeStanding("Bell", "BellPost", at, 0.75f);
    engine::SpriteRenderer* bell = MakeSprite(post->transform(), "BellSwing", "Bell");
    // Hung on the arch's hook, 4.4 units above the post's foot in its art.
    bell->transform()->SetLocalPosition({0, 4.4f, -0.01f});
    bell->transform()->SetLocalScale({0.85f, 0.85f, 1});

    // A 2D collider lies in the world's x-y plane at the bell's depth: it is stretched by the lean
    // so that a ray that meets the leaned art meets the collider too.
    engine::Entity* root = post->transform()->parent()->entity();
    auto* hit = root->AddComponent<engine::BoxCollider2D>();
    if (post->sprite) {
        const Vector3 size = post->sprite->bounds().size() * 0.75f;
        const float stretch = 1 / std::cos(Pitch * engine::Mathf::Deg2Rad);
        hit->SetSize({size.x, size.y * stretch});
        hit->SetOffset({0, size.y * stretch / 2});
    }
    ButtonInputManager* b = MakeWorldButton(root, AvailableObjectTypes::Object2d);
    engine::Ref<engine::Transform> swing(bell->transform());
    engine::Ref<engine::AudioSource> sound(audio);
    auto clip = kit::Load<engine::AudioClip>("Assets/Audio/SFX/GardenBell.wav");
    b->OnClickBegin.AddBound([swing, sound, clip] {
        if (sound && clip) sound->PlayOneShot(clip);
        if (!swing) return;
        engine::TweenManager::Kill(swing.get());
        swing->SetLocalEulerAngles({0, 0, -BellSwingDegrees});
        engine::Tweens::LocalRotate(swing.get(), {0, 0, BellSwingDegrees}, BellSwingSeconds)
            ->SetEase(engine::Ease::InOutSine)
            ->SetLoops(BellSwings, engine::LoopType::Yoyo)
            ->OnComplete([swing] {
                if (swing) engine::Tweens::LocalRotate(swing.get(), {0, 0, 0}, BellSwingSeconds);
            });
    });
}

void MakeMailbox(engine::AudioSource* audio) {
    engine::SpriteRenderer* art = MakeStanding("Mailbox", "MailboxClosed", {10, 0, -2.5f}, 0.75f);
    AddArtBox(art);
    ButtonInputManager* b = MakeWorldButton(art->entity(), AvailableObjectTypes::Object3d);
    engine::Ref<engine::SpriteRenderer> r(art);
    engine::Ref<engine::AudioSource> sound(audio);
    auto shut = art->sprite;
    auto open = kit::LoadSprite(std::string(Art) + "MailboxOpen.png");
    auto clip = kit::Load<engine::AudioClip>("Assets/Audio/SFX/DropSticker.wav");
    b->OnClickBegin.AddBound([r, sound, shut, open, clip] {
        if (!r) return;
        r->sprite = r->sprite == shut ? open : shut;
        if (sound && clip) sound->PlayOneShot(clip);
        engine::TweenManager::Kill(r->transform());
        r->transform()->SetLocalScale({0.75f, 0.75f, 1});
        engine::Tweens::PunchScale(r->transform(), {0.12f, 0.12f, 0}, 0.4f, 6);
    });
}

/// The home button: a UI button on the canvas that calls Zorbel back.
void MakeHomeButton(engine::RectTransform* canvas, engine::Entity* zorbel) {
    engine::Image* image = kit::MakeImage(canvas, "HomeButton", kit::LoadSprite("Assets/Sprites/UI/HomeButton.png"),
                                          kit::BottomRight, {-150, 150});
    image->raycastTarget = true;
    ButtonInputManager* b = image->entity()->AddComponent<ButtonInputManager>();
    b->CurtType = AvailableObjectTypes::UIObject;
    engine::Ref<engine::Transform> t(image->transform());
    engine::Ref<Tervane::Controllers::PointClick::PointClickManager> walk(
        zorbel->GetComponent<Tervane::Controllers::PointClick::PointClickManager>());
    b->OnClickStay.AddBound([t] {
        if (t) t->SetLocalScale({0.92f, 0.92f, 1});
    });
    b->OnClickLeft.AddBound([t] {
        if (t) t->SetLocalScale({1, 1, 1});
    });
    b->OnClickBegin.AddBound([walk] {
        if (walk) walk->SetTarget(Home);
    });
}
}  // namespace

void BuildWalkAbout() {
    kit::EnsureEventSystem();
    auto* input = engine::Entity::Create("MobileInput")->AddComponent<Tervane::Inputs::Mobile::MobileInputManager>();
    input->supportMultiTouch = false;
    auto* audio = input->entity()->AddComponent<engine::AudioSource>();

    MakeLawn();
    MakeTrees();
    engine::Entity* zorbel = MakeZorbel();
    MakeCameraRig(zorbel);
    MakeFlower();
    MakeBell(audio);
    MakeMailbox(audio);

    engine::RectTransform* canvas = kit::MakeCanvas("WalkAboutCanvas");
    lab::MakeTitle(canvas, WalkAboutScene);
    MakeHomeButton(canvas, zorbel);
}

}  // namespace content::scenes
