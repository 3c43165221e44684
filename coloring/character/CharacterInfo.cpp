/*
 * Joins category and character names with "/" under one of two fixed root folders, using the names
 * as given and creating no folder.
 */
#include "coloring/character/CharacterInfo.h"

namespace ColoringGames {

std::string CharacterInfo::GetThumbnailFolderPath(const std::string& categoryName) {
    return std::string(ThumbnailsFolder) + "/" + categoryName;
}

std::string CharacterInfo::GetColoringFolderPath(const std::string& categoryName, const std::string& characterName) {
    return std::string(RootFolder) + "/" + categoryName + "/" + characterName;
}

}  // namespace ColoringGames
