// coloring/sprite_coloring/old/SaveLoad.h
//
// The PNG store of one older part's paint buffer, added by the part at setup; the same file
// layout and checks as the learn-to-draw SaveLoad (PaintLayerFile.h). It loads nothing by itself:
// its owner asks. A file that does not decode or is not the buffer's size is ignored with a log
// line, never drawn over the part.
#pragma once
#include <string>
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "engine/core/Behaviour.h"

namespace Old::SpriteColoring {

class SaveLoad : public engine::Behaviour {
public:
    /// False (logged) when nothing was written.
    bool SavePNG(const std::string& folder);
    SpriteColoringShared::LoadResult LoadPNG(const std::string& folder);
    void DeletePNG(const std::string& folder);
};

}  // namespace Old::SpriteColoring
