/*
 * Moves a colored picture between memory and its PNG file. Reading waits for a pending write of
 * the same path, then decodes the file and accepts it only at the size the caller expects; a null
 * texture covers a missing, unreadable or mismatched file alike. Writing makes the folder, encodes
 * and then writes, either within the call or through a deferred write that reports to a callback.
 * Both write routes share the same helpers, so their checks and log lines agree.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h"

#include <system_error>
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"

namespace VoskBase::Core::GameTemplates::Coloring {

// Empty on failure, with error filled by the decoder or by the size check. Nothing is rescaled: a
// 512 x 512 file for a 1024 x 1024 picture is refused.
std::optional<std::vector<engine::Color32>> DecodeSavedPicture(const uint8_t* data, size_t size, int width,
                                                               int height, std::string& error) {
    int w = 0, h = 0;
    std::vector<engine::Color32> pixels;
    if (!engine::png::Decode(data, size, w, h, pixels, error)) return std::nullopt;
    if (w != width || h != height) {
        error = engine::Str("the saved picture is ", w, " x ", h, ", the picture ", width, " x ", height);
        return std::nullopt;
    }
    return pixels;
}

engine::TexturePtr ReadSavedPicture(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    // Must precede the existence check, or a first save still being written would look like a
    // missing file.
    engine::WaitForWrite(path);
    // With ec the check does not throw; a path that cannot be examined counts as not found.
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Info("Save file not found");
        return nullptr;
    }
    engine::Log::Info(engine::Str("Save file found at ", path.string()));
    std::vector<uint8_t> bytes;
    if (!engine::ReadFile(path, bytes)) {
        engine::Log::Error(engine::Str("Save file could not be read, the picture starts white: ", path.string()));
        return nullptr;
    }
    std::string error;
    auto pixels = DecodeSavedPicture(bytes.data(), bytes.size(), width, height, error);
    if (!pixels) {
        engine::Log::Error(engine::Str("Save file not used, the picture starts white: ", error));
        return nullptr;
    }
    auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(*pixels);
    texture->Apply(false);
    return texture;
}

namespace {
bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The result is judged by ec, because create_directories also returns false when the folder
    // already exists.
    std::filesystem::create_directories(folder, ec);
    if (ec) engine::Log::Error(engine::Str("Nothing saved, cannot make ", folder.string(), ": ", ec.message()));
    return !ec;
}

std::optional<std::vector<uint8_t>> Encode(const std::vector<engine::Color32>& pixels, int width, int height,
                                           const std::string& fileName) {
    std::vector<uint8_t> png;
    // Widening before multiplying keeps a product such as 65536 x 65536 from overflowing int. The
    // count is tested first, so the encoder never gets a buffer that disagrees with the
    // dimensions.
    if (pixels.size() != size_t(width) * size_t(height) || !engine::png::Encode(pixels.data(), width, height, true, png)) {
        engine::Log::Error(engine::Str("Nothing saved, the picture does not encode: ", fileName));
        return std::nullopt;
    }
    return png;
}

void Report(bool saved, const std::filesystem::path& path) {
    if (saved)
        engine::Log::Info(engine::Str("File saved at: ", path.string()));
    else
        engine::Log::Error(engine::Str("Nothing saved at ", path.string()));
}
}  // namespace

bool WriteSavedPicture(const std::filesystem::path& folder, const std::string& fileName,
                       const std::vector<engine::Color32>& pixels, int width, int height) {
    if (!MakeFolder(folder)) return false;
    // Encoding comes before any write, so a picture that fails here leaves an earlier save
    // untouched.
    std::optional<std::vector<uint8_t>> png = Encode(pixels, width, height, fileName);
    if (!png) return false;
    const std::filesystem::path path = folder / fileName;
    const bool saved = engine::WriteFileAtomic(path, *png);
    Report(saved, path);
    return saved;
}

void WriteSavedPictureLater(const std::filesystem::path& folder, const std::string& fileName,
                            std::vector<engine::Color32> pixels, int width, int height,
                            std::function<void(bool)> done) {
    if (!MakeFolder(folder)) {
        // On this path done runs before the function returns, so a caller must be ready for it
        // immediately.
        if (done) done(false);
        return;
    }
    const std::filesystem::path path = folder / fileName;
    // The closures own the pixels, name and path, since the caller's references may be gone when
    // they run.
    engine::WriteFileAtomicLater(
        path, [pixels = std::move(pixels), width, height, fileName] { return Encode(pixels, width, height, fileName); },
        [path, done = std::move(done)](bool saved) {
            Report(saved, path);
            if (done) done(saved);
        });
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
