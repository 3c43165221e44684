// A part's saved paint layer: a file that does not decode, or is not the part's 8 x 4 buffer, is
// refused and leaves the buffer as it was; one that loads fills the buffer with its own pixels.
#include <vector>
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "engine/gfx/Png.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr int W = 8, H = 4;
const engine::Color32 Mark{1, 2, 3, 4};

void Check(engine::RenderTexture& buffer, SpriteColoringShared::LoadResult result, const uint8_t* data, size_t size) {
    const engine::Color32* px = buffer.colorBuffer8();
    if (result != SpriteColoringShared::LoadResult::Loaded) {
        for (int i = 0; i < W * H; ++i) fuzz::Expect(px[i] == Mark, "a refused file changed the buffer");
        return;
    }
    int w = 0, h = 0;
    std::vector<engine::Color32> pixels;
    std::string error;
    fuzz::Expect(engine::png::Decode(data, size, w, h, pixels, error) && w == W && h == H,
                 "a file of another size or a broken one was loaded");
    fuzz::Expect(std::equal(pixels.begin(), pixels.end(), px), "the buffer does not hold the file's pixels");
}

void Mark8(engine::RenderTexture& buffer) {
    engine::Color32* px = buffer.colorBuffer8();
    for (int i = 0; i < W * H; ++i) px[i] = Mark;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::Scratch();
    engine::RenderTexture buffer(W, H, 0, engine::RenderTextureFormat::ARGB32);
    fuzz::Expect(buffer.Create(), "cannot make the buffer");

    Mark8(buffer);
    const std::vector<uint8_t> bytes(data, data + size);
    Check(buffer, SpriteColoringShared::LoadPaintLayer(buffer, bytes, "input"), data, size);

    // And from the part's file, the way SaveLoad reads it.
    Mark8(buffer);
    fuzz::EmptyFolder(fuzz::DataFolder() / "Pictures");
    fuzz::WriteFile(fuzz::DataFolder() / "Pictures" / "part.png", data, size);
    Check(buffer, SpriteColoringShared::LoadPaintLayer(buffer, "Pictures", "part"), data, size);
    return 0;
}
