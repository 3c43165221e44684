// app/framework/PluginManager.cpp
#include "app/framework/PluginManager.h"
#include "app/framework/AudioHandler.h"
#include "app/framework/Log.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SceneHandler.h"
#include "app/framework/SettingsHandler.h"
#include "engine/core/Reset.h"
#include "engine/ui/Toggle.h"
#include "app/framework/TouchBlockHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Links.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/Settings.h"
#include "learn_to_draw/core/SceneDelegate.h"

using namespace DrawingLessons;

namespace VazeDuzOzadiv {
namespace {
// Set by the banner service of the run.
const engine::ResetEntry reset{"app.plugin-manager", engine::ResetPhase::Scene, [] { PluginManager::HideBannerAd = nullptr; }};
constexpr const char* AppConfigurationText =
    "App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\n"
    "Multitouch enabled: FALSE\nSleep mode: NEVER SLEEP";
constexpr int HighLoadingPriority = 4;
constexpr int TargetFrameRate = 120;
constexpr int NeverSleep = -1;
constexpr const char* StoreLinkPrefix = "market://details?id=";

// The first facade may be created before its siblings are added; look again when still empty.
template <class T>
T* Sibling(const PluginManager& pm, engine::Ref<T>& ref) {
    // Fills the cached reference on demand and returns null when the entity has no such component,
    // so callers test the result each time. A reference whose component was destroyed reads as
    // empty and is looked up again.
    if (!ref && pm.entity()) ref = pm.entity()->GetComponent<T>();
    return ref.get();
}
}  // namespace

// Pairs of asset label and type name, handed to the labelled asset handler in OnCreated.
PluginManager::PluginManager()
    : labelsAndTypes{{"Audios", "AudioClip"},
                     {"Sprites", "Sprite"},
                     {"SpriteAtlas", "SpriteAtlas"},
                     {"Json", "TextAsset"},
                     {"GamePrefabs", "Template"}} {}

void PluginManager::OnCreated() {
    // The first live facade wins. A later one, such as the copy in a scene loaded again, destroys
    // its own entity and returns before touching the global settings or the log source. Once the
    // first is gone the reference reads empty and a new one may take over.
    if (Instance && Instance.get() != this) {
        engine::Destroy(entity());
        return;
    }
    Instance = this;
    // The handlers looked up below sit on this same entity, so they survive scene changes together
    // with the facade.
    engine::SceneManager::DontDestroyOnLoad(entity());

    engine::Application::backgroundLoadingPriority = HighLoadingPriority;
    engine::Time::targetFrameRate = TargetFrameRate;
    engine::Input::multiTouchEnabled = false;
    engine::Screen::multiTouchEnabled = 0;
    engine::Screen::sleepTimeout = NeverSleep;
    engine::device::DeviceInfo::KeepScreenOn(true);

    // Reads the live facade each time, so the framework's lines stop once it is gone.
    Log::SetShowLogSource([] {
        PluginManager* pm = Instance.get();
        return pm && pm->showLog;
    });
    // Goes straight to the engine log, so it is written whatever showLog says.
    engine::Log::Info(engine::Str("System Name :  ", engine::device::DeviceInfo::DeviceModel(), " ",
                                  engine::device::DeviceInfo::DeviceName()));
    // Has to come after SetShowLogSource and after Instance is set: before that the framework log
    // counts as switched off and the text would be dropped.
    Log::Print(AppConfigurationText);

    // These lookups may still come back empty at this point; the methods below call Sibling again
    // when they need the handler.
    Sibling(*this, _sceneHandler);
    Sibling(*this, _audioHandler);
    Sibling(*this, _settingsHandler);
    Sibling(*this, _touchBlockHandler);
    Sibling(*this, _popUpDialogHandler);
    Sibling(*this, _parentalGateHandler);
    _assetHandler = std::make_shared<Modules::LabelledAssets::LabelledAssetHandler>(labelsAndTypes);
}

// Polls the back key on mobile platforms and runs the action stored by SetBackButtonAction. The
// action is tested before the call because calling an empty std::function throws.
void PluginManager::OnPhysicsStep() {
    // Every step while held, not once per press: screens rely on it repeating.
    if (engine::Application::isMobilePlatform && engine::Input::GetKey(engine::BackKey) && _backButtonAction)
        _backButtonAction();
}

void PluginManager::SwitchScene(const std::string& sceneName, bool autoReveal, float waitForSeconds) {
    if (SceneHandler* sh = Sibling(*this, _sceneHandler)) sh->SwitchScene(sceneName, autoReveal, waitForSeconds);
    else engine::Log::Error("PluginManager: no scene handler to switch scenes");
}

std::shared_ptr<SceneEvent> PluginManager::RevealScene() {
    if (SceneHandler* sh = Sibling(*this, _sceneHandler)) return sh->RevealScene();
    engine::Log::Error("PluginManager: no scene handler to reveal the scene");
    // Without a handler the caller gets a fresh event instead of null, so it can subscribe without
    // a check; nothing here ever raises that event.
    return std::make_shared<SceneEvent>();
}

void PluginManager::OnBack() {
    SceneHandler* sh = Sibling(*this, _sceneHandler);
    if (!sh) {
        engine::Log::Error("PluginManager: no scene handler for back");
        return;
    }
    // One back at a time: a second tap or a held key must not pop a second scene.
    if (sh->IsBackInProgress()) return;
    // Runs only once the back is accepted, so a repeated tap does not reach the banner service.
    // The hook is empty until that service sets it.
    if (HideBannerAd) HideBannerAd();
    // Stays a default handle unless the active scene is the final coloring one and a delegate is
    // set. In that case the delegate's routine is started first and its handle goes to the scene
    // handler's OnBack, which takes it as what to wait on.
    engine::RoutineHandle delegateWait;
    if (engine::SceneManager::GetActiveScene().name() == FinalColoringScene && sceneDelegate)
        delegateWait = StartRoutine(sceneDelegate->OnBackWait());
    StartRoutine(sh->OnBack(delegateWait));
}

engine::Ref<engine::Button> PluginManager::backButton() const {
    SceneHandler* sh = _sceneHandler.get();
    // A const method cannot fill the cached reference through Sibling, so an empty cache means a
    // component lookup on each call and nothing is stored.
    if (!sh && entity()) sh = entity()->GetComponent<SceneHandler>();
    return sh ? sh->Backbutton() : engine::Ref<engine::Button>();
}

void PluginManager::BlockTouch(bool block) {
    if (TouchBlockHandler* t = Sibling(*this, _touchBlockHandler)) t->BlockTouch(block);
}

bool PluginManager::IsTouchEnabled() const {
    TouchBlockHandler* t = _touchBlockHandler.get();
    if (!t && entity()) t = entity()->GetComponent<TouchBlockHandler>();
    // Reads false when there is no touch block handler, the same answer as for blocked touch.
    return t && t->IsTouchEnabled();
}

void PluginManager::PlaySound(CommonSound sound) {
    std::shared_ptr<engine::AudioClip> clip;
    // The first entry with the wanted name wins, so a duplicate further down the list is not
    // reached. A sound without an entry leaves clip null, and that null is passed on to the
    // overload below.
    for (const AudioPairs& pair : commonSounds) {
        if (pair.name == sound) {
            clip = pair.audioClip;
            break;
        }
    }
    PlaySound(clip);
}

void PluginManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (AudioHandler* a = Sibling(*this, _audioHandler)) a->PlaySound(clip);
}

void PluginManager::PlayBgSound() {
    if (AudioHandler* a = Sibling(*this, _audioHandler)) a->PlayBgMusic();
}

void PluginManager::PauseBgMusic() {
    if (AudioHandler* a = Sibling(*this, _audioHandler)) a->PauseBgMusic();
}

void PluginManager::ChangeBgSound(const std::string& clipName) {
    auto handle = LoadAsset<engine::AudioClip>(clipName);
    // An invalid handle means no load was started, so there is nothing to wait for and the current
    // music stays.
    if (!handle.IsValid()) return;
    engine::Ref<PluginManager> self(this);
    handle.Completed([self](const engine::AssetHandle<std::shared_ptr<engine::AudioClip>>& done) {
        // The load may finish after this facade is gone, hence the weak reference. A failed load
        // has a null result and also leaves the current music playing.
        if (!self || !done.Result()) return;
        self->ChangeBgSound(done.Result());
    });
}

void PluginManager::ChangeBgSound(const std::shared_ptr<engine::AudioClip>& clip) {
    // ChangeBgMusic is a routine, so it has to be started to have an effect. It runs on the
    // facade, which is kept across scenes, and so is not tied to the scene that asked for it.
    if (AudioHandler* a = Sibling(*this, _audioHandler)) StartRoutine(a->ChangeBgMusic(clip));
}

void PluginManager::ShowParentalGate(std::function<void()> onAccessGranted) {
    if (ParentalGateHandler* g = Sibling(*this, _parentalGateHandler)) g->ShowParentalGate(std::move(onAccessGranted));
    else engine::Log::Error("PluginManager: no parental gate");
}

void PluginManager::ShowSettings() {
    if (SettingsHandler* s = Sibling(*this, _settingsHandler)) s->ShowSettings();
}

void PluginManager::HideSettings() {
    if (SettingsHandler* s = Sibling(*this, _settingsHandler)) s->HideSettings();
}

void PluginManager::ShowPopUpWithNoButton(const std::string& title, const std::string& message) {
    if (PopUpDialogHandler* p = Sibling(*this, _popUpDialogHandler)) p->ShowPopUpWithNoButton(title, message);
}

void PluginManager::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                              const std::string& buttonLabel, std::function<void()> onClick) {
    if (PopUpDialogHandler* p = Sibling(*this, _popUpDialogHandler))
        p->ShowPopUpWithSingleButton(title, message, buttonLabel, std::move(onClick));
}

void PluginManager::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                              const std::string& positiveLabel, std::function<void()> onPositive,
                                              const std::string& negativeLabel, std::function<void()> onNegative) {
    if (PopUpDialogHandler* p = Sibling(*this, _popUpDialogHandler))
        p->ShowPopUpWithDoubleButton(title, message, positiveLabel, std::move(onPositive), negativeLabel,
                                     std::move(onNegative));
}

void PluginManager::HidePopUpDialog() {
    if (PopUpDialogHandler* p = Sibling(*this, _popUpDialogHandler)) p->HidePopUpDialog();
}

void PluginManager::ShowStoreRateUs() { engine::device::DeviceInfo::RequestReview({}); }

void PluginManager::OpenRateUsInStore() {
    // The market scheme opens the Android store app at the page of the package named by the
    // application identifier.
    engine::device::Links::OpenUrl(engine::Str(StoreLinkPrefix, engine::Application::identifier));
}

void PluginManager::OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound) {
    OpenPage(PrivacyPolicyPage, showParentalGate, playButtonClickSound);
}

void PluginManager::OpenTermsOfService(bool showParentalGate, bool playButtonClickSound) {
    OpenPage(TermsOfServicePage, showParentalGate, playButtonClickSound);
}

std::string PluginManager::PageUrl(const std::string& page) {
    std::string site = engine::Settings::GetString(SiteUrlSetting);
    // An empty setting returns an empty address, which OpenPage takes as "not configured". The
    // check must come before back(), which is undefined on an empty string.
    if (site.empty()) return {};
    // The setting may be written with or without its last slash: either form joins to the page
    // name with exactly one.
    if (site.back() != '/') site += '/';
    return site + page;
}

void PluginManager::OpenPage(const std::string& page, bool showParentalGate, bool playButtonClickSound) {
    // The click sounds before the address is checked, so the button answers the tap even when the
    // page cannot be opened.
    if (playButtonClickSound) PlaySound(CommonSound::ButtonClick);
    const std::string url = PageUrl(page);
    // A gate that leads nowhere would only confuse the grown-up answering it.
    if (url.empty()) {
        engine::Log::Error(engine::Str("PluginManager: the setting ", SiteUrlSetting, " is not set; cannot open ", page));
        return;
    }
    if (!showParentalGate) {
        engine::device::Links::OpenUrl(url);
        return;
    }
    // The address is captured by value because the gate is answered long after this call has
    // returned. The link opens only if the gate grants access.
    ShowParentalGate([url] { engine::device::Links::OpenUrl(url); });
}

// Holds one action at a time: a new one replaces the last, so a screen that sets its own has to
// set the earlier one again if it is still wanted.
void PluginManager::SetBackButtonAction(std::function<void()> action) { _backButtonAction = std::move(action); }

void PluginManager::RemoveBackButtonAction() { _backButtonAction = nullptr; }

std::string PluginManager::deviceName() { return engine::device::DeviceInfo::DeviceModel(); }

}  // namespace VazeDuzOzadiv
