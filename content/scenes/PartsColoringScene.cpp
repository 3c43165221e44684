// content/scenes/PartsColoringScene.cpp
// "Parts Coloring": a page of ready-cut parts (each part its own sprite and paint layer, the line
// art on top), driven by ColoringPartManager with the same tool bar as the layer page, and a
// button that paints every part white again.
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringPartManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/LabKit.h"

namespace content::scenes {

namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {
constexpr const char* Picture = "Rocket";
}  // namespace

void BuildPartsColoring() {
    kit::EnsureEventSystem();
    engine::Camera* camera = lab::MakePageCamera(lab::PageOrthographicSize, lab::PageBackground);
    Template::ColoringIndividualPart* coloring = nullptr;
    if (std::optional<::Coloring::StoredPicture> stored = Template::LoadLibraryPicture(Picture)) {
        engine::Entity* picture = engine::Entity::Create("Picture");
        Template::AddPartChildren(*picture, *stored);
        lab::FitPicture(*picture, stored->width(), stored->height(), lab::PageCentre, lab::PageFit);
        coloring = picture->AddComponent<Template::ColoringIndividualPart>();
        coloring->UniqueId = "PartsColoring";
        coloring->FillDuration = lab::FillSeconds;
        coloring->CurrentBrushData.BrushSize = lab::BrushSize;
        lab::UsePaintingArt(coloring->CurrentBrushData);
    }

    engine::RectTransform* canvas = kit::MakeCanvas("PartsColoringCanvas");
    lab::FollowCanvas(camera, canvas);
    const lab::ToolBar tools = lab::MakeToolBar(canvas, true);
    const lab::Palettes palettes = lab::MakePalettes(canvas);
    engine::Button* clear = lab::MakeToolButton(canvas, "ClearButton", "Assets/Sprites/Tools/ToolClear.png", "",
                                                kit::Right, {-150, -460});

    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("PartsColoring", canvas);
    root->SetActive(false);
    auto* manager = root->AddComponent<Template::ColoringPartManager>();
    if (coloring) manager->_coloringPartManger.emplace_back(coloring);
    lab::WireManager(*manager, canvas, tools, palettes);
    engine::Ref<Template::ColoringPartManager> ref(manager);
    clear->onClick.AddBound([ref] { if (ref) ref->ReloadScene(); });
    root->SetActive(true);
}

}  // namespace content::scenes
