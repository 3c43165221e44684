// coloring/watercolor/PaintableSaveLoad.h
// The dry layer of the watercolor picture on the same object as a PNG file: <app data
// folder>/<the picture's sprite name>.png, 8-bit RGBA of the layer's size.
//
// - Saving clamps the float layer to 0..1 (a channel above 1 is stored as 255).
// - The file is outside bytes: one that does not decode, or is not the layer's size, is ignored
//   with a log line and the layer keeps its paint. The sprite name comes from content; a name
//   that would lead out of the data folder is refused (the shared paint-layer path rules).
#pragma once
#include <filesystem>
#include <optional>
#include "engine/core/Behaviour.h"

namespace Watercoloring {

class PaintableSaveLoad : public engine::Behaviour {
public:
    /// Loads the file into the dry layer when it exists; whether it did.
    bool LoadPNG();
    /// Writes the dry layer, replacing an older file; false (logged) when nothing was written.
    bool SavePNG();
    void DeletePNG();
    /// The picture's file; nullopt without a picture or a usable name.
    std::optional<std::filesystem::path> FilePath() const;
};

}  // namespace Watercoloring
