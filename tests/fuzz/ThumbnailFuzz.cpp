// A stored thumbnail read back for the selection screens: any file gives no sprite or a sprite of
// exactly the asked rectangle, never a crash. The asked size comes from the first two bytes, so
// files larger and smaller than it are both reached.
#include <span>
#include "coloring/thumbnails/PaintableScreenshot.h"
#include "engine/gfx/Sprite.h"
#include "engine/storage/AtomicFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    if (size < 2) return 0;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    const fuzz::fs::path folder = fuzz::Scratch() / "data" / "Thumbnails" / "Fuzz";
    std::error_code ec;
    fuzz::fs::create_directories(folder, ec);
    if (!engine::WriteFileAtomic(folder / "Fuzz_1.png", std::span<const uint8_t>(data + 2, size - 2))) return 0;
    engine::SpritePtr sprite = ColoringGames::PaintableScreenshot::Load("Thumbnails/Fuzz", "Fuzz_1", width, height);
    if (sprite)
        fuzz::Expect(sprite->rect().width == float(width) && sprite->rect().height == float(height),
                     "a thumbnail sprite is not the asked rectangle");
    return 0;
}
