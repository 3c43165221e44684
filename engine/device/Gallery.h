// Saving pictures into the user's pictures folder, standing in for a phone's photo gallery.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine::device {

enum class Permission { Granted, Denied, ShouldAsk };

class Gallery {
public:
    using SaveCallback = std::function<void(bool success, std::string path)>;

    /// Writes <Pictures>/<album>/<fileName> atomically. A taken name gets " (1)", " (2)"... before
    /// its extension and is never overwritten. Album and file name are cleaned so they cannot
    /// leave the pictures folder. Fails without write permission. The callback runs on the main
    /// thread at the next drain, never inside this call.
    static void SaveImageToGallery(std::span<const uint8_t> bytes, std::string_view album,
                                   std::string_view fileName, SaveCallback done);

    /// From the setting "gallery.permission": "granted" (default), "denied" or "ask".
    static Permission CheckPermission();
    /// Asks when the state is ShouldAsk; the answer is the setting "gallery.permissionAnswer"
    /// ("granted" by default, or "denied") and is kept for this run. Otherwise answers the state
    /// as it is. The callback runs on the main thread.
    static void RequestPermission(std::function<void(Permission)> done);
    /// A phone would open the app's system settings page; here there is none to open.
    static void OpenAppSettings();

    /// One path component made safe: separators and control characters become '_', leading dots
    /// and surrounding spaces go, and it is cut to a sane length. May return "".
    static std::string CleanName(std::string_view name);
};

}  // namespace engine::device
