// A framework entity as the first scene builds it, made small: the facade, its handlers, a
// transition overlay whose animation reports the cover, a back button and a touch blocker. Scenes
// are registered by name; each scene reveals itself on its first frame unless told otherwise.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "app/framework/AudioHandler.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SceneHandler.h"
#include "app/framework/SceneTransitionEventHandler.h"
#include "app/framework/SettingsHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/Toggle.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Reveal.h"

namespace framework_test {

using VazeDuzOzadiv::PluginManager;
using VazeDuzOzadiv::SceneHandler;
using VazeDuzOzadiv::SceneTransitionEventHandler;

constexpr float Dt = 1 / 60.f;
constexpr const char* Home = "Scene1_HomeScreen";
constexpr const char* FirstScene = "Scene0_SplashScreen";

inline void Step() { engine::testing::AppFixture::StepFrames(); }
inline void RunFor(float seconds) { engine::testing::AppFixture::RunSeconds(seconds); }
inline float RunUntil(const std::function<bool()>& done, float maxSeconds) {
    return engine::testing::AppFixture::RunUntilDone(done, maxSeconds);
}

/// A clip in the catalog under the label "Audios".
inline void AddClip(const std::string& address, const std::filesystem::path& file) {
    engine::AssetLocation loc;
    loc.address = address;
    loc.labels = {"Audios"};
    loc.kind = "AudioClip";
    loc.file = file;
    engine::Catalog::Add(loc);
}

struct Framework {
    engine::Entity* entity = nullptr;
    PluginManager* pm = nullptr;
    SceneHandler* sh = nullptr;
    VazeDuzOzadiv::AudioHandler* audio = nullptr;
    VazeDuzOzadiv::TouchBlockHandler* touch = nullptr;
    engine::Animator* animator = nullptr;
    engine::Button* back = nullptr;
    engine::RectTransform* backRect = nullptr;
};

inline engine::AnimationClip TransitionClip(const char* name, float length) {
    engine::AnimationClip clip(name);
    clip.SetLength(length);
    return clip;
}

/// The facade is added first, so it finds its siblings later than at its creation, as the
/// content may build it; a second build removes itself.
inline Framework BuildFramework() {
    Framework f;
    f.entity = engine::Entity::Create("PluginManager");
    f.pm = f.entity->AddComponent<PluginManager>();
    f.entity->AddComponent<engine::AudioSource>()->SetLoop(true);
    f.entity->AddComponent<engine::AudioSource>();
    f.audio = f.entity->AddComponent<VazeDuzOzadiv::AudioHandler>();
    f.sh = f.entity->AddComponent<SceneHandler>();
    f.touch = f.entity->AddComponent<VazeDuzOzadiv::TouchBlockHandler>();
    f.entity->AddComponent<VazeDuzOzadiv::SettingsHandler>();
    f.entity->AddComponent<VazeDuzOzadiv::PopUpDialogHandler>();
    f.entity->AddComponent<VazeDuzOzadiv::ParentalGateHandler>();

    engine::Entity* blocker = engine::Entity::Create("TouchBlock", f.entity->transform());
    f.touch->touchBlockPanel = blocker;

    engine::Entity* transition = engine::Entity::Create("Transition", f.entity->transform());
    transition->SetActive(false);
    auto* events = transition->AddComponent<SceneTransitionEventHandler>();
    f.animator = transition->AddComponent<engine::Animator>();
    engine::Ref<SceneTransitionEventHandler> ev = events;
    // The starting state uncovers the first scene and reports the screen ready.
    engine::AnimationClip idle = TransitionClip("Idle", 0.1f);
    idle.AddEvent(0.1f, [ev] { if (ev) ev->OnLoadingAnimationComplete(); });
    engine::AnimationClip close = TransitionClip("Close", 0.5f);
    close.AddEvent(0.0f, [ev] { if (ev) ev->OnLoadingAnimationStart(); });
    close.AddEvent(0.4f, [ev] { if (ev) ev->OnLoadingAnimationComplete(); });
    f.animator->AddState("Idle", idle);
    f.animator->AddState("Close", close);
    f.animator->AddState("Reveal", TransitionClip("Reveal", 0.5f));
    f.sh->transitionObj = transition;
    f.sh->transitionAnimator = f.animator;
    f.sh->closeAnimLabel = "Close";
    f.sh->revealAnimLabel = "Reveal";

    engine::Entity* back = engine::Entity::Create<engine::RectTransform>("BackButton", f.entity->transform());
    f.back = back->AddComponent<engine::Button>();
    back->AddComponent<engine::SoftShadow>();
    f.backRect = dynamic_cast<engine::RectTransform*>(back->transform());
    f.backRect->SetAnchoredPosition({120, -100});
    back->SetActive(false);
    f.sh->backbutton = f.back;
    engine::Ref<PluginManager> pm = f.pm;
    f.back->onClick.AddBound([pm] { if (pm) pm->OnBack(); });
    return f;
}

/// A fresh run on the headless host for each test, with the framework built by StartAtHome.
class FrameworkTest : public engine::testing::AppFixture {
protected:
    std::filesystem::path dir;          // the run's data folder
    Framework fw;
    std::map<std::string, int> loads;   // scene -> times built

    void SetUp() override {
        AppFixture::SetUp();
        dir = dataDir();
    }

    /// A scene that counts its builds and, when revealing, reveals itself on its first frame, as
    /// every screen reached by back does.
    void AddScene(const std::string& name, bool reveals = true, std::function<void()> extra = {}) {
        AddScene(name, reveals ? apptest::RevealAt::FirstFrame : apptest::RevealAt::Never, std::move(extra));
    }
    void AddScene(const std::string& name, apptest::RevealAt at, std::function<void()> extra = {}) {
        engine::SceneManager::Register(name, [this, name, at, extra] {
            ++loads[name];
            apptest::RevealOn(engine::Entity::Create(name + "Root"), at);
            if (extra) extra();
        });
    }

    /// Home is showing, the framework has had its first frames and the screen is uncovered.
    void StartAtHome(const std::vector<std::string>& moreScenes = {}) {
        AddScene(Home);
        for (const std::string& s : moreScenes) AddScene(s);
        engine::SceneManager::LoadScene(Home);
        fw = BuildFramework();
        RunFor(1);
        loads.clear();
    }

    /// Forward switches from home, each revealed and settled.
    void Walk(const std::vector<std::string>& path) {
        for (const std::string& s : path) {
            fw.pm->SwitchScene(s, true, 0.5f);
            RunFor(1.5f);
        }
        loads.clear();
    }

    bool TouchBlocked() const { return fw.pm->IsTouchEnabled(); }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    bool Closing() const { return fw.animator->IsInState("Close"); }
};

}  // namespace framework_test
