// content/scenes/LevelEditorScene.cpp
// "Level Editor", a lab game: a garden plot seen from above, laid out with the level-editor
// tools. Plant fills the beds in order, Shuffle scatters things about, Clear empties the plot,
// + and - resize the grid, and a tap on a bed marks it and plants one thing there.
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/CanvasCamera.h"
#include "content/scenes/lab/GardenPlot.h"
#include "content/scenes/lab/GridMarks.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "toolkit/animations/EffectsManger2D.h"
#include "toolkit/controllers/objectmanager/ObjectController.h"
#include "toolkit/pluginmanager/PluginToolsManager.h"

namespace content::scenes {

using engine::Vector2;
using engine::Vector3;

namespace {
const std::string Art = "Assets/Sprites/LevelEditor/";
// World units are reference pixels / 100, on the ground: x to the right, z up the screen.
constexpr float PixelsPerUnit = 100;
constexpr float ReferenceHalfHeight = 768;
// The camera hangs above the ground and looks straight down its y axis.
constexpr float CameraHeight = 10;
constexpr Vector3 LookDown{90, 0, 0};
constexpr engine::Color LawnGreen{0x9D / 255.f, 0xEB / 255.f, 0x7E / 255.f, 1};
// The lawn covers a 16:9 window's view of the reference screen.
constexpr float LawnScale = 1.2f;
constexpr int LawnOrder = -20, HighlightOrder = -5, MarkOrder = -4;
// The plot's box, between the tool columns and under the title.
constexpr Vector2 PlotCentre{0, -0.8f};
constexpr Vector2 PlotBox{13.6f, 11.0f};
constexpr float MaxCellSize = 2.0f;
constexpr int StartX = 6, StartZ = 5;
// Grid marks: a dot this big at every corner.
constexpr float MarkRadius = 0.12f;
// Sizes go slow enough to see: a small threshold, so a pop ends close to its size.
constexpr float StoppingDistance = 0.02f;
constexpr float ToolsX = 830, SizeX = -830;
}  // namespace

void BuildLevelEditor() {
    kit::EnsureEventSystem();

    engine::Entity* camEntity = engine::Entity::Create("Main Camera");
    camEntity->tag = "MainCamera";
    camEntity->transform()->SetPosition({0, CameraHeight, 0});
    camEntity->transform()->SetEulerAngles(LookDown);
    auto* cam = camEntity->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = ReferenceHalfHeight / PixelsPerUnit;
    cam->backgroundColor = LawnGreen;

    engine::Entity* lawn = engine::Entity::Create("Lawn");
    lawn->transform()->SetPosition({0, -0.1f, 0});
    lawn->transform()->SetEulerAngles({90, 0, 0});
    lawn->transform()->SetLocalScale({LawnScale, LawnScale, 1});
    auto* lawnRenderer = lawn->AddComponent<engine::SpriteRenderer>();
    lawnRenderer->sprite = kit::LoadSprite(Art + "Lawn.png");
    lawnRenderer->sortingOrder = LawnOrder;

    // The tools' object: the motion controller the pops share, and the tools' settings.
    engine::Entity* tools = engine::Entity::Create("LevelEditorTools");
    tools->AddComponent<Tervane::Controllers::ObjectManager::ObjectController>()->stoppingDist = StoppingDistance;
    tools->AddComponent<Tervane::PluginManager::PluginToolsManager>();
    tools->AddComponent<Tervane::Animations::EffectsManger2D>();
    auto* liner = tools->AddComponent<Tervane::EditorTools::HirearchyManager>();

    engine::Entity* garden = engine::Entity::Create("Garden");
    garden->SetActive(false);
    // The spawner's grid, made here so the marks can follow it; the spawner sets it up.
    auto* grid = garden->AddComponent<Tervane::LevelEditors::GridManager>();
    auto* spawner = garden->AddComponent<Tervane::LevelEditors::ObjectSpwaner>();
    spawner->GridXSize = StartX;
    spawner->GridZSize = StartZ;
    spawner->GridVertSize = MarkRadius;
    spawner->HolderName = "Garden things";
    auto* plot = garden->AddComponent<lab::GardenPlot>();
    plot->camera = cam;
    plot->spawner = spawner;
    plot->fenceLiner = liner;
    plot->centre = PlotCentre;
    plot->box = PlotBox;
    plot->maxCellSize = MaxCellSize;
    plot->bedSprite = kit::LoadSprite(Art + "SoilBed.png");
    plot->railSprite = kit::LoadSprite(Art + "FenceRail.png");
    plot->postSprite = kit::LoadSprite(Art + "FencePost.png");
    plot->beds = engine::Entity::Create("Beds");
    plot->fences = {engine::Entity::Create("FenceFront"), engine::Entity::Create("FenceBack")};
    lab::RegisterGardenThings(plot);
    for (const std::string& key : lab::GardenThingKeys()) spawner->SpwanableTemplates.push_back({key, 0});

    // The tapped bed's mark, breathing.
    engine::Entity* highlight = engine::Entity::Create("CellHighlight");
    engine::Entity* ring = engine::Entity::Create("Ring", highlight->transform());
    ring->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* ringRenderer = ring->AddComponent<engine::SpriteRenderer>();
    ringRenderer->sprite = kit::LoadSprite(Art + "CellHighlight.png");
    ringRenderer->sortingOrder = HighlightOrder;
    kit::Pulse(ring->transform(), 1.08f, 1.2f);
    highlight->SetActive(false);
    plot->highlight = highlight;

    engine::Entity* marksEntity = engine::Entity::Create("GridMarks");
    auto* marks = marksEntity->AddComponent<lab::GridMarks>();
    marks->dot = kit::LoadSprite(Art + "GridDot.png");
    marks->dotRadius = 0.15f;
    marks->sortingOrder = MarkOrder;

    engine::RectTransform* canvas = kit::MakeCanvas("LevelEditorCanvas");
    auto* follow = camEntity->AddComponent<lab::CanvasCamera>();
    follow->fit = lab::CanvasCamera::Fit::CanvasUnits;
    follow->scaler = canvas->entity()->GetComponent<engine::CanvasScaler>();
    follow->pixelsPerUnit = PixelsPerUnit;
    lab::MakeTitle(canvas, "Level Editor");

    engine::Ref<lab::GardenPlot> ref(plot);
    struct Item { const char* name; std::string art; float x, y; void (lab::GardenPlot::*action)(); };
    const Item items[] = {
        {"PlantButton", Art + "ButtonPlant.png", ToolsX, 330, &lab::GardenPlot::Plant},
        {"ShuffleButton", Art + "ButtonShuffle.png", ToolsX, 100, &lab::GardenPlot::Shuffle},
        {"ClearButton", "Assets/Sprites/Tools/ToolClear.png", ToolsX, -130, &lab::GardenPlot::Clear},
        {"GrowButton", Art + "ButtonGrow.png", SizeX, 230, &lab::GardenPlot::Grow},
        {"ShrinkButton", Art + "ButtonShrink.png", SizeX, -230, &lab::GardenPlot::Shrink},
    };
    for (const Item& item : items) {
        engine::Button* b = lab::MakeToolButton(canvas, item.name, item.art, "", kit::Centre, {item.x, item.y});
        auto action = item.action;
        b->onClick.AddBound([ref, action] {
            if (ref) (ref.get()->*action)();
        });
    }
    engine::Image* sizePanel = kit::MakeImage(canvas, "SizePanel", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                              kit::Centre, {SizeX, 0}, {250, 170});
    plot->sizeLabel = kit::MakeText(sizePanel->transform(), "SizeLabel", "", 56, kit::Centre, {0, 4}, {200, 100});

    marks->grid = grid;
    garden->SetActive(true);
}

}  // namespace content::scenes
