// content/scenes/TapToFillKit.cpp
#include "content/scenes/TapToFillKit.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/CanvasCamera.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace content::lab {

using engine::Vector2;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {
// Half the reference screen's height, in pixels.
constexpr float ReferenceHalfHeight = 768;
constexpr const char* ColorAtlas = "Assets/SpriteAtlas/ColorPalette.spriteatlas";
constexpr const char* PatternAtlas = "Assets/SpriteAtlas/PatternPalette.spriteatlas";
// The plates of the colour atlas the strip offers: a spread of the 24 that fits one row.
constexpr int ColorPlates[] = {0, 1, 3, 5, 7, 8, 10, 12, 13, 15, 17, 18, 20, 21, 22, 23};
// Plates keep the art's 160 x 176 shape.
constexpr Vector2 PlateSize{92, 101};
// Height of the strip's centre above the bottom edge. The panel is 180 high, so it covers 20 to
// 200 units.
constexpr float StripY = 110;
const std::string Tools = "Assets/Sprites/Tools/";

// Nests panel, view and palette, and returns the innermost, which the plates go into. MakePalettes
// climbs two parents from it to reach the panel, so a change in nesting must be matched there.
engine::Transform* MakePalette(engine::RectTransform* canvas, const std::string& name) {
    engine::Image* panel = kit::MakeImage(canvas, name + "Panel", kit::LoadSprite("Assets/Sprites/Palette/PaletteStrip.png"),
                                          kit::Bottom, {0, StripY}, {1640, 180});
    engine::RectTransform* view = kit::MakeStretched(panel->transform(), name + "View");
    engine::RectTransform* palette = kit::MakeStretched(view, name);
    auto* row = palette->entity()->AddComponent<engine::HorizontalLayoutGroup>();
    // Sixteen colour plates of 92 with fifteen gaps of 4 take 1532 units, which fits the panel's
    // 1640. A seventeenth would bring it to 1628, nearly the whole width.
    row->spacing = 4;
    row->childAlignment = engine::TextAlignment::MiddleCenter;
    // The row only positions its children; with width and height control off, plates keep
    // PlateSize instead of being resized to fill the strip.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return palette;
}

// A plate of a palette: the atlas art, and what it applies on the plate's script (the art is
// already coloured, so the image is never tinted).
engine::Button* MakePlate(engine::Transform* palette, int index, const engine::SpritePtr& art, engine::Color color,
                          const engine::SpritePtr& pattern) {
    // The anchor and position are only fillers, because the layout row places the plate. The index
    // becomes the entity's name.
    engine::Button* b = kit::MakeButton(palette, std::to_string(index), art, kit::Centre, {}, PlateSize);
    auto* script = b->entity()->AddComponent<ColoringGames::ColorPlateScript>();
    script->Init(color, pattern);
    // Only plates with a pattern change the type; a colour plate keeps the script's default.
    if (pattern) script->myPallateType = ColoringGames::MyPallateType::Pallete;
    return b;
}
}  // namespace

engine::Camera* MakePageCamera(float orthographicSize, engine::Color background, bool orthographic) {
    engine::Entity* e = engine::Entity::Create("Main Camera");
    e->tag = "MainCamera";
    // Set back along z, so content placed at z = 0 lies in front of the camera.
    e->transform()->SetPosition({0, 0, -10});
    auto* cam = e->AddComponent<engine::Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = background;
    // Lets the event system hit 2D colliders in the world, which the canvas raycasters do not
    // cover.
    e->AddComponent<engine::Physics2DRaycaster>();
    // The camera keeps the sky over the whole view, however wide or tall the window (or zoomed).
    auto* follow = e->AddComponent<CanvasCamera>();
    follow->fit = CanvasCamera::Fit::SceneSize;
    // The quotient is reference pixels per world unit: a size of 7.68 gives 100, a size of 5 gives
    // 153.6. The size is a divisor, so it must be above zero, even for a perspective camera.
    follow->backdrop = MakeLabSky("Page", ReferenceHalfHeight / orthographicSize);
    return cam;
}

// Sizes and places a picture inside a box given in world units. A 12 x 9 box is passed on as half
// height 4.5 and aspect 1.333, so fit.y must not be zero.
void FitPicture(engine::Entity& picture, int width, int height, engine::Vector3 centre, Vector2 fit) {
    // FitScale fits a view of half height h and aspect a; the box is such a view.
    const float scale = Template::FitScale(width, height, fit.y / 2, fit.x / fit.y);
    // One factor for both axes keeps the picture's proportions.
    picture.transform()->SetLocalScale({scale, scale, 1});
    picture.transform()->SetPosition(centre);
}

engine::Entity* MakeLinePicture(const std::string& entityName, const std::string& pictureName, engine::Vector3 centre,
                                Vector2 fit, std::optional<::Coloring::StoredPicture>* stored) {
    std::optional<::Coloring::StoredPicture> picture = Template::LoadLibraryPicture(pictureName);
    // Leaves before any entity is made, so a failed load adds nothing to the scene and does not
    // touch the caller's stored picture.
    if (!picture) return nullptr;
    engine::Entity* e = engine::Entity::Create(entityName);
    Template::ShowLineArt(*e, *picture);
    FitPicture(*e, picture->width(), picture->height(), centre, fit);
    // Moving the picture out comes after its last use, since the line art and the fit both read
    // from it. The caller then owns the data, for instance to paint on.
    if (stored) *stored = std::move(picture);
    return e;
}

engine::Button* MakeToolButton(engine::Transform* parent, const std::string& name, const std::string& art,
                               const std::string& label, Vector2 anchor, Vector2 position) {
    engine::Button* b = kit::MakeButton(parent, name, kit::LoadSprite(art), anchor, position, {200, 214});
    if (!label.empty()) {
        // A sign of a letter or two (+, -) is drawn large, a word to fit the button.
        const bool sign = label.size() <= 2;
        // Picks the size by length: "+" gets 96, "Save" gets 40, and anything over six gets 32.
        // Length is counted in bytes, so an accented letter in UTF-8 counts as two.
        engine::Text* t = kit::MakeText(b->transform(), "Label", label, sign ? 96 : label.size() > 6 ? 32 : 40, kit::Centre,
                                        {0, 14}, {190, sign ? 140.0f : 80.0f}, engine::Color::white());
        t->entity()->SetActive(true);
    }
    return b;
}

ToolBar MakeToolBar(engine::RectTransform* canvas, bool withHistory) {
    ToolBar t;
    // Rings are 236 across and buttons 200 x 214, so a ring shows round the button it marks.
    auto marker = [&](const std::string& name, float y) {
        engine::Image* m = kit::MakeImage(canvas, name, kit::LoadSprite("Assets/Sprites/Palette/MagnifierRing.png"), kit::Left,
                                          {150, y}, {236, 236});
        return static_cast<engine::RectTransform*>(m->transform());
    };
    // Both markers are made before the buttons, so they are drawn behind them. Their heights match
    // the brush at 330 and the colours at -110, which makes those two the marked choices at the
    // start.
    engine::RectTransform* toolMark = t.toolMarker = marker("ToolMarker", 330);
    engine::RectTransform* modeMark = t.modeMarker = marker("ModeMarker", -110);
    const std::string ui = "Assets/Sprites/UI/";
    t.brush = MakeToolButton(canvas, "BrushTool", Tools + "ToolStroke.png", "", kit::Left, {150, 330});
    t.bucket = MakeToolButton(canvas, "BucketTool", Tools + "ToolFill.png", "", kit::Left, {150, 110});
    t.colors = MakeToolButton(canvas, "ColorTool", Tools + "ToolPalette.png", "", kit::Left, {150, -110});
    t.patterns = MakeToolButton(canvas, "PatternTool", Tools + "ToolPattern.png", "", kit::Left, {150, -330});
    // The four buttons form two independent pairs: brush or bucket moves one ring, colours or
    // patterns the other, so one of each pair stays marked.
    MarkOnClick(*t.brush, *toolMark);
    MarkOnClick(*t.bucket, *toolMark);
    MarkOnClick(*t.colors, *modeMark);
    MarkOnClick(*t.patterns, *modeMark);
    // The undo, redo and save members are filled only in this branch, so callers that pass false
    // must not use them.
    if (withHistory) {
        t.undo = MakeToolButton(canvas, "UndoButton", ui + "UndoButton.png", "", kit::Right, {-150, 200});
        t.redo = MakeToolButton(canvas, "RedoButton", ui + "UndoButton.png", "", kit::Right, {-150, -20});
        t.redo->transform()->SetLocalScale({-1, 1, 1});  // the undo arrow, turned the other way
        t.save = MakeToolButton(canvas, "SaveButton", ui + "ButtonRoundLeaf.png", "Save", kit::Right, {-150, -240});
    }
    return t;
}

Palettes MakePalettes(engine::RectTransform* canvas) {
    Palettes p;
    p.colors = MakePalette(canvas, "ColorPalette");
    // Indexed by plate number in the atlas, not by place in the strip, so the list covers all 24
    // even though fewer are shown.
    const std::vector<engine::Color> colors = PlateColors(ColorAtlas, 24);
    // Counts the plates actually made, so names run without gaps: atlas plate 3 is the third one
    // offered and is named "2".
    int i = 0;
    for (int plate : ColorPlates)
        if (size_t(plate) < colors.size())
            MakePlate(p.colors, i++, kit::AtlasSprite(ColorAtlas, std::to_string(plate)), colors[size_t(plate)], nullptr);
    p.patterns = MakePalette(canvas, "PatternPalette");
    // A pattern paints its white motifs in the colour its plate shows them in.
    for (i = 0; i < int(std::size(Patterns)); ++i)
        MakePlate(p.patterns, i, kit::AtlasSprite(PatternAtlas, std::to_string(i)), Patterns[i].Color(),
                  PatternSprite(Patterns[i].name));
    // Goes up from palette to view to panel, so the strip's background disappears with its plates.
    // Both panels share the same spot, and the colours are the one showing first.
    p.patterns->parent()->parent()->entity()->SetActive(false);
    return p;
}

engine::SpritePtr PatternSprite(const std::string& name) {
    engine::SpritePtr s = kit::LoadSprite("Assets/Sprites/Patterns/Pattern" + name + ".png");
    // The motifs tile across a whole part.
    if (s && s->texture()) s->texture()->wrapMode = engine::TextureWrapMode::Repeat;
    // Null when the art could not be loaded; the wrap mode is set on the sprite's texture, so it
    // holds for everything drawing with that texture.
    return s;
}

// Replaces each texture only if its art loads; otherwise the brush keeps what it already had.
void UsePaintingArt(Template::BrushData& brush) {
    if (engine::SpritePtr dots = PatternSprite(Patterns[0].name)) brush.PatternTexture = dots->texture();
    if (engine::SpritePtr stamp = kit::LoadSprite("Assets/Sprites/Brushes/GradientStamp.png"))
        brush.GradientBrushTexture = stamp->texture();
}

engine::Image* MakeSwatch(engine::RectTransform* canvas, Vector2 anchor, Vector2 position) {
    // The colour or pattern shows through the ring's clear middle; the ring hides the swatch's corners.
    engine::RectTransform* holder = kit::MakeRect(canvas, "SelectionFrame", anchor, position, {170, 170});
    // The swatch's half diagonal is about 83.4 units, just inside the ring's outer radius of 85,
    // so the corners stay under the ring. It starts without a sprite, and the caller sets what it
    // shows through the returned image.
    engine::Image* swatch = kit::MakeImage(holder, "CurrentSelected", nullptr, kit::Centre, {}, {118, 118});
    // Made after the swatch so that it is drawn on top.
    kit::MakeStretchedImage(holder, "Ring", kit::LoadSprite("Assets/Sprites/Palette/MagnifierRing.png"));
    return swatch;
}

// Returns the panel hidden; activating that entity shows the background and text together. The
// text box leaves margins of 30 at the sides and 20 above and below.
engine::Entity* MakeNote(engine::RectTransform* canvas, const std::string& name, const std::string& text) {
    engine::Image* panel = kit::MakeImage(canvas, name, kit::LoadSprite("Assets/Sprites/UI/Panel.png"), kit::Top,
                                          {0, -130}, {760, 170});
    kit::MakeText(panel->transform(), "Text", text, 60, kit::Centre, {0, 0}, {700, 130});
    panel->entity()->SetActive(false);
    return panel->entity();
}

// A little hop of the save button: the state the managers play when a save ends.
engine::Animator* AddSavingAnimation(engine::Button& save) {
    const engine::Vector3 rest{1, 1, 1}, up{1.25f, 1.25f, 1};
    engine::AnimationClip idle("Idle");
    engine::AnimationClip saving("Saving");
    // Grows to 1.25 in the first 0.15 seconds and settles over the next 0.3. OutBack overshoots,
    // so the button dips slightly below its normal size before ending exactly at rest.
    saving.AddScale(0, rest).AddScale(0.15f, up, engine::Ease::OutQuad).AddScale(0.45f, rest, engine::Ease::OutBack);
    auto* anim = save.entity()->AddComponent<engine::Animator>();
    anim->AddState("Idle", idle);
    anim->AddState("Saving", saving);
    return anim;
}

// Binds a click that moves the marker onto the button. The position is read at click time, so a
// button moved by a later layout is still marked correctly.
void MarkOnClick(engine::Button& button, engine::RectTransform& marker) {
    engine::Ref<engine::RectTransform> mark(&marker);
    engine::Ref<engine::Transform> at(button.transform());
    button.onClick.AddBound([mark, at] {
        if (!mark || !at) return;
        // World positions are used on both sides, so marker and button need not share a parent.
        mark->SetPosition(at->position());
    });
}

}  // namespace content::lab
