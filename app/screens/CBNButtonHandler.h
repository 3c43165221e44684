// app/screens/CBNButtonHandler.h
#pragma once
#include <functional>
#include "app/screens/ButtonHandler.h"

namespace AppShell {

/// One picture of the color-by-number selection: the coloring selection's page button, whose
/// thumbnail settles at 0.9 when created and whose colour button, when given an action, shows.
class CBNButtonHandler : public ButtonHandler {
public:
    static constexpr float ThumbnailScale = 0.9f;
    static constexpr float ThumbnailScaleSeconds = 0.1f;

    CBNButtonHandler() = default;

    using ButtonHandler::SetButtonAction;
    /// As the page button's, but the colour button shows with colorAction as its only action.
    void SetButtonAction(std::function<void()> action, std::function<void()> colorAction);

protected:
    void OnCreated() override;
};

}  // namespace AppShell
