// coloring/sprite_coloring/SaveLoad.h
//
// The PNG store of one learn-to-draw part's paint buffer, added by the part at setup. The file
// is <app data folder>/<folder>/<sprite name>.png (PaintLayerFile.h, shared with the older
// engine's SaveLoad). On its first frame it loads the part's file from the folder of the lesson
// among its parents. A file that does not decode or is not the buffer's size is ignored with a
// log line; the buffer keeps its cleared start.
#pragma once
#include <string>
#include "engine/core/Behaviour.h"

namespace LearnToDraw::SpriteColoring::Scripts {

class SaveLoad : public engine::Behaviour {
public:
    void SavePNG(const std::string& folder);
    void LoadPNG(const std::string& folder);
    void DeletePNG(const std::string& folder);
    /// Deletes the file of every part of the lesson among the parents, in its list order.
    void DeleteAllPNG(const std::string& folder);

protected:
    void OnFirstFrame() override;
};

}  // namespace LearnToDraw::SpriteColoring::Scripts
