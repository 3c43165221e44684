// content/framework/FrameworkBuilder.cpp
#include "content/framework/FrameworkBuilder.h"
#include <array>
#include <string>
#include "app/framework/AudioHandler.h"
#include "app/framework/CommonSound.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SceneHandler.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "app/framework/SettingsHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "content/framework/OverlayBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Toggle.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BackButtonScaleManager.h"
#include "services/ads/BannerAdLoader.h"
#include "services/analytics/ServicesManager.h"

namespace content {
namespace {

using engine::Entity;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using VazeDuzOzadiv::CommonSound;
using VazeDuzOzadiv::PluginManager;
using VazeDuzOzadiv::SceneHandler;

// Scenes draw below 10000; the back button sits over them, the transition covers both, and the
// overlay panels (30000) come over everything.
constexpr int BannerSortingOrder = 9000;
constexpr int BackButtonSortingOrder = 10000;
constexpr int TransitionSortingOrder = 20000;

constexpr const char* CloseState = "Close";
constexpr const char* RevealState = "Reveal";
constexpr const char* IdleState = "Idle";

// The two doors overlap in the middle, so their wavy edges interlock and are tall and wide enough for any
// screen from 4:3 to 21:9 at the scaler's half-way match.
constexpr Vector2 DoorSize{1300, 1760};
constexpr float DoorClosedX = 530;
constexpr float DoorOpenX = 2100;
constexpr Vector2 BadgeSize{600, 620};
constexpr float CloseSeconds = 0.45f;   // covered before the load starts at 0.5 s
constexpr float DoorsShutAt = 0.4f;
constexpr float RevealSeconds = 0.5f;
constexpr float IdleSeconds = 0.1f;

constexpr Vector2 BackButtonSize{150, 160};
constexpr float BackButtonX = 130;
const engine::Color BackShadowColor{0, 0, 0, 0.5f};
constexpr float BannerBackdropHeight = 220;

struct SoundFile {
    CommonSound sound;
    const char* name;
};
constexpr std::array<SoundFile, 11> CommonSoundFiles = {{
    {CommonSound::PlayButtonClick, "PlayButtonClick"}, {CommonSound::ButtonClick, "ButtonClick"},
    {CommonSound::PencilPick, "PencilPick"},           {CommonSound::DropSticker, "DropSticker"},
    {CommonSound::RemoveSticker, "RemoveSticker"},     {CommonSound::ColoringComplete, "ColoringComplete"},
    {CommonSound::Error, "Error"},                     {CommonSound::CameraShutter, "CameraShutter"},
    {CommonSound::VictorySound, "VictorySound"},       {CommonSound::backButton, "backButton"},
    {CommonSound::FillBucket, "FillBucket"},
}};

template <class T>
std::shared_ptr<T> LoadNow(const std::string& address) {
    engine::Catalog::EnsureLoaded();
    auto loc = engine::Catalog::Find(address);
    if (!loc) {
        engine::Log::Warning(engine::Str("Framework: nothing in the catalog at ", address));
        return nullptr;
    }
    std::string err;
    return engine::Assets::LoadNow<T>(*loc, err);  // a failure is logged there, once
}

engine::SpritePtr LoadSprite(const std::string& address) {
    engine::gfx::InstallAssetLoaders();
    return LoadNow<engine::Sprite>(address);
}

std::vector<PluginManager::AudioPairs> LoadCommonSounds() {
    std::vector<PluginManager::AudioPairs> pairs;
    for (const SoundFile& f : CommonSoundFiles)
        pairs.push_back({f.sound, LoadNow<engine::AudioClip>(engine::Str("Assets/Audio/SFX/", f.name, ".wav"))});
    return pairs;
}

RectTransform* Rect(Entity* e) { return static_cast<RectTransform*>(e->transform()); }

Entity* MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder, bool takesTouches) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* canvas = e->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = e->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2048, 1536};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0.5f;
    if (takesTouches) e->AddComponent<engine::CanvasRaycaster>();
    canvas->UpdateRect();
    return e;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                         const std::string& spriteAddress) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    RectTransform* rt = Rect(e);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    auto* image = e->AddComponent<engine::Image>();
    image->sprite = LoadSprite(spriteAddress);
    return image;
}

/// Two doors slide shut over the old scene (with the badge popping up between them) and slide
/// open over the new one. The animation reports the full cover, which the reveal waits for.
void BuildTransition(Entity* framework, SceneHandler* handler) {
    Entity* root = MakeCanvas("SceneTransition", framework->transform(), TransitionSortingOrder, false);
    auto* events = root->AddComponent<VazeDuzOzadiv::SceneTransitionEventHandler>();
    for (const char* side : {"LeftDoor", "RightDoor"}) {
        const bool left = side[0] == 'L';
        engine::Image* door = MakeImage(side, root->transform(), {left ? -DoorOpenX : DoorOpenX, 0}, DoorSize,
                                        left ? "Assets/Sprites/Transition/TransitionLeft.png"
                                             : "Assets/Sprites/Transition/TransitionRight.png");
        door->raycastTarget = false;
    }
    engine::Image* badge = MakeImage("Badge", root->transform(), {0, 0}, BadgeSize,
                                     "Assets/Sprites/Transition/TransitionBadge.png");
    badge->raycastTarget = false;
    badge->preserveAspect = true;
    badge->transform()->SetLocalScale(Vector3(0, 0, 0));

    engine::Ref<VazeDuzOzadiv::SceneTransitionEventHandler> ev = events;
    auto covered = [ev] { if (ev) ev->OnLoadingAnimationComplete(); };
    auto closing = [ev] { if (ev) ev->OnLoadingAnimationStart(); };
    const Vector3 leftOpen(-DoorOpenX, 0, 0), leftShut(-DoorClosedX, 0, 0);
    const Vector3 rightOpen(DoorOpenX, 0, 0), rightShut(DoorClosedX, 0, 0);
    const Vector3 none(0, 0, 0), full(1, 1, 1);

    // The app starts uncovered; the first screen's reveal needs the cover reported once.
    engine::AnimationClip idle(IdleState);
    idle.AddPosition(0, leftOpen, engine::Ease::Linear, "LeftDoor").AddPosition(0, rightOpen, engine::Ease::Linear, "RightDoor");
    idle.AddScale(0, none, engine::Ease::Linear, "Badge");
    idle.AddEvent(IdleSeconds, covered);

    engine::AnimationClip close(CloseState);
    close.AddEvent(0, closing);
    close.AddPosition(0, leftOpen, engine::Ease::Linear, "LeftDoor")
        .AddPosition(DoorsShutAt, leftShut, engine::Ease::OutQuad, "LeftDoor");
    close.AddPosition(0, rightOpen, engine::Ease::Linear, "RightDoor")
        .AddPosition(DoorsShutAt, rightShut, engine::Ease::OutQuad, "RightDoor");
    close.AddScale(0, none, engine::Ease::Linear, "Badge")
        .AddScale(0.25f, none, engine::Ease::Linear, "Badge")
        .AddScale(CloseSeconds, full, engine::Ease::OutBack, "Badge");
    close.AddEvent(CloseSeconds, covered);

    engine::AnimationClip reveal(RevealState);
    reveal.AddScale(0, full, engine::Ease::Linear, "Badge").AddScale(0.15f, none, engine::Ease::InQuad, "Badge");
    reveal.AddPosition(0, leftShut, engine::Ease::Linear, "LeftDoor")
        .AddPosition(0.1f, leftShut, engine::Ease::Linear, "LeftDoor")
        .AddPosition(RevealSeconds, leftOpen, engine::Ease::InQuad, "LeftDoor");
    reveal.AddPosition(0, rightShut, engine::Ease::Linear, "RightDoor")
        .AddPosition(0.1f, rightShut, engine::Ease::Linear, "RightDoor")
        .AddPosition(RevealSeconds, rightOpen, engine::Ease::InQuad, "RightDoor");

    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState(IdleState, idle);
    animator->AddState(CloseState, close);
    animator->AddState(RevealState, reveal);

    // The handler switches it on at its first frame.
    root->SetActive(false);
    handler->transitionObj = root;
    handler->transitionAnimator = animator;
    handler->closeAnimLabel = CloseState;
    handler->revealAnimLabel = RevealState;
}

/// Top left, resting at y -100; hidden until a reveal shows it. The click is the content's own
/// binding, so screens clearing their listeners never take it away.
void BuildBackButton(Entity* framework, SceneHandler* handler, PluginManager* pm) {
    Entity* canvas = MakeCanvas("BackButtonCanvas", framework->transform(), BackButtonSortingOrder, true);
    engine::Image* image = MakeImage("BackButton", canvas->transform(), {BackButtonX, SceneHandler::BackButtonRestY},
                                     BackButtonSize, "Assets/Sprites/UI/BackButton.png");
    image->preserveAspect = true;
    RectTransform* rt = Rect(image->entity());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({BackButtonX, SceneHandler::BackButtonRestY});
    auto* shadow = image->entity()->AddComponent<engine::SoftShadow>();
    shadow->effectColor = BackShadowColor;
    auto* button = image->entity()->AddComponent<engine::Button>();
    engine::Ref<PluginManager> facade = pm;
    button->onClick.AddBound([facade] { if (facade) facade->OnBack(); });
    // The tap punches the button's scale; this puts it back to 1 whatever the punch left.
    image->entity()->AddComponent<BackButtonScaleManager>();
    image->entity()->SetActive(false);
    handler->backbutton = button;
    handler->normalColor = BackShadowColor;
}

/// Analytics, ads and the banner's backdrop: each keeps itself across scenes, first one wins.
void BuildServices() {
    Entity::Create("ServicesManager")->AddComponent<ServicesManager>();

    auto* ads = Entity::Create("AdsHandler")->AddComponent<VazeDuzOzadiv::Scripts::AdsHandler>();
    ads->hasBannerAds = true;
    ads->ShowBannerAtStart = false;
    ads->bannerAdPosition = engine::device::AdPosition::Bottom;

    Entity* loaderRoot = MakeCanvas("BannerAdLoader", nullptr, BannerSortingOrder, false);
    engine::Image* backdrop = MakeImage("BannerBackdrop", loaderRoot->transform(), {0, 0}, {0, BannerBackdropHeight},
                                        "Assets/Sprites/UI/BannerBackdrop.png");
    backdrop->type = engine::Image::Type::Sliced;
    backdrop->raycastTarget = false;
    RectTransform* rt = Rect(backdrop->entity());
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, BannerBackdropHeight});
    rt->SetAnchoredPosition({0, 0});
    backdrop->entity()->SetActive(false);
    auto* loader = loaderRoot->AddComponent<BannerAdLoader>();
    loader->bannerBg = backdrop->entity();
}

}  // namespace

Entity* BuildFrameworkEntity() {
    // A scene builder's objects are created only once it returns, so whether this set is the
    // first is known now, not from the facade.
    const bool first = !PluginManager::Instance;
    // Built inactive so that every handler is in place when the facade looks for its siblings.
    Entity* e = Entity::Create("PluginManager");
    e->SetActive(false);
    auto* pm = e->AddComponent<PluginManager>();
    auto* music = e->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    music->SetPlayOnAwake(false);
    e->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    e->AddComponent<VazeDuzOzadiv::AudioHandler>();
    auto* sceneHandler = e->AddComponent<SceneHandler>();
    e->AddComponent<VazeDuzOzadiv::SettingsHandler>();
    e->AddComponent<VazeDuzOzadiv::TouchBlockHandler>();
    e->AddComponent<VazeDuzOzadiv::PopUpDialogHandler>();
    e->AddComponent<VazeDuzOzadiv::ParentalGateHandler>();
    pm->commonSounds = LoadCommonSounds();
    e->SetActive(true);

    // The first scene loaded again: this copy's facade removes its entity at creation and the
    // first set stays, so there is nothing more to build.
    if (!first) return e;

    BuildOverlayCanvas(e);
    BuildTransition(e, sceneHandler);
    BuildBackButton(e, sceneHandler, pm);
    BuildServices();
    return e;
}

}  // namespace content
