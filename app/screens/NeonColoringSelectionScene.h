// app/screens/NeonColoringSelectionScene.h
#pragma once
#include "app/screens/ColoringSelectionScreenHandler.h"
#include "engine/core/Reset.h"

namespace AppShell {

/// The glow selection screen "Scene10_NeonColoringSelection": the coloring selection screen with
/// the glow categories, lit tab backgrounds instead of shadows, no tab sound, and a page tap that
/// opens the glow drawing screen at once.
class NeonColoringSelectionScene : public ColoringSelectionScreenHandler {
public:
    static constexpr const char* SceneName = "Scene10_NeonColoringSelection";
    static constexpr const char* DrawingScene = "Scene8_NeonColoringScreen";
    static constexpr const char* NeonBackScene = "Scene11_SelectionScene";

    static inline int _neonTopScrollLastIndex = 0;
    static inline int ImageSize = 512;

    NeonColoringSelectionScene() = default;

    static NeonColoringSelectionScene* Instance();
    static void ResetLastPosition();

    void OnPanelChanged() override;

protected:
    int& SavedTabIndex() override;
    int ThumbnailSize() const override { return ImageSize; }
    void AnimateTap(ButtonHandler& item) override;
    std::string ChooseGameScene() override;
    float SwitchDelaySeconds() const override { return 0; }
    const char* BackSceneName() const override { return NeonBackScene; }

private:
    static inline const engine::ResetEntry _reset{"app.neon-selection", engine::ResetPhase::Settings, [] {
        _neonTopScrollLastIndex = 0;
        ImageSize = 512;
    }};
};

}  // namespace AppShell
