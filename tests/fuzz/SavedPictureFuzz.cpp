// A saved tap-to-fill picture read back from disk: any bytes are refused with a reason or give
// exactly the picture's pixels, never a crash, and the file reader agrees with the decoder. The
// picture's size comes from the first two bytes, so the fuzzer reaches matching and mismatching
// sizes alike.
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h"
#include "engine/storage/AtomicFile.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace VoskBase::Core::GameTemplates::Coloring;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    if (size < 2) return 0;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    std::string error;
    auto pixels = DecodeSavedPicture(data + 2, size - 2, width, height, error);
    fuzz::Expect(pixels ? pixels->size() == size_t(width) * size_t(height) : !error.empty(),
                 "a saved picture has the wrong size or no reason");
    const fuzz::fs::path file = fuzz::Scratch() / "saved.png";
    if (!engine::WriteFileAtomic(file, std::span<const uint8_t>(data + 2, size - 2))) return 0;
    engine::TexturePtr texture = ReadSavedPicture(file, width, height);
    fuzz::Expect(bool(texture) == bool(pixels), "the file reader and the decoder disagree");
    if (texture) fuzz::Expect(texture->GetPixels32() == *pixels, "the texture is not the decoded picture");
    return 0;
}
