/*
 * Maps a folder and sprite name to a PNG path and saves, loads or deletes the paint stored there.
 * Every operation on a part's file gets its path from PaintLayerPath, so the name and folder
 * checks apply to all of them. Loading finishes its checks before it writes a pixel, which is what
 * lets a refused file leave the paint alone.
 */
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include <system_error>
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace SpriteColoringShared {
namespace fs = std::filesystem;

namespace {
std::optional<fs::path> FolderPath(const std::string& folder) {
    return engine::Paths::ResolveInside(engine::Paths::DataFolder(), fs::path(folder));
}

bool Exists(const fs::path& p) {
    // The error_code overload doesn't throw; a path that can't be examined counts as absent.
    std::error_code ec;
    return fs::exists(p, ec);
}
}  // namespace

std::optional<fs::path> PaintLayerPath(const std::string& folder, const std::string& spriteName) {
    // The name is joined after the folder has been resolved, so it must be a single path
    // component. Both separators are refused on every platform: "Cat/Ear" fails as a name, though
    // a folder may nest.
    if (spriteName.empty() || spriteName.find('/') != std::string::npos || spriteName.find('\\') != std::string::npos ||
        spriteName == "." || spriteName == "..") {
        engine::Log::Error(engine::Str("SaveLoad: a part without a usable sprite name (\"", spriteName, "\")"));
        return std::nullopt;
    }
    auto dir = FolderPath(folder);
    if (!dir) return std::nullopt;
    // The extension is appended as text, so a dot in the name survives: "leaf.1" becomes
    // "leaf.1.png".
    return *dir / (spriteName + ".png");
}

bool SavePaintLayer(const engine::RenderTexture& buffer, const std::string& folder, const std::string& spriteName) {
    auto path = PaintLayerPath(folder, spriteName);
    if (!path) return false;
    const engine::Color32* pixels = buffer.colorBuffer8();
    if (!pixels) {
        engine::Log::Error(engine::Str("SaveLoad: ", spriteName, " has no 8-bit paint buffer to save"));
        return false;
    }
    std::vector<uint8_t> png;
    // The whole PNG is built in memory first, so an encoding failure never reaches the earlier
    // file.
    if (!engine::png::Encode(pixels, buffer.width(), buffer.height(), true, png)) {
        engine::Log::Error(engine::Str("SaveLoad: cannot encode ", path->string()));
        return false;
    }
    return engine::WriteFileAtomic(*path, png);
}

LoadResult LoadPaintLayer(engine::RenderTexture& buffer, const std::vector<uint8_t>& bytes, const std::string& what) {
    int w = 0, h = 0;
    std::vector<engine::Color32> pixels;
    std::string error;
    if (!engine::png::Decode(bytes.data(), bytes.size(), w, h, pixels, error)) {
        engine::Log::Error(engine::Str("SaveLoad: ", what, " is not a PNG we can read (", error, "); the part keeps its paint"));
        return LoadResult::Refused;
    }
    // Equal dimensions keep the copy below within the buffer; a 1024 x 768 picture is refused for
    // a 2048 x 1536 part, not scaled.
    if (w != buffer.width() || h != buffer.height()) {
        engine::Log::Error(engine::Str("SaveLoad: ", what, " is ", w, " x ", h, " but the part paints at ", buffer.width(),
                                       " x ", buffer.height(), "; the part keeps its paint"));
        return LoadResult::Refused;
    }
    if (!buffer.EnsureCreated() || buffer.isFloat()) {
        engine::Log::Error(engine::Str("SaveLoad: ", what, " has no 8-bit paint buffer to load into"));
        return LoadResult::Refused;
    }
    std::copy(pixels.begin(), pixels.end(), buffer.colorBuffer8());
    // The pixels were written straight through the pointer, so the buffer has to be told that they
    // changed.
    buffer.MarkContentsChanged();
    return LoadResult::Loaded;
}

LoadResult LoadPaintLayer(engine::RenderTexture& buffer, const std::string& folder, const std::string& spriteName) {
    auto path = PaintLayerPath(folder, spriteName);
    // A refused path and a failed read also report Missing, not Refused.
    if (!path || !Exists(path->parent_path()) || !Exists(*path)) return LoadResult::Missing;
    std::vector<uint8_t> bytes;
    if (!engine::ReadFile(*path, bytes)) return LoadResult::Missing;
    return LoadPaintLayer(buffer, bytes, path->string());
}

void DeletePaintLayer(const std::string& folder, const std::string& spriteName) {
    auto path = PaintLayerPath(folder, spriteName);
    if (!path || !Exists(*path)) return;
    std::error_code ec;
    // remove also returns false when the file has already gone; only a set error code is logged.
    if (!fs::remove(*path, ec) && ec) engine::Log::Error(engine::Str("SaveLoad: cannot delete ", path->string(), ": ", ec.message()));
}

void DeletePaintLayers(const std::string& folder, const std::vector<std::string>& spriteNames) {
    auto dir = FolderPath(folder);
    if (!dir || !Exists(*dir)) return;
    for (const std::string& name : spriteNames) DeletePaintLayer(folder, name);
}

}  // namespace SpriteColoringShared
