// app/foundation/uiscreens/LoadLevelCanvas.h
#pragma once
#include "app/foundation/uiscreens/UIScreen.h"

namespace AppShell {

/// A level's screen in the menu; back returns to the level selection.
class LoadLevelCanvas : public UIScreen {
public:
    LoadLevelCanvas() = default;

    void Back() { SwitchTo(UIScreenType::LevelSelectionScreen); }

protected:
    void OnFirstFrame() override { UIScreen::OnFirstFrame(); }
};

}  // namespace AppShell
