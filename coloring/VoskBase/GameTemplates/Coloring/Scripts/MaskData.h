// coloring/VoskBase/GameTemplates/Coloring/Scripts/MaskData.h
// One region of the single-layer template. The empty value (all fields zero or empty) means that
// no region is picked.
#pragma once
#include <unordered_set>
#include <vector>
#include "engine/core/Vector.h"

namespace VoskBase::Core::GameTemplates::Coloring {

struct MaskData {
    int MaskIndex = 0;
    /// The region's bounding box, both corners inclusive.
    engine::Vector2Int BottomLeft;
    engine::Vector2Int TopRight;
    std::vector<int> WhitePixelsList;
    /// The same indices, for the hit test.
    std::unordered_set<int> WhitePixelsHashSet;

    bool IsEmpty() const {
        return MaskIndex == 0 && BottomLeft == engine::Vector2Int() && TopRight == engine::Vector2Int() &&
               WhitePixelsList.empty() && WhitePixelsHashSet.empty();
    }
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
