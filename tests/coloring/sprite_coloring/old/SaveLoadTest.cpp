/*
 * Runs a part's save, load and delete of its painting against real files under the test's data
 * folder. Strokes go into the part's buffer, SavePNG writes it as a PNG under the given folder,
 * and LoadPNG brings it back into the same buffer, so the checks compare pixels taken before and
 * after. Damaged files, missing folders and names that would leave the data folder are tried as
 * well, and there the buffer or the disk must stay as it was.
 */
#include <filesystem>
#include "OldPaintFixture.h"
#include "coloring/sprite_coloring/PaintLayerFile.h"
#include "coloring/sprite_coloring/old/SaveLoad.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace old_paint_test {
namespace {

namespace fs = std::filesystem;
using SaveLoadTest = OldPaintTest;

const Color32 Clear{0, 0, 0, 0}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

// Copies the pixels out, so the result is a snapshot that later strokes, clears and loads on the
// same buffer do not change. The width is widened to size_t before the multiplication, so the
// count is not computed in int.
std::vector<Color32> PixelsOf(const RenderTexture& rt) {
    return {rt.colorBuffer8(), rt.colorBuffer8() + static_cast<size_t>(rt.width()) * rt.height()};
}

TEST_F(SaveLoadTest, APartsPaintRoundTripsThroughItsFileInNestedFolders) {
    const std::string folder = "Coloring Images/Animals/Cat";
    PaintStroke(a, Color::blue());
    a->GetSaveLoad()->SavePNG(folder);  // the first save, replaced by the next
    PaintStroke(a, Color::red());
    const std::vector<Color32> painted = PixelsOf(*a->Buffer());
    a->GetSaveLoad()->SavePNG(folder);

    const fs::path file = dataDir() / "Coloring Images" / "Animals" / "Cat" / "PartA.png";
    ASSERT_TRUE(fs::exists(file)) << "all three folder levels are made";
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
        << "one file, no temporary left behind";
    int w = 0, h = 0;
    std::vector<Color32> onDisk;
    std::string error;
    ASSERT_TRUE(png::LoadFile(file.string(), w, h, onDisk, error)) << error;
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(onDisk, painted) << "the later painting, rows the right way up";

    // The buffer is emptied first, otherwise the comparison after LoadPNG would pass even if the
    // load did nothing.
    a->ClearBuffer();
    ASSERT_EQ(Centre(a), Clear);
    a->GetSaveLoad()->LoadPNG(folder);
    EXPECT_EQ(PixelsOf(*a->Buffer()), painted);

    a->GetSaveLoad()->DeletePNG(folder);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(file.parent_path())) << "the folder stays";
}

TEST_F(SaveLoadTest, AFileThatIsNotThePartsPaintIsIgnoredWithALogLine) {
    const fs::path dir = dataDir() / "Test";
    std::vector<uint8_t> good, small;
    const std::vector<Color32> blue(40 * 20, Blue), blueSmall(20 * 10, Blue);
    ASSERT_TRUE(png::Encode(blue.data(), 40, 20, true, good));
    // A valid PNG at half the part's width and height, so this case can only be turned down by the
    // size check and not by the decoder.
    ASSERT_TRUE(png::Encode(blueSmall.data(), 20, 10, true, small));
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* log; };
    for (const Case& c : std::vector<Case>{
             {"not a PNG", {'h', 'e', 'l', 'l', 'o'}, "not a PNG we can read"},
             {"a PNG cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
              "not a PNG we can read"},
             {"a PNG of another size", small, "is 20 x 10 but the part paints at 40 x 20"},
             {"an empty file", {}, "not a PNG we can read"}}) {
        PaintStroke(a, Color::red());
        const std::vector<Color32> before = PixelsOf(*a->Buffer());
        ASSERT_TRUE(WriteFileAtomic(dir / "PartA.png", c.bytes));
        // Made anew for each case, after the stroke and the file write, so the count of one covers
        // the lines of this load alone.
        LogCapture logs;
        a->GetSaveLoad()->LoadPNG("Test");
        EXPECT_EQ(PixelsOf(*a->Buffer()), before) << c.what << ": the buffer keeps its paint";
        EXPECT_EQ(logs.Count(c.log), 1) << c.what;
    }
}

TEST_F(SaveLoadTest, LoadingWhatIsNotThereTouchesNothing) {
    PaintStroke(a, Color::red());
    const std::vector<Color32> before = PixelsOf(*a->Buffer());
    LogCapture logs;
    a->GetSaveLoad()->LoadPNG("Nowhere/Deeper");
    a->GetSaveLoad()->DeletePNG("Nowhere");
    EXPECT_EQ(PixelsOf(*a->Buffer()), before);
    EXPECT_FALSE(fs::exists(dataDir() / "Nowhere"));
    EXPECT_TRUE(logs.Lines(LogLevel::Error).empty());
}

TEST_F(SaveLoadTest, FoldersAndNamesFromContentStayInsideTheDataFolder) {
    PaintStroke(a, Color::red());
    LogCapture logs;
    // The refusal has to be logged as an error as well as leaving nothing beside the data folder.
    a->GetSaveLoad()->SavePNG("../outside");
    EXPECT_FALSE(fs::exists(dataDir().parent_path() / "outside"));
    EXPECT_FALSE(logs.Lines(LogLevel::Error).empty());
    for (const char* name : {"", "..", "a/b"})
        EXPECT_FALSE(SpriteColoringShared::PaintLayerPath("Test", name)) << '"' << name << '"';
}

TEST_F(SaveLoadTest, DeleteAllGoesOnPastAMissingFile) {
    // "two" is never saved. It sits between the saved layers in the delete list, so an empty
    // folder afterwards shows that "three" was still reached.
    SpriteColoringShared::SavePaintLayer(*a->Buffer(), "Lesson", "one");
    SpriteColoringShared::SavePaintLayer(*a->Buffer(), "Lesson", "three");
    SpriteColoringShared::DeletePaintLayers("Lesson", {"one", "two", "three"});
    EXPECT_TRUE(fs::exists(dataDir() / "Lesson"));
    EXPECT_TRUE(fs::is_empty(dataDir() / "Lesson"));
    SpriteColoringShared::DeletePaintLayers("Missing", {"one"});
    EXPECT_FALSE(fs::exists(dataDir() / "Missing"));
}

}  // namespace
}  // namespace old_paint_test
