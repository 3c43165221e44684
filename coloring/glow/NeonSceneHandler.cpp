// coloring/glow/NeonSceneHandler.cpp
#include "coloring/glow/NeonSceneHandler.h"
#include "app/framework/PluginManager.h"
#include "coloring/glow/GameSceneController.h"
#include "engine/core/Entity.h"
#include "engine/gfx/scene/GlowPostProcess.h"
#include "services/ads/AdsHandler.h"

namespace ColoringGames {

using VazeDuzOzadiv::PluginManager;

// Puts a glow post-process on the main camera from the first frame and takes it off on leaving.
// SetGlow does both: settings switch it on, null switches it off. GoToSelectionScreen switches it
// off as part of going back, and OnDestroyed does so again, which covers a scene that ends another
// way.
void NeonSceneHandler::OnFirstFrame() { SetGlow(&defaultRenderPipelineAsset); }

void NeonSceneHandler::OnDestroyed() {
    SetGlow(nullptr);
    AppShell::SingletonComponent<NeonSceneHandler>::OnDestroyed();
}

bool NeonSceneHandler::GlowActive() {
    engine::Camera* cam = engine::Camera::main();
    const auto* glow = cam ? cam->GetComponent<engine::GlowPostProcess>() : nullptr;
    return glow && glow->enabled();
}

void NeonSceneHandler::SetGlow(const GlowSettings* settings) {
    if (!settings) {
        // Works on the remembered component instead of looking up the main camera, which may
        // belong to another scene by now. If no glow was put on, nothing happens.
        if (_glow.value()) _glow.value()->SetEnabled(false);
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    auto* glow = cam->GetComponent<engine::GlowPostProcess>();
    // Reuses a component that is already there, so a repeated call doesn't stack a second one.
    if (!glow) glow = cam->entity()->AddComponent<engine::GlowPostProcess>();
    glow->threshold = settings->threshold;
    glow->intensity = settings->intensity;
    glow->radius = settings->radius;
    glow->SetEnabled(true);
    _glow = glow;
}

void NeonSceneHandler::GoToSelectionScreen() {
    // A second press while the back is under way would pop a second scene.
    if (_leaving) return;
    _leaving = true;
    if (VazeDuzOzadiv::Scripts::AdsHandler::Instance) VazeDuzOzadiv::Scripts::AdsHandler::Instance->ShowInterstitialAd();
    if (_gameSceneController) _gameSceneController->Panels_Exit();
    if (PluginManager::Instance) PluginManager::Instance->OnBack();
    SetGlow(nullptr);
}

void NeonSceneHandler::SwitchScene(int) {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(VazeDuzOzadiv::CommonSound::ButtonClick);
}

}  // namespace ColoringGames
