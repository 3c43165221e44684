// coloring/sprite_coloring/PaintLayerFile.h
//
// The PNG file of one painted part's paint layer, shared by the SaveLoad of both sprite-painting
// engines: <app data folder>/<folder>/<sprite name>.png, 8-bit RGBA of the buffer's size.
//
// Rules worth knowing:
// - The folder may nest ("Coloring Images/Animals/Cat"); missing levels are made on save. The
//   folder and the sprite name come from content, so the path must stay inside the data folder:
//   one that would leave it is refused with a log line.
// - Saves go through the atomic write: a failed save leaves the earlier file as it was.
// - The file is outside bytes. One that does not decode, or whose size is not the buffer's, is
//   ignored with a log line: the buffer keeps its paint rather than take a stretched or broken
//   picture over the part.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderTexture.h"

namespace SpriteColoringShared {

/// The part's file, or nullopt (logged) when folder or name would lead outside the data folder.
std::optional<std::filesystem::path> PaintLayerPath(const std::string& folder, const std::string& spriteName);

/// Writes the buffer's pixels as the part's file, replacing an earlier one. False (logged) when
/// the buffer has no pixels or the write fails.
bool SavePaintLayer(const engine::RenderTexture& buffer, const std::string& folder, const std::string& spriteName);

enum class LoadResult { Loaded, Missing, Refused };
/// Copies the part's file into the buffer. Missing: no folder or no file, nothing touched and
/// nothing created. Refused: the file does not decode or is not the buffer's size (logged).
LoadResult LoadPaintLayer(engine::RenderTexture& buffer, const std::string& folder, const std::string& spriteName);
/// The same check and copy from bytes already read (what the loader does after reading the file).
LoadResult LoadPaintLayer(engine::RenderTexture& buffer, const std::vector<uint8_t>& bytes, const std::string& what);

/// Deletes the part's file when the folder and the file exist.
void DeletePaintLayer(const std::string& folder, const std::string& spriteName);
/// Deletes the file of every sprite name in order; a missing file is skipped, the folder stays.
void DeletePaintLayers(const std::string& folder, const std::vector<std::string>& spriteNames);

/// The SaveLoad operations of either engine on the part beside it (same entity), which must be
/// set up (buffer and sprite); otherwise they log and do nothing.
template <class PaintableT>
struct PartFile {
    /// False when nothing was written.
    static bool Save(const engine::Component& self, const std::string& folder) {
        PaintableT* p = Ready(self);
        return p && SavePaintLayer(*p->Buffer(), folder, p->Sprite()->name);
    }
    /// Refused when the part is not set up.
    static LoadResult Load(const engine::Component& self, const std::string& folder) {
        PaintableT* p = Ready(self);
        return p ? LoadPaintLayer(*p->Buffer(), folder, p->Sprite()->name) : LoadResult::Refused;
    }
    static void Delete(const engine::Component& self, const std::string& folder) {
        if (PaintableT* p = Ready(self)) DeletePaintLayer(folder, p->Sprite()->name);
    }

private:
    static PaintableT* Ready(const engine::Component& self) {
        PaintableT* part = self.GetComponent<PaintableT>();
        if (part && part->Buffer() && part->Sprite()) return part;
        engine::Log::Error(engine::Str("SaveLoad: ", self.name(), " has no set-up part to save or load"));
        return nullptr;
    }
};

}  // namespace SpriteColoringShared
