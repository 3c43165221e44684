// Application-wide state the host feeds: quit requests, focus and pause.
#pragma once
#include <string>
#include "engine/core/Event.h"

namespace engine {

struct Application {
    /// Asks the host to end the app after this frame.
    static void Quit();
    static inline bool quitRequested = false;
    static inline bool isFocused = true;
    static inline bool isPaused = false;
    /// The desktop takes the phone's code paths (back key, mobile input), the platform the
    /// content was made for.
    static inline bool isMobilePlatform = true;
    static inline std::string version = ZORBEL_VERSION;
    static inline std::string identifier = "com.zorbel.coloring";
    /// Hint for background loading; kept for callers that set it.
    static inline int backgroundLoadingPriority = 0;

    // Fed by the host; the world forwards them to every behaviour.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
};

/// The window size in pixels and related display state; set by the host.
struct Screen {
    static inline int width = 1024;
    static inline int height = 768;
    static inline float dpi = 96;
    static inline bool fullScreen = false;
    /// -1 = never sleep: a phone's setting. The desktop host leaves the screensaver to the desktop
    /// and holds it off only while a video plays (ScreenSaver.h).
    static inline int sleepTimeout = -2;
    static inline int multiTouchEnabled = 1;
};

}  // namespace engine
