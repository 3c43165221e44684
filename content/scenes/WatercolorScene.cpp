// content/scenes/WatercolorScene.cpp
// "Watercolor", a lab game: a page of the picture library to paint in watercolor. The pigment
// strip on the right scrolls under a magnifier ring; the pigment under the ring is the paint.
// Paint goes on wet, flows, pools at its edges and settles into the paper's grain; two seconds
// after the brush is lifted it dries, and a colour laid over dry paint glazes it (yellow over
// blue is green). The dried painting is kept and comes back on the next visit.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/watercolor/PaintableManager.h"
#include "coloring/watercolor/PaintableSaveLoad.h"
#include "coloring/watercolor/PigmentManager.h"
#include "coloring/watercolor/WaterShaders.h"
#include "coloring/watercolor/Watercolor.h"
#include "coloring/watercolor/WatercolorDemo.h"
#include "content/scenes/LabScenes.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/LabKit.h"
#include "content/scenes/lab/WatercolorPanel.h"
#include "content/scenes/lab/WatercolorPigments.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Downscale.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace content::scenes {

using engine::Vector2;
namespace Library = VoskBase::Core::GameTemplates::Coloring;

namespace {
constexpr const char* PictureName = "FlowerGarden";
// The page is painted at half its stored size: 1024 x 768 float layers.
constexpr int SurfaceWidth = 1024, SurfaceHeight = 768;
// Shown 1120 x 840 reference pixels, inside the frame's hole.
constexpr float PictureWidth = 1120;
constexpr Vector2 PaperCentre{-110, 40};
constexpr int PictureOrder = -4;  // over the paper, under the frame
constexpr int PaintableId = 1;

// The strip: a column of pigment pans right of the paper, the ring in its middle.
constexpr Vector2 Strip{830, -50};
constexpr float StripHeight = 1100;
constexpr Vector2 PanSize{150, 150};
constexpr int PanPixels = 160;

// The brush: a soft round about a twentieth of the page across, full of water.
constexpr float BrushScale = 0.075f;
constexpr float BrushOpacity = 0.9f;
constexpr float UpdateRate = 6;
constexpr float DryTimer = 2;

// A paint pan in greys, to be tinted by its pigment: a round wash, darker where the paint pooled
// at its rim, granulated, with a wet highlight.
engine::SpritePtr PanSprite() {
    const int n = PanPixels;
    std::vector<engine::Color32> px(size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (float(x) + 0.5f) / float(n) * 2 - 1, dy = (float(y) + 0.5f) / float(n) * 2 - 1;
            // A slightly wobbly rim, as a puddle of paint has.
            const float ang = std::atan2(dy, dx);
            const float rim = 0.9f + 0.04f * std::sin(ang * 5 + 1) + 0.02f * std::sin(ang * 9);
            const float d = std::sqrt(dx * dx + dy * dy) / rim;
            if (d >= 1) continue;
            const float edge = std::clamp((1 - d) * 24, 0.0f, 1.0f);
            const float pool = std::clamp((d - 0.78f) / 0.22f, 0.0f, 1.0f);
            const float grain = ColoringGames::WaterShaders::Grain(x * 3, y * 3);
            float v = 0.92f - 0.22f * pool * pool - 0.08f * grain;
            const float hx = dx + 0.35f, hy = dy - 0.4f;
            v += 0.12f * std::clamp(1 - std::sqrt(hx * hx + hy * hy) / 0.3f, 0.0f, 1.0f);
            const uint8_t g = uint8_t(std::clamp(v, 0.0f, 1.0f) * 255);
            px[size_t(x + y * n)] = {g, g, g, uint8_t(edge * 255)};
        }
    auto tex = std::make_shared<engine::Texture2D>(n, n, engine::TextureFormat::RGBA32, false);
    tex->SetPixels32(px);
    tex->Apply(false);
    return engine::Sprite::Create(tex, engine::Rect(0, 0, float(n), float(n)), {0.5f, 0.5f}, 100);
}

// The page's line art at the surface's size, as the sprite the picture shows and paints.
engine::SpritePtr PictureSprite() {
    auto picture = Library::LoadLibraryPicture(PictureName);
    std::vector<engine::Color32> pixels(size_t(SurfaceWidth) * SurfaceHeight, engine::Color32{255, 255, 255, 255});
    if (picture) {
        const std::vector<engine::Color32> art = picture->LineArt();
        pixels = engine::gfx::DownscaleArea(art.data(), picture->width(), picture->height(), SurfaceWidth, SurfaceHeight);
    }
    auto tex = std::make_shared<engine::Texture2D>(SurfaceWidth, SurfaceHeight, engine::TextureFormat::RGBA32, false);
    tex->SetPixels32(pixels);
    tex->Apply(false);
    tex->filterMode = engine::FilterMode::Bilinear;
    engine::SpritePtr s = engine::Sprite::Create(tex, engine::Rect(0, 0, float(SurfaceWidth), float(SurfaceHeight)),
                                                 {0.5f, 0.5f}, float(SurfaceWidth) / (PictureWidth / 100));
    // The painting's file is named after it.
    if (s) s->name = std::string("Watercolor_") + PictureName;
    return s;
}

// The strip's frame, its scrolling column and the button every pan is made from.
struct PigmentStrip {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Button* pan = nullptr;
};

PigmentStrip MakePigmentStrip(engine::RectTransform* canvas, int count) {
    lab::PlateColumn column = lab::MakePlateColumn(canvas, "PigmentStrip", Strip, StripHeight, count);
    PigmentStrip strip{column.scroll, column.content, nullptr};
    // The palette makes a pan per pigment under the column; the grid stacks them a pitch apart.
    auto* grid = column.content->entity()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {PanSize.x, lab::PlatePitch};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->padding.top = int(column.pad);
    grid->childAlignment = engine::TextAlignment::UpperCenter;

    // The pan every swatch is cloned from, kept out of the column.
    strip.pan = kit::MakeButton(column.strip->transform(), "PigmentPan", PanSprite(), kit::Centre, {}, PanSize);
    strip.pan->entity()->AddComponent<ColoringGames::ColorPlateScript>();
    strip.pan->entity()->SetActive(false);
    return strip;
}
}  // namespace

void BuildWatercolor() {
    kit::EnsureEventSystem();
    lab::LabWorld world = lab::MakeLabWorld("Watercolor", PaperCentre);
    ColoringGames::WaterShaders::Register();

    engine::MaterialPtr paint = ColoringGames::WaterShaders::NewMaterial(ColoringGames::WaterShaders::Paint);

    engine::Entity* picture = engine::Entity::Create("WatercolorPicture");
    picture->SetActive(false);
    picture->transform()->SetPosition({PaperCentre.x / 100, PaperCentre.y / 100, 0});
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = PictureSprite();
    renderer->sortingOrder = PictureOrder;
    auto* paintable = picture->AddComponent<Watercoloring::Paintable>();
    paintable->id = PaintableId;
    paintable->spriteMaterial = ColoringGames::WaterShaders::NewMaterial(ColoringGames::WaterShaders::Sprite);
    paintable->blendMaterial = ColoringGames::WaterShaders::NewMaterial(ColoringGames::WaterShaders::Blend);
    paintable->paintMaterial = paint;
    picture->AddComponent<Watercoloring::PaintableSaveLoad>();
    picture->SetActive(true);

    engine::Entity* rig = engine::Entity::Create("Watercolor");
    rig->SetActive(false);
    rig->AddComponent<Watercoloring::PaintableManager>();
    rig->AddComponent<ColoringGames::WatercolorDemo>()->paintable = paintable;
    auto* brush = rig->AddComponent<ColoringGames::Watercolor>();
    brush->paintMaterial = paint;
    brush->colorizeMaterial = ColoringGames::WaterShaders::NewMaterial(ColoringGames::WaterShaders::Colorize);
    if (auto stamp = kit::LoadSprite("Assets/Sprites/Brushes/BrushSoftRound.png")) brush->brushTexture = stamp->texture();
    brush->brushScale = BrushScale;
    brush->brushOpacity = BrushOpacity;
    brush->updateRate = UpdateRate;
    brush->dryTimer = DryTimer;
    auto* panel = rig->AddComponent<lab::WatercolorPanel>();
    panel->brush = brush;
    panel->paintable = paintable;
    rig->SetActive(true);

    engine::RectTransform* canvas = kit::MakeCanvas("WatercolorCanvas");
    lab::FollowCanvas(world, canvas);
    lab::MakeTitle(canvas, "Watercolor");

    auto library = std::make_shared<ColoringGames::PigmentLibrary>(lab::WatercolorPigments());
    PigmentStrip strip = MakePigmentStrip(canvas, int(library->Pigments().size()));
    engine::Entity* ring = lab::MakeMagnifier(canvas, Strip);

    engine::Entity* palette = engine::Entity::Create<engine::RectTransform>("PigmentPalette", canvas);
    palette->SetActive(false);
    auto* pigments = palette->AddComponent<ColoringGames::PigmentManager>();
    pigments->pigmentLibrary = library;
    pigments->pigmentPreviewTemplate = strip.pan;
    pigments->previewParent = strip.content;
    pigments->scrollRect = strip.scroll;
    pigments->selectHeight = ring->transform()->position().y;
    palette->SetActive(true);
}

}  // namespace content::scenes
