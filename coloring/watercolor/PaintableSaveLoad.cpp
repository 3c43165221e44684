/*
 * Moves the dry layer of the Paintable on the same object between its float read texture and an
 * 8-bit PNG. Loading checks everything first, from the file's presence to its size, and touches
 * the layer only once all of that holds; it then tells the picture to show the new paint. Saving
 * runs the other way: floats to bytes, bytes to PNG, PNG to disk. The component keeps no state of
 * its own and looks the picture up in each call.
 */
#include "coloring/watercolor/PaintableSaveLoad.h"

#include <algorithm>
#include <system_error>
#include <vector>
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/watercolor/Paintable.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"

namespace Watercoloring {
namespace fs = std::filesystem;

namespace {
// The picture's files lie in the data folder itself.
constexpr const char* Folder = "";

// Adding 0.5 before the cast rounds to nearest instead of down: 0.25 gives 63.75 + 0.5 = 64.25,
// stored as 64.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::optional<fs::path> PaintableSaveLoad::FilePath() const {
    auto* p = GetComponent<Paintable>();
    if (!p || !p->PaintableSprite()) return std::nullopt;
    return SpriteColoringShared::PaintLayerPath(Folder, p->PaintableSprite()->name);
}

bool PaintableSaveLoad::LoadPNG() {
    auto* p = GetComponent<Paintable>();
    auto path = FilePath();
    std::error_code ec;
    // With the error code passed in, a failing file check counts as no file instead of throwing.
    if (!p || !path || !p->DryBuffer() || !fs::exists(*path, ec)) return false;
    std::vector<uint8_t> bytes;
    if (!engine::ReadFile(*path, bytes)) return false;
    int w = 0, h = 0;
    std::vector<engine::Color32> pixels;
    std::string error;
    if (!engine::png::Decode(bytes.data(), bytes.size(), w, h, pixels, error)) {
        engine::Log::Error(engine::Str("Watercolor: ", path->string(), " is not a PNG we can read (", error, ")"));
        return false;
    }
    // The copy loop below writes one texel per decoded pixel and has no bounds check of its own,
    // so this test keeps it inside the layer.
    if (w != p->Width() || h != p->Height()) {
        engine::Log::Error(engine::Str("Watercolor: ", path->string(), " is ", w, " x ", h, " but the picture paints at ",
                                       p->Width(), " x ", p->Height()));
        return false;
    }
    engine::RenderTexture& dry = *p->DryBuffer()->GetReadRT();
    if (!dry.EnsureCreated() || !dry.isFloat()) return false;
    engine::Color* out = dry.colorBufferF();
    constexpr float Inv = 1.0f / 255.0f;
    for (size_t i = 0; i < pixels.size(); ++i)
        out[i] = engine::Color(pixels[i].r * Inv, pixels[i].g * Inv, pixels[i].b * Inv, pixels[i].a * Inv);
    dry.MarkContentsChanged();
    p->DryLayerChanged();
    return true;
}

bool PaintableSaveLoad::SavePNG() {
    auto* p = GetComponent<Paintable>();
    auto path = FilePath();
    if (!p || !path || !p->DryBuffer()) {
        engine::Log::Error(engine::Str("Watercolor: ", name(), " has no painted picture to save"));
        return false;
    }
    engine::Log::Info(engine::Str("Watercolor: saving ", path->string()));
    const engine::RenderTexture& dry = *p->DryBuffer()->GetReadRT();
    const engine::Color* in = dry.colorBufferF();
    // A layer without float pixels in memory ends the save here, leaving any older file in place.
    if (!in) return false;
    std::vector<engine::Color32> pixels(size_t(dry.width()) * size_t(dry.height()));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {Byte(in[i].r), Byte(in[i].g), Byte(in[i].b), Byte(in[i].a)};
    std::vector<uint8_t> png;
    if (!engine::png::Encode(pixels.data(), dry.width(), dry.height(), true, png)) {
        engine::Log::Error(engine::Str("Watercolor: cannot encode ", path->string()));
        return false;
    }
    return engine::WriteFileAtomic(*path, png);
}

void PaintableSaveLoad::DeletePNG() {
    auto* p = GetComponent<Paintable>();
    if (p && p->PaintableSprite()) SpriteColoringShared::DeletePaintLayer(Folder, p->PaintableSprite()->name);
}

}  // namespace Watercoloring
