// app/foundation/uiscreens/LevelSelectionScreen.h
#pragma once
#include "app/foundation/uiscreens/UIScreen.h"
#include "engine/ui/Button.h"

namespace AppShell {

/// The menu's level list: six level buttons, each opening the level screen of its number, a
/// settings button and a back button.
class LevelSelectionScreen : public UIScreen {
public:
    // from the scene content
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> settingsBtn;
    engine::Ref<engine::Button> Level1, Level2, Level3, Level4, Level5, Level6;

    LevelSelectionScreen() = default;

    /// Level 1 to 6 as their screen types; None for any other number.
    static UIScreenType LevelScreen(int level);
    /// Where the back button leads: the main menu.
    void Back();

protected:
    void OnCreated() override;
};

}  // namespace AppShell
