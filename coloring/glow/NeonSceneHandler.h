// coloring/glow/NeonSceneHandler.h
#pragma once
#include "app/foundation/singletons/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/GlowPostProcess.h"

namespace ColoringGames {

class GameSceneController;

/// The glow look of "Scene8_NeonColoringScreen" and the one road back out of it.
///
/// The scene's own renderer settings are a glow post-process on the main camera: switched on with
/// defaultRenderPipelineAsset on the first frame and off again on the way out, so the next scene
/// renders as it always does. Back, the back key and Escape all come here: the framework's back
/// pops the shared stack, so the road never asks for a scene without a name.
class NeonSceneHandler : public AppShell::SingletonComponent<NeonSceneHandler> {
public:
    /// What the scene's renderer settings hold: the glow of bright pixels.
    struct GlowSettings {
        float threshold = 0.6f;
        float intensity = 1.6f;
        float radius = 28.0f;
    };

    // from the scene content
    GlowSettings defaultRenderPipelineAsset;
    engine::Ref<GameSceneController> _gameSceneController;

    NeonSceneHandler() = default;

    void GoToSelectionScreen();
    /// Bound to scene buttons; only plays the click.
    void SwitchScene(int sceneNumber);

    /// True while the scene's glow is on the main camera.
    static bool GlowActive();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void SetGlow(const GlowSettings* settings);
    engine::Fresh<bool> _leaving{false};
    /// The glow this scene put on its camera; the next scene's camera is never touched.
    engine::Fresh<engine::Ref<engine::GlowPostProcess>> _glow;
};

}  // namespace ColoringGames
