/*
 * Builds what the menu and its level scene show and wires up their small behaviours.
 * MakeSceneController assembles the loading canvas and hands its slider and background to the
 * controller. LevelSky and LevelBadge turn a level number into its art through one shared index,
 * the sky being painted pixel by pixel in memory. The two behaviours only ask their UI controller
 * to switch screens.
 */
#include "content/scenes/lab/MenuScreensKit.h"
#include <array>
#include "app/foundation/loaders/GradientColorBG.h"
#include "app/foundation/uiscreens/BackButtonHandler.h"
#include "app/framework/PluginManager.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Reset.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/Gradient.h"
#include "engine/ui/Slider.h"

namespace content::lab {

using engine::Color;
using engine::Vector2;

namespace {
// Puts the chosen level back to 1 in the reset's Settings phase, since a static would otherwise
// keep its last value.
const engine::ResetEntry reset{"content.menuLevel", engine::ResetPhase::Settings, [] { MenuLevel::chosen = 1; }};

// Over the shared back button, so nothing is tapped while a scene loads; under the transition.
constexpr int LoadingCanvasOrder = 15000;
// Texels of the generated sky, not screen pixels: smooth gradients lose little when so small a
// texture is stretched.
constexpr int SkyWidth = 64, SkyHeight = 48;

Color Hex(const char* hex) {
    Color c = Color::white();
    Color::TryParseHtmlString(hex, c);
    return c;
}

// One level's sky: left to right makes the gradient across, bottom to top the gradient up.
struct SkyColors {
    const char* left;
    const char* right;
    const char* bottom;
    const char* top;
};
// The house palette, two gradients a level: sunny, berry, leaf, sky, grape and tangerine skies.
constexpr std::array<SkyColors, 6> Skies = {{
    {"#FFE9A8", "#FFB8D2", "#FFF6D8", "#8FD8FF"},
    {"#FFC2DA", "#C9B8FF", "#FFE4EE", "#7FC8FF"},
    {"#C8F2B8", "#9FE8DC", "#F2FFE4", "#8FD8FF"},
    {"#B8E6FF", "#D8C8FF", "#E8F7FF", "#6FB8FF"},
    {"#D8C8FF", "#FFC8E8", "#F4EEFF", "#8FA8FF"},
    {"#FFD2A8", "#FFE9A8", "#FFF0E0", "#FF9FC0"},
}};
// In the same order as Skies, because LevelIndex picks from both: a further level needs an entry
// in each and a higher bound there.
constexpr std::array<const char*, 6> Badges = {"ButtonRoundSunny", "ButtonRoundBerry", "ButtonRoundLeaf",
                                               "ButtonRoundSky",   "ButtonRoundGrape", "ButtonRoundTangerine"};

// Level 1 gives 0 and level 6 gives 5; a number outside that range, such as 0 or 7, falls back to
// 0, the first level's look, so the tables are never read out of bounds.
int LevelIndex(int level) { return level < 1 || level > 6 ? 0 : level - 1; }

engine::Slider* MakeProgressSlider(engine::Transform* parent) {
    engine::Image* track = kit::MakeImage(parent, "LoadSlider", kit::LoadSprite("Assets/Sprites/UI/ButtonPillSky.png"),
                                          kit::Centre, {0, -330}, {900, 150});
    engine::RectTransform* area = kit::MakeStretched(track->transform(), "FillArea");
    // Fractions of the 900 x 150 track: the bar's groove runs from 72 to 828 across and from 51 to
    // 105 up, so 756 x 54.
    area->SetAnchors({0.08f, 0.34f}, {0.92f, 0.7f});
    area->SetSizeDelta({0, 0});
    engine::Image* fill = kit::MakeImage(area, "Fill", nullptr, kit::Left, {}, {1, 1});
    fill->color = Hex("#FFD23F");
    auto* fillRect = static_cast<engine::RectTransform*>(fill->transform());
    // Both x anchors at 0 and no size of its own leave the fill with zero width, an empty bar,
    // until the slider moves its anchors.
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->SetSizeDelta({0, 0});
    auto* slider = track->entity()->AddComponent<engine::Slider>();
    // Its track takes no touches, so a child cannot drag the progress about.
    slider->fillRect = fillRect;
    return slider;
}
}  // namespace

void MenuBackKey::OnEnabled() {
    // The handler holds a Ref and tests it, so a call that comes after this component is gone does
    // nothing.
    engine::Ref<MenuBackKey> self(this);
    _back = AppShell::BackButtonHandler::OnBackButtonPressed.Add([self] {
        if (self && self->controller) self->controller->SwitchScreen(AppShell::UIScreenType::MainMenu);
    });
}

void MenuBackKey::OnDisabled() { _back.Remove(); }

void MenuOpener::OnFirstFrame() {
    if (controller) controller->SwitchScreen(AppShell::UIScreenType::LoadingScreen);
}

AppShell::SceneController* MakeSceneController() {
    engine::Entity* root = engine::Entity::Create("SceneController");
    // Kept inactive while it is put together, so the controller has its slider and background
    // before its entity goes active.
    root->SetActive(false);
    auto* controller = root->AddComponent<AppShell::SceneController>();
    engine::RectTransform* canvas = kit::MakeCanvas("LoadingCanvas", LoadingCanvasOrder, root->transform());
    engine::Entity* bg = kit::MakeBlocker(canvas, "LoadingBG")->entity();
    kit::MakeStretchedImage(bg->transform(), "Background", kit::LoadSprite("Assets/Sprites/Hub/HubBackgroundMain.png"));
    kit::AddSkyDecorations(bg->transform(), kit::Sky::Hub);
    engine::Image* mascot = kit::MakeImage(bg->transform(), "Zorbel", kit::LoadSprite("Assets/Sprites/Mascot/Zorbel_Think.png"),
                                           kit::Centre, {0, 170});
    kit::Bob(mascot->transform(), 20, 1.6f);
    kit::MakeText(bg->transform(), "Label", "Off we go...", 84, kit::Centre, {0, -190}, {1200, 130});
    controller->loadSlider = MakeProgressSlider(bg->transform());
    controller->loadingBG = bg;
    // Hidden before the root is switched on, so building the loader does not flash the loading
    // screen.
    bg->SetActive(false);
    root->SetActive(true);
    return controller;
}

engine::SpritePtr LevelSky(int level) {
    const SkyColors& c = Skies[size_t(LevelIndex(level))];
    const engine::Gradient across = engine::Gradient::FromTo(Hex(c.left), Hex(c.right));
    const engine::Gradient up = engine::Gradient::FromTo(Hex(c.bottom), Hex(c.top));
    std::vector<engine::Color32> pixels(size_t(SkyWidth) * SkyHeight);
    // Rows run from the bottom up. Dividing by the size less one makes both ends exact: x = 0
    // gives 0 and x = 63 gives 1, so the edges get the gradients' end colours. The last pixel,
    // (63, 47), lands at 63 + 47 x 64 = 3071.
    for (int y = 0; y < SkyHeight; ++y)
        for (int x = 0; x < SkyWidth; ++x)
            pixels[size_t(x + y * SkyWidth)] = AppShell::GradientColorBG::EvaluateColorMix(
                float(x) / (SkyWidth - 1), float(y) / (SkyHeight - 1), across, up);
    auto tex = std::make_shared<engine::Texture2D>(SkyWidth, SkyHeight, engine::TextureFormat::RGBA32, false);
    // With repeat, filtering at the border would blend the left edge's colour into the right's.
    tex->wrapMode = engine::TextureWrapMode::Clamp;
    tex->SetPixels32(pixels);
    tex->Apply();
    engine::SpritePtr s = engine::Sprite::Create(tex, {0, 0, float(SkyWidth), float(SkyHeight)}, {0.5f, 0.5f}, 100);
    if (s) s->name = "LevelSky";
    return s;
}

const char* LevelBadge(int level) { return Badges[size_t(LevelIndex(level))]; }

void AddClickSound(engine::Button* button, VazeDuzOzadiv::CommonSound sound) {
    // The manager is looked up at each click, not when bound, so a button may be wired before it
    // exists; without one the click is silent.
    button->onClick.AddBound([sound] {
        if (VazeDuzOzadiv::PluginManager::Instance) VazeDuzOzadiv::PluginManager::Instance->PlaySound(sound);
    });
}

}  // namespace content::lab
