// content/scenes/TapToFillKit.cpp
#include "content/scenes/TapToFillKit.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "content/scenes/LabPlaceholderArt.h"
#include "content/scenes/SceneKit.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace content::lab {

using engine::Vector2;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {
// Zorbel Brights, the plates of the colour palette.
const engine::Color32 PaletteColors[] = {
    {255, 79, 94, 255},  {255, 92, 154, 255}, {255, 154, 60, 255}, {255, 210, 63, 255}, {181, 230, 85, 255},
    {92, 203, 95, 255},  {61, 219, 181, 255}, {79, 195, 247, 255}, {47, 127, 224, 255}, {140, 108, 255, 255},
    {155, 63, 184, 255}, {139, 90, 60, 255},  {255, 227, 199, 255}, {46, 36, 87, 255},
};
constexpr float PlateSize = 112;
constexpr float StripY = 110;

engine::Transform* MakePalette(engine::RectTransform* canvas, const std::string& name) {
    engine::Image* panel = kit::MakeImage(canvas, name + "Panel", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                          kit::Bottom, {60, StripY}, {1640, 190});
    engine::RectTransform* view = kit::MakeStretched(panel->transform(), name + "View");
    engine::RectTransform* palette = kit::MakeStretched(view, name);
    auto* row = palette->entity()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 4;
    row->childAlignment = engine::TextAlignment::MiddleCenter;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    return palette;
}
}  // namespace

engine::Camera* MakePageCamera(float orthographicSize, engine::Color background, bool orthographic) {
    engine::Entity* e = engine::Entity::Create("Main Camera");
    e->tag = "MainCamera";
    e->transform()->SetPosition({0, 0, -10});
    auto* cam = e->AddComponent<engine::Camera>();
    cam->orthographic = orthographic;
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = background;
    e->AddComponent<engine::Physics2DRaycaster>();
    return cam;
}

void FitPicture(engine::Entity& picture, int width, int height, engine::Vector3 centre, Vector2 fit) {
    // FitScale fits a view of half height h and aspect a; the box is such a view.
    const float scale = Template::FitScale(width, height, fit.y / 2, fit.x / fit.y);
    picture.transform()->SetLocalScale({scale, scale, 1});
    picture.transform()->SetPosition(centre);
}

engine::Entity* MakeLinePicture(const std::string& entityName, const std::string& pictureName, engine::Vector3 centre,
                                Vector2 fit, std::optional<::Coloring::StoredPicture>* stored) {
    std::optional<::Coloring::StoredPicture> picture = Template::LoadLibraryPicture(pictureName);
    if (!picture) return nullptr;
    engine::Entity* e = engine::Entity::Create(entityName);
    Template::ShowLineArt(*e, *picture);
    FitPicture(*e, picture->width(), picture->height(), centre, fit);
    if (stored) *stored = std::move(picture);
    return e;
}

engine::Button* MakeToolButton(engine::Transform* parent, const std::string& name, const std::string& art,
                               const std::string& label, Vector2 anchor, Vector2 position) {
    engine::Button* b = kit::MakeButton(parent, name, kit::LoadSprite(art), anchor, position, {200, 214});
    if (!label.empty()) {
        engine::Text* t = kit::MakeText(b->transform(), "Label", label, label.size() > 6 ? 32 : 40, kit::Centre, {0, 14}, {190, 80},
                                        engine::Color::white());
        t->entity()->SetActive(true);
    }
    return b;
}

ToolBar MakeToolBar(engine::RectTransform* canvas, bool withHistory) {
    ToolBar t;
    auto marker = [&](const std::string& name, float y) {
        engine::Image* m = kit::MakeImage(canvas, name, PlateSprite(), kit::Left, {150, y}, {236, 236});
        m->color = engine::Color(1.0f, 0.82f, 0.25f, 1.0f);
        return static_cast<engine::RectTransform*>(m->transform());
    };
    engine::RectTransform* toolMark = t.toolMarker = marker("ToolMarker", 330);
    engine::RectTransform* modeMark = t.modeMarker = marker("ModeMarker", -110);
    const std::string ui = "Assets/Sprites/UI/";
    t.brush = MakeToolButton(canvas, "BrushTool", ui + "ButtonRoundSky.png", "Brush", kit::Left, {150, 330});
    t.bucket = MakeToolButton(canvas, "BucketTool", ui + "ButtonRoundTangerine.png", "Fill", kit::Left, {150, 110});
    t.colors = MakeToolButton(canvas, "ColorTool", ui + "ButtonRoundBerry.png", "Colors", kit::Left, {150, -110});
    t.patterns = MakeToolButton(canvas, "PatternTool", ui + "ButtonRoundGrape.png", "Patterns", kit::Left, {150, -330});
    MarkOnClick(*t.brush, *toolMark);
    MarkOnClick(*t.bucket, *toolMark);
    MarkOnClick(*t.colors, *modeMark);
    MarkOnClick(*t.patterns, *modeMark);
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
    const engine::SpritePtr plate = PlateSprite();
    int i = 0;
    for (engine::Color32 c : PaletteColors) {
        engine::Button* b = kit::MakeButton(p.colors, std::to_string(i++), plate, kit::Centre, {}, {PlateSize, PlateSize});
        b->GetComponent<engine::Image>()->color = engine::Color(c);
    }
    p.patterns = MakePalette(canvas, "PatternPalette");
    const engine::SpritePtr ring = RingSprite();
    i = 0;
    for (const engine::SpritePtr& tile : PatternSprites()) {
        engine::Button* b = kit::MakeButton(p.patterns, std::to_string(i++), tile, kit::Centre, {}, {PlateSize, PlateSize});
        kit::MakeStretchedImage(b->transform(), "Ring", ring);
    }
    p.patterns->parent()->parent()->entity()->SetActive(false);
    return p;
}

engine::Image* MakeSwatch(engine::RectTransform* canvas, Vector2 anchor, Vector2 position) {
    engine::Image* frame = kit::MakeImage(canvas, "SelectionFrame", PlateSprite(), anchor, position, {170, 170});
    frame->color = kit::Ink;
    engine::Image* swatch = kit::MakeImage(frame->transform(), "CurrentSelected", nullptr, kit::Centre, {}, {118, 118});
    kit::MakeStretchedImage(swatch->transform(), "Ring", RingSprite());
    return swatch;
}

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
    saving.AddScale(0, rest).AddScale(0.15f, up, engine::Ease::OutQuad).AddScale(0.45f, rest, engine::Ease::OutBack);
    auto* anim = save.entity()->AddComponent<engine::Animator>();
    anim->AddState("Idle", idle);
    anim->AddState("Saving", saving);
    return anim;
}

void MarkOnClick(engine::Button& button, engine::RectTransform& marker) {
    engine::Ref<engine::RectTransform> mark(&marker);
    engine::Ref<engine::Transform> at(button.transform());
    button.onClick.AddBound([mark, at] {
        if (!mark || !at) return;
        mark->SetPosition(at->position());
    });
}

}  // namespace content::lab
