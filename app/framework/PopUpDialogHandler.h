// app/framework/PopUpDialogHandler.h
#pragma once
#include <functional>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Entity;
class Text;
}  // namespace engine

namespace VazeDuzOzadiv {

/// The framework's message box: a title, a message and none, one or two buttons, shown on the
/// overlay canvas. Every show starts from an empty dialog.
class PopUpDialogHandler : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> popUpDailog;
    engine::Ref<engine::Text> titleField;
    engine::Ref<engine::Text> messageField;
    engine::Ref<engine::Button> positiveBtn;
    engine::Ref<engine::Button> negativeBtn;

    PopUpDialogHandler() = default;

    /// Only HidePopUpDialog closes it.
    void ShowPopUpWithNoButton(const std::string& title, const std::string& message);
    void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnText,
                                   std::function<void()> action);
    void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                   const std::string& positiveBtnText, std::function<void()> positiveAction,
                                   const std::string& negativeBtnText, std::function<void()> negativeAction);
    void HidePopUpDialog();
    /// Empty texts, no click listeners (but the scene content's own), both buttons hidden.
    void ResetPopUpDialog();

    /// The action (when set), then the dialog slides out.
    void OnPositiveButtonClick();
    void OnNegativeBtnClick();

protected:
    void OnFirstFrame() override;

private:
    void FindButtonLabels();
    void ShowButton(engine::Button* button, engine::Text* label, const std::string& text, void (PopUpDialogHandler::*click)());

    engine::Fresh<engine::Ref<engine::Text>> _positiveBtnText;
    engine::Fresh<engine::Ref<engine::Text>> _negativeBtnText;
    engine::Fresh<std::function<void()>> _positiveAction;
    engine::Fresh<std::function<void()>> _negativeAction;
    engine::Fresh<bool> _shown{false};   // a show before the first frame keeps its content
};

}  // namespace VazeDuzOzadiv
