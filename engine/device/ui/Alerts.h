// The device's alert dialog: a title, a message and one or two buttons, drawn on its own overlay
// canvas above everything else. A dimmed backdrop takes every touch while it shows.
//
// - The callback gets the index of the pressed button (0 the first) after the dialog has gone,
//   so it may show another one at once.
// - No buttons gives a single "OK"; more than two keeps the first two, with a warning.
// - Dialogs shown while one is open stack, the newest on top.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine::device {

class Alerts {
public:
    using Answer = std::function<void(int buttonIndex)>;

    static void Show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                     Answer callback = nullptr);
    /// Dialogs on screen now.
    static int OpenCount();
};

}  // namespace engine::device
