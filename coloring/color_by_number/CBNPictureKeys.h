// coloring/color_by_number/CBNPictureKeys.h
// The names both sides of color by number form for picture n of a category (CBNAnimals, 3), in
// one place, so the selection screen finds what the game writes:
//   template       "Animals3.prefab"       the category without "CBN", then the index
//   thumbnail      CBNThumbnails/CBNAnimals/Animals_3.png, written by the game on leaving
//   default        "CBNAnimals_3"          the shipped picture the selection shows before that
//   progress       "Color by Number/CBNAnimals_3.json", keyed by singleGameName "CBNAnimals_3"
// The selection's picture number n (1..5) is the game's index as it stands: the game opens
// template n and writes thumbnail n, the very file the selection reads for n.
#pragma once
#include <array>
#include <string>
#include "app/foundation/selection/Category.h"

namespace ColoringGames::CBNPictures {

inline constexpr int PicturesPerCategory = 5;
inline constexpr const char* ThumbnailsRoot = "CBNThumbnails";
inline constexpr const char* TemplateSuffix = ".prefab";

/// Every category, in the selection screen's tab order.
inline constexpr std::array<AppShell::CBNCategory, 10> Categories{
    AppShell::CBNCategory::CBNAnimals,     AppShell::CBNCategory::CBNBabyDragon, AppShell::CBNCategory::CBNFood,
    AppShell::CBNCategory::CBNHouses,      AppShell::CBNCategory::CBNInstruments, AppShell::CBNCategory::CBNNature,
    AppShell::CBNCategory::CBNLandscapes,  AppShell::CBNCategory::CBNToy,        AppShell::CBNCategory::CBNZorbelFaces,
    AppShell::CBNCategory::CBNPrincess};

/// The name with every "CBN" removed: "CBNAnimals" gives "Animals".
inline std::string WithoutCBN(std::string name) {
    for (size_t at = name.find("CBN"); at != std::string::npos; at = name.find("CBN", at)) name.erase(at, 3);
    return name;
}
inline std::string ShortName(AppShell::CBNCategory c) { return WithoutCBN(AppShell::ToString(c)); }

/// "Animals3.prefab".
inline std::string TemplateKey(const std::string& shortName, int index) {
    return shortName + std::to_string(index) + TemplateSuffix;
}
inline std::string TemplateKey(AppShell::CBNCategory c, int index) { return TemplateKey(ShortName(c), index); }
/// "CBNThumbnails/CBNAnimals".
inline std::string ThumbnailFolder(const std::string& categoryName) { return std::string(ThumbnailsRoot) + "/" + categoryName; }
inline std::string ThumbnailFolder(AppShell::CBNCategory c) { return ThumbnailFolder(AppShell::ToString(c)); }
/// "Animals_3" (no ".png").
inline std::string ThumbnailFile(AppShell::CBNCategory c, int n) { return ShortName(c) + "_" + std::to_string(n); }
/// "CBNAnimals_3": the shipped default's key, singleGameName and the progress file's name.
inline std::string PictureKey(AppShell::CBNCategory c, int n) { return AppShell::ToString(c) + "_" + std::to_string(n); }

}  // namespace ColoringGames::CBNPictures
