// content/scenes/LineBrushScene.cpp
// "Line Brush", a lab game: draw lines with a finger on the framed paper, or circles by two taps
// (centre, then a point on the rim), in a colour from the picker.
#include "coloring/palettes/PaintBrush.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/LabKit.h"
#include "content/scenes/lab/LineBrushPanel.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/ui/ColorPickerPanel.h"

namespace content::scenes {

using engine::Vector2;

namespace {
constexpr Vector2 PaperCentre{-110, 40};
// Drawn with the sprites, in their sorting: over the paper, under its frame.
constexpr const char* LineShader = "Sprites/Default";
// The first colour: Grape.
constexpr engine::Color StartColor{0x8C / 255.f, 0x6C / 255.f, 1, 1};
// The dot sprite is 2 units across; lines are 0.2 wide.
constexpr float DotScale = ColoringGames::PaintBrush::LineWidth / 2;
constexpr float ButtonsX = 830, ButtonsTop = 420, ButtonsPitch = 230;
}  // namespace

void BuildLineBrush() {
    kit::EnsureEventSystem();
    lab::LabWorld world = lab::MakeLabWorld("LineBrush", PaperCentre);

    engine::Entity* head = engine::Entity::Create("Lines");
    // The dot every line starts and ends with: a live sprite the brush copies, kept out of view.
    engine::Entity* dot = engine::Entity::Create("Dot", head->transform());
    dot->transform()->SetPosition({-1000, -1000, 0});
    dot->transform()->SetLocalScale({DotScale, DotScale, 1});
    auto* dotRenderer = dot->AddComponent<engine::SpriteRenderer>();
    dotRenderer->sprite = kit::LoadSprite("Assets/Sprites/Brushes/LineDot.png");
    dotRenderer->color = StartColor;
    dotRenderer->sortingOrder = 1;  // over the lines it caps

    engine::Entity* brushEntity = engine::Entity::Create("LineBrush");
    brushEntity->SetActive(false);
    // The panel first: it runs before the brush each frame and keeps button presses from it.
    auto* panel = brushEntity->AddComponent<lab::LineBrushPanel>();
    auto* brush = brushEntity->AddComponent<ColoringGames::PaintBrush>();
    brush->pixel = dot;
    brush->head = head->transform();
    brush->shade = engine::Shader::Find(LineShader);
    brush->lrMat = std::make_shared<engine::Material>(brush->shade);
    brush->lrMat->SetColor(StartColor);

    engine::RectTransform* canvas = kit::MakeCanvas("LineBrushCanvas");
    lab::FollowCanvas(world, canvas);
    lab::MakeTitle(canvas, "Line Brush");

    // The picker lays its controls over its own rect; the panel behind it reaches past that rect
    // by its border, so nothing touches the panel's edge.
    engine::RectTransform* pickerRect = kit::MakeRect(canvas, "ColorPicker", kit::Centre, PaperCentre, {600, 760});
    engine::Image* pickerPanel = kit::MakeImage(pickerRect, "Panel", kit::LoadSprite("Assets/Sprites/UI/Panel.png"),
                                                kit::Centre, {0, -10}, {760, 940});
    pickerPanel->raycastTarget = true;  // taps on the panel stay on it
    auto* picker = pickerRect->entity()->AddComponent<engine::ColorPickerPanel>();
    picker->font = engine::Font::Find(kit::FontName);
    pickerRect->entity()->SetActive(false);
    brush->colorPicker = picker;

    panel->paintBrush = brush;
    panel->picker = picker;
    engine::Ref<lab::LineBrushPanel> ref(panel);
    struct Item { const char* art; void (lab::LineBrushPanel::*action)(); };
    const Item items[] = {{"ToolLine", &lab::LineBrushPanel::ChooseLine},
                          {"ToolCircle", &lab::LineBrushPanel::ChooseCircle},
                          {"ToolPalette", &lab::LineBrushPanel::OpenPicker}};
    for (size_t i = 0; i < std::size(items); ++i) {
        engine::Button* b = kit::MakeButton(canvas, items[i].art,
                                            kit::LoadSprite(std::string("Assets/Sprites/Tools/") + items[i].art + ".png"),
                                            kit::Centre, {ButtonsX, ButtonsTop - ButtonsPitch * float(i)}, {180, 192});
        auto action = items[i].action;
        b->onClick.AddBound([ref, action] {
            if (ref) (ref.get()->*action)();
        });
        if (i == 0) panel->lineButton = b;
        if (i == 1) panel->circleButton = b;
    }
    engine::Button* clear = kit::MakeButton(canvas, "ToolClear", kit::LoadSprite("Assets/Sprites/Tools/ToolClear.png"),
                                            kit::Centre, {ButtonsX, ButtonsTop - ButtonsPitch * 3}, {180, 192});
    engine::Ref<ColoringGames::PaintBrush> brushRef(brush);
    clear->onClick.AddBound([brushRef] {
        if (brushRef) brushRef->Clear();
    });
    brushEntity->SetActive(true);
}

}  // namespace content::scenes
