// app/screens/MainScreenHandler.h
#pragma once
#include <memory>
#include <string>
#include "app/foundation/singletons/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"

namespace AppShell {

/// The coloring-and-stickers hub "Scene2_MainSelectionScreen". Reveals itself when created and
/// shows the banner once the reveal is over; every button hides the banner before it leaves.
class MainScreenHandler : public SingletonComponent<MainScreenHandler> {
public:
    // from the scene content
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::RectTransform> _coloringRect;
    engine::Ref<engine::RectTransform> _stickerRect;

    MainScreenHandler() = default;

    void GoToColoringScene();
    void GoToExploreScene();
    void GotoCBNScene();
    void GoToLTDScreen();
    void GoToNeonScreen();
    void GoToHomeScreen();
    void GoToScene(const std::string& sceneName);

protected:
    void OnCreated() override;

private:
    void DestroySelectionBanner();
    void PlayClip();
};

}  // namespace AppShell
