// content/scenes/lab/LabKit.h
// What the painting lab games share: a framed paper in the world under the main camera, the
// painting engine on its own camera, palette strips of round plates under a magnifier ring, the
// title, and undo.
//
// Places are pixels of the 2048 x 1536 reference screen from its centre; the main camera shows
// that screen at 100 pixels a unit and follows the scene's canvas (FollowCanvas), so world art
// and the canvas's pieces line up at any window shape.
#pragma once
#include <string>
#include <vector>
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/sprite_coloring/old/FillEffectManager.h"
#include "coloring/sprite_coloring/old/HistoryController.h"
#include "coloring/sprite_coloring/old/InputController.h"
#include "coloring/sprite_coloring/old/Paintable.h"
#include "coloring/sprite_coloring/old/RenderingController.h"
#include "content/scenes/lab/BrushEngine.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace content::lab {

/// The main camera and the paper it looks at.
struct LabWorld {
    engine::Ref<engine::Camera> camera;
    /// The white paper: a world sprite inside the frame's hole (sorted under the frame).
    engine::Ref<engine::Entity> paper;
};
/// The main camera over the hub's sky, with no paper: for the lab games played on the canvas.
LabWorld MakeLabSkyWorld(const std::string& name);
/// Paper of paperSize pixels centred at centre, a frame over it and the hub's sky behind.
LabWorld MakeLabWorld(const std::string& name, engine::Vector2 centre, engine::Vector2 paperSize = {1380, 900});

/// The hub's sky behind the lab games, with stars where no control is (sorted under everything), in
/// a world of pixelsPerUnit reference pixels a unit; the sky's renderer, for the camera to keep
/// it covering the view.
engine::SpriteRenderer* MakeLabSky(const std::string& name, float pixelsPerUnit);

/// Keeps the world's camera scaled as the canvas scales the reference screen.
void FollowCanvas(const LabWorld& world, engine::RectTransform* canvas);
/// The same for a camera made by MakePageCamera.
void FollowCanvas(engine::Camera* camera, engine::RectTransform* canvas);

/// The painting engine on the paper.
struct PaintRig {
    engine::Ref<brush::Paintable> paintable;
    engine::Ref<brush::BrushController> brushController;
    engine::Ref<brush::InputController> inputController;
    engine::Ref<brush::RenderingController> renderingController;
    engine::Ref<brush::HistoryController> history;
    engine::Ref<ColoringGames::FillEffectManager> fill;
};
PaintRig MakePaintRig(const LabWorld& world);

/// The game's name on a ribbon at the top of the screen.
void MakeTitle(engine::RectTransform* canvas, const std::string& title);

/// The pattern textures in the pattern atlas's order, each with the colour its plate shows it in.
struct PatternArt {
    const char* name;
    const char* hex;
    engine::Color Color() const {
        engine::Color c = engine::Color::white();
        engine::Color::TryParseHtmlString(hex, c);
        return c;
    }
};
inline constexpr PatternArt Patterns[] = {{"Dots", "#FF5C9A"},   {"Stripes", "#4FC3F7"}, {"Stars", "#FFD23F"},
                                          {"Hearts", "#FF4F5E"}, {"Checks", "#5CCB5F"},  {"Waves", "#3DDBB5"},
                                          {"Zigzag", "#FF9A3C"}, {"Flowers", "#8C6CFF"}};

/// One plate of a strip: its art, what it offers, and the pattern or glitter it stands for.
struct Plate {
    engine::SpritePtr art;
    ColoringGames::MyPallateType type = ColoringGames::MyPallateType::Color;
    engine::Color color = engine::Color::white();
    engine::SpritePtr sprite;
};
/// The colours of the first count plates of a palette atlas (plates named 0, 1, ...).
std::vector<engine::Color> PlateColors(const std::string& atlasAddress, int count);
/// The strip's scrolling view of a backing height tall: the view inside the strip's rim.
constexpr float StripViewHeight(float height) { return height - 80; }
/// An empty palette strip named name at centre from anchor: its backing, and the vertical view
/// (clamped, dragged anywhere on the strip) whose content the caller makes under scroll->viewport.
engine::ScrollRect* MakeStripView(engine::RectTransform* canvas, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 centre, float height);
/// Plates of a strip lie this far apart.
inline constexpr float PlatePitch = 168;
/// A vertical strip's frame centred at centre and its scrolling column for count plates, snapping
/// a plate to the middle (where the ring is): the plates go into content, the first pad below its
/// top, one PlatePitch apart.
struct PlateColumn {
    engine::Entity* strip = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    float pad = 0;
};
PlateColumn MakePlateColumn(engine::RectTransform* canvas, const std::string& name, engine::Vector2 centre, float height,
                            int count);
/// A vertical strip of plates centred at centre that scrolls under the ring; plate i is named i,
/// and the strip starts with plate `first` in its middle.
engine::Entity* MakePlateStrip(engine::RectTransform* canvas, const std::string& name, engine::Vector2 centre,
                               float height, const std::vector<Plate>& plates, int first);
/// The magnifier ring at centre (from the anchor, the canvas's centre unless given), announcing
/// the plate under it.
engine::Entity* MakeMagnifier(engine::RectTransform* canvas, engine::Vector2 centre, engine::Vector2 anchor = {0.5f, 0.5f});

/// The undo button, top right.
engine::Button* MakeUndoButton(engine::RectTransform* canvas, const PaintRig& rig);

}  // namespace content::lab
