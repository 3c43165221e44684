// services/ads/RewardAdDataHandler.h
#pragma once
#include <string>

namespace AppServices {

/// Items unlocked by rewarded ads, one preference per category: the key is the category name,
/// the value the items as "|" + name + "|" tokens in unlock order ("|Cat||Dog|").
class RewardAdDataHandler {
public:
    /// False for a category never saved; otherwise whether the item's whole token is stored, so
    /// Cat does not match a stored |Catfish|.
    static bool IsGameUnlocked(const std::string& categoryName, const std::string& characterName);
    /// Appends the item's token (twice when saved twice) and saves the preferences.
    static void SaveUnlockedGame(const std::string& categoryName, const std::string& characterName);
};

}  // namespace AppServices
