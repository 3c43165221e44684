// app/foundation/loaders/SceneController.h
#pragma once
#include <string>
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace AppShell {

/// Loads a scene in place of every loaded one, with a loading background and a progress slider.
/// The first controller created is kept across scene loads; a later one (scene content may place
/// one in every scene) destroys its own object when created.
///
/// - LoadSceneAsync shows the background at once, starts the load at the end of the frame, sets
///   the slider to progress / 0.9 (clamped to 0..1) every frame until the load is done, and hides
///   the background 0.1 s after that.
/// - PreloadSceneAsync starts the load at once and holds the background after the load until
///   ReleasePreload.
/// - Every load shares one handle: a load started while another runs takes it over, and every
///   running routine watches the newest. A scene name the engine does not know is reported by the
///   engine; the background then goes as after a finished load.
class SceneController : public engine::Behaviour {
public:
    /// The latest load started.
    static inline engine::AsyncOperationPtr asyncLoad;

    // from the scene content
    engine::Ref<engine::Slider> loadSlider;
    engine::Ref<engine::Entity> loadingBG;

    static inline engine::Ref<SceneController> Instance;

    SceneController() = default;

    void LoadSceneAsync(const std::string& sceneName);
    void PreloadSceneAsync(const std::string& sceneName);
    void EnableLoadingScreen();
    /// Lets a finished preload put its background away.
    void ReleasePreload() { _canLoadScene = true; }

    /// The scene name of the latest preload.
    const std::string& sceneNameVal() const { return _sceneNameVal; }
    /// What the slider shows for a load's progress: a load reports at most 0.9 until it is done.
    static float SliderValue(float progress);

protected:
    void OnCreated() override;

private:
    engine::Routine LoadRoutine(std::string sceneName);
    engine::Routine PreloadRoutine(std::string sceneName);
    engine::Routine FollowLoad();

    engine::Fresh<std::string> _sceneNameVal;
    engine::Fresh<bool> _canLoadScene{false};
};

}  // namespace AppShell
