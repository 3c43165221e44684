// content/scenes/lab/MenuScreensKit.h
// What the "Menu Screens" lab game and its level scene share: the level the child chose, the
// loader with its loading background, the gradient skies, and two small screens of its own.
#pragma once
#include "app/foundation/loaders/SceneController.h"
#include "app/foundation/uiscreens/UIController.h"
#include "app/foundation/uiscreens/UIScreen.h"
#include "app/framework/CommonSound.h"
#include "engine/core/Behaviour.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace content::lab {

/// The level whose screen loaded the level scene, 1 to 6.
struct MenuLevel {
    static inline int chosen = 1;
};

/// A menu screen with no behaviour of its own: the top bar and the settings.
class PlainScreen final : public AppShell::UIScreen {};

/// The back key on the menu: the controller has just hidden every screen, so this brings back
/// the main menu rather than leave the child with the bar alone. Made after the controller, so
/// it runs after it each frame.
class MenuBackKey : public engine::Behaviour {
public:
    engine::Ref<AppShell::UIController> controller;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Fresh<engine::Subscription> _back;
};

/// Opens the menu on its loading screen, on the first frame, once the controller has put every
/// screen away. Made after the controller.
class MenuOpener : public engine::Behaviour {
public:
    engine::Ref<AppShell::UIController> controller;

protected:
    void OnFirstFrame() override;
};

/// The loader kept across the menu and its level scene: a loading background over everything,
/// with the mascot and a progress bar. A scene that already has one keeps that one.
AppShell::SceneController* MakeSceneController();

/// A sky of the level's colours: across, one gradient; up, another; mixed where they meet.
engine::SpritePtr LevelSky(int level);
/// The round badge colour of a level.
const char* LevelBadge(int level);

/// The framework's click sound (or another of its sounds), bound to a button by the scene.
void AddClickSound(engine::Button* button,
                   VazeDuzOzadiv::CommonSound sound = VazeDuzOzadiv::CommonSound::ButtonClick);

}  // namespace content::lab
