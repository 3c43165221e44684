// What a phone would tell about itself, answered from the desktop, plus the small device hooks
// (vibration, screen sleep, review prompt).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include "engine/core/Rect.h"

namespace engine::device {

class DeviceInfo {
public:
    /// The machine's product name from the firmware, else "Desktop".
    static std::string DeviceModel();
    /// The host name, else "Desktop".
    static std::string DeviceName();
    /// Kernel name, release and machine, as "Linux 6.1.0-18-amd64 x86_64".
    static std::string SystemInfo();
    static std::string AppVersion();

    /// Sets Screen's size in pixels, as the hosts keep it on start and on every resize.
    static void SetScreenSize(int width, int height);
    /// The desktop has no notch: the whole window (Screen's size), unless a test set one.
    static Rect SafeArea();
    /// nullopt goes back to the whole window.
    static void SetSafeArea(std::optional<Rect> area);

    /// No motor here; logged so the feedback points can still be followed.
    static void Vibrate(int milliseconds);

    /// The host decides what keeping the screen on means (the windowed host inhibits the screen
    /// saver); without a hook the request is only remembered.
    static void SetScreenSleepHook(std::function<void(bool keepOn)> hook);
    static void KeepScreenOn(bool keepOn);
    static bool IsScreenKeptOn();

    /// Logs the request; the callback runs on the main thread once the flow is over. As on a
    /// phone, it does not say whether a prompt was shown.
    static void RequestReview(std::function<void()> done);
};

}  // namespace engine::device
