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
#include "content/scenes/SceneKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/device/ui/BannerSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Toggle.h"
#include "services/ads/AdsHandler.h"
#include "services/ads/BackButtonScaleManager.h"
#include "services/ads/BannerAdLoader.h"
#include "services/analytics/ServicesManager.h"

using namespace AppServices;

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

// The two doors overlap in the middle, so their wavy edges interlock. They are drawn to cover the
// reference screen, and their canvas scales that screen to cover the window (cropped where the
// shapes differ), so shut they hide every window and open they are off every one.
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

std::vector<PluginManager::AudioPairs> LoadCommonSounds() {
    std::vector<PluginManager::AudioPairs> pairs;
    for (const SoundFile& f : CommonSoundFiles)
        pairs.push_back({f.sound, kit::Load<engine::AudioClip>(engine::Str("Assets/Audio/SFX/", f.name, ".wav"))});
    return pairs;
}

/// Two doors slide shut over the old scene (with the badge popping up between them) and slide
/// open over the new one. The animation reports the full cover, which the reveal waits for.
void BuildTransition(Entity* framework, SceneHandler* handler) {
    Entity* root = kit::MakeCanvas("SceneTransition", TransitionSortingOrder, framework->transform(),
                                   kit::Touches::PassThrough)->entity();
    root->GetComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Shrink;
    root->GetComponent<engine::Canvas>()->UpdateRect();
    auto* events = root->AddComponent<VazeDuzOzadiv::SceneTransitionEventHandler>();
    for (const char* side : {"LeftDoor", "RightDoor"}) {
        const bool left = side[0] == 'L';
        kit::MakeImage(root->transform(), side,
                       kit::LoadSprite(left ? "Assets/Sprites/Transition/TransitionLeft.png"
                                            : "Assets/Sprites/Transition/TransitionRight.png"),
                       kit::Centre, {left ? -DoorOpenX : DoorOpenX, 0}, DoorSize);
    }
    engine::Image* badge = kit::MakeImage(root->transform(), "Badge",
                                          kit::LoadSprite("Assets/Sprites/Transition/TransitionBadge.png"), kit::Centre,
                                          {0, 0}, BadgeSize);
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
    RectTransform* canvas = kit::MakeCanvas("BackButtonCanvas", BackButtonSortingOrder, framework->transform());
    engine::Button* button = kit::MakeButton(canvas, "BackButton", kit::LoadSprite("Assets/Sprites/UI/BackButton.png"),
                                             kit::TopLeft, {BackButtonX, SceneHandler::BackButtonRestY}, BackButtonSize);
    engine::Entity* e = button->entity();
    e->GetComponent<engine::Image>()->preserveAspect = true;
    auto* shadow = e->AddComponent<engine::SoftShadow>();
    shadow->effectColor = BackShadowColor;
    engine::Ref<PluginManager> facade = pm;
    button->onClick.AddBound([facade] { if (facade) facade->OnBack(); });
    // The tap punches the button's scale; this puts it back to 1 whatever the punch left.
    e->AddComponent<BackButtonScaleManager>();
    e->SetActive(false);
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
    ads->hasInterstitialAds = true;

    Entity* loaderRoot = kit::MakeCanvas("BannerAdLoader", BannerSortingOrder, nullptr, kit::Touches::PassThrough)->entity();
    // The loader shows and hides the backdrop as screens ask; its art shows only while a banner
    // is on screen, so where no banner is filled there is no empty bar.
    RectTransform* rt = kit::MakeRect(loaderRoot->transform(), "BannerBackdrop", kit::Bottom, {0, 0}, {0, 0});
    rt->entity()->AddComponent<engine::device::ui::BannerSpace>();
    engine::Image* art = kit::MakeStretchedImage(rt, "Art", kit::LoadSprite("Assets/Sprites/UI/BannerBackdrop.png"));
    art->entity()->SetActive(false);
    // Along the whole bottom edge, resting on it.
    rt->SetAnchors(kit::BottomLeft, kit::BottomRight);
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, BannerBackdropHeight});
    rt->SetAnchoredPosition({0, 0});
    rt->entity()->SetActive(false);
    auto* loader = loaderRoot->AddComponent<BannerAdLoader>();
    loader->bannerBg = rt->entity();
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
