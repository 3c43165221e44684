// coloring/character/CharacterInfo.h
//
// Where a character stands on the coloring screen, and the folders its painting and thumbnail
// are kept in. Shared by every copy of the character, so nothing here changes at run time.
#pragma once
#include <string>
#include "app/foundation/selection/Category.h"
#include "engine/core/Vector.h"

namespace ColoringGames {

struct CharacterInfo {
    static constexpr const char* RootFolder = "Coloring Images";
    static constexpr const char* ThumbnailsFolder = "Thumbnails";

    engine::Vector2 coloringPos{0, 0};
    float coloringScale = 1;
    AppShell::Category category = AppShell::Category::Accessories;

    /// The scale the entry animation ends at: a little smaller than the placed scale, so the
    /// character clears the tool panel.
    float GetColoringScale() const { return coloringScale - 0.1f; }

    /// "Thumbnails/<category>".
    static std::string GetThumbnailFolderPath(const std::string& categoryName);
    /// "Coloring Images/<category>/<character>".
    static std::string GetColoringFolderPath(const std::string& categoryName, const std::string& characterName);
};

}  // namespace ColoringGames
