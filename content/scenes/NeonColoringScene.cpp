// content/scenes/NeonColoringScene.cpp
// "Scene8_NeonColoringScreen": the chosen picture as a dark trace in the middle of a night sky,
// glowing trails drawn over it; the top bar holds back, zoom, undo, clear, the finished button
// and the camera; the right-hand panel switches between the colours, the stickers and the
// brush sizes.
#include <string>
#include "coloring/glow/CategoryHighlighter.h"
#include "coloring/glow/DeleteSticker.h"
#include "coloring/glow/GameSceneController.h"
#include "coloring/glow/NeonSceneHandler.h"
#include "coloring/glow/SelectCurrentColor.h"
#include "coloring/glow/drawTrail.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SceneKit.h"
#include "content/templates/glow/GlowPages.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ui/Physics2DRaycaster.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace content::scenes {

using engine::Color;
using engine::Vector2;
using ColoringGames::GameSceneController;
using ColoringGames::drawTrail;

namespace {
// Builds the glow drawing scene around two components: drawTrail, which owns the trails, and
// GameSceneController, which owns the tools, panels and stickers. Both sit on inactive entities
// while the camera, trace area, top bar, tool panel, overlays and messages are made and stored in
// their fields. Button callbacks hold checked references and go to one component or the other,
// partly by command strings and template keys that have to match exactly. The UI layer is applied
// once the canvas is complete. Then the drawing manager is activated, and the controller after it.
const std::string Ui = "Assets/Sprites/UI/";
const std::string Glow = "Assets/Sprites/Glow/";
constexpr Color Night{0.055f, 0.04f, 0.15f, 1};
// Used twice: as the camera's starting size and as the farthest zoom out, so the player can never
// zoom out beyond the opening view.
constexpr float CameraSize = 5;
constexpr float PanelWidth = 420, PanelHeight = 1180;
constexpr Vector2 TopButton{190, 203};
constexpr float ScrollForce = 1400;
// World-space trail widths, one button each. The button sizes and places are worked out from the
// index, so the order here is also the order on the panel, thinnest at the top.
constexpr float BrushWidths[] = {0.07f, 0.13f, 0.22f};

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return kit::Load<engine::AudioClip>("Assets/Audio/SFX/" + name + ".wav");
}

// Sets the layer on the transform and, by recursion, on everything below it. Objects added later
// are not touched, so it has to run after the hierarchy is finished.
void OnLayer(engine::Transform* t, int layer) {
    t->entity()->layer = layer;
    for (engine::Transform* c : t->children()) OnLayer(c, layer);
}

// Adds a callback and hands the button back, so it can wrap a button that is still being made.
// Callbacks add up: binding twice runs both.
template <class F>
engine::Button* Bind(engine::Button* b, F f) {
    b->onClick.AddBound(std::move(f));
    return b;
}

// The bar along the top, starting above the screen; the controller slides it in.
engine::RectTransform* MakeTopPanel(engine::RectTransform* canvas) {
    engine::RectTransform* bar = kit::MakeRect(canvas, "TopPanel", kit::Top, {0, 450}, {1500, 230});
    return bar;
}

// The bar's buttons share one size and height and differ only in x; the callers place them 220
// apart, from -640 to 460.
engine::Button* TopButtonAt(engine::RectTransform* bar, const std::string& name, const std::string& sprite, float x) {
    return kit::MakeButton(bar, name, kit::LoadSprite(sprite), kit::Centre, {x, 0}, TopButton);
}

// A vertical list in the panel, its viewport masking it, with arrows that throw it up and down.
engine::ScrollRect* MakeList(engine::RectTransform* panel, const std::string& name, Vector2 cell, int columns,
                             drawTrail* trail, bool stickers) {
    engine::RectTransform* viewport = kit::MakeRect(panel, name, kit::Centre, {0, -10}, {PanelWidth - 40, 820});
    // Fully transparent, so the viewport has a graphic of its own without hiding the card behind
    // it.
    viewport->entity()->AddComponent<engine::Image>()->color = Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    // The height starts at 0 and is set by the size fitter from the grid's rows. With anchor and
    // pivot both at the top, the content grows downwards and its first row stays at the top of the
    // viewport.
    engine::RectTransform* content = kit::MakeRect(viewport, "Content", kit::Top, {0, 0}, {PanelWidth - 40, 0});
    content->SetPivot({0.5f, 1});
    auto* grid = content->entity()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {18, 18};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // The columns have to fit the 380 units of width. Two colour cells take 150 + 18 + 150 = 318,
    // and two sticker cells take 338; a third column would not fit in either list.
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAlignment::UpperCenter;
    content->entity()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->entity()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    engine::Ref<drawTrail> ref(trail);
    // One pass for each arrow. The viewport reaches from 400 down to -420, and the arrows, 139
    // high at 490 and -500, stay about 10 units clear of it.
    for (int dir : {1, -1}) {
        engine::Button* arrow = kit::MakeButton(panel, name + (dir > 0 ? "Up" : "Down"),
                                                kit::LoadSprite(Glow + (dir > 0 ? "UpArrow.png" : "DownArrow.png")),
                                                kit::Centre, {0, dir > 0 ? 490.0f : -500.0f}, {130, 139});
        // The sign is turned round: the up arrow sends -1400 and the down arrow +1400.
        const float force = ScrollForce * float(-dir);
        Bind(arrow, [ref, force, stickers] {
            if (!ref) return;
            // The trail component keeps the two lists in separate fields, so the flag picks the
            // call that moves this one. The builder has to store the returned list in the matching
            // field, or the arrows have nothing to act on.
            if (stickers) ref->ScrollControlSticker(force);
            else ref->ScrollControl(force);
        });
    }
    return scroll;
}

engine::Entity* MakeMessagePanel(engine::RectTransform* canvas, const std::string& name, const std::string& message,
                                 std::function<void()> close) {
    // The blocker is the parent of the box, so switching this one entity shows or hides the
    // dimming and the message together. That entity is what the function returns.
    engine::Image* blocker = kit::MakeBlocker(canvas, name);
    blocker->color = Color(0.02f, 0.01f, 0.08f, 0.6f);
    engine::Image* box = kit::MakeImage(blocker->transform(), "Box", kit::LoadSprite(Ui + "PopupFrame.png"), kit::Centre,
                                        {0, 0}, {1000, 560});
    box->type = engine::Image::Type::Sliced;
    kit::MakeText(box->transform(), "Message", message, 64, kit::Centre, {0, 70}, {860, 260});
    // The button does nothing but run the callback given by the caller; it does not hide the panel
    // itself, so the callback has to see to that.
    Bind(kit::MakeButton(box->transform(), "OkButton", kit::LoadSprite(Ui + "OkButton.png"), kit::Bottom, {0, 130},
                         {200, 214}),
         std::move(close));
    blocker->entity()->SetActive(false);
    return blocker->entity();
}
}  // namespace

void BuildNeonColoringScreen() {
    kit::EnsureEventSystem();

    engine::Entity* camEntity = engine::Entity::Create("Main Camera");
    camEntity->tag = "MainCamera";
    camEntity->transform()->SetPosition({0, 0, -10});
    auto* camera = camEntity->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CameraSize;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Night;
    camEntity->AddComponent<engine::Physics2DRaycaster>();
    auto* zoom = camEntity->AddComponent<ColoringGames::Zoom>();
    zoom->cam = camera;
    // A smaller orthographic size means a closer view: 5 / 1.6 allows a little over three times
    // magnification.
    zoom->zoomOutMin = 1.6f;
    zoom->zoomOutMax = CameraSize;
    // Starts switched off, so that touches draw at first. The controller receives the component
    // below and the "Zoom" command goes through it.
    zoom->SetEnabled(false);

    engine::RectTransform* canvas = kit::MakeCanvas("NeonColoringCanvas");

    // The drawing: the trace area, the trails' parent and the drawing manager in it.
    engine::Entity* drawing = engine::Entity::Create("Drawing");
    // The name is taken from drawTrail's own constant and not typed again, so the two cannot drift
    // apart.
    engine::Entity* trace = engine::Entity::Create(drawTrail::TraceImageName, drawing->transform());
    // The touch area is a little larger than the page, by 0.3 at each side and 0.2 at the top and
    // bottom, so a stroke may begin just outside the picture's edge.
    trace->AddComponent<engine::BoxCollider2D>()->SetSize({templates::GlowPageSide + 0.6f, templates::GlowPageSide + 0.4f});
    engine::Entity* manager = engine::Entity::Create("DrawManager", drawing->transform());
    // Inactive until the end of the build: its camera, trace and colour list are filled in at
    // different points below, and it should not run before it has them all.
    manager->SetActive(false);
    auto* click = manager->AddComponent<engine::AudioSource>();
    click->SetClip(Sound("ButtonClick"));
    // Without this the click would sound by itself when the manager is activated; the shutter
    // sound below needs the same.
    click->SetPlayOnAwake(false);
    auto* trail = manager->AddComponent<drawTrail>();
    // The first key belongs to the first colour. The top bar's swatch starts with TrailColors[0]
    // and the first mark is the visible one, so these three have to change together.
    trail->trailTemplate = templates::TrailKey(1);
    trail->penTemplate = templates::PenKey;
    trail->traceImage = trace;
    trail->MainCamera = camera;
    trail->audioSource = click;

    engine::Entity* pictureEntity = engine::Entity::Create("Picture");
    // Inactive for the same reason as the manager; its panels, selectors and overlays are stored
    // as they are created.
    pictureEntity->SetActive(false);
    auto* game = pictureEntity->AddComponent<GameSceneController>();
    game->m_TraceImage = trace;
    game->m_DrawManager = manager;
    game->m_MainCamera = camera;
    game->zoom = zoom;
    auto* shutter = pictureEntity->AddComponent<engine::AudioSource>();
    shutter->SetClip(Sound("CameraShutter"));
    shutter->SetPlayOnAwake(false);
    game->cameraSound = shutter;
    engine::Ref<GameSceneController> g(game);
    engine::Ref<drawTrail> t(trail);

    // The top bar.
    engine::RectTransform* top = MakeTopPanel(canvas);
    // GameSwitch takes its command as text, so a misspelt word would still compile. Back, zoom and
    // camera go this way, while undo, clear and finish call the trail component directly.
    Bind(TopButtonAt(top, "BackButton", Ui + "BackButton.png", -640), [g] { if (g) g->GameSwitch("Back"); });
    engine::Button* zoomButton = TopButtonAt(top, "ZoomButton", Glow + "ZoomTool.png", -420);
    Bind(zoomButton, [g] { if (g) g->GameSwitch("Zoom"); });
    game->m_ZoomButton = zoomButton->GetComponent<engine::Image>();
    Bind(TopButtonAt(top, "UndoButton", Ui + "UndoButton.png", -200), [t] { if (t) t->UndoTrail(); });
    Bind(TopButtonAt(top, "ClearButton", Ui + "DeleteButton.png", 20), [t] { if (t) t->DeleteAllDrawing(); });
    Bind(TopButtonAt(top, "CompleteButton", Ui + "OkButton.png", 240), [t] { if (t) t->AfterComplete(); });
    Bind(TopButtonAt(top, "CameraButton", Ui + "CameraButton.png", 460), [g] { if (g) g->GameSwitch("Save"); });
    engine::Image* current = kit::MakeImage(top, "CurrentColor", kit::LoadSprite(Glow + "Swatch.png"), kit::Centre,
                                            {680, 0}, {120, 120});
    current->color = templates::TrailColors[0];
    current->raycastTarget = false;
    game->m_Current_Color = current;

    // The tool panel on the right: three tabs over the chosen tool's panel.
    engine::RectTransform* lower = kit::MakeRect(canvas, "LowerPanel", kit::Right, {400, -90}, {PanelWidth, PanelHeight + 120});
    engine::Image* panelBack = kit::MakeImage(lower, "Back", kit::LoadSprite(Glow + "Card.png"), kit::Centre, {0, 0},
                                              {PanelWidth + 60, PanelHeight + 160});
    // Takes the taps that fall between the buttons, so they stay on the panel and do not pass
    // through to the paper.
    panelBack->raycastTarget = true;
    struct ToolTab { const char* name; const char* sprite; float x; };
    const ToolTab tabs[] = {{"Color", "ColorTool.png", -130}, {"Stickers", "StickerTool.png", 0}, {"Brush", "BrushTool.png", 130}};
    // Filled in the order of the tabs table: 0 is colours, 1 stickers, 2 brush. The code below
    // picks tabs by these indices, so reordering the table means changing those lines too.
    std::vector<engine::Ref<engine::RectTransform>> tabRects;
    for (const ToolTab& tab : tabs) {
        engine::Button* b = kit::MakeButton(lower, std::string(tab.name) + "Tab", kit::LoadSprite(Glow + tab.sprite),
                                            kit::Top, {tab.x, -120}, {140, 149});
        // This text is both the start of the button's name and the argument of ShowTool, so a
        // change here reaches the controller as well.
        const std::string tool = tab.name;
        Bind(b, [g, tool] { if (g) g->ShowTool(tool); });
        tabRects.emplace_back(static_cast<engine::RectTransform*>(b->transform()));
    }
    game->colors = tabRects[0];
    game->stickers = tabRects[1];
    game->brushScale = tabRects[2];
    // Assigned after the loop because the vector is copied: a tab added to tabRects later would
    // not reach the highlighter.
    lower->entity()->AddComponent<_NeonColoring::Scripts::CategoryHighlighter>()->_rectTransforms = tabRects;
    // Makes the selection mark on top of a tab. It ignores taps, otherwise it would catch those
    // meant for the tab below it. All three are left active here; showing the right one is up to
    // the controller that receives them.
    auto mark = [&](engine::RectTransform* tab) {
        engine::Image* m = kit::MakeImage(tab, "Selected", kit::LoadSprite(Glow + "SwatchMark.png"), kit::Centre, {0, 10},
                                          {170, 170});
        m->raycastTarget = false;
        return m->entity();
    };
    game->m_ColorPanel_selector = mark(tabRects[0].get());
    game->m_StickerPanel_selector = mark(tabRects[1].get());
    game->m_BrushPanel_selector = mark(tabRects[2].get());

    engine::RectTransform* colorPanel = kit::MakeRect(lower, "ColorPanel", kit::Centre, {0, -90}, {PanelWidth, PanelHeight - 160});
    engine::ScrollRect* colorList = MakeList(colorPanel, "ColorList", {150, 150}, 2, trail, false);
    auto* selector = colorPanel->entity()->AddComponent<CurrentColorSelector>();
    // Button, mark, trail colour and template key all come from the same index, which keeps the
    // lists in step. Index 0 gives "Color_1", the first entry in both lists and TrailKey(1), since
    // keys count from 1.
    for (size_t i = 0; i < templates::TrailColors.size(); ++i) {
        engine::Button* b = kit::MakeButton(colorList->content.get(), "Color_" + std::to_string(i + 1),
                                            kit::LoadSprite(Glow + "Swatch.png"), kit::Centre, {}, {150, 150});
        b->GetComponent<engine::Image>()->color = templates::TrailColors[i];
        engine::Image* m = kit::MakeImage(b->transform(), "Mark", kit::LoadSprite(Glow + "SwatchMark.png"), kit::Centre, {},
                                          {150, 150});
        m->raycastTarget = false;
        // Only the first mark shows at the start, in agreement with the trail template set above.
        m->entity()->SetActive(i == 0);
        selector->currentImages.emplace_back(m);
        b->entity()->AddComponent<SelectCurrentColor>()->button = b;
        trail->colors.emplace_back(b->GetComponent<engine::Image>());
        const std::string key = templates::TrailKey(int(i) + 1);
        engine::Ref<engine::Image> swatch(b->GetComponent<engine::Image>());
        // The key picks the trail, and the swatch's own tint is then copied to the top bar, so the
        // indicator shows exactly the colour that was tapped. The tint is read at tap time through
        // a checked reference.
        Bind(b, [g, key, swatch] {
            if (!g) return;
            g->ChangeColorCall(key);
            if (swatch && g->m_Current_Color) g->m_Current_Color->color = swatch->color;
        });
    }
    // Needed by the colour list's arrows: their callbacks reach the list only through the trail
    // component.
    trail->scrollRectColor = colorList;
    game->m_ColorPanel = colorPanel->entity();

    engine::RectTransform* stickerPanel = kit::MakeRect(lower, "StickerPanel", kit::Centre, {0, -90}, {PanelWidth, PanelHeight - 160});
    engine::ScrollRect* stickerList = MakeList(stickerPanel, "StickerList", {160, 160}, 2, trail, true);
    for (const char* name : templates::GlowStickerNames) {
        engine::Button* b = kit::MakeButton(stickerList->content.get(), std::string("Sticker_") + name,
                                            kit::LoadSprite(std::string(GameSceneController::StickerSprites) + name + ".png"),
                                            kit::Centre, {}, {160, 160});
        // The whole square takes the tap, not only the sticker's lines.
        b->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold = 0;
        // An owned copy of the name for the callback. The same word builds the sprite path above
        // and is what addSticker receives, so names in the table have to match the files.
        const std::string n = name;
        Bind(b, [g, n] { if (g) g->addSticker(n); });
    }
    // Both delete buttons are children of the list's content and are added after the stickers, so
    // the grid places them in the last cells and they scroll along with the rest.
    engine::Button* deleteOne = kit::MakeButton(stickerList->content.get(), "DeleteSticker", kit::LoadSprite(Ui + "UndoButton.png"),
                                                kit::Centre, {}, {160, 170});
    deleteOne->entity()->AddComponent<DeleteSticker>();
    engine::Button* deleteAll = kit::MakeButton(stickerList->content.get(), "DeleteAllStickers",
                                                kit::LoadSprite(Ui + "DeleteButton.png"), kit::Centre, {}, {160, 170});
    // Removing all stickers is a call on the controller; the single delete above has no binding
    // here and relies on the component added to it.
    Bind(deleteAll, [g] { if (g) g->DeleteStickers(); });
    trail->scrollRectSticker = stickerList;
    game->m_StickerPanel = stickerPanel->entity();

    engine::RectTransform* brushPanel = kit::MakeRect(lower, "BrushPanel", kit::Centre, {0, -90}, {PanelWidth, PanelHeight - 160});
    for (size_t i = 0; i < std::size(BrushWidths); ++i) {
        // Bigger buttons stand for wider brushes: sides of 90, 150 and 210 at heights 260, 0 and
        // -260. A fourth would land at -520, beyond the lower edge of the 1020-unit panel.
        const float side = 90.0f + 60.0f * float(i);
        engine::Button* b = kit::MakeButton(brushPanel, "Brush_" + std::to_string(i + 1), kit::LoadSprite(Glow + "Swatch.png"),
                                            kit::Centre, {0, 260.0f - 260.0f * float(i)}, {side, side});
        const float width = BrushWidths[i];
        Bind(b, [t, width] { if (t) t->ChangeWidth(width); });
    }
    game->m_BrushPanel = brushPanel->entity();

    game->TopPanel = top;
    game->LowerPanel = lower;

    // Frame and flash cover the whole canvas, so both ignore taps, and both stay hidden until the
    // controller uses them.
    engine::Image* frame = kit::MakeStretchedImage(canvas, "Frame", kit::LoadSprite(Glow + "Frame.png"));
    frame->raycastTarget = false;
    frame->entity()->SetActive(false);
    game->Frame = frame->entity();
    engine::Image* flash = kit::MakeStretchedImage(canvas, "Flash", nullptr);
    // White with no opacity, so activating the entity shows nothing until the alpha is raised.
    flash->color = Color(1, 1, 1, 0);
    flash->raycastTarget = false;
    flash->entity()->SetActive(false);
    game->Flash = flash;

    // The limit of six is only wording here; the text has to be changed along with the
    // controller's limit. OK goes back through GameSwitch, and the permission message below calls
    // its own method instead.
    game->maxStickers_Panel = MakeMessagePanel(canvas, "MaxStickersPanel", "Six stickers are the most!\nTake one off to add another.",
                                               [g] { if (g) g->GameSwitch("Max Stickers"); });
    engine::Entity* permission = MakeMessagePanel(canvas, "PermissionPanel", "Please let the app save pictures.",
                                                  [g] { if (g) g->allowPermission(); });
    game->Permission_Panel = permission;

    // Runs after the last canvas child has been made, so the lists, overlays and message panels
    // are all included. If the layer name is unknown the index is negative and the canvas keeps
    // its layers.
    const int uiLayer = engine::Layers::NameToLayer(drawTrail::UiLayerName);
    if (uiLayer >= 0) OnLayer(canvas, uiLayer);

    engine::Entity* neon = engine::Entity::Create("NeonSceneHandler");
    auto* handler = neon->AddComponent<ColoringGames::NeonSceneHandler>();
    handler->_gameSceneController = game;

    // The manager goes first, so the drawing side is already active when the controller, which
    // holds a pointer to it, comes up. Both wait for this point because their fields are complete
    // only now.
    manager->SetActive(true);
    pictureEntity->SetActive(true);
}

}  // namespace content::scenes
