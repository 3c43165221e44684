// Whether the display may blank or lock by itself while the app runs.
//
// Rules:
// - A desktop app leaves the screensaver to the desktop: it is allowed, whatever a phone build
//   would keep awake (Screen::sleepTimeout is a phone's setting and does not hold it off here).
// - The one exception is something watched without touching the app, a playing video: whoever
//   plays one keeps a Hold set while it plays, and the screensaver is held off while any Hold is
//   set.
// - The host installs the backend that tells the window system; it is told the state at once and
//   again on every change. Without one (headless runs, tests) only the state is kept.
// Main thread only.
#pragma once
#include <functional>

namespace engine {

class ScreenSaver {
public:
    using Backend = std::function<void(bool allowed)>;

    static void SetBackend(Backend backend);
    static bool allowed();

    /// Holds the screensaver off while set; a Hold that goes is released.
    class Hold {
    public:
        Hold() = default;
        ~Hold() { Set(false); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

        void Set(bool on);
        bool operator=(bool on) {
            Set(on);
            return on;
        }
        operator bool() const { return _on; }

    private:
        bool _on = false;
    };
};

}  // namespace engine
