// app/framework/PluginManager.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "app/framework/CommonSound.h"
#include "app/framework/SceneEvent.h"
#include "app/framework/labelled_assets/AssetKinds.h"
#include "app/framework/labelled_assets/LabelledAssetHandler.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace DrawingLessons { class SceneDelegate; }

namespace VazeDuzOzadiv {

class SceneHandler;
class AudioHandler;
class SettingsHandler;
class TouchBlockHandler;
class PopUpDialogHandler;
class ParentalGateHandler;

/// The framework's single entry point: scene switching, the shared back button, music and
/// effects, pop-ups, the parental gate, settings, touch blocking, assets by label and the store
/// and policy links. It sits on the persistent framework entity with its six sibling handlers and
/// forwards almost everything to one of them. The first facade wins; a later copy (the first
/// scene loaded again) destroys its own entity at creation.
class PluginManager : public engine::Behaviour {
public:
    /// A common sound and its clip; when several pairs name one sound the first counts.
    struct AudioPairs {
        CommonSound name = CommonSound::PlayButtonClick;
        std::shared_ptr<engine::AudioClip> audioClip;
    };

    /// Settings the policy links are built from; the site has no built-in address.
    static constexpr const char* SiteUrlSetting = "web.siteUrl";
    static constexpr const char* PrivacyPolicyPage = "privacypolicy.php";
    static constexpr const char* TermsOfServicePage = "terms_of_service.php";
    static constexpr const char* FinalColoringScene = "FinalColoringScene";

    // from the scene content
    std::vector<AudioPairs> commonSounds;
    /// Label -> asset kind, resolved in this order.
    Modules::LabelledAssets::LabelledAssetHandler::LabelTable labelsAndTypes;
    /// Off: the framework's prefixed log lines are not written.
    bool showLog = true;

    static inline engine::Ref<PluginManager> Instance;

    /// The current learn-to-draw controller; it sets itself here.
    engine::Fresh<engine::Ref<DrawingLessons::SceneDelegate>> sceneDelegate;

    /// Hides the banner when back is pressed. The ads module sets it: the framework does not link
    /// the ads code, which builds on it.
    static inline std::function<void()> HideBannerAd;

    PluginManager();

    void SwitchScene(const std::string& sceneName, bool autoReveal, float waitForSeconds);
    std::shared_ptr<SceneEvent> RevealScene();
    void OnBack();
    /// The shared back button; empty before the scene handler has one.
    engine::Ref<engine::Button> backButton() const;

    void BlockTouch(bool block);
    /// True while touch is BLOCKED (the blocking panel is up), false while touches reach the
    /// screen. The name reads the other way round; it is kept because the whole app calls it so.
    bool IsTouchEnabled() const;

    void PlaySound(CommonSound sound);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayBgSound();
    void PauseBgMusic();
    /// Loads the clip by name first; the music changes only once it has loaded, and a name that
    /// matches no clip leaves it as it is.
    void ChangeBgSound(const std::string& clipName);
    void ChangeBgSound(const std::shared_ptr<engine::AudioClip>& clip);

    template <class T>
    engine::AssetHandle<std::shared_ptr<T>> LoadAsset(const std::string& name) const {
        if (!_assetHandler) return {};
        return _assetHandler->Load<T>(name);
    }
    template <class T>
    engine::AssetHandle<std::vector<std::shared_ptr<T>>> LoadAssets(const std::vector<std::string>& names) const {
        if (!_assetHandler) return {};
        return _assetHandler->Load<T>(names);
    }

    void ShowParentalGate(std::function<void()> onAccessGranted);
    void ShowSettings();
    void HideSettings();
    void ShowPopUpWithNoButton(const std::string& title, const std::string& message);
    void ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                   const std::string& buttonLabel, std::function<void()> onClick);
    void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                   const std::string& positiveLabel, std::function<void()> onPositive,
                                   const std::string& negativeLabel, std::function<void()> onNegative);
    void HidePopUpDialog();

    static void ShowStoreRateUs();
    void OpenRateUsInStore();
    void OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound);
    void OpenTermsOfService(bool showParentalGate, bool playButtonClickSound);
    /// The page's address on the app's site, or "" while the site setting is unset.
    static std::string PageUrl(const std::string& page);

    /// The back key runs this in every physics step it is held; replaces any earlier action.
    void SetBackButtonAction(std::function<void()> action);
    void RemoveBackButtonAction();

    static std::string deviceName();

    SceneHandler* sceneHandler() const { return _sceneHandler.get(); }
    AudioHandler* audioHandler() const { return _audioHandler.get(); }
    SettingsHandler* settingsHandler() const { return _settingsHandler.get(); }
    TouchBlockHandler* touchBlockHandler() const { return _touchBlockHandler.get(); }
    PopUpDialogHandler* popUpDialogHandler() const { return _popUpDialogHandler.get(); }
    ParentalGateHandler* parentalGateHandler() const { return _parentalGateHandler.get(); }
    const Modules::LabelledAssets::LabelledAssetHandler* assetHandler() const { return _assetHandler.get(); }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void OpenPage(const std::string& page, bool showParentalGate, bool playButtonClickSound);

    engine::Fresh<engine::Ref<SceneHandler>> _sceneHandler;
    engine::Fresh<engine::Ref<AudioHandler>> _audioHandler;
    engine::Fresh<engine::Ref<SettingsHandler>> _settingsHandler;
    engine::Fresh<engine::Ref<TouchBlockHandler>> _touchBlockHandler;
    engine::Fresh<engine::Ref<PopUpDialogHandler>> _popUpDialogHandler;
    engine::Fresh<engine::Ref<ParentalGateHandler>> _parentalGateHandler;
    engine::Fresh<std::shared_ptr<Modules::LabelledAssets::LabelledAssetHandler>> _assetHandler;
    engine::Fresh<std::function<void()>> _backButtonAction;
};

}  // namespace VazeDuzOzadiv
