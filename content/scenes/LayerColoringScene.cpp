// content/scenes/LayerColoringScene.cpp
// "Layer Coloring": one line-art picture split into paint layers, driven by ColoringGameManager:
// brush and bucket, colours and patterns, undo, redo and save, the current-selection swatch, the
// saving label and the "Saved" badge.
#include "app/foundation/selection/GameSelectionManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringGameManager.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/LabKit.h"

namespace content::scenes {

using engine::Vector2;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {
constexpr const char* Picture = "Animals_3";
}  // namespace

void BuildLayerColoring() {
    // The lab's own page: category ADs holds ad cards, never a coloring page, so no screen of the
    // app saves a thumbnail under it and this page's save (Thumbnails/ADs/0_512.png) and the
    // character coloring screen's (Thumbnails/<its category>/<page>_512.png) never meet.
    AppShell::GameSelectionManager::ColoringSelectedCategory = AppShell::Category::ADs;
    AppShell::GameSelectionManager::ColoringStickerIndex = 0;

    kit::EnsureEventSystem();
    engine::Camera* camera = lab::MakePageCamera(lab::PageOrthographicSize, lab::PageBackground);
    engine::Entity* picture = lab::MakeLinePicture("Picture", Picture, lab::PageCentre, lab::PageFit);
    Template::ColoringMultipleSprites* coloring = nullptr;
    if (picture) {
        coloring = picture->AddComponent<Template::ColoringMultipleSprites>();
        coloring->UniqueId = "LayerColoring";
        coloring->FillDuration = lab::FillSeconds;
        coloring->CurrentBrushData.BrushSize = lab::BrushSize;
        lab::UsePaintingArt(coloring->CurrentBrushData);
    }

    engine::RectTransform* canvas = kit::MakeCanvas("LayerColoringCanvas");
    lab::FollowCanvas(camera, canvas);
    const lab::ToolBar tools = lab::MakeToolBar(canvas, true);
    const lab::Palettes palettes = lab::MakePalettes(canvas);

    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("LayerColoring", canvas);
    root->SetActive(false);
    auto* manager = root->AddComponent<Template::ColoringGameManager>();
    if (coloring) manager->_coloringManger.emplace_back(coloring);
    lab::WireManager(*manager, canvas, tools, palettes);
    root->SetActive(true);
}

}  // namespace content::scenes
