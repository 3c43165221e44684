// coloring/character/CharacterConstants.h
#pragma once

namespace ColoringGames {

/// Names the character code shares with the screens that hold characters.
struct CharacterConstants {
    /// The layer characters are put on, so a thumbnail camera can render them alone.
    static constexpr const char* LayerName = "Character";
};

}  // namespace ColoringGames
