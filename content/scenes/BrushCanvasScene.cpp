// content/scenes/BrushCanvasScene.cpp
// "Brush Canvas", a lab game: a framed paper to paint on with every brush type, the colour,
// pattern and glitter palettes under a magnifier ring, undo, and the tool sounds.
//
// The paper is a world sprite seen by the main camera; the painting engine sits on a second
// camera that draws nothing itself and, after it renders (before the main camera), stamps the
// frame's strokes into the paper's paint buffer, so a stroke shows in the frame it is made.
#include <string>
#include <vector>
#include "coloring/palettes/ColorPlateScript.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/BrushCanvasPanel.h"
#include "content/scenes/lab/LabKit.h"

namespace content::scenes {

using engine::Vector2;
using lab::brush::BrushType;

namespace {
constexpr const char* ColorAtlas = "Assets/SpriteAtlas/ColorPalette.spriteatlas";
constexpr const char* PatternAtlas = "Assets/SpriteAtlas/PatternPalette.spriteatlas";
constexpr const char* GlitterAtlas = "Assets/SpriteAtlas/GlitterPalette.spriteatlas";

const char* const Glitters[] = {"Gold", "Silver", "Pink", "Blue", "Green", "Purple", "Rainbow"};

struct Tool {
    BrushType type;
    const char* art;
};
// In brush type order: the panel finds a tool's button by its value.
const Tool Tools[] = {
    {BrushType::Stroke, "ToolStroke"}, {BrushType::Marker, "ToolMarker"},   {BrushType::Spray, "ToolSpray"},
    {BrushType::Pattern, "ToolPattern"}, {BrushType::Glitter, "ToolGlitter"}, {BrushType::Fill, "ToolFill"},
    {BrushType::Mirror, "ToolMirror"},   {BrushType::Eraser, "ToolEraser"},   {BrushType::Clear, "ToolClear"},
};

// Reference-screen places (pixels from the screen's centre).
constexpr Vector2 PaperCentre{-110, 40};
constexpr float StripX = 830, StripY = -50, StripHeight = 1100;
// The tools sit on the bottom edge, which a wide window brings up towards the paper; the row is
// centred under the paper, so its ends stay inside a 4:3 window and clear of the strip.
constexpr float ToolsAboveBottom = 110, ToolsPitch = 172;
constexpr float ToolsLeft = PaperCentre.x - ToolsPitch * 4;
}  // namespace

void BuildBrushCanvas() {
    kit::EnsureEventSystem();
    lab::LabWorld world = lab::MakeLabWorld("BrushCanvas", PaperCentre);

    // The painting engine, on its own camera.
    lab::PaintRig rig = lab::MakePaintRig(world);
    rig.brushController->brushScale = 3;
    rig.brushController->lineCount = 6;  // a six-fold flower of strokes
    // About two and a half pattern tiles across the paper's height.
    rig.brushController->patternScale = 0.25f;

    engine::RectTransform* canvas = kit::MakeCanvas("BrushCanvasCanvas");
    lab::FollowCanvas(world, canvas);
    lab::MakeTitle(canvas, "Brush Canvas");

    // Palettes: one strip per kind of plate, all under the one ring.
    std::vector<lab::Plate> colorPlates, patternPlates, glitterPlates;
    const std::vector<engine::Color> colors = lab::PlateColors(ColorAtlas, 24);
    for (size_t i = 0; i < colors.size(); ++i)
        colorPlates.push_back({kit::AtlasSprite(ColorAtlas, std::to_string(i)), ColoringGames::MyPallateType::Color,
                               colors[i], nullptr});
    for (size_t i = 0; i < std::size(lab::Patterns); ++i)
        patternPlates.push_back({kit::AtlasSprite(PatternAtlas, std::to_string(i)),
                                 ColoringGames::MyPallateType::Pallete, lab::Patterns[i].Color(),
                                 kit::LoadSprite(std::string("Assets/Sprites/Patterns/Pattern") + lab::Patterns[i].name + ".png")});
    for (size_t i = 0; i < std::size(Glitters); ++i)
        glitterPlates.push_back({kit::AtlasSprite(GlitterAtlas, std::to_string(i)),
                                 ColoringGames::MyPallateType::Glitter, engine::Color::white(),
                                 kit::LoadSprite(std::string("Assets/Sprites/Glitter/Glitter") + Glitters[i] + ".png")});
    const Vector2 strip{StripX, StripY};
    engine::Entity* colorStrip = lab::MakePlateStrip(canvas, "ColorStrip", strip, StripHeight, colorPlates, 0);
    engine::Entity* patternStrip = lab::MakePlateStrip(canvas, "PatternStrip", strip, StripHeight, patternPlates, 0);
    engine::Entity* glitterStrip = lab::MakePlateStrip(canvas, "GlitterStrip", strip, StripHeight, glitterPlates, 0);
    lab::MakeMagnifier(canvas, strip);

    // Tools, and the panel that ties them to the brush and the strips.
    engine::Entity* panelEntity = engine::Entity::Create<engine::RectTransform>("BrushCanvasPanel", canvas);
    panelEntity->SetActive(false);
    auto* panel = panelEntity->AddComponent<lab::BrushCanvasPanel>();
    panel->brushController = rig.brushController;
    panel->colorStrip = colorStrip;
    panel->patternStrip = patternStrip;
    panel->glitterStrip = glitterStrip;
    panel->roundBrush = kit::LoadSprite("Assets/Sprites/Brushes/BrushSoftRound.png");
    panel->markerBrush = kit::LoadSprite("Assets/Sprites/Brushes/BrushMarker.png");
    panel->startColor = colors.empty() ? engine::Color::red() : colors[0];
    panel->startPattern = patternPlates.front().sprite;
    panel->startPatternColor = patternPlates.front().color;
    panel->startGlitter = glitterPlates.front().sprite;
    engine::Ref<lab::BrushCanvasPanel> panelRef(panel);
    for (size_t i = 0; i < std::size(Tools); ++i) {
        const Tool& t = Tools[i];
        engine::Button* b = kit::MakeButton(canvas, t.art, kit::LoadSprite(std::string("Assets/Sprites/Tools/") + t.art + ".png"),
                                            kit::Bottom, {ToolsLeft + ToolsPitch * float(i), ToolsAboveBottom}, {180, 192});
        const BrushType type = t.type;
        b->onClick.AddBound([panelRef, type] {
            if (panelRef) panelRef->SelectTool(type);
        });
        panel->toolButtons.push_back(b);
    }
    lab::MakeUndoButton(canvas, rig);
    panelEntity->SetActive(true);
}

}  // namespace content::scenes
