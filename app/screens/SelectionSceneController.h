// app/screens/SelectionSceneController.h
#pragma once
#include <memory>
#include <string>
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace AppShell {

/// The main hub "Scene11_SelectionScene": its buttons play a tap, send the area's analytics event,
/// switch scene and change the music to the scene's own track. Its audio source stays muted
/// until a second after the reveal, so the hub is quiet while it slides in.
class SelectionSceneController : public engine::Behaviour {
public:
    static constexpr const char* StoreLinkSetting = "store.moreAppsUrl";

    // from the scene content
    engine::Ref<engine::ScrollRect> _scrollRect;
    /// Restored when enabled; nothing writes it, so the hub opens at its left end.
    static inline float _mainScrollLastPosNew = 0;
    std::string suffix = ".mp3";
    std::shared_ptr<engine::AudioClip> _categoryTap;

    SelectionSceneController() = default;

    /// A scene the app does not have is refused by the switch and leaves the music as it was.
    void LoadScene(const std::string& sceneName);
    void LoadSceneWithoutReveal(const std::string& sceneName);
    /// Punches the scale of what was tapped.
    void CurrentObject(engine::Transform* target);
    void OpenNativeAppStore();
    void BannerAdDestroyer();

    /// The "category_type" value a hub target sends, or "" for none.
    static std::string CategoryFor(const std::string& sceneName, bool withReveal);

    engine::AudioSource* audioSource() const { return _audioSource.get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    engine::Routine RevealThenUnmute();

    engine::Fresh<engine::Ref<engine::AudioSource>> _audioSource;
};

}  // namespace AppShell
