// app/framework/ParentalGateHandler.h
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Entity;
class Text;
}  // namespace engine

namespace VazeDuzOzadiv {

/// Asks for a year of birth on a digit pad before the app sends anyone outside it; the action
/// runs only when the age from that year lies in the adult range.
class ParentalGateHandler : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<engine::Entity> parentalGate;

    static constexpr const char* InputTextsPanelLabel = "[InputTextsPanel]";
    static constexpr const char* InputButtonsPanelLabel = "[InputNumbersPanel]";
    /// The age range is configuration: settings "gate.minAge" and "gate.maxAge".
    static constexpr const char* MinAgeSetting = "gate.minAge";
    static constexpr const char* MaxAgeSetting = "gate.maxAge";
    static constexpr int DefaultMinAge = 18;
    static constexpr int DefaultMaxAge = 99;
    static int MinAge();
    static int MaxAge();
    /// Seconds from a granted answer to the action: the length of the slide-out.
    static constexpr float Duration = 0.5f;
    static constexpr const char* EmptySlot = "-";

    ParentalGateHandler() = default;

    void ShowParentalGate(std::function<void()> onAccessGranted);
    void ResetParentalGate();
    void OnButtonClicked(int digit);
    void ValidateDob(std::string_view dob);
    void OnCorrectAns();
    /// The close button: click sound, slide out, nothing run.
    void HideParentalGate();

    const std::vector<engine::Ref<engine::Text>>& inputTexts() const { return _inputTexts; }
    const std::vector<engine::Ref<engine::Button>>& inputButtons() const { return _inputButtons; }

protected:
    void OnFirstFrame() override;

private:
    engine::Routine GrantAfterDelay();
    void Hide();

    engine::Fresh<std::vector<engine::Ref<engine::Text>>> _inputTexts;
    engine::Fresh<std::vector<engine::Ref<engine::Button>>> _inputButtons;
    engine::Fresh<std::function<void()>> _onAccessGranted;
    // A refused answer puts the shared back button back the way it was when the gate opened.
    engine::Fresh<bool> _backButtonWasShown{true};
};

}  // namespace VazeDuzOzadiv
