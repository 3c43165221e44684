// app/foundation/uiscreens/UIScreenType.h
#pragma once
#include <cstdint>

namespace AppShell {

/// The screens a menu can show; the numbers are fixed because scenes store them.
enum class UIScreenType : int32_t {
    None = 0,
    Start = 1,
    PlayerHud = 2,
    Settings = 3,
    LevelEnd = 4,
    CharacterUnlock = 5,
    HandTutorial = 6,
    LoadingScreen = 7,
    MainMenu = 8,
    LevelSelectionScreen = 9,
    RateUs = 10,
    Level1 = 11,
    Level2 = 12,
    Level3 = 13,
    Level4 = 14,
    Level5 = 15,
    Level6 = 16,
};

/// What a screen reports; the framework itself raises only OpenScreen and CloseScreen, the rest
/// are for screens that send their own.
enum class UIEvent : int32_t {
    OpenScreen = 0,
    CloseScreen = 1,
    TapToStart = 2,
    RestartLevel = 3,
    ToggleMusic = 4,
    ToggleSFX = 5,
    ChangeSkin = 6,
    OpenTutorial = 7,
    CloseTutorial = 8,
};

}  // namespace AppShell
