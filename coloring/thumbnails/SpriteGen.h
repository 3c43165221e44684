// coloring/thumbnails/SpriteGen.h
// A content tool run from a scene: gives each source object a darkened shadow copy as its child,
// half-transparent black, one sorting order below it and offset by (-0.05, -0.05).
#pragma once
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"

namespace ColoringGames {

class SpriteGen : public engine::Behaviour {
public:
    // from the scene content
    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::Ref<engine::Entity>> Obj;

    std::vector<engine::Ref<engine::Entity>> GeneratedSprite;

    /// Replaces the copies made before with new ones. A source without a sprite renderer is
    /// skipped with a warning.
    void GenerateMask();
    /// Destroys the copies at once and empties the list.
    void ClearPrev();
    /// The first of sprites with that name, or null.
    engine::SpritePtr GetSpr(const std::string& name) const;
};

}  // namespace ColoringGames
