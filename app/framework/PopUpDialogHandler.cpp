// app/framework/PopUpDialogHandler.cpp
#include "app/framework/PopUpDialogHandler.h"
#include "app/framework/CommonCanvasHandler.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VazeDuzOzadiv {
namespace {

// Looks the overlay canvas up on each call instead of keeping it. With no canvas the request is
// dropped with a warning, though the dialog's texts and buttons are already filled in by then.
void SlidePanel(PanelVisibility visibility, engine::Entity* panel) {
    if (CommonCanvasHandler* canvas = CommonCanvasHandler::Instance.get()) canvas->SetVisibility(visibility, panel);
    else engine::Log::Warning("PopUpDialogHandler: no overlay canvas to show the dialog on");
}

// A missing button gives null, which callers treat as "no label to write".
engine::Text* LabelIn(engine::Button* button) {
    return button ? button->entity()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

// Searches only while a label is still empty, so repeated calls keep what was found and a failed
// search is tried again next time.
void PopUpDialogHandler::FindButtonLabels() {
    if (!_positiveBtnText) _positiveBtnText = LabelIn(positiveBtn.get());
    if (!_negativeBtnText) _negativeBtnText = LabelIn(negativeBtn.get());
}

void PopUpDialogHandler::OnFirstFrame() {
    FindButtonLabels();
    // A dialog asked for before this first frame (a screen's own first frame ran earlier) keeps
    // what it was given.
    if (_shown) return;
    // Clears whatever the scene content put in the texts and hides both buttons until a show asks
    // for them.
    ResetPopUpDialog();
    if (CommonCanvasHandler* canvas = CommonCanvasHandler::Instance.get()) canvas->InitPanel(popUpDailog.get());
}

void PopUpDialogHandler::ResetPopUpDialog() {
    // Must come before the loop below, which reads the label refs once; a show can also arrive
    // before the first frame has looked them up.
    FindButtonLabels();
    for (engine::Text* t : {titleField.get(), messageField.get(), _positiveBtnText.get(), _negativeBtnText.get()})
        if (t) t->text.clear();
    for (engine::Button* b : {positiveBtn.get(), negativeBtn.get()}) {
        if (!b) continue;
        // ShowButton adds a listener each time, so without this a button used by two dialogs in a
        // row would run its action twice on one click.
        b->onClick.RemoveAll();
        b->entity()->SetActive(false);
    }
}

// The listener holds only which handler to call, not the action: the handler reads the stored
// action when the click comes.
void PopUpDialogHandler::ShowButton(engine::Button* button, engine::Text* label, const std::string& text,
                                    void (PopUpDialogHandler::*click)()) {
    if (!button) return;
    button->entity()->SetActive(true);
    if (label) label->text = text;
    // Held as a Ref and tested at click time, since the button may outlive this handler.
    engine::Ref<PopUpDialogHandler> self = this;
    button->onClick.Add([self, click] {
        if (self) (self.get()->*click)();
    });
}

void PopUpDialogHandler::ShowPopUpWithNoButton(const std::string& title, const std::string& message) {
    // The reset hides any buttons left from an earlier dialog, which is all that makes this one
    // buttonless.
    ResetPopUpDialog();
    if (titleField) titleField->text = title;
    if (messageField) messageField->text = message;
    // Tells OnFirstFrame not to reset the dialog if that frame is still to come.
    _shown = true;
    SlidePanel(PanelVisibility::Show, popUpDailog.get());
}

void PopUpDialogHandler::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                                   const std::string& btnText, std::function<void()> action) {
    // Also hides the negative button, which stays hidden because only the positive one is shown
    // again below.
    ResetPopUpDialog();
    if (titleField) titleField->text = title;
    if (messageField) messageField->text = message;
    _positiveAction = std::move(action);
    ShowButton(positiveBtn.get(), _positiveBtnText.get(), btnText, &PopUpDialogHandler::OnPositiveButtonClick);
    _shown = true;
    SlidePanel(PanelVisibility::Show, popUpDailog.get());
}

void PopUpDialogHandler::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                                   const std::string& positiveBtnText,
                                                   std::function<void()> positiveAction,
                                                   const std::string& negativeBtnText,
                                                   std::function<void()> negativeAction) {
    // Has to precede both ShowButton calls, as it would remove their listeners and hide the
    // buttons again.
    ResetPopUpDialog();
    if (titleField) titleField->text = title;
    if (messageField) messageField->text = message;
    _positiveAction = std::move(positiveAction);
    ShowButton(positiveBtn.get(), _positiveBtnText.get(), positiveBtnText, &PopUpDialogHandler::OnPositiveButtonClick);
    _negativeAction = std::move(negativeAction);
    ShowButton(negativeBtn.get(), _negativeBtnText.get(), negativeBtnText, &PopUpDialogHandler::OnNegativeBtnClick);
    _shown = true;
    SlidePanel(PanelVisibility::Show, popUpDailog.get());
}

// Only slides the panel out; texts, listeners and stored actions stay until a later show resets or
// replaces them.
void PopUpDialogHandler::HidePopUpDialog() { SlidePanel(PanelVisibility::Hide, popUpDailog.get()); }

void PopUpDialogHandler::OnPositiveButtonClick() {
    // Copied first: the action may show the next dialog, which replaces the stored actions.
    std::function<void()> action = _positiveAction;
    if (action) action();
    HidePopUpDialog();
}

void PopUpDialogHandler::OnNegativeBtnClick() {
    // Copied for the same reason as the positive action; an empty one just closes the dialog.
    std::function<void()> action = _negativeAction;
    if (action) action();
    HidePopUpDialog();
}

}  // namespace VazeDuzOzadiv
