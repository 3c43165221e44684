// services/ads/RewardAdDataHandler.cpp
#include "services/ads/RewardAdDataHandler.h"
#include "engine/storage/Prefs.h"

namespace AppServices {
namespace {
// Stores unlocks as delimited tokens in one preference string per category; saving and looking up
// both build the token here, so the two formats cannot drift apart.
std::string Token(const std::string& characterName) { return "|" + characterName + "|"; }
}  // namespace

bool RewardAdDataHandler::IsGameUnlocked(const std::string& categoryName, const std::string& characterName) {
    if (!engine::Prefs::HasKey(categoryName)) return false;
    return engine::Prefs::GetString(categoryName).find(Token(characterName)) != std::string::npos;
}

void RewardAdDataHandler::SaveUnlockedGame(const std::string& categoryName, const std::string& characterName) {
    const std::string old = engine::Prefs::HasKey(categoryName) ? engine::Prefs::GetString(categoryName) : "";
    // SetString replaces the whole value, so the old list must go in front or the category's
    // earlier unlocks would be lost.
    engine::Prefs::SetString(categoryName, old + Token(characterName));
    engine::Prefs::Save();
}

}  // namespace AppServices
