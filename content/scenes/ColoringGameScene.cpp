// content/scenes/ColoringGameScene.cpp
// "Scene5_ColoringGameScreen": the page of the chosen category on the lab pages' sky, the painting
// tool panel down the right, the camera in the top row between the page and the panel, done and
// stickers down the left, prev and next under the page, confetti above, and the native ad card in
// the top bar. The page itself is the template the screen loads by key.
//
// The page (a 5.12-unit square at scale 2, centred at x -2) spans x -712..312 and y -512..512 of
// the reference screen from its centre; the panel starts ToolPanelWidth from the right edge, 344
// from the centre on the narrowest (4:3 and taller) windows, so the page keeps left of it at
// every window shape. Every control is placed from the middle of an edge, so taller or wider
// windows only add room around them.
#include <vector>
#include "app/framework/PluginManager.h"
#include "coloring/character/FadeShader.h"
#include "coloring/character_coloring/ColoringScreenHandler.h"
#include "content/scenes/Confetti.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/LabKit.h"
#include "content/templates/NativeAdPanel.h"
#include "content/templates/ToolPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "services/ads/NativeAdLoader.h"

namespace content::scenes {

using engine::Vector2;
namespace Template = VoskBase::Core::GameTemplates::Coloring;
using ColoringGames::ColoringScreenHandler;

namespace {
const std::string Ui = "Assets/Sprites/UI/";
constexpr Vector2 ArrowButton{150, 160};
// The camera hangs from the top edge, in the gap between the native ad card and the panel; the
// complete button drops it a little further (to -61), still clear of the page.
constexpr Vector2 CameraSize{180, 193};
constexpr Vector2 CameraAt{-830, -20};
constexpr float LeftColumnX = 150;
constexpr float CompleteY = 150;  // where the complete button slides to: it stays in its place
constexpr float StickersY = -90;
constexpr float StickersLabelWidth = 124;
// Under the page's left half, clear of a banner along the bottom middle.
constexpr float ArrowsY = -640;
constexpr float PrevX = -640, NextX = -460;

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) { return kit::Load<engine::AudioClip>("Assets/Audio/SFX/" + name + ".wav"); }

// A column as tall as the screen along one side, zero wide, so a control moved into it keeps
// its anchor and place; the screen pulls the column's top down under the banner.
engine::RectTransform* MakeColumn(engine::RectTransform* canvas, const std::string& name, float side,
                                  const std::vector<engine::Entity*>& controls) {
    engine::RectTransform* column = kit::MakeRect(canvas, name, {side, 0.5f}, {}, {});
    column->SetAnchors({side, 0}, {side, 1});
    column->SetSizeDelta({0, 0});
    for (engine::Entity* c : controls) c->transform()->SetParent(column, false);
    return column;
}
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

    const coloring::ToolPanel tools = coloring::MakeToolPanel(canvas);

    // The page controller holds the page for the screen; the panel is its tools, so it gets no
    // tool bar of its own. One undo list, the screen's, on the panel's undo button.
    engine::Entity* gameRoot = engine::Entity::Create<engine::RectTransform>("ColoringGame", canvas);
    gameRoot->SetActive(false);
    auto* game = gameRoot->AddComponent<Template::ColoringGameManager>();
    auto* undo = gameRoot->AddComponent<Template::UnRedoHandler>();
    undo->_undoButton = tools.undoButton;
    gameRoot->SetActive(true);

    engine::Ref<ColoringScreenHandler> ref(screen);
    auto bind = [ref](engine::Button* b, void (ColoringScreenHandler::*f)()) {
        b->onClick.AddBound([ref, f] { if (ref) ((*ref).*f)(); });
    };

    engine::Button* complete = lab::MakeToolButton(canvas, "CompleteButton", Ui + "OkButton.png", "", kit::Left,
                                                   {LeftColumnX, CompleteY});
    bind(complete, &ColoringScreenHandler::CompleteButtonClicked);
    bind(complete, &ColoringScreenHandler::OnCompleteButtonClicked);
    bind(complete, &ColoringScreenHandler::OnDrawingComplete);
    engine::Button* stickers = lab::MakeToolButton(canvas, "StickerButton", Ui + "ButtonRoundSunny.png", "Stickers",
                                                   kit::Left, {LeftColumnX, StickersY});
    bind(stickers, &ColoringScreenHandler::LoadStickerColoring);
    // The word keeps inside the button's round face, not across its rim.
    if (engine::Transform* label = stickers->transform()->Find("Label"))
        if (auto* text = label->entity()->GetComponent<engine::Text>()) {
            static_cast<engine::RectTransform*>(label)->SetSizeDelta({StickersLabelWidth, 80});
            text->resizeTextForBestFit = true;
            text->resizeTextMinSize = 20;
            text->resizeTextMaxSize = text->fontSize;
        }
    engine::Button* cameraButton = kit::MakeButton(canvas, "CameraButton", kit::LoadSprite(Ui + "CameraButton.png"),
                                                   kit::TopRight, CameraAt, CameraSize);
    cameraButton->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
    bind(cameraButton, &ColoringScreenHandler::SaveToGallery);
    engine::Button* prev = kit::MakeButton(canvas, "PrevButton", kit::LoadSprite(Ui + "PrevButton.png"), kit::Centre,
                                           {PrevX, ArrowsY}, ArrowButton);
    bind(prev, &ColoringScreenHandler::LoadPrevCharacter);
    engine::Button* next = kit::MakeButton(canvas, "NextButton", kit::LoadSprite(Ui + "NextButton.png"), kit::Centre,
                                           {NextX, ArrowsY}, ArrowButton);
    bind(next, &ColoringScreenHandler::LoadNextCharacter);

    // The two scroll areas the banner pushes down: the board of tools, and the palette strip with
    // its ring. Both hang from the right edge, so they move together and the strip keeps its ring.
    std::vector<engine::Entity*> board, palette;
    for (engine::Entity* piece : tools.pieces)
        (piece == tools.strip || piece == tools.ring ? palette : board).push_back(piece);
    screen->brushScrollRect = MakeColumn(canvas, "BrushScroll", 1, board);
    screen->palleteScrollRect = MakeColumn(canvas, "PalleteScroll", 1, palette);
    screen->prevButton = prev;
    screen->nextButton = next;
    screen->ColoringGame = game;
    screen->confettiSound = Sound("ColoringComplete");
    screen->confettiList = {MakeConfetti("ConfettiLeft", -6, 30, {1, 0.35f, 0.45f, 1}, {1, 0.85f, 0.2f, 1}),
                            MakeConfetti("ConfettiRight", 6, 30, {0.3f, 0.75f, 1, 1}, {0.55f, 1, 0.45f, 1})};
    // What a photo of the child's picture leaves out: every control around it.
    for (engine::Entity* piece : tools.pieces) screen->screenshotExclusionObjects.emplace_back(piece);
    for (engine::Button* b : {complete, stickers, prev, next}) screen->screenshotExclusionObjects.emplace_back(b->entity());
    screen->_unredoHandler = undo;
    screen->fadeMaterial = ColoringGames::NewFadeMaterial();
    screen->victory = Sound("ColoringComplete");
    screen->cameraButton = cameraButton->entity();
    screen->compeleteButton = complete->entity();

    // The native ad card of the top bar is this screen's; it asks for an ad once the screen is up.
    if (AppServices::NativeAdLoader* ads = templates::BuildNativeAdPanel(canvas)) ads->enableNativeAd = true;
    screenRoot->SetActive(true);
}

}  // namespace content::scenes
