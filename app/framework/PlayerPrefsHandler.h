// app/framework/PlayerPrefsHandler.h
#pragma once
#include <array>
#include <string>

namespace VazeDuzOzadiv {

enum class PrefsAttribute { MusicStatus = 0, SoundsStatus = 1 };

/// Typed access to the framework's preference entries: the music and sound switches (on by
/// default), the launch counter and 0/1 booleans.
class PlayerPrefsHandler {
public:
    /// Keys indexed by PrefsAttribute.
    static constexpr std::array<const char*, 2> attributes = {"music", "sounds"};

    /// True when the entry is exactly 1; a missing entry is written as 1 first.
    static bool GetStatus(PrefsAttribute attribute);
    /// Writes 1 or 0 and saves at once.
    static void SetPrefValue(PrefsAttribute attribute, bool value);
    static bool HasKey(const std::string& key);
    /// Not saved at once.
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void IncrementAppLaunchCounter();
    static int GetAppLaunchCount();
};

}  // namespace VazeDuzOzadiv

namespace LearnToDraw::Scripts::Core {
// The learn-to-draw module reads and writes the very same two switches.
using VazeDuzOzadiv::PlayerPrefsHandler;
using VazeDuzOzadiv::PrefsAttribute;
}  // namespace LearnToDraw::Scripts::Core
