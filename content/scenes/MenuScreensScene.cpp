// content/scenes/MenuScreensScene.cpp
// "Menu Screens", a lab game: a small game menu on the menu-screen framework. A loading screen
// whose animation ends in the main menu, a bouncing Play button, a level list of six, settings,
// a screen for each level and a bar that always shows. A level's "Load level" button loads
// "Menu Screens Level" behind the loading background; its home button loads the menu again.
#include <string>
#include "app/foundation/loaders/SceneHelperFunctions.h"
#include "app/foundation/uiscreens/AnimationEvent.h"
#include "app/foundation/uiscreens/BackButtonHandler.h"
#include "app/foundation/uiscreens/GameManager.h"
#include "app/foundation/uiscreens/LevelSelectionScreen.h"
#include "app/foundation/uiscreens/LoadLevelCanvas.h"
#include "app/foundation/uiscreens/LoadingScreen.h"
#include "app/foundation/uiscreens/MainMenuScreen.h"
#include "app/framework/PlayerPrefsHandler.h"
#include "app/framework/PluginManager.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/MenuScreensKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

using namespace AppShell;

namespace content::scenes {

using engine::Vector2;
using engine::Vector3;
using lab::PlainScreen;

namespace {
// Builds two scenes that hand a level number to each other through lab::MenuLevel::chosen. In the
// menu scene each helper makes one screen as a child of a single inactive entity, and the
// controller then gets a table from screen type to screen, through which the buttons switch.
// Animation clips drive the first steps: their events call a relay component, which moves on from
// loading to the menu and from the menu to the list. The entity is activated only when the table,
// the bar and the back key handling are complete. The level scene reads the chosen number, dresses
// itself for it and offers a way back.
constexpr Vector2 PanelCentre{0, -110};
constexpr float LoadingSeconds = 2.2f;
// Dots appear at 0.35, 0.70, 1.05, 1.40 and 1.75 seconds, and the last one has settled at 1.90,
// before the clip's event at 2.2. A sixth dot would settle at 2.25, after the event, so
// LoadingSeconds has to grow along with DotCount.
constexpr float DotSeconds = 0.35f;
constexpr int DotCount = 5;
// One art name for each dot. Raising DotCount without adding a name compiles, but leaves a null
// entry that Ui would turn into a std::string, which is undefined behaviour.
const char* const DotArt[DotCount] = {"ButtonRoundBerry", "ButtonRoundSunny", "ButtonRoundLeaf", "ButtonRoundSky",
                                      "ButtonRoundGrape"};

engine::SpritePtr Ui(const std::string& name) { return kit::LoadSprite("Assets/Sprites/UI/" + name + ".png"); }

// The returned entity is also where animation paths start: the loading clip finds its dots as
// "Panel/Dot0" below it.
engine::Entity* MakeScreenRoot(engine::RectTransform* parent, const std::string& name) {
    return kit::MakeStretched(parent, name)->entity();
}

// The child must keep the name "Panel", since the loading clip addresses its dots through it. The
// title hangs 130 below the top edge whatever the size: a height of 980 puts it at 490 - 130 = 360
// above the panel's centre.
engine::Image* MakePanel(engine::Entity* screen, Vector2 size, const std::string& title) {
    engine::Image* panel = kit::MakeImage(screen->transform(), "Panel", Ui("Panel"), kit::Centre, PanelCentre, size);
    kit::MakeText(panel->transform(), "Title", title, 88, kit::Centre, {0, size.y / 2 - 130}, {size.x - 200, 130});
    return panel;
}

engine::Button* MakeRoundButton(engine::Transform* parent, const std::string& name, const std::string& art,
                                Vector2 anchor, Vector2 at, float size = 210) {
    // Square by construction, from a single size. The click sound is already attached on return,
    // so callers add just their own action.
    engine::Button* b = kit::MakeButton(parent, name, Ui(art), anchor, at, {size, size});
    lab::AddClickSound(b);
    return b;
}

// The bar: the game's name on the ribbon and a home button back to the main menu.
PlainScreen* MakeTopBar(engine::RectTransform* canvas, UIController* controller) {
    engine::Entity* bar = MakeScreenRoot(canvas, "TopBar");
    engine::Image* ribbon = kit::MakeImage(bar->transform(), "TitleRibbon", Ui("Ribbon"), kit::Top, {0, -130}, {900, 200});
    kit::MakeText(ribbon->transform(), "Title", "Menu Screens", 76, kit::Centre, {0, 20}, {760, 120},
                  engine::Color::white());
    kit::Bob(ribbon->transform(), 8, 3.0f);
    engine::Button* home = MakeRoundButton(bar->transform(), "MenuHomeButton", "HomeButton", kit::TopRight, {-170, -150});
    // The callback keeps a checked reference instead of the raw pointer, so a tap does nothing if
    // the controller is gone. The other buttons here follow the same pattern.
    engine::Ref<UIController> ref(controller);
    home->onClick.AddBound([ref] {
        if (ref) ref->SwitchScreen(UIScreenType::MainMenu);
    });
    return bar->AddComponent<PlainScreen>();
}

// Dots light up one by one while the mascot waves; the clip's last event opens the menu.
LoadingScreen* MakeLoading(engine::RectTransform* canvas) {
    engine::Entity* screen = MakeScreenRoot(canvas, "LoadingScreen");
    engine::Image* panel = MakePanel(screen, {1200, 980}, "Getting ready!");
    engine::Image* mascot = kit::MakeImage(panel->transform(), "Zorbel", kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Wave.png"),
                                           kit::Centre, {0, -40});
    mascot->transform()->SetLocalScale(Vector3(0.8f, 0.8f, 1));
    kit::Bob(mascot->transform(), 14, 1.8f);
    engine::AnimationClip clip("Loading");
    for (int i = 0; i < DotCount; ++i) {
        const std::string name = "Dot" + std::to_string(i);
        // Five dots 150 apart, starting at -300, end at +300 and so sit evenly about the panel's
        // centre. Another count needs another starting x.
        engine::Image* dot = kit::MakeImage(panel->transform(), name, Ui(DotArt[i]), kit::Centre,
                                            {-300 + 150.0f * float(i), -360}, {110, 110});
        dot->entity()->SetActive(false);
        // The key at time 0 hides the dot again when the clip starts over; the SetActive above
        // covers the time before the clip has run at all.
        clip.AddActive(0, false, "Panel/" + name).AddActive(DotSeconds * float(i + 1), true, "Panel/" + name);
        // Each dot pops in at 1.25 times its size and shrinks to normal within 0.15 seconds. Dot
        // 2, for example, appears at 1.05 and rests from 1.20.
        clip.AddScale(DotSeconds * float(i + 1), {1.25f, 1.25f, 1}, engine::Ease::Linear, "Panel/" + name)
            .AddScale(DotSeconds * float(i + 1) + 0.15f, {1, 1, 1}, engine::Ease::Linear, "Panel/" + name);
    }
    auto* loading = screen->AddComponent<LoadingScreen>();
    auto* relay = screen->AddComponent<AnimationEvent>();
    engine::Ref<AnimationEvent> relayRef(relay);
    // The event goes to the relay on the same entity, not to the loading screen directly. It is
    // the clip's latest entry, so nothing in the animation is cut off by the change of screen.
    clip.AddEvent(LoadingSeconds, [relayRef] {
        if (relayRef) relayRef->OnLoadingAnimComplete();
    });
    // The clip is moved into the animator here, so its keys and its event have to be added before
    // this line.
    screen->AddComponent<engine::Animator>()->AddState("Loading", std::move(clip));
    return loading;
}

// The play button breathes while it waits; a tap bounces it, and the bounce's end opens the list.
MainMenuScreen* MakeMainMenu(engine::RectTransform* canvas) {
    engine::Entity* screen = MakeScreenRoot(canvas, "MainMenu");
    engine::Image* mascot = kit::MakeImage(screen->transform(), "Zorbel", kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Cheer.png"),
                                           kit::BottomLeft, {440, 400});
    kit::Bob(mascot->transform(), 18, 2.6f);
    kit::Sway(mascot->transform(), 3, 3.4f);
    engine::Image* bubble = kit::MakeImage(screen->transform(), "Bubble", Ui("Panel"), kit::Centre, {330, 260}, {980, 300});
    kit::MakeText(bubble->transform(), "Label", "Ready to play?", 96, kit::Centre, {0, 0}, {900, 160});

    engine::Button* play = kit::MakeButton(screen->transform(), "MenuPlayButton",
                                           kit::LoadSprite("Assets/Sprites/Home/PlayButton.png"), kit::Centre, {330, -260});
    lab::AddClickSound(play, VazeDuzOzadiv::CommonSound::PlayButtonClick);
    auto* animator = play->entity()->AddComponent<engine::Animator>();
    // The first and last keys hold the same scale, so the looping clip restarts every 1.6 seconds
    // without a visible jump.
    animator->AddState("Idle", engine::AnimationClip("Idle", true)
                                   .AddScale(0, {1, 1, 1}, engine::Ease::InOutSine)
                                   .AddScale(0.8f, {1.07f, 1.07f, 1}, engine::Ease::InOutSine)
                                   .AddScale(1.6f, {1, 1, 1}));
    // Kept disabled: enabled, it would answer the tap itself in the same frame, before the bounce
    // is seen. The bounce's end calls it instead.
    auto* relay = play->entity()->AddComponent<AnimationEvent>();
    // Disabling the component stops its own reaction to the tap, yet a direct call through
    // relayRef still works, which is all the bounce needs.
    relay->SetEnabled(false);
    engine::Ref<AnimationEvent> relayRef(relay);
    engine::AnimationClip bounce("Play");
    // The scale overshoots, undershoots and settles: 1.25, 0.88, 1.08, then 1 at 0.5 seconds. The
    // event at 0.45 leaves 0.05 seconds before the end; a shorter clip would need an earlier event
    // too.
    bounce.AddScale(0, {1, 1, 1})
        .AddScale(0.12f, {1.25f, 1.25f, 1}, engine::Ease::OutQuad)
        .AddScale(0.28f, {0.88f, 0.88f, 1}, engine::Ease::InOutSine)
        .AddScale(0.42f, {1.08f, 1.08f, 1}, engine::Ease::InOutSine)
        .AddScale(0.5f, {1, 1, 1})
        // Before the end: the update that reaches the end takes the way back to Idle first and
        // skips the events still due in this clip.
        .AddEvent(0.45f, [relayRef] {
            if (relayRef) relayRef->OnPlayAnimCompleted();
        });
    animator->AddState("Play", std::move(bounce));
    animator->AddTransition({.to = "Play", .trigger = "Play"});
    // A second tap during the bounce starts it again, so its trigger is used up here and does not
    // wait to bounce (and open the list) the next time the menu shows.
    animator->AddTransition({.from = "Play", .to = "Play", .trigger = "Play"});
    // No trigger is named, so this way back is taken by the clip running out and the button goes
    // on breathing. The transition above covers a tap that comes before that.
    animator->AddTransition({.from = "Play", .to = "Idle"});

    auto* menu = screen->AddComponent<MainMenuScreen>();
    // The tap is not bound in this function: the button is handed to the menu component, and the
    // "Play" trigger name above is what the animator waits for.
    menu->playButton = play;
    return menu;
}

LevelSelectionScreen* MakeLevelSelection(engine::RectTransform* canvas) {
    engine::Entity* screen = MakeScreenRoot(canvas, "LevelSelection");
    engine::Image* panel = MakePanel(screen, {1500, 1040}, "Pick a level");
    auto* levels = screen->AddComponent<LevelSelectionScreen>();
    // The addresses of the six fields, in level order, let one loop fill them. The order matters:
    // slot 0 has to be Level1, because the loop labels its button with i + 1.
    engine::Ref<engine::Button>* slots[] = {&levels->Level1, &levels->Level2, &levels->Level3,
                                           &levels->Level4, &levels->Level5, &levels->Level6};
    for (int i = 0; i < 6; ++i) {
        // Three columns, 420 apart, in two rows, 340 apart. Index 4, which is level 5, gives
        // column 1 and row 1, so x = -420 + 420 = 0 and y = 110 - 340 = -230.
        const Vector2 at{-420 + 420.0f * float(i % 3), 110 - 340.0f * float(i / 3)};
        engine::Button* b = MakeRoundButton(panel->transform(), "Level" + std::to_string(i + 1), lab::LevelBadge(i + 1),
                                            kit::Centre, at, 270);
        kit::MakeText(b->transform(), "Number", std::to_string(i + 1), 140, kit::Centre, {0, 16}, {220, 200},
                      engine::Color::white());
        *slots[i] = b;
    }
    // Back and settings get no action here beyond the click sound; like the level buttons they are
    // handed over through the component's fields.
    levels->backButton = MakeRoundButton(screen->transform(), "LevelsBackButton", "PrevButton", kit::BottomLeft, {170, 170});
    levels->settingsBtn =
        MakeRoundButton(screen->transform(), "LevelsSettingsButton", "SettingsButton", kit::BottomRight, {-170, 170});
    return levels;
}

// A round toggle for one of the app's own settings: its art shows the setting, a tap flips it
// and the screen reports it.
void MakeSettingToggle(engine::Transform* panel, PlainScreen* screen, VazeDuzOzadiv::PrefsAttribute attribute,
                       Vector2 at, const std::string& label) {
    // Just two cases exist: an attribute other than MusicStatus is handled as sounds, with the
    // sound art, name and event.
    const bool music = attribute == VazeDuzOzadiv::PrefsAttribute::MusicStatus;
    const std::string on = music ? "MusicOn" : "SoundOn", off = music ? "MusicOff" : "SoundOff";
    // The first picture comes from the stored setting, so the button shows the right state from
    // the start and not a fixed default.
    engine::Button* b = MakeRoundButton(panel, music ? "MusicToggle" : "SoundToggle",
                                        VazeDuzOzadiv::PlayerPrefsHandler::GetStatus(attribute) ? on : off, kit::Centre,
                                        at, 280);
    kit::MakeText(panel, label, label, 64, kit::Centre, {at.x, at.y - 220}, {400, 100});
    engine::Ref<engine::Image> image(b->entity()->GetComponent<engine::Image>());
    engine::Ref<PlainScreen> ref(screen);
    b->onClick.AddBound([image, ref, attribute, music, on, off] {
        // The stored value is read again at each tap instead of being remembered in the callback,
        // so the toggle flips the current setting even if something else changed it in the
        // meantime.
        const bool now = !VazeDuzOzadiv::PlayerPrefsHandler::GetStatus(attribute);
        VazeDuzOzadiv::PlayerPrefsHandler::SetPrefValue(attribute, now);
        if (image) image->sprite = Ui(now ? on : off);
        // Music has to start or pause at once, and only if a PluginManager exists. The sounds
        // toggle has no such step: it changes the setting, the picture and sends its event.
        if (music && VazeDuzOzadiv::PluginManager::Instance) {
            if (now) VazeDuzOzadiv::PluginManager::Instance->PlayBgSound();
            else VazeDuzOzadiv::PluginManager::Instance->PauseBgMusic();
        }
        // Sent last, after the setting, the picture and the music have been dealt with, so a
        // listener does not act on a half-finished change.
        if (ref) ref->SendUIEvent(music ? UIEvent::ToggleMusic : UIEvent::ToggleSFX, ref.get());
    });
}

PlainScreen* MakeSettings(engine::RectTransform* canvas, UIController* controller) {
    engine::Entity* screen = MakeScreenRoot(canvas, "SettingsScreen");
    engine::Image* panel = MakePanel(screen, {1200, 900}, "Settings");
    auto* settings = screen->AddComponent<PlainScreen>();
    MakeSettingToggle(panel->transform(), settings, VazeDuzOzadiv::PrefsAttribute::MusicStatus, {-240, 10}, "Music");
    MakeSettingToggle(panel->transform(), settings, VazeDuzOzadiv::PrefsAttribute::SoundsStatus, {240, 10}, "Sounds");
    engine::Button* back = MakeRoundButton(screen->transform(), "SettingsBackButton", "PrevButton", kit::BottomLeft, {170, 170});
    engine::Ref<UIController> ref(controller);
    // Back leads to the level list whichever screen was showing before, because the target is
    // fixed and no history is kept here.
    back->onClick.AddBound([ref] {
        if (ref) ref->SwitchScreen(UIScreenType::LevelSelectionScreen);
    });
    return settings;
}

LoadLevelCanvas* MakeLevelScreen(engine::RectTransform* canvas, int level, SceneHelperFunctions* loader) {
    // The number goes into the names of the screen and its two buttons, which keeps the six copies
    // apart in the same hierarchy.
    const std::string n = std::to_string(level);
    engine::Entity* screen = MakeScreenRoot(canvas, "LevelScreen" + n);
    engine::Image* panel = MakePanel(screen, {1400, 1040}, "Level " + n);
    engine::Image* badge = kit::MakeImage(panel->transform(), "Badge", Ui(lab::LevelBadge(level)), kit::Centre,
                                          {-280, 30}, {420, 420});
    kit::MakeText(badge->transform(), "Number", n, 230, kit::Centre, {0, 22}, {360, 300}, engine::Color::white());
    kit::Pulse(badge->transform(), 1.05f, 1.8f);
    engine::Image* mascot = kit::MakeImage(panel->transform(), "Zorbel", kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Paint.png"),
                                           kit::Centre, {340, -20});
    mascot->transform()->SetLocalScale(Vector3(0.65f, 0.65f, 1));
    kit::Sway(mascot->transform(), 4, 3.0f);

    engine::Button* load = kit::MakeButton(panel->transform(), "LoadLevel" + n, Ui("ButtonPillLeaf"), kit::Centre,
                                           {0, -390}, {620, 200});
    lab::AddClickSound(load);
    kit::MakeText(load->transform(), "Label", "Load level", 64, kit::Centre, {0, 14}, {540, 110}, engine::Color::white());
    engine::Ref<SceneHelperFunctions> loaderRef(loader);
    load->onClick.AddBound([loaderRef, level] {
        // The choice has to be stored before the load is requested, because the level scene's
        // builder reads it while building. It is set even when the loader is gone, in which case
        // no load follows.
        lab::MenuLevel::chosen = level;
        if (loaderRef) loaderRef->AsyncSceneLoader(MenuScreensLevelScene);
    });

    auto* levelScreen = screen->AddComponent<LoadLevelCanvas>();
    engine::Button* back = MakeRoundButton(screen->transform(), "LevelBackButton" + n, "PrevButton", kit::BottomLeft, {170, 170});
    engine::Ref<LoadLevelCanvas> ref(levelScreen);
    // This button calls the screen's own Back, unlike the bar and the settings, which name their
    // target screen; that is why no controller is passed in.
    back->onClick.AddBound([ref] {
        if (ref) ref->Back();
    });
    return levelScreen;
}
}  // namespace

void BuildMenuScreens() {
    kit::EnsureEventSystem();
    lab::MakeSceneController();
    engine::RectTransform* canvas = kit::MakeCanvas("MenuScreensCanvas");
    kit::MakeStretchedImage(canvas, "Background", kit::LoadSprite("Assets/Sprites/Hub/HubBackgroundMain.png"));
    kit::AddSkyDecorations(canvas, kit::Sky::Hub);

    engine::RectTransform* menu = kit::MakeStretched(canvas, "Menu");
    // Inactive while the parts are added and connected. The controller's table is filled some
    // lines after the controller is created, so activating earlier would let components run with
    // an incomplete menu.
    menu->entity()->SetActive(false);
    menu->entity()->AddComponent<GameManager>();
    auto* controller = menu->entity()->AddComponent<UIController>();
    // One loader serves all six level screens; each of them keeps a reference to it for its "Load
    // level" button.
    auto* loader = menu->entity()->AddComponent<SceneHelperFunctions>();

    LoadingScreen* loading = MakeLoading(menu);
    MainMenuScreen* main = MakeMainMenu(menu);
    LevelSelectionScreen* levels = MakeLevelSelection(menu);
    PlainScreen* settings = MakeSettings(menu, controller);
    // The table is how a screen type becomes a screen: the types the bar and the settings button
    // callbacks pass to SwitchScreen are both listed here. A screen that is built but not added
    // has no entry to be found by.
    controller->screens = {{UIScreenType::LoadingScreen, loading},
                           {UIScreenType::MainMenu, main},
                           {UIScreenType::LevelSelectionScreen, levels},
                           {UIScreenType::Settings, settings}};
    // Levels count from 1, and LevelScreen turns the number into its screen type. The limit of 6
    // has to match the six slots filled in MakeLevelSelection.
    for (int level = 1; level <= 6; ++level)
        controller->screens.push_back({LevelSelectionScreen::LevelScreen(level), MakeLevelScreen(menu, level, loader)});
    // The bar is kept out of the table and given separately, so it is not one of the screens that
    // are switched between.
    controller->alwaysActiveScreen = MakeTopBar(menu, controller);

    // After the controller: the back key first hides every screen, then brings back the menu.
    menu->entity()->AddComponent<BackButtonHandler>();
    menu->entity()->AddComponent<lab::MenuBackKey>()->controller = controller;
    // Opener and back key both get the controller while the entity is still inactive, so the
    // pointer is set before either of them can run.
    menu->entity()->AddComponent<lab::MenuOpener>()->controller = controller;
    // The last step on purpose: by now every screen, reference and transition is in place.
    menu->entity()->SetActive(true);
}

// The level a child loaded: its own gradient sky, its badge and a cheering mascot.
void BuildMenuScreensLevel() {
    kit::EnsureEventSystem();
    lab::MakeSceneController();
    // Read once and used for the sky, the badge and both texts, so they agree. The value outlives
    // the change of scene because it does not belong to an object in either scene; without a tap
    // on "Load level" it is whatever it held before.
    const int level = lab::MenuLevel::chosen;
    const std::string n = std::to_string(level);
    engine::RectTransform* canvas = kit::MakeCanvas("MenuScreensLevelCanvas");
    kit::MakeStretchedImage(canvas, "Sky", lab::LevelSky(level));
    kit::AddSkyDecorations(canvas, kit::Sky::Hub);

    engine::Image* ribbon = kit::MakeImage(canvas, "TitleRibbon", Ui("Ribbon"), kit::Top, {0, -130}, {900, 200});
    kit::MakeText(ribbon->transform(), "Title", "Level " + n, 80, kit::Centre, {0, 20}, {760, 120}, engine::Color::white());
    kit::Bob(ribbon->transform(), 8, 3.0f);

    // The same badge art as on the menu's level screen, enlarged from 420 to 560 units, with the
    // number scaled up from 230 to 300.
    engine::Image* badge = kit::MakeImage(canvas, "Badge", Ui(lab::LevelBadge(level)), kit::Centre, {-380, -60}, {560, 560});
    kit::MakeText(badge->transform(), "Number", n, 300, kit::Centre, {0, 30}, {480, 400}, engine::Color::white());
    kit::Pulse(badge->transform(), 1.06f, 1.6f);
    engine::Image* mascot = kit::MakeImage(canvas, "Zorbel", kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Cheer.png"),
                                           kit::Centre, {440, -230});
    kit::Bob(mascot->transform(), 20, 2.4f);
    engine::Image* bubble = kit::MakeImage(canvas, "Bubble", Ui("Panel"), kit::Centre, {-380, -500}, {800, 190});
    kit::MakeText(bubble->transform(), "Label", "You made it!", 84, kit::Centre, {0, 0}, {820, 140});

    // This scene has no menu entity to carry the loader, so it gets an entity of its own.
    engine::Entity* holder = engine::Entity::Create("LevelLoader");
    auto* loader = holder->AddComponent<SceneHelperFunctions>();
    engine::Button* home = MakeRoundButton(canvas, "LevelHomeButton", "HomeButton", kit::TopRight, {-170, -150});
    engine::Ref<SceneHelperFunctions> ref(loader);
    // Home loads the whole menu scene again, so its builder runs anew and the menu begins with
    // fresh screens instead of resuming where it was left.
    home->onClick.AddBound([ref] {
        if (ref) ref->AsyncSceneLoader(MenuScreensScene);
    });
}

}  // namespace content::scenes
