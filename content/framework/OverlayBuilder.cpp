// content/framework/OverlayBuilder.cpp
#include "content/framework/OverlayBuilder.h"
#include <string>
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SettingsHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/text/Font.h"
#include "services/feedback/EmailHandler.h"

namespace content {
namespace {

using engine::Color;
using engine::Entity;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

// Above every scene's canvases and the transition cover: a modal panel must win.
constexpr int OverlaySortingOrder = 30000;
constexpr const char* FontName = "DejaVuSans-Bold";
// Each channel is an 8-bit value scaled to the 0 to 1 range, so 0x2E, which is 46, becomes about
// 0.18.
const Color Ink{0x2E / 255.0f, 0x24 / 255.0f, 0x57 / 255.0f, 1};

// Sizes on the 2048 x 1536 reference screen; the panel art is drawn at 1:1.
constexpr Vector2 PopUpSize{1240, 910};
// On the 1536-high reference screen this leaves 118 units above and below the gate, so there is
// little room to make it taller.
constexpr Vector2 GateSize{1240, 1300};
constexpr Vector2 SettingsSize{1240, 1000};
constexpr Vector2 CloseSize{168, 179};
// The pad sets its keys 200 apart across and 150 down, so 148 leaves only 2 units between rows; a
// height above 150 would make them overlap.
constexpr Vector2 KeySize{136, 148};
constexpr Vector2 SlotSize{140, 160};
// Two pills and the 80 spacing take 880 of the 1040 units in the pop-up's button row.
constexpr Vector2 PillSize{400, 195};
constexpr Vector2 ToggleSize{250, 160};

// Loaders and catalog are made ready on every call, so a panel can be built before anything else
// has loaded art. An address missing from the catalog gives a warning and null, which AddImage
// turns into a tinted block.
engine::SpritePtr LoadSprite(const std::string& address) {
    engine::gfx::InstallAssetLoaders();
    engine::Catalog::EnsureLoaded();
    auto loc = engine::Catalog::Find(address);
    if (!loc) {
        engine::Log::Warning(engine::Str("Overlay: no sprite at ", address));
        return nullptr;
    }
    std::string err;
    return engine::Assets::LoadNow<engine::Sprite>(*loc, err);  // a failure is logged there, once
}

engine::SpritePtr UiSprite(const char* name) { return LoadSprite(engine::Str("Assets/Sprites/UI/", name, ".png")); }

// Anchors and pivot are left as a new RectTransform has them. The positions passed in this code
// are offsets from the parent's centre, with y pointing up.
RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Takes its size from the parent, so a full-screen panel follows the canvas when the window
// changes shape.
RectTransform* MakeStretched(const std::string& name, engine::Transform* parent) {
    Entity* e = Entity::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(e->transform());
    rt->StretchToParent();
    return rt;
}

/// A sprite image; without its art (content not baked) a plain tinted block stands in.
Image* AddImage(RectTransform* rt, engine::SpritePtr sprite, Color fallback = Color::white()) {
    Image* image = rt->entity()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    // The sprite argument has been moved from by now, so the tests read image->sprite. Art with a
    // border is sliced, which keeps its corners unstretched when the rect is larger than the art.
    if (image->sprite && image->hasBorder()) image->type = Image::Type::Sliced;
    // The fallback tints only the bare block; loaded art keeps its own colours.
    if (!image->sprite) image->color = fallback;
    return image;
}

engine::Text* AddText(RectTransform* rt, const std::string& text, int size, Color color,
                      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
    auto* label = rt->entity()->AddComponent<engine::Text>();
    label->font = engine::Font::Find(FontName);
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    // A label takes no touches, so a tap on the words reaches the button image behind them.
    label->raycastTarget = false;
    return label;
}

// The image is both the button's touch area and the graphic it tints. Labels and click bindings
// are left to the caller.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                           engine::SpritePtr sprite, Color fallback) {
    RectTransform* rt = MakeRect(name, parent, position, size);
    Image* image = AddImage(rt, std::move(sprite), fallback);
    auto* button = rt->entity()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

/// A panel root: a transparent image over the whole screen (the dialog is modal), its art inside.
RectTransform* MakePanelRoot(const std::string& name, engine::Transform* canvas) {
    RectTransform* root = MakeStretched(name, canvas);
    // The null sprite selects the fallback colour, whose alpha is 0: nothing is seen, yet the
    // image still catches touches around the art and keeps them from the scene below.
    AddImage(root, nullptr, Color(0, 0, 0, 0));
    return root;
}

// Sits on the panel root, not in the body, so the position counts from the screen centre. At x 560
// its right edge reaches 644, 24 units past the edge of a 1240-wide body.
engine::Button* MakeClose(engine::Transform* root, Vector2 position) {
    return MakeButton("CloseButton", root, position, CloseSize, UiSprite("CloseButton"), Color(1, 0.36f, 0.6f, 1));
}

// ---- the pop-up -----------------------------------------------------------------------------

Entity* BuildPopUp(engine::Transform* canvas, VazeDuzOzadiv::PopUpDialogHandler* handler) {
    RectTransform* root = MakePanelRoot("PopUpDialog", canvas);
    RectTransform* frame = MakeRect("Frame", root, {0, 0}, PopUpSize);
    AddImage(frame, UiSprite("PopupFrame"), Color(1, 0.97f, 0.91f, 1));

    // Text keeps 24 units clear of the frame's inner outline.
    engine::Text* title = AddText(MakeRect("Title", frame, {0, 300}, {960, 120}), "", 76, Ink);
    // The font shrinks from 76 towards 40 until the title fits its box, so a long title gets
    // smaller before it is cut.
    title->resizeTextForBestFit = true;
    title->resizeTextMinSize = 40;
    title->resizeTextMaxSize = 76;
    // The three bands must not meet: the title spans y 240 to 360, the message -140 to 220 and the
    // buttons -375 to -165, in a frame that ends at 455 either way.
    engine::Text* message = AddText(MakeRect("Message", frame, {0, 40}, {960, 360}), "", 56, Ink);
    message->resizeTextForBestFit = true;
    message->resizeTextMinSize = 32;
    message->resizeTextMaxSize = 56;

    RectTransform* row = MakeRect("Buttons", frame, {0, -270}, {1040, 210});
    // The group sets the positions of the buttons, so the {0, 0} they are created with has no
    // effect. With size control and expansion off they keep PillSize, and the pair is centred with
    // its middles at x -240 and 240.
    auto* layout = row->entity()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 80;
    layout->childAlignment = engine::TextAlignment::MiddleCenter;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;

    // The negative button sits on the left, as the platform's own dialogs place it.
    engine::Button* negative =
        MakeButton("NegativeButton", row, {0, 0}, PillSize, UiSprite("ButtonPillBerry"), Color(1, 0.36f, 0.6f, 1));
    // Created after the negative button because the group lays its children out in sibling order,
    // left to right.
    engine::Button* positive =
        MakeButton("PositiveButton", row, {0, 0}, PillSize, UiSprite("ButtonPillLeaf"), Color(0.36f, 0.8f, 0.37f, 1));
    for (engine::Button* b : {positive, negative}) {
        // On the face, above the lip the pivot leaves below.
        engine::Text* label = AddText(MakeRect("Label", b->transform(), {0, 12}, {PillSize.x - 96, 120}), "", 56, Color::white());
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = 30;
        label->resizeTextMaxSize = 56;
        // Keeps the label on one line; with wrapping, two words could break into two lines instead
        // of shrinking.
        label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    }

    handler->popUpDailog = root->entity();
    handler->titleField = title;
    handler->messageField = message;
    handler->positiveBtn = positive;
    handler->negativeBtn = negative;
    // Hidden only once it is fully built; the handler keeps the root in popUpDailog and so can
    // still reach the inactive panel.
    root->entity()->SetActive(false);
    return root->entity();
}

// ---- the parental gate ----------------------------------------------------------------------

Entity* BuildParentalGate(engine::Transform* canvas, VazeDuzOzadiv::ParentalGateHandler* handler) {
    RectTransform* root = MakePanelRoot("ParentalGate", canvas);
    // The art is 1300 high and offsets count from its middle, so a distance d from the top becomes
    // 650 - d. The slot tray's middle at 375 gives y 275, the pad's at 810 gives -160.
    RectTransform* body = MakeRect("Body", root, {0, 0}, GateSize);
    AddImage(body, LoadSprite("Assets/Sprites/Popup/ParentalGatePanel.png"), Color(1, 0.97f, 0.91f, 1));

    // The art leaves the slot tray at y 290-460 and the pad at 500-1120 (from the top).
    RectTransform* slots = MakeRect(VazeDuzOzadiv::ParentalGateHandler::InputTextsPanelLabel, body, {0, 275}, {740, 170});
    engine::SpritePtr slotSprite = UiSprite("InputSlot");
    for (int i = 0; i < 4; ++i) {
        // The four slots stand at x -255, -85, 85 and 255, even about the middle. A different
        // count needs a new start value as well as a new loop limit.
        RectTransform* slot = MakeRect(engine::Str("Slot", i + 1), slots, {-255.0f + 170.0f * i, 0}, SlotSize);
        AddImage(slot, slotSprite, Color(0.91f, 0.89f, 1, 1))->raycastTarget = false;
        AddText(MakeRect("Digit", slot, {0, 4}, {SlotSize.x - 20, SlotSize.y - 20}),
                VazeDuzOzadiv::ParentalGateHandler::EmptySlot, 90, Ink);
    }

    // The pad and the slot row take their names from the handler's constants, so a rename there
    // reaches both sides.
    RectTransform* pad = MakeRect(VazeDuzOzadiv::ParentalGateHandler::InputButtonsPanelLabel, body, {0, -160}, {640, 620});
    engine::SpritePtr key = UiSprite("Key");
    // 1 2 3 / 4 5 6 / 7 8 9 / 0: the handler numbers the keys in this order.
    for (int i = 0; i < 10; ++i) {
        // The first nine keys fill three columns; the tenth goes alone into the middle of a fourth
        // row. For i = 5 this gives column 2, row 1, so Key6 stands at (200, 75); for i = 9 it
        // gives Key10 at (0, -225), the zero.
        const int col = i < 9 ? i % 3 : 1;
        const int rowIndex = i < 9 ? i / 3 : 3;
        engine::Button* b = MakeButton(engine::Str("Key", i + 1), pad, {-200.0f + 200.0f * col, 225.0f - 150.0f * rowIndex},
                                       KeySize, key, Color(0.55f, 0.42f, 1, 1));
        // The label starts empty because the digit is not known from the key's name: Key10 carries
        // 0.
        AddText(MakeRect("Label", b->transform(), {0, 10}, {KeySize.x, KeySize.y - 40}), "", 72, Ink);
    }

    MakeClose(root, {560, 520});
    handler->parentalGate = root->entity();
    root->entity()->SetActive(false);
    return root->entity();
}

// ---- the settings panel ---------------------------------------------------------------------

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, Vector2 position) {
    // The off art is always drawn and the on art lies exactly over it. As the toggle's graphic,
    // the on image shows only while the toggle is on, so switching swaps the two pictures.
    RectTransform* rt = MakeRect(name, parent, position, ToggleSize);
    Image* off = AddImage(rt, UiSprite("ToggleOff"), Color(1, 0.31f, 0.37f, 1));
    RectTransform* onRect = MakeStretched("On", rt);
    Image* on = AddImage(onRect, UiSprite("ToggleOn"), Color(0.36f, 0.8f, 0.37f, 1));
    // Touches pass through to the off image below, which is the toggle's target graphic.
    on->raycastTarget = false;
    auto* toggle = rt->entity()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    return toggle;
}

Entity* BuildSettings(engine::Transform* canvas, VazeDuzOzadiv::SettingsHandler* handler) {
    RectTransform* root = MakePanelRoot("Settings", canvas);
    RectTransform* body = MakeRect("Body", root, {0, 0}, SettingsSize);
    AddImage(body, LoadSprite("Assets/Sprites/Popup/SettingsPanel.png"), Color(1, 0.97f, 0.91f, 1));

    // The art draws the music and sound rows (centres 315 and 535 from the top) with their names.
    engine::Toggle* music = MakeToggle("MusicToggle", body, {340, 185});
    // Offsets count from the middle of the 1000-high body: 500 - 315 = 185 for the music row and
    // 500 - 535 = -35 for this one.
    engine::Toggle* sounds = MakeToggle("SoundsToggle", body, {340, -35});

    // Placed by hand, without a layout group. The buttons span x -496 to -144, -116 to 236 and 280
    // to 460, so a wider one needs its neighbours moved.
    RectTransform* row = MakeRect("Buttons", body, {0, -275}, {1000, 200});
    engine::Button* privacy =
        MakeButton("PrivacyButton", row, {-320, 0}, {352, 171}, UiSprite("PrivacyButton"), Color(0.31f, 0.76f, 0.97f, 1));
    engine::Button* terms =
        MakeButton("TermsButton", row, {60, 0}, {352, 171}, UiSprite("TermsButton"), Color(0.55f, 0.42f, 1, 1));
    // Their words are drawn into the art: scaled whole, never stretched between the round ends.
    for (engine::Button* b : {privacy, terms})
        if (auto* image = b->entity()->GetComponent<Image>()) image->type = Image::Type::Simple;
    engine::Button* support =
        MakeButton("SupportButton", row, {370, 8}, {180, 192}, UiSprite("SupportButton"), Color(1, 0.6f, 0.24f, 1));

    // The facade is looked up at the tap, not when the panel is built, and a tap does nothing
    // while there is none.
    privacy->onClick.AddBound([] {
        if (auto* pm = VazeDuzOzadiv::PluginManager::Instance.get()) pm->OpenPrivacyPolicy(true, true);
    });
    terms->onClick.AddBound([] {
        if (auto* pm = VazeDuzOzadiv::PluginManager::Instance.get()) pm->OpenTermsOfService(true, true);
    });
    // The lambda holds a Ref and tests it at each tap, so a tap after the handler is gone does
    // nothing.
    engine::Ref<VazeDuzOzadiv::SettingsHandler> settings = handler;
    support->onClick.AddBound([settings] {
        if (settings) settings->OnSupportClicked();
    });
    // This hook belongs to the class, not to one handler, and building the panel again assigns it
    // again. The lambda captures nothing, so it stays valid after the panel is destroyed.
    VazeDuzOzadiv::SettingsHandler::SendEmail = [](std::string_view message) {
        VazeDuzOzadiv::EmailHandler::SendEmail(message);
    };

    MakeClose(root, {560, 370});
    handler->settings = root->entity();
    handler->musicToggleBtn = music;
    handler->soundsToggleBtn = sounds;
    root->entity()->SetActive(false);
    return root->entity();
}

}  // namespace

// Returns null when there is no framework entity. The canvas is made a child of that entity and so
// shares its lifetime. Handlers already on the entity are reused and missing ones added, so the
// panels are wired up either way.
Entity* BuildOverlayCanvas(Entity* framework) {
    if (!framework) {
        engine::Log::Error("Overlay: no framework entity to build the overlay canvas on");
        return nullptr;
    }
    Entity* canvasEntity = Entity::Create<RectTransform>("CommonCanvas", framework->transform());
    auto* canvas = canvasEntity->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = OverlaySortingOrder;
    auto* scaler = canvasEntity->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2048, 1536};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // Halfway between fitting the width and fitting the height, so a window of another shape is
    // not scaled by one side alone.
    scaler->matchWidthOrHeight = 0.5f;
    canvasEntity->AddComponent<engine::CanvasRaycaster>();
    // Runs after the render mode and scaler are set and before any child is made, so the stretched
    // panels have an up-to-date canvas rect to fill.
    canvas->UpdateRect();
    engine::Transform* ct = canvasEntity->transform();

    // Being the first child, it lies beneath every panel; it is invisible and starts switched off.
    RectTransform* background = MakeStretched("BackgroundPanel", ct);
    AddImage(background, nullptr, Color(0, 0, 0, 0));
    background->entity()->SetActive(false);

    auto* common = canvasEntity->AddComponent<VazeDuzOzadiv::CommonCanvasHandler>();
    common->commonCanvas = canvas;
    common->backgroundPanel = background->entity();

    // Later siblings draw on top and take touches first: the blocker goes last.
    // The gate opens over the settings and a message may come over either.
    BuildSettings(ct, framework->GetOrAddComponent<VazeDuzOzadiv::SettingsHandler>());
    BuildParentalGate(ct, framework->GetOrAddComponent<VazeDuzOzadiv::ParentalGateHandler>());
    // Built after the settings and the gate, so a message is drawn over both and gets the touch
    // first.
    BuildPopUp(ct, framework->GetOrAddComponent<VazeDuzOzadiv::PopUpDialogHandler>());

    RectTransform* blocker = MakeStretched("TouchBlockPanel", ct);
    // Invisible but still a touch target: while it is active it takes the touches meant for the
    // panels and scenes beneath it.
    AddImage(blocker, nullptr, Color(0, 0, 0, 0));
    blocker->entity()->SetActive(false);
    framework->GetOrAddComponent<VazeDuzOzadiv::TouchBlockHandler>()->touchBlockPanel = blocker->entity();
    return canvasEntity;
}

}  // namespace content
