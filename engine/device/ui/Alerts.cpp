/*
 * Builds a modal dialog on a canvas of its own and reports which button was pressed. Show returns
 * at once; the answer comes later from a click handler, which destroys the whole canvas and then
 * runs the callback. No list of open dialogs is kept: they are counted by finding live canvases
 * with the shared name, and that count decides how high the next one sorts.
 */
#include "engine/device/ui/Alerts.h"
#include <memory>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/ui/OverlayKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::device {
namespace {

using namespace engine::device::ui;

constexpr const char* CanvasName = "AlertCanvas";
constexpr Vector2 DialogSize{1100, 640};
constexpr Vector2 ButtonSize{400, 130};

}  // namespace

void Alerts::Show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                  Answer callback) {
    if (buttons.empty()) buttons.push_back("OK");
    if (buttons.size() > 2) {
        Log::Warning(Str("alert '", title, "' has ", buttons.size(), " buttons; only the first two are shown"));
        buttons.resize(2);
    }
    // Stacked dialogs each sort above the last one.
    Canvas* canvas = MakeOverlayCanvas(CanvasName, SortOrder::Alert + OpenCount());
    Transform* root = canvas->transform();
    MakeStretched(root, "Backdrop")->entity()->AddComponent<Image>()->color = Palette::Backdrop;

    RectTransform* dialog = MakeRect(root, "Dialog", {0.5f, 0.5f}, {0, 0}, DialogSize);
    MakePanel(dialog, Palette::Panel, "Assets/Sprites/UI/PopupFrame.png");
    RectTransform* titleRect = MakeRect(dialog, "Title", {0.5f, 1}, {0, -80}, {DialogSize.x - 160, 110});
    MakeLabel(titleRect, "Text", title, 72);
    RectTransform* messageRect = MakeRect(dialog, "Message", {0.5f, 0.5f}, {0, 40}, {DialogSize.x - 140, 260});
    Text* body = MakeLabel(messageRect, "Text", message, 48);
    body->resizeTextForBestFit = true;
    body->resizeTextMinSize = 28;
    body->resizeTextMaxSize = 48;

    Ref<Entity> self(canvas->entity());
    // Both handlers copy the pointer and so share one flag, which means a tap on either button
    // also silences the other.
    auto answered = std::make_shared<bool>(false);
    const bool two = buttons.size() == 2;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        // Two buttons 400 wide, set 480 apart, leave a gap of 80 between them.
        float x = two ? (i == 0 ? -240.0f : 240.0f) : 0.0f;
        // The first of two is the gentle way out, the second the action.
        Color color = two && i == 0 ? Palette::Decline : Palette::Agree;
        const char* art = two && i == 0 ? "Assets/Sprites/UI/ButtonPillBerry.png" : "Assets/Sprites/UI/ButtonPillLeaf.png";
        Button* b = MakeButton(dialog, "Button" + std::to_string(i), buttons[i], {0.5f, 0}, {x, 60}, ButtonSize,
                               color, art);
        b->onClick.AddBound([self, answered, callback, i] {
            if (*answered) return;  // a second tap in the frame it closes
            *answered = true;
            // Destroyed before the callback runs, so a dialog shown from there does not count this
            // one when it picks its sort order.
            Destroy(self);
            if (callback) callback(i);
        });
    }
}

// Canvases waiting to be destroyed are left out. With one dialog open the next sorts at
// SortOrder::Alert + 1.
int Alerts::OpenCount() {
    int n = 0;
    for (Canvas* c : Canvas::All())
        if (c->entity()->name() == CanvasName && !c->entity()->IsDestroyPending()) ++n;
    return n;
}

}  // namespace engine::device
