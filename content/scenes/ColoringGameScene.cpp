// content/scenes/ColoringGameScene.cpp
// "Scene5_ColoringGameScreen": the page of the chosen category on the lab pages' sky, the tap-to-fill
// tools down the left, undo, done and stickers down the right, the camera in the top corner, prev
// and next beside the picture, the palettes along the bottom, confetti above, and the native ad
// card in the top bar. The page itself is the template the screen loads by key.
#include "app/framework/PluginManager.h"
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "coloring/palettes/RightPanelItems.h"
#include "content/scenes/Confetti.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/LabKit.h"
#include "content/templates/NativeAdPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "services/ads/NativeAdLoader.h"

namespace content::scenes {

using engine::Vector2;
namespace Template = VoskBase::Core::GameTemplates::Coloring;
using ColoringGames::ColoringScreenHandler;

namespace {
const std::string Ui = "Assets/Sprites/UI/";
constexpr Vector2 RoundButton{200, 214};

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) { return kit::Load<engine::AudioClip>("Assets/Audio/SFX/" + name + ".wav"); }

}  // namespace

void BuildColoringGameScreen() {
    kit::EnsureEventSystem();
    engine::Camera* camera = lab::MakePageCamera(lab::PageOrthographicSize, lab::PageBackground);
    engine::RectTransform* canvas = kit::MakeCanvas("ColoringGameCanvas");
    lab::FollowCanvas(camera, canvas);

    // The screen's own entity: the page it loads becomes its child.
    engine::Entity* screenRoot = engine::Entity::Create("ColoringScreen");
    screenRoot->SetActive(false);
    auto* screen = screenRoot->AddComponent<ColoringScreenHandler>();

    const lab::ToolBar tools = lab::MakeToolBar(canvas, true);
    const lab::Palettes palettes = lab::MakePalettes(canvas);
    // One undo list, the screen's: the page controller keeps no history of its own here.
    tools.redo->entity()->SetActive(false);
    tools.save->entity()->SetActive(false);

    engine::Entity* gameRoot = engine::Entity::Create<engine::RectTransform>("ColoringGame", canvas);
    gameRoot->SetActive(false);
    auto* game = gameRoot->AddComponent<Template::ColoringGameManager>();
    lab::WireManager(*game, canvas, tools, palettes);
    game->_undoButton = nullptr;
    game->_redoButton = nullptr;
    auto* undo = gameRoot->AddComponent<Template::UnRedoHandler>();
    undo->_undoButton = tools.undo;
    gameRoot->AddComponent<PaintingGame::RightPanelItems>();
    gameRoot->SetActive(true);

    engine::Ref<ColoringScreenHandler> ref(screen);
    auto bind = [ref](engine::Button* b, void (ColoringScreenHandler::*f)()) {
        b->onClick.AddBound([ref, f] { if (ref) ((*ref).*f)(); });
    };

    engine::Button* complete = lab::MakeToolButton(canvas, "CompleteButton", Ui + "OkButton.png", "", kit::Right,
                                                   {-150, -20});
    bind(complete, &ColoringScreenHandler::CompleteButtonClicked);
    bind(complete, &ColoringScreenHandler::OnCompleteButtonClicked);
    bind(complete, &ColoringScreenHandler::OnDrawingComplete);
    engine::Button* stickers = lab::MakeToolButton(canvas, "StickerButton", Ui + "ButtonRoundSunny.png", "Stickers",
                                                   kit::Right, {-150, -240});
    bind(stickers, &ColoringScreenHandler::LoadStickerColoring);
    engine::Button* cameraButton = kit::MakeButton(canvas, "CameraButton", kit::LoadSprite(Ui + "CameraButton.png"),
                                                   kit::TopRight, {-150, -130}, RoundButton);
    bind(cameraButton, &ColoringScreenHandler::SaveToGallery);
    // Prev and next sit together under the right column, clear of the page on the left of centre.
    engine::Button* prev = kit::MakeButton(canvas, "PrevButton", kit::LoadSprite(Ui + "PrevButton.png"), kit::Right,
                                           {-520, -400}, {150, 160});
    bind(prev, &ColoringScreenHandler::LoadPrevCharacter);
    engine::Button* next = kit::MakeButton(canvas, "NextButton", kit::LoadSprite(Ui + "NextButton.png"), kit::Right,
                                           {-340, -400}, {150, 160});
    bind(next, &ColoringScreenHandler::LoadNextCharacter);

    screen->prevButton = prev;
    screen->nextButton = next;
    screen->ColoringGame = game;
    screen->confettiSound = Sound("ColoringComplete");
    screen->confettiList = {MakeConfetti("ConfettiLeft", -6, 30, {1, 0.35f, 0.45f, 1}, {1, 0.85f, 0.2f, 1}),
                            MakeConfetti("ConfettiRight", 6, 30, {0.3f, 0.75f, 1, 1}, {0.55f, 1, 0.45f, 1})};
    // What a photo of the child's picture leaves out: every control around it.
    for (engine::Button* b : {tools.brush, tools.bucket, tools.colors, tools.patterns, tools.undo, complete, stickers,
                              prev, next})
        screen->screenshotExclusionObjects.emplace_back(b->entity());
    for (engine::RectTransform* marker : {tools.toolMarker, tools.modeMarker})
        screen->screenshotExclusionObjects.emplace_back(marker->entity());
    for (engine::Transform* palette : {palettes.colors, palettes.patterns})
        screen->screenshotExclusionObjects.emplace_back(palette->parent()->parent()->entity());
    screen->_unredoHandler = undo;
    screen->victory = Sound("ColoringComplete");
    screen->cameraButton = cameraButton->entity();
    screen->compeleteButton = complete->entity();

    // The native ad card of the top bar is this screen's; it asks for an ad once the screen is up.
    if (AppServices::NativeAdLoader* ads = templates::BuildNativeAdPanel(canvas)) ads->enableNativeAd = true;
    screenRoot->SetActive(true);
}

}  // namespace content::scenes
