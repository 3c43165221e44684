// app/screens/NeonColoringSelectionScene.cpp
#include "app/screens/NeonColoringSelectionScene.h"
#include "app/foundation/selection/GameSelectionManager.h"
#include "app/screens/NeonCategoryButtonHandler.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Scene.h"

namespace AppShell {

namespace {
// The negative punch makes the thumbnail dip by a tenth before it returns to size.
constexpr float TapPunch = -0.1f, TapPunchSeconds = 0.2f;
}  // namespace

// Gives null when the current instance is a plain coloring selection screen, so callers must
// check.
NeonColoringSelectionScene* NeonColoringSelectionScene::Instance() {
    return dynamic_cast<NeonColoringSelectionScene*>(ColoringSelectionScreenHandler::Instance());
}

// Also clears _mainScrollLastPos, which is inherited and so shared with the base screen. The
// learn-to-draw and plain coloring tab indexes keep their values.
void NeonColoringSelectionScene::ResetLastPosition() {
    _neonTopScrollLastIndex = 0;
    _mainScrollLastPos = 0;
}

// Returns a reference, so the caller both reads and stores the tab through it. The active scene
// picks the variable, which keeps a tab chosen on one screen from turning up on another.
int& NeonColoringSelectionScene::SavedTabIndex() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene == SceneName) return _neonTopScrollLastIndex;
    if (scene == LearnToDrawScene) return _ltdTopScrollLastIndex;
    return _topScrollLastIndex;
}

// Lights the tab whose index equals the snap view's current page and turns the others off: with
// page 2 centred, only index 2 is lit. Tabs of another type are skipped but still count in the
// index.
void NeonColoringSelectionScene::OnPanelChanged() {
    ColoringSelectionScreenHandler::OnPanelChanged();
    if (!categorySnapView) return;
    const int centred = categorySnapView->currentPage();
    for (size_t i = 0; i < thumbnailButtons.size(); ++i)
        if (auto* tab = dynamic_cast<NeonCategoryButtonHandler*>(thumbnailButtons[i].get()))
            tab->NeonBGStatus(int(i) == centred);
}

void NeonColoringSelectionScene::AnimateTap(ButtonHandler& item) {
    // The page's shadow stays off here.
    if (engine::Image* thumb = item.Thumbnail())
        engine::Tweens::PunchScale(thumb->transform(), engine::Vector3(TapPunch, TapPunch, TapPunch), TapPunchSeconds, 1, 1);
}

// Besides naming the scene to open, it records this screen as the source, so calling it has a side
// effect.
std::string NeonColoringSelectionScene::ChooseGameScene() {
    GameSelectionManager::SourceScene = SceneName;
    return DrawingScene;
}

}  // namespace AppShell
