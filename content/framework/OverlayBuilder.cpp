// content/framework/OverlayBuilder.cpp
#include "content/framework/OverlayBuilder.h"
#include <string>
#include "app/framework/CommonCanvasHandler.h"
#include "app/framework/ParentalGateHandler.h"
#include "app/framework/PluginManager.h"
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/SettingsHandler.h"
#include "app/framework/TouchBlockHandler.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Toggle.h"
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

// Sizes on the reference screen; the panel art is drawn at 1:1.
constexpr Vector2 PopUpSize{1240, 910};
constexpr Vector2 GateSize{1240, 1300};
constexpr Vector2 SettingsSize{1240, 1000};
constexpr Vector2 CloseSize{168, 179};
constexpr Vector2 KeySize{136, 148};
constexpr Vector2 SlotSize{140, 160};
constexpr Vector2 PillSize{400, 195};
constexpr Vector2 ToggleSize{250, 160};

engine::SpritePtr UiSprite(const char* name) { return kit::LoadSprite(engine::Str("Assets/Sprites/UI/", name, ".png")); }

engine::Button* MakeClose(engine::Transform* root, Vector2 position) {
    return kit::MakeButton(root, "CloseButton", UiSprite("CloseButton"), kit::Centre, position, CloseSize);
}

void FitText(engine::Text* text, int minSize) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = minSize;
    text->resizeTextMaxSize = text->fontSize;
}

// ---- the pop-up -----------------------------------------------------------------------------

Entity* BuildPopUp(engine::Transform* canvas, VazeDuzOzadiv::PopUpDialogHandler* handler) {
    RectTransform* root = kit::MakeBlocker(canvas, "PopUpDialog")->rectTransform();
    Image* frame = kit::MakeImage(root, "Frame", UiSprite("PopupFrame"), kit::Centre, {0, 0}, PopUpSize);

    // Text keeps 24 units clear of the frame's inner outline.
    engine::Text* title = kit::MakeText(frame->transform(), "Title", "", 76, kit::Centre, {0, 300}, {960, 120});
    FitText(title, 40);
    engine::Text* message = kit::MakeText(frame->transform(), "Message", "", 56, kit::Centre, {0, 40}, {960, 360});
    FitText(message, 32);

    RectTransform* row = kit::MakeRect(frame->transform(), "Buttons", kit::Centre, {0, -270}, {1040, 210});
    auto* layout = row->entity()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 80;
    layout->childAlignment = engine::TextAlignment::MiddleCenter;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;

    // The negative button sits on the left, as the platform's own dialogs place it.
    engine::Button* negative =
        kit::MakeButton(row, "NegativeButton", UiSprite("ButtonPillBerry"), kit::Centre, {0, 0}, PillSize);
    engine::Button* positive =
        kit::MakeButton(row, "PositiveButton", UiSprite("ButtonPillLeaf"), kit::Centre, {0, 0}, PillSize);
    for (engine::Button* b : {positive, negative}) {
        // On the face, above the lip the pivot leaves below.
        engine::Text* label = kit::MakeText(b->transform(), "Label", "", 56, kit::Centre, {0, 12},
                                            {PillSize.x - 96, 120}, Color::white());
        FitText(label, 30);
        label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    }

    handler->popUpDailog = root->entity();
    handler->titleField = title;
    handler->messageField = message;
    handler->positiveBtn = positive;
    handler->negativeBtn = negative;
    root->entity()->SetActive(false);
    return root->entity();
}

// ---- the parental gate ----------------------------------------------------------------------

Entity* BuildParentalGate(engine::Transform* canvas, VazeDuzOzadiv::ParentalGateHandler* handler) {
    RectTransform* root = kit::MakeBlocker(canvas, "ParentalGate")->rectTransform();
    Image* body = kit::MakeImage(root, "Body", kit::LoadSprite("Assets/Sprites/Popup/ParentalGatePanel.png"),
                                 kit::Centre, {0, 0}, GateSize);

    // The art leaves the slot tray at y 290-460 and the pad at 500-1120 (from the top).
    RectTransform* slots = kit::MakeRect(body->transform(), VazeDuzOzadiv::ParentalGateHandler::InputTextsPanelLabel,
                                         kit::Centre, {0, 275}, {740, 170});
    engine::SpritePtr slotSprite = UiSprite("InputSlot");
    for (int i = 0; i < 4; ++i) {
        Image* slot = kit::MakeImage(slots, engine::Str("Slot", i + 1), slotSprite, kit::Centre,
                                     {-255.0f + 170.0f * i, 0}, SlotSize);
        kit::MakeText(slot->transform(), "Digit", VazeDuzOzadiv::ParentalGateHandler::EmptySlot, 90, kit::Centre,
                      {0, 4}, {SlotSize.x - 20, SlotSize.y - 20});
    }

    RectTransform* pad = kit::MakeRect(body->transform(), VazeDuzOzadiv::ParentalGateHandler::InputButtonsPanelLabel,
                                       kit::Centre, {0, -160}, {640, 620});
    engine::SpritePtr key = UiSprite("Key");
    // 1 2 3 / 4 5 6 / 7 8 9 / 0: the handler numbers the keys in this order.
    for (int i = 0; i < 10; ++i) {
        const int col = i < 9 ? i % 3 : 1;
        const int rowIndex = i < 9 ? i / 3 : 3;
        engine::Button* b = kit::MakeButton(pad, engine::Str("Key", i + 1), key, kit::Centre,
                                            {-200.0f + 200.0f * col, 225.0f - 150.0f * rowIndex}, KeySize);
        kit::MakeText(b->transform(), "Label", "", 72, kit::Centre, {0, 10}, {KeySize.x, KeySize.y - 40});
    }

    MakeClose(root, {560, 520});
    handler->parentalGate = root->entity();
    root->entity()->SetActive(false);
    return root->entity();
}

// ---- the settings panel ---------------------------------------------------------------------

engine::Toggle* MakeToggle(engine::Transform* parent, const std::string& name, Vector2 position) {
    Image* off = kit::MakeImage(parent, name, UiSprite("ToggleOff"), kit::Centre, position, ToggleSize);
    off->raycastTarget = true;
    Image* on = kit::MakeStretchedImage(off->transform(), "On", UiSprite("ToggleOn"));
    auto* toggle = off->entity()->AddComponent<engine::Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    return toggle;
}

Entity* BuildSettings(engine::Transform* canvas, VazeDuzOzadiv::SettingsHandler* handler) {
    RectTransform* root = kit::MakeBlocker(canvas, "Settings")->rectTransform();
    Image* body = kit::MakeImage(root, "Body", kit::LoadSprite("Assets/Sprites/Popup/SettingsPanel.png"), kit::Centre,
                                 {0, 0}, SettingsSize);

    // The art draws the music and sound rows (centres 315 and 535 from the top) with their names.
    engine::Toggle* music = MakeToggle(body->transform(), "MusicToggle", {340, 185});
    engine::Toggle* sounds = MakeToggle(body->transform(), "SoundsToggle", {340, -35});

    RectTransform* row = kit::MakeRect(body->transform(), "Buttons", kit::Centre, {0, -275}, {1000, 200});
    engine::Button* privacy =
        kit::MakeButton(row, "PrivacyButton", UiSprite("PrivacyButton"), kit::Centre, {-320, 0}, {352, 171});
    engine::Button* terms = kit::MakeButton(row, "TermsButton", UiSprite("TermsButton"), kit::Centre, {60, 0}, {352, 171});
    // Their words are drawn into the art: scaled whole, never stretched between the round ends.
    for (engine::Button* b : {privacy, terms})
        if (auto* image = b->entity()->GetComponent<Image>()) image->type = Image::Type::Simple;
    engine::Button* support =
        kit::MakeButton(row, "SupportButton", UiSprite("SupportButton"), kit::Centre, {370, 8}, {180, 192});

    privacy->onClick.AddBound([] {
        if (auto* pm = VazeDuzOzadiv::PluginManager::Instance.get()) pm->OpenPrivacyPolicy(true, true);
    });
    terms->onClick.AddBound([] {
        if (auto* pm = VazeDuzOzadiv::PluginManager::Instance.get()) pm->OpenTermsOfService(true, true);
    });
    engine::Ref<VazeDuzOzadiv::SettingsHandler> settings = handler;
    support->onClick.AddBound([settings] {
        if (settings) settings->OnSupportClicked();
    });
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

Entity* BuildOverlayCanvas(Entity* framework) {
    if (!framework) {
        engine::Log::Error("Overlay: no framework entity to build the overlay canvas on");
        return nullptr;
    }
    RectTransform* ct = kit::MakeCanvas("CommonCanvas", OverlaySortingOrder, framework->transform());
    Entity* canvasEntity = ct->entity();

    Image* background = kit::MakeBlocker(ct, "BackgroundPanel");
    background->entity()->SetActive(false);

    auto* common = canvasEntity->AddComponent<VazeDuzOzadiv::CommonCanvasHandler>();
    common->commonCanvas = canvasEntity->GetComponent<engine::Canvas>();
    common->backgroundPanel = background->entity();

    // Later siblings draw on top and take touches first: the blocker goes last.
    // The gate opens over the settings and a message may come over either.
    BuildSettings(ct, framework->GetOrAddComponent<VazeDuzOzadiv::SettingsHandler>());
    BuildParentalGate(ct, framework->GetOrAddComponent<VazeDuzOzadiv::ParentalGateHandler>());
    BuildPopUp(ct, framework->GetOrAddComponent<VazeDuzOzadiv::PopUpDialogHandler>());

    Image* blocker = kit::MakeBlocker(ct, "TouchBlockPanel");
    blocker->entity()->SetActive(false);
    framework->GetOrAddComponent<VazeDuzOzadiv::TouchBlockHandler>()->touchBlockPanel = blocker->entity();
    return canvasEntity;
}

}  // namespace content
