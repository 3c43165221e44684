// content/scenes/RegionColoringScene.cpp
// "Region Coloring": the single-layer page. One picture, one paint board over it; a press picks
// the region under the finger, and ColoringTest's buttons choose the tool, the colour and the
// pattern.
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringTest.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/TapToFillKit.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "engine/physics/BoxCollider2D.h"

namespace content::scenes {

namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {
constexpr const char* Picture = "Fish";

/// The picture and its paint board, as ColoringManager wants them: the own sprite and a collider
/// the taps reach, and a first child that paints through a mask of the picture's size.
Template::ColoringManager* MakeRegionPicture() {
    std::optional<::Coloring::StoredPicture> stored;
    engine::Entity* picture = lab::MakeLinePicture("Picture", Picture, lab::PageCentre, lab::PageFit, &stored);
    if (!picture) return nullptr;
    const engine::SpritePtr sprite = picture->GetComponent<engine::SpriteRenderer>()->sprite;
    const float w = float(stored->width()) / Template::PicturePixelsPerUnit;
    const float h = float(stored->height()) / Template::PicturePixelsPerUnit;
    picture->AddComponent<engine::BoxCollider2D>()->SetSize({w, h});

    engine::Entity* board = engine::Entity::Create("PaintBoard", picture->transform());
    auto* boardRenderer = board->AddComponent<engine::SpriteRenderer>();
    boardRenderer->sprite = sprite;
    boardRenderer->sortingOrder = 1;
    auto* paint = board->AddComponent<engine::PaintManager>();
    paint->objectForPainting = board;
    paint->material = std::make_shared<engine::Material>("AlphaMaskPaint");
    // Nothing is picked yet: a clear mask lets no paint through.
    auto mask = engine::Texture2D::Create(stored->width(), stored->height(), engine::TextureFormat::RGBA32, false);
    mask->SetPixels32(std::vector<engine::Color32>(size_t(stored->width()) * size_t(stored->height()), engine::Color32{}));
    mask->Apply(false);
    paint->material->SetTexture("_MaskTex", mask);
    paint->shaderTextureName = "_MainTex";

    auto* manager = picture->AddComponent<Template::ColoringManager>();
    manager->FillDuration = lab::FillSeconds;
    manager->CurrentBrushData.BrushSize = lab::BrushSize;
    lab::UsePaintingArt(manager->CurrentBrushData);
    return manager;
}
}  // namespace

void BuildRegionColoring() {
    kit::EnsureEventSystem();
    engine::Camera* camera = lab::MakePageCamera(lab::PageOrthographicSize, lab::PageBackground);
    Template::ColoringManager* coloring = MakeRegionPicture();

    engine::RectTransform* canvas = kit::MakeCanvas("RegionColoringCanvas");
    lab::FollowCanvas(camera, canvas);
    engine::Entity* root = engine::Entity::Create<engine::RectTransform>("RegionColoring", canvas);
    root->SetActive(false);
    auto* driver = root->AddComponent<Template::ColoringTest>();
    driver->ColoringManager = coloring;
    engine::Ref<Template::ColoringTest> ref(driver);

    const lab::ToolBar tools = lab::MakeToolBar(canvas, false);
    tools.brush->onClick.AddBound([ref] { if (ref) ref->ChangeBrush(0); });
    tools.bucket->onClick.AddBound([ref] { if (ref) ref->ChangeBrush(1); });
    tools.patterns->onClick.AddBound([ref] { if (ref) ref->UseTexture(); });
    // The colours are the three plates on the right; the pattern button takes the colour tool's place.
    tools.colors->entity()->SetActive(false);
    tools.modeMarker->entity()->SetActive(false);
    static_cast<engine::RectTransform*>(tools.patterns->transform())->SetAnchoredPosition({150, -110});
    // The colour plates nearest to the driver's red, green and blue.
    struct Paint { const char* name; const char* plate; int color; float y; };
    for (const Paint& p : {Paint{"RedButton", "0", 0, 220}, Paint{"GreenButton", "8", 1, 0},
                           Paint{"BlueButton", "13", 2, -220}}) {
        engine::Button* b = kit::MakeButton(canvas, p.name, kit::AtlasSprite("Assets/SpriteAtlas/ColorPalette.spriteatlas", p.plate),
                                            kit::Right, {-150, p.y}, {160, 176});
        const int color = p.color;
        b->onClick.AddBound([ref, color] { if (ref) ref->ChangeColor(color); });
    }
    root->SetActive(true);
}

}  // namespace content::scenes
