// app/framework/PlayerPrefsHandler.cpp
#include "app/framework/PlayerPrefsHandler.h"
#include <limits>
#include "engine/storage/Prefs.h"

namespace VazeDuzOzadiv {
namespace {
constexpr const char* AppLaunchCount = "AppLaunchCount";

const char* KeyOf(PrefsAttribute a) { return PlayerPrefsHandler::attributes.at(static_cast<size_t>(a)); }
}  // namespace

bool PlayerPrefsHandler::GetStatus(PrefsAttribute attribute) {
    if (!engine::Prefs::HasKey(KeyOf(attribute))) SetPrefValue(attribute, true);
    // Anything but 1 reads as off and is left as it is.
    return engine::Prefs::GetInt(KeyOf(attribute), 0) == 1;
}

void PlayerPrefsHandler::SetPrefValue(PrefsAttribute attribute, bool value) {
    engine::Prefs::SetInt(KeyOf(attribute), value ? 1 : 0);
    engine::Prefs::Save();
}

bool PlayerPrefsHandler::HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }

void PlayerPrefsHandler::SetBool(const std::string& key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefsHandler::GetBool(const std::string& key) { return engine::Prefs::GetInt(key, 0) == 1; }

void PlayerPrefsHandler::IncrementAppLaunchCounter() {
    int count = GetAppLaunchCount();
    // Past the largest count the counter starts again at 1, never at 0 or below.
    int next = count == std::numeric_limits<int>::max() ? 1 : count + 1;
    engine::Prefs::SetInt(AppLaunchCount, next);
    engine::Prefs::Save();
}

int PlayerPrefsHandler::GetAppLaunchCount() { return engine::Prefs::GetInt(AppLaunchCount, 0); }

}  // namespace VazeDuzOzadiv
