// app/screens/SelectionSceneController.cpp
#include "app/screens/SelectionSceneController.h"
#include <exception>
#include "app/framework/PluginManager.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Scene.h"
#include "engine/device/Links.h"
#include "engine/storage/Settings.h"
#include "services/ads/BannerAdLoader.h"
#include "services/analytics/ServicesManager.h"

using namespace AppServices;

namespace AppShell {

using VazeDuzOzadiv::PluginManager;

namespace {
// The scroll position is static and outlives each controller, so it needs this entry to be put
// back to 0 on a reset.
const engine::ResetEntry reset{"app.selection-scene", engine::ResetPhase::Settings,
                               [] { SelectionSceneController::_mainScrollLastPosNew = 0; }};

constexpr const char* WorkBook = "WorkBook";
constexpr const char* LabScene = "Scene17_LabSelectionScreen";
constexpr const char* MoreAppValue = "Doveravuzu Moreapp";

// An empty value means there is nothing to report, which lets callers pass CategoryFor's answer on
// without testing it.
void SendCategory(const std::string& value) {
    if (value.empty()) return;
    if (ServicesManager* s = ServicesManager::Instance.get())
        s->SendEvent(ServicesManager::Category_Click, ServicesManager::Category_Type, value);
}
}  // namespace

// The two routes have separate lists, so a scene is recognised only on its own.
// "Scene9_LearnToDrawSelection" gives "LearnToDraw" without the reveal but "" with it, and then no
// event is sent.
std::string SelectionSceneController::CategoryFor(const std::string& sceneName, bool withReveal) {
    if (withReveal) {
        if (sceneName == "Scene13_CBNSelectionScene") return "ColorByNumbers";
        if (sceneName == "Scene14_DecorationSelectionScene") return "Decoration";
        if (sceneName == LabScene) return "NewGames";
        if (sceneName == WorkBook) return "WorkBook";
        return "";
    }
    if (sceneName == "Scene10_NeonColoringSelection") return "GlowColoring";
    if (sceneName == "Scene9_LearnToDrawSelection") return "LearnToDraw";
    return "";
}

// Muted at creation, before the first frame starts the routine that unmutes it.
void SelectionSceneController::OnCreated() {
    _audioSource = entity()->GetComponent<engine::AudioSource>();
    if (_audioSource) _audioSource->SetMute(true);
}

void SelectionSceneController::OnEnabled() {
    engine::Log::Info(engine::Str("Main screen position = ", _mainScrollLastPosNew));
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(_mainScrollLastPosNew);
}

void SelectionSceneController::OnFirstFrame() { StartRoutine(RevealThenUnmute()); }

// The second is counted from the request to reveal. Without a plugin manager there is no reveal,
// but the sound still comes back.
engine::Routine SelectionSceneController::RevealThenUnmute() {
    if (PluginManager* pm = PluginManager::Instance.get()) pm->RevealScene();
    co_await engine::Wait(1);
    if (_audioSource) _audioSource->SetMute(false);
}

// The tap sound and the analytics event come before the scene is checked, so a card with an
// unknown scene is still heard and counted. Without a plugin manager nothing happens at all, not
// even the event.
void SelectionSceneController::LoadScene(const std::string& sceneName) {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(_categoryTap);
    SendCategory(CategoryFor(sceneName, true));
    pm->SwitchScene(sceneName, true, 0.5f);
    // A card whose scene the app does not have stays on the hub, and so does the hub's music.
    if (!engine::SceneManager::Exists(sceneName)) return;
    // The work book and the lab keep the hub's music.
    if (sceneName != WorkBook && sceneName != LabScene) pm->ChangeBgSound(sceneName + suffix);
}

// Differs from LoadScene in three ways: the switch is asked for without the reveal, the category
// comes from the other list, and no scene is exempt from the music change.
void SelectionSceneController::LoadSceneWithoutReveal(const std::string& sceneName) {
    PluginManager* pm = PluginManager::Instance.get();
    if (!pm) return;
    pm->PlaySound(_categoryTap);
    SendCategory(CategoryFor(sceneName, false));
    pm->SwitchScene(sceneName, false, 0.5f);
    if (!engine::SceneManager::Exists(sceneName)) return;
    // The switch has already been requested here, so a track that throws is logged and the scene
    // change goes on with the music problem contained.
    try {
        pm->ChangeBgSound(sceneName + suffix);
    } catch (const std::exception&) {
        engine::Log::Error(engine::Str("Invalid BG Music for Scene: ", sceneName));
    }
}

void SelectionSceneController::CurrentObject(engine::Transform* target) {
    engine::Tweens::PunchScale(target, engine::Vector3(-1, -1, -1), 0.5f, 1, 1);
}

// The event goes out before the link is looked up, so the tap is counted even when no store link
// is set and nothing opens.
void SelectionSceneController::OpenNativeAppStore() {
    SendCategory(MoreAppValue);
    const std::string url = engine::Settings::GetString(StoreLinkSetting);
    if (url.empty()) {
        engine::Log::Warning(engine::Str("No store link set (", StoreLinkSetting, ")"));
        return;
    }
    engine::device::Links::OpenUrl(url);
}

void SelectionSceneController::BannerAdDestroyer() {
    if (BannerAdLoader* b = BannerAdLoader::Instance.get()) b->HideBannerAd();
}

}  // namespace AppShell
