// The saved picture's reader and writer: outside bytes are used only when they are a PNG of the
// picture's size; file errors are logged and reported.
#include <gtest/gtest.h>
#include <filesystem>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"

using namespace VoskBase::Core::GameTemplates::Coloring;
using engine::Color32;
namespace fs = std::filesystem;

namespace {
// Every pixel has the same colour, so a decoded result can be checked against a plain filled
// vector.
std::vector<uint8_t> PngOf(int w, int h, Color32 c) {
    std::vector<Color32> px(size_t(w) * h, c);
    std::vector<uint8_t> out;
    engine::png::Encode(px.data(), w, h, true, out);
    return out;
}

// A folder for one test, named after the running test so that tests do not share files. It can
// only be made inside a test body, since current_test_info() is null outside one. The destructor
// removes it even when an ASSERT returns early.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("saved-picture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};
}  // namespace

// The two wrong sizes miss by a single column or row, so a check of only one dimension would let
// one of them through.
TEST(SavedPicture, OnlyAPngOfThePicturesSizeIsUsed) {
    const std::vector<uint8_t> good = PngOf(6, 4, {1, 2, 3, 255});
    struct Case { const char* what; std::vector<uint8_t> bytes; bool used; };
    for (const Case& c : std::vector<Case>{
             {"the picture's size", good, true},
             {"one column short", PngOf(5, 4, {1, 2, 3, 255}), false},
             {"one row more", PngOf(6, 5, {1, 2, 3, 255}), false},
             {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), false},
             {"not a PNG", std::vector<uint8_t>(64, 0x42), false},
             {"empty", {}, false},
         }) {
        // Declared inside the loop, so a message from an earlier case cannot pass for this one's.
        std::string error;
        auto pixels = DecodeSavedPicture(c.bytes.data(), c.bytes.size(), 6, 4, error);
        EXPECT_EQ(pixels.has_value(), c.used) << c.what;
        if (pixels) EXPECT_EQ(*pixels, std::vector<Color32>(24, Color32{1, 2, 3, 255}));
        else EXPECT_FALSE(error.empty()) << c.what;
    }
}

// A missing file and an unusable one both return null; the log tells them apart.
TEST(SavedPicture, ReadLogsWhatItFoundAndRefusesAWrongSize) {
    TempDir dir;
    engine::LogCapture log;
    EXPECT_EQ(ReadSavedPicture(dir.path / "none.png", 6, 4), nullptr);
    EXPECT_TRUE(log.Contains("Save file not found"));

    ASSERT_TRUE(engine::WriteFileAtomic(dir.path / "small.png", PngOf(3, 3, {9, 9, 9, 255})));
    log.Clear();
    EXPECT_EQ(ReadSavedPicture(dir.path / "small.png", 6, 4), nullptr);
    // The file counts as found even though it is then refused: 3 x 3 pixels where 6 x 4 were asked
    // for.
    EXPECT_TRUE(log.Contains("Save file found at " + (dir.path / "small.png").string()));
    EXPECT_TRUE(log.Contains("starts white"));

    ASSERT_TRUE(engine::WriteFileAtomic(dir.path / "right.png", PngOf(6, 4, {9, 8, 7, 255})));
    engine::TexturePtr t = ReadSavedPicture(dir.path / "right.png", 6, 4);
    ASSERT_NE(t, nullptr);
    // (5, 3) is the last pixel of a 6 x 4 picture, so reading it shows that the full width and
    // height arrived.
    EXPECT_EQ(t->GetPixel32(5, 3), (Color32{9, 8, 7, 255}));
    EXPECT_FALSE(t->hasMipChain());
}

TEST(SavedPicture, WriteReportsWhetherItSaved) {
    TempDir dir;
    const std::vector<Color32> px(6, Color32{4, 5, 6, 255});
    engine::LogCapture log;
    // Neither folder level exists yet, so the writer has to create both before it can save.
    ASSERT_TRUE(WriteSavedPicture(dir.path / "Thumbnails" / "Animals", "0_512.png", px, 3, 2));
    EXPECT_TRUE(log.Contains("File saved at: " + (dir.path / "Thumbnails" / "Animals" / "0_512.png").string()));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::ReadFile(dir.path / "Thumbnails" / "Animals" / "0_512.png", bytes));
    std::string error;
    // Reads the file back through the decoder. A failed decode gives an empty optional, which
    // never equals px, so it fails here too.
    EXPECT_EQ(DecodeSavedPicture(bytes.data(), bytes.size(), 3, 2, error), px);

    // A file where the folder should be: nothing can be saved, and the caller hears so.
    ASSERT_TRUE(engine::WriteFileAtomic(dir.path / "blocked", std::string_view("x")));
    // Without this, the "File saved at: " line of the first write would still be there and break
    // the check below.
    log.Clear();
    // "blocked" is a file, so no folder "sub" can be made under it.
    EXPECT_FALSE(WriteSavedPicture(dir.path / "blocked" / "sub", "a.png", px, 3, 2));
    EXPECT_TRUE(log.Contains("Nothing saved"));
    EXPECT_FALSE(log.Contains("File saved at: "));
    // Six pixels are passed for a 4 x 2 picture, which needs eight; the write must be refused
    // although the folder itself is usable.
    EXPECT_FALSE(WriteSavedPicture(dir.path, "wrong.png", px, 4, 2)) << "pixels of another size";
}
