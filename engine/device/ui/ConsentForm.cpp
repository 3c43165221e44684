/*
 * Shows a modal choice between agreeing and disagreeing and passes the result to a callback. Both
 * kinds of form share the layout, explanation and buttons and differ only in the title. Show
 * returns once the widgets are built; the answer comes later from a button, after the canvas has
 * been given up for destruction. IsOpen relies on no flag and looks for a live canvas by its name.
 */
#include "engine/device/ui/ConsentForm.h"
#include <memory>
#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/device/ui/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::device::ui {
namespace {

constexpr Vector2 PanelSize{1400, 1000};
constexpr Vector2 ButtonSize{440, 140};

constexpr const char* ConsentTitle = "Before we play";
constexpr const char* PrivacyTitle = "Your privacy choices";
constexpr const char* Explanation =
    "This app is free because it shows a few ads. "
    "Agree, and the ads may be picked for you with what the ad service is allowed to know. "
    "Disagree, and you still get ads, but none of them are chosen from data about you. "
    "We never share your drawings, and you can change your mind in Settings.";

}  // namespace

void ConsentForm::Show(Consent::Form form, std::function<void(std::optional<bool>)> answer) {
    Canvas* canvas = MakeOverlayCanvas(CanvasName, SortOrder::Consent);
    Transform* root = canvas->transform();
    MakeStretched(root, "Backdrop")->entity()->AddComponent<Image>()->color = Palette::Backdrop;

    RectTransform* panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0, 0}, PanelSize);
    MakePanel(panel, Palette::Panel, "Assets/Sprites/UI/PopupFrame.png");
    MakeLabel(MakeRect(panel, "Title", {0.5f, 1}, {0, -90}, {PanelSize.x - 200, 120}), "Text",
              form == Consent::Form::Consent ? ConsentTitle : PrivacyTitle, 80);
    Text* body = MakeLabel(MakeRect(panel, "Message", {0.5f, 0.5f}, {0, 60}, {PanelSize.x - 200, 520}), "Text",
                           Explanation, 46);
    body->resizeTextForBestFit = true;
    body->resizeTextMinSize = 26;
    body->resizeTextMaxSize = 46;

    Ref<Entity> self(canvas->entity());
    // Each button gets its own copy of the reply lambda, and the pointer lets the copies share one
    // flag. A plain bool would be copied along, and a tap on both buttons would answer twice.
    auto answered = std::make_shared<bool>(false);
    auto reply = [self, answered, answer](bool accepted) {
        if (*answered) return;
        *answered = true;
        // Comes before the answer, so a handler that asks IsOpen no longer finds this form.
        Destroy(self);
        // The optional is always filled here: true for Agree, false for Disagree.
        if (answer) answer(accepted);
    };
    // Two buttons 440 wide, set 540 apart, leave a gap of 100 between them.
    MakeButton(panel, "Disagree", "Disagree", {0.5f, 0}, {-270, 70}, ButtonSize, Palette::Decline,
               "Assets/Sprites/UI/ButtonPillBerry.png")
        ->onClick.AddBound([reply] { reply(false); });
    MakeButton(panel, "Agree", "Agree", {0.5f, 0}, {270, 70}, ButtonSize, Palette::Agree,
               "Assets/Sprites/UI/ButtonPillLeaf.png")
        ->onClick.AddBound([reply] { reply(true); });
}

bool ConsentForm::IsOpen() {
    for (Canvas* c : Canvas::All())
        if (c->entity()->name() == CanvasName && !c->entity()->IsDestroyPending()) return true;
    return false;
}

}  // namespace engine::device::ui
