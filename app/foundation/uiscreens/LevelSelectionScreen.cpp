#include "app/foundation/uiscreens/LevelSelectionScreen.h"

namespace AppShell {

UIScreenType LevelSelectionScreen::LevelScreen(int level) {
    if (level < 1 || level > 6) return UIScreenType::None;
    return static_cast<UIScreenType>(static_cast<int>(UIScreenType::Level1) + level - 1);
}

// The level list is only ever entered from the main menu's play button, so back leads there.
// Following the manager's previous screen instead would bounce forward: after a level screen or
// settings it names the screen just left, and while this list shows the current type is the list
// itself, so back would go nowhere.
void LevelSelectionScreen::Back() { SwitchTo(UIScreenType::MainMenu); }

void LevelSelectionScreen::OnCreated() {
    UIScreen::OnCreated();
    engine::Ref<LevelSelectionScreen> self(this);
    if (backButton)
        backButton->onClick.Add([self] {
            if (self) self->Back();
        });
    if (settingsBtn)
        settingsBtn->onClick.Add([self] {
            if (self) self->SwitchTo(UIScreenType::Settings);
        });
    const engine::Ref<engine::Button>* levels[] = {&Level1, &Level2, &Level3, &Level4, &Level5, &Level6};
    for (int i = 0; i < 6; ++i) {
        if (!*levels[i]) continue;
        const UIScreenType type = LevelScreen(i + 1);
        (*levels[i])->onClick.Add([self, type] {
            if (self) self->SwitchTo(type);
        });
    }
}

}  // namespace AppShell
