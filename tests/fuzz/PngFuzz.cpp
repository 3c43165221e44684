// PNG bytes: a bad, truncated or oversized file is refused with an error, never a crash; a file
// that decodes gives width x height pixels, which encode and decode again unchanged.
#include <vector>
#include "engine/gfx/Png.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<engine::Color32> pixels;
    std::string error;
    if (!engine::png::Decode(data, size, width, height, pixels, error, hasAlpha)) {
        fuzz::Expect(width == 0 && height == 0 && pixels.empty() && !error.empty(), "a failed decode left output");
        return 0;
    }
    fuzz::Expect(width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height),
                 "a decoded image has the wrong number of pixels");
    std::vector<uint8_t> encoded;
    fuzz::Expect(engine::png::Encode(pixels.data(), width, height, true, encoded), "a decoded image does not encode");
    int w2 = 0, h2 = 0;
    std::vector<engine::Color32> again;
    fuzz::Expect(engine::png::Decode(encoded.data(), encoded.size(), w2, h2, again, error) && w2 == width &&
                     h2 == height && again == pixels,
                 "an encoded image decodes as another");
    return 0;
}
