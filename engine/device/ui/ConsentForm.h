// The consent form the device shows for Consent (see engine/device/Consent.h): a friendly panel
// telling a parent what the ads are and what is kept private, with Agree and Disagree. The
// answer goes back to Consent after the panel has gone.
#pragma once
#include <functional>
#include <optional>
#include "engine/device/Consent.h"

namespace engine::device::ui {

class ConsentForm {
public:
    static void Show(Consent::Form form, std::function<void(std::optional<bool> accepted)> answer);
    /// Whether a form is on screen.
    static bool IsOpen();

    static constexpr const char* CanvasName = "ConsentCanvas";
};

}  // namespace engine::device::ui
