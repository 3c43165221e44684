// content/templates/ToolPanel.cpp
#include "content/templates/ToolPanel.h"

#include <string>
#include <vector>
#include "coloring/palettes/ColorPickerManger.h"
#include "coloring/palettes/ColorPlateScript.h"
#include "coloring/palettes/PaletteRecords.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/lab/LabKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/gfx/scene/ParticleSystem.h"
#include "engine/ui/ColorPickerPanel.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SoftShadow.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::coloring {

using engine::Vector2;

namespace {
// The sprites in these atlases are looked up by number, from "0" up, so a palette's order is its
// atlas's numbering.
constexpr const char* ColorAtlas = "Assets/SpriteAtlas/ColorPalette.spriteatlas";
constexpr const char* PatternAtlas = "Assets/SpriteAtlas/PatternPalette.spriteatlas";
constexpr const char* GlitterAtlas = "Assets/SpriteAtlas/GlitterPalette.spriteatlas";
constexpr const char* RealisticAtlas = "Assets/SpriteAtlas/RealisticPalette.spriteatlas";
// Used for the plates and for the colours read from the same atlas, which keeps both lists the
// same length and in step.
constexpr int ColorCount = 24;

// An entry's place in these two lists is also its plate number: Pink is entry 2 and goes with the
// plate named "2". Adding or moving a name needs the same change in the atlas.
const char* const Glitters[] = {"Gold", "Silver", "Pink", "Blue", "Green", "Purple", "Rainbow"};
const char* const Realistic[] = {"Wood", "Denim", "Leopard", "Grass", "Bricks", "Water"};
// The tool sounds in the particle brush's order (paintbrush .. bucketfill).
const char* const ToolSounds[] = {"paintbrush", "patterncolor", "glitterpen", "eraser", "paintspray", "bucketfill"};

// Reference-screen places, from the right edge's middle.
constexpr Vector2 StripCentre{-150, 0};
constexpr float StripHeight = 1200;
constexpr float ViewHeight = lab::StripViewHeight(StripHeight);
using lab::PlatePitch;  // the strips of the lab games and this panel snap alike
constexpr Vector2 PlateSize{160, 176};
// The board reaches from 680 to 280 units left of the screen's right edge; the 680 is the
// ToolPanelWidth that the header gives to screens, so the two change together.
constexpr Vector2 BoardCentre{-480, 20};
constexpr Vector2 BoardSize{400, 1210};
// The columns lie 85 units either side of the board's centre at -480. With tools 150 wide that
// leaves 20 between them.
constexpr float LeftColumn = -565, RightColumn = -395;
// Five rows of tools run 500, 332, 164, -4, -172, with 8 units between tools 160 tall.
constexpr float TopRow = 500, RowPitch = 168;
// The last tool row ends at -252 and this one starts at -320, so undo and delete stand apart from
// the tools.
constexpr float HistoryRow = -400;
constexpr Vector2 ToolSize{150, 160};
// The picker's backing is 760 wide, so it spans -1540 to -780 and stops 100 units short of the
// board.
constexpr Vector2 PickerCentre{-1160, 0};

// Unselected tools sit a little greyed, so the chosen one stands out beside its grown size.
constexpr engine::Color ActiveTint = engine::Color::white();
constexpr engine::Color InactiveTint{0.80f, 0.82f, 0.90f, 1};

engine::SpritePtr Tool(const std::string& art) { return kit::LoadSprite("Assets/Sprites/Tools/" + art + ".png"); }

// Makes one tool button in its unselected look: tinted grey, with a soft shadow that is already
// set up but switched off. Selecting a tool then needs no new components, just a change to these.
engine::Button* MakeTool(engine::RectTransform* canvas, const char* name, const char* art, Vector2 at) {
    engine::Button* b = kit::MakeButton(canvas, name, Tool(art), kit::Right, at, ToolSize);
    if (auto* image = b->GetComponent<engine::Image>()) image->color = InactiveTint;
    auto* shadow = b->entity()->AddComponent<engine::SoftShadow>();
    // The kit's ink is copied channel by channel to give it a lower alpha of its own.
    shadow->effectColor = engine::Color(kit::Ink.r, kit::Ink.g, kit::Ink.b, 0.35f);
    shadow->blurSize = 14;
    shadow->distance = 12;
    shadow->SetEnabled(false);
    return b;
}

/// A swatch template: a plate-sized button carrying a plate of the given kind, kept hidden.
engine::Button* MakeSwatchTemplate(engine::Transform* parent, const char* name, ColoringGames::MyPallateType type) {
    engine::Button* b = kit::MakeButton(parent, name, nullptr, kit::Top, {0, 0}, PlateSize);
    b->entity()->AddComponent<ColoringGames::ColorPlateScript>()->myPallateType = type;
    b->entity()->SetActive(false);
    return b;
}

/// A strip content that stacks the swatches the panel makes in it (the panel makes them once the
/// scene is built), with room above the first and below the last so each can reach the ring in
/// the middle of the view.
engine::RectTransform* MakeStripContent(engine::RectTransform* viewport, const char* name) {
    // The starting height of one view is a placeholder; the size fitter below replaces it with the
    // height of the stacked swatches and their padding.
    engine::RectTransform* content = kit::MakeRect(viewport, name, kit::Top, {0, 0}, {200, ViewHeight});
    // With the pivot on the top edge the content grows downwards as swatches are added, and the
    // first one keeps its place.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    auto* column = content->entity()->AddComponent<engine::VerticalLayoutGroup>();
    // Half a view less half a pitch brings the first and last swatch to about the middle of the
    // view at the ends of the scroll. For example, a view of 1100 and a pitch of 200 would give
    // 450.
    const int pad = static_cast<int>(ViewHeight / 2 - PlatePitch / 2);
    column->padding.top = column->padding.bottom = pad;
    // The gap is what remains of the pitch after the plate, so neighbouring plates' centres lie
    // exactly PlatePitch apart, the step the strip snaps by. Changing the plate's height leaves
    // that step alone.
    column->spacing = PlatePitch - PlateSize.y;
    column->childAlignment = engine::TextAlignment::UpperCenter;
    // The layout moves the swatches but leaves their size alone, so they keep PlateSize.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    content->entity()->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

// Collects the sprites named "0" to count - 1. An entry is added for each number, whatever the
// lookup gives, so an index in the result is always the plate's number.
std::vector<engine::SpritePtr> AtlasPlates(const char* atlas, size_t count) {
    std::vector<engine::SpritePtr> plates;
    for (size_t i = 0; i < count; ++i) plates.push_back(kit::AtlasSprite(atlas, std::to_string(i)));
    return plates;
}

// The free colour picker over the picture. The colour the child settles on becomes the panel's
// colour, as a swatch's would, and the picker closes.
ColoringGames::ColorPickerManger* MakePicker(engine::RectTransform* canvas, engine::RectTransform* plates,
                                             PaintingGame::RightPanelItems* panel) {
    engine::RectTransform* rect = kit::MakeRect(canvas, "ColorPicker", kit::Right, PickerCentre, {600, 760});
    // The backing is a child of the picker's rect, so the two show and hide together. It is larger
    // than the rect, 760 by 940 against 600 by 760, and frames the controls.
    engine::Image* back = kit::MakeImage(rect, "Panel", kit::LoadSprite("Assets/Sprites/UI/Panel.png"), kit::Centre, {0, -10},
                                         {760, 940});
    back->raycastTarget = true;  // taps on the panel stay on it
    auto* picker = rect->entity()->AddComponent<engine::ColorPickerPanel>();
    picker->font = engine::Font::Find(kit::FontName);
    rect->entity()->SetActive(false);
    // The manager has an entity of its own outside the canvas, so it stays active while the picker
    // it opens and closes is hidden.
    auto* manager = engine::Entity::Create("ColorPickerManger")->AddComponent<ColoringGames::ColorPickerManger>();
    manager->ColorPickerObj = rect->entity();
    manager->colorPallet = plates;
    // The callback holds Refs and tests them, because the panel or the manager may be destroyed
    // before the picker's last event.
    engine::Ref<PaintingGame::RightPanelItems> ref(panel);
    engine::Ref<ColoringGames::ColorPickerManger> pickerRef(manager);
    // The picker closes and the veil comes off before the colour is handed on, so the strip is
    // uncovered by the time the panel reacts. The null first argument is there because no swatch
    // was tapped. If the panel is gone, nothing happens at all.
    picker->onColorChosen.AddBound([ref, pickerRef](engine::Color c) {
        if (!ref) return;
        if (pickerRef) pickerRef->SetPicker(false);
        if (ref->disablePanel) ref->disablePanel->SetActive(false);
        ref->Cb_OnColorPaletteClicked(nullptr, c);
    });
    return manager;
}

// Builds the particle system, its audio source and the controller that holds both on one entity.
// The entity is off meanwhile, so nothing that runs on activation finds the references or the
// sound list unset.
ColoringPlugin::ParticleSystemController* MakeToolParticles(engine::Transform* parent) {
    engine::Entity* e = engine::Entity::Create("ToolParticles", parent);
    e->SetActive(false);
    auto* system = e->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.startLifetime = engine::MinMaxFloat(0.4f, 0.8f);
    system->main.startSpeed = engine::MinMaxFloat(0.5f, 1.5f);
    system->main.startSize = engine::MinMaxFloat(0.12f, 0.3f);
    // In world space the particles already out stay where they were emitted while the entity moves
    // on, which leaves a trail.
    system->main.simulationSpace = engine::ParticleSimulationSpace::World;
    // A ceiling well above normal use: 40 a second living at most 0.8 seconds makes about 32 at
    // once.
    system->main.maxParticles = 120;
    system->emission.rateOverTime = 40;
    system->shape.shapeType = engine::ParticleShapeType::Circle;
    system->shape.radius = 0.15f;
    system->sortingOrder = 50;
    auto* source = e->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* controller = e->AddComponent<ColoringPlugin::ParticleSystemController>();
    controller->m_ParticleSystem = system;
    controller->_audioSource = source;
    // The index is cast straight to the brush type, so entry 3, "eraser", becomes the sound of
    // brush type 3. Reordering ToolSounds without the enum would give tools each other's sounds.
    for (size_t i = 0; i < std::size(ToolSounds); ++i)
        controller->sfxs.push_back({static_cast<LearnToDraw::SpriteColoring::Scripts::BrushType>(i),
                                    kit::Load<engine::AudioClip>(std::string("Assets/Audio/SFX/") + ToolSounds[i] + ".wav")});
    e->SetActive(true);
    return controller;
}
}  // namespace

// Builds the pieces from back to front, since later siblings on a canvas draw over earlier ones:
// board, strip, ring, tools, then the picker. The panel component is created switched off, filled
// in along the way and activated near the end. The caller gets plain pointers to what was made.
ToolPanel MakeToolPanel(engine::RectTransform* canvas) {
    ToolPanel out;
    engine::Image* board =
        kit::MakeImage(canvas, "ToolBoard", kit::LoadSprite("Assets/Sprites/UI/Panel.png"), kit::Right, BoardCentre, BoardSize);

    // The palette strip: one view, four contents; the panel shows one at a time.
    engine::ScrollRect* scroll = lab::MakeStripView(canvas, "PaletteStrip", kit::Right, StripCentre, StripHeight);
    // The viewport's parent is the strip's outer entity. The veil goes there, beside the viewport
    // and after it, so it covers the swatches without scrolling with them; the same entity is
    // returned as out.strip.
    engine::RectTransform* viewport = scroll->viewport.get();
    engine::Transform* strip = viewport->parent();
    engine::RectTransform* colors = MakeStripContent(viewport, "Colors");
    engine::RectTransform* patterns = MakeStripContent(viewport, "Patterns");
    engine::RectTransform* glitters = MakeStripContent(viewport, "Glitters");
    engine::RectTransform* realistic = MakeStripContent(viewport, "Realistic");
    // The strip starts on the colours; the other three contents share the viewport until the panel
    // picks one.
    scroll->content = colors;
    // Shown over the strip while the eraser or the picker is on: the swatches then paint white.
    engine::Image* veil = kit::MakeImage(strip, "DisablePanel", nullptr, kit::Centre, {0, 4}, {200, ViewHeight});
    veil->color = engine::Color(1, 0.97f, 0.91f, 0.6f);
    // The veil is a tint alone: touches pass through it to the swatches.
    veil->raycastTarget = false;
    veil->entity()->SetActive(false);
    // The ring hangs on the canvas at the strip's centre, so it stays put while the swatches move
    // beneath it.
    engine::Entity* ring = lab::MakeMagnifier(canvas, StripCentre, kit::Right);

    engine::Entity* e = engine::Entity::Create<engine::RectTransform>("RightPanel", canvas);
    // Kept off until the fields below are set, because activation is when the panel may start to
    // use them. A new field belongs before the SetActive(true) further down.
    e->SetActive(false);
    auto* p = e->AddComponent<PaintingGame::RightPanelItems>();
    p->patternSwatchTemplate = MakeSwatchTemplate(e->transform(), "PatternSwatch", ColoringGames::MyPallateType::Pallete)->entity();
    p->colorSwatchTemplate = MakeSwatchTemplate(e->transform(), "ColorSwatch", ColoringGames::MyPallateType::Color);
    p->disablePanel = veil->entity();
    p->_coloringManger.resize(1);  // slot 0: the character on screen, once the screen has one

    // A pointer to member lets one loop make each button and store it in its own panel field, and
    // lets the pieces list at the end read the same fields back.
    struct Slot {
        engine::Ref<engine::Button> PaintingGame::RightPanelItems::*field;
        const char* name;
        const char* art;
    };
    // The order here is the order on the board, left to right and then down.
    const Slot slots[] = {
        {&PaintingGame::RightPanelItems::pencilBtn, "Pencil", "ToolPencil"},
        {&PaintingGame::RightPanelItems::crayonBtn, "Crayon", "ToolCrayon"},
        {&PaintingGame::RightPanelItems::watercolorBtn, "Watercolor", "ToolWatercolor"},
        {&PaintingGame::RightPanelItems::brushBtn, "Spray", "ToolSpray"},
        {&PaintingGame::RightPanelItems::fillBtn, "Fill", "ToolFill"},
        {&PaintingGame::RightPanelItems::patternBtn, "Pattern", "ToolPattern"},
        {&PaintingGame::RightPanelItems::glitterBtn, "Glitter", "ToolGlitter"},
        {&PaintingGame::RightPanelItems::realisticBtn, "Realistic", "ToolRealistic"},
        {&PaintingGame::RightPanelItems::eraserBtn, "Eraser", "ToolEraser"},
        {&PaintingGame::RightPanelItems::pickerBtn, "Picker", "ToolPalette"},
    };
    // Even entries go left and odd ones right, two to a row. Pattern, entry 5, is in row 2 on the
    // right at y 500 - 336 = 164; Picker, entry 9, is in row 4 at -172. An eleventh entry would
    // land at -340 and run into the undo button.
    for (size_t i = 0; i < std::size(slots); ++i) {
        const float x = i % 2 == 0 ? LeftColumn : RightColumn;
        const float y = TopRow - RowPitch * static_cast<float>(i / 2);
        p->*(slots[i].field) = MakeTool(canvas, slots[i].name, slots[i].art, {x, y});
    }
    out.undoButton = kit::MakeButton(canvas, "UndoButton", kit::LoadSprite("Assets/Sprites/UI/UndoButton.png"), kit::Right,
                                     {LeftColumn, HistoryRow}, ToolSize);
    out.deleteButton = kit::MakeButton(canvas, "DeleteButton", kit::LoadSprite("Assets/Sprites/UI/DeleteButton.png"),
                                       kit::Right, {RightColumn, HistoryRow}, ToolSize);
    p->historyRect = static_cast<engine::RectTransform*>(out.undoButton->transform());
    p->deleteRect = static_cast<engine::RectTransform*>(out.deleteButton->transform());

    // Plates and colours come from the same atlas with the same count, so plate i shows colour i.
    p->colorPalette = AtlasPlates(ColorAtlas, ColorCount);
    p->colorPaletteListAsset = std::make_shared<ColoringGames::ColorPaletteListAsset>();
    p->colorPaletteListAsset->colorPaletteList = lab::PlateColors(ColorAtlas, ColorCount);
    // The pattern swatches paint their motifs in the colours their plates show them in.
    for (const lab::PatternArt& art : lab::Patterns)
        p->patternPalette.push_back(kit::LoadSprite(std::string("Assets/Sprites/Patterns/Colored/Pattern") + art.name + ".png"));
    // Counted from the table that the loop above walks, so there is one plate for each pattern;
    // the glitter and realistic lists are paired the same way.
    p->patternSwatchArt = AtlasPlates(PatternAtlas, std::size(lab::Patterns));
    for (const char* g : Glitters) p->glitterPalette.push_back(kit::LoadSprite(std::string("Assets/Sprites/Glitter/Glitter") + g + ".png"));
    p->glitterSwatchArt = AtlasPlates(GlitterAtlas, std::size(Glitters));
    for (const char* r : Realistic)
        p->realisticPalette.push_back(kit::LoadSprite(std::string("Assets/Sprites/Realistic/Realistic") + r + ".png"));
    p->realisticSwatchArt = AtlasPlates(RealisticAtlas, std::size(Realistic));

    // Made after the panel, because the picker's callback refers to it, and after the tools, so
    // the open picker draws over them.
    p->pickerMang = MakePicker(canvas, colors, p);
    p->rect1 = static_cast<engine::RectTransform*>(ring->transform());
    p->colorParent = colors;
    p->palleteParent = patterns;
    p->glitterParent = glitters;
    p->realisticParent = realistic;
    p->scrollRect = scroll;
    p->activeColor = ActiveTint;
    p->inactiveColor = InactiveTint;
    p->scaleValue = 1.2f;
    // Gives a null texture when the sprite did not load, so a missing brush image leaves its field
    // empty and the panel is still built.
    auto texture = [](const char* address) {
        engine::SpritePtr s = kit::LoadSprite(address);
        return s ? s->texture() : nullptr;
    };
    p->defaultBrush = texture("Assets/Sprites/Brushes/BrushSoftRound.png");
    p->crayonBrush = texture("Assets/Sprites/Brushes/BrushMarker.png");
    p->watercolorBrush = texture("Assets/Sprites/Brushes/GradientStamp.png");
    p->sprayTex = texture("Assets/Sprites/Brushes/BrushSpraySpeckle.png");
    p->_brushPicker = kit::Load<engine::AudioClip>("Assets/Audio/SFX/PencilPick.wav");
    p->_glitterColorPicker = p->_brushPicker;
    p->_trash = kit::Load<engine::AudioClip>("Assets/Audio/SFX/RemoveSticker.wav");
    // The swatch templates below this entity stay hidden, since each was switched off by itself.
    e->SetActive(true);

    // The buttons and the panel are separate entities, so the handlers test a Ref and do nothing
    // once the panel is gone.
    engine::Ref<PaintingGame::RightPanelItems> ref(p);
    out.undoButton->onClick.AddBound([ref] { if (ref) ref->OnUndoBtnClicked(); });
    out.deleteButton->onClick.AddBound([ref] {
        if (!ref) return;
        ref->OnDeleteBtnClicked();
        ref->DustbinButtonClick();
    });
    out.panel = p;
    // With no parent the effect lives in the world, not on the canvas, and so it is not listed
    // among the pieces.
    out.particles = MakeToolParticles(nullptr);
    out.strip = strip->entity();
    out.ring = ring;
    // The swatches and the veil are not listed by themselves: they are under the strip and hide
    // with it. The picker is listed even though it starts hidden, since it may be open when the
    // pieces are put away.
    for (engine::Entity* piece : {board->entity(), strip->entity(), ring, p->pickerMang->ColorPickerObj.get(),
                                  out.undoButton->entity(), out.deleteButton->entity()})
        out.pieces.push_back(piece);
    // The loop over the same table above has filled each of these fields, so they can be followed
    // without a test.
    for (const Slot& slot : slots) out.pieces.push_back((p->*(slot.field))->entity());
    return out;
}

}  // namespace content::coloring
