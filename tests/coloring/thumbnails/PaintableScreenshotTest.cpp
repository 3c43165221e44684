/*
 * Checks the thumbnail store against real pictures: Save renders one layer through a camera of its
 * own, shrinks the result, writes the PNG and stamps the time through SpriteMetaDataHandler; Load
 * and Delete work on that file, and SaveTemp gives a sprite without touching the disk. The tests
 * read the written files back and compare colours at chosen points. They also hold Save to its
 * clean-up: the active render target is put back and the temporary camera is gone, whether it
 * succeeds or fails.
 */
#include "coloring/thumbnails/PaintableScreenshot.h"
#include <filesystem>
#include "ThumbnailsFixture.h"
#include "coloring/thumbnails/SpriteMetaDataHandler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Paths.h"

namespace thumbnails_test {
namespace {

namespace fs = std::filesystem;
using ColoringGames::PaintableScreenshot;
using ColoringGames::SpriteMetaDataHandler;

class PaintableScreenshotTest : public ThumbnailsTest {};

// The character stands at x = -1.8 on its layer; a green square on the default layer stands in
// the same place and must not show.
TEST_F(PaintableScreenshotTest, SaveWritesOnlyTheLayerSeenFromTheGivenXResampledWithClearBackground) {
    // A fixed clock makes the stamp predictable and lets the second save below happen exactly five
    // minutes later.
    engine::Clock::SetFixed(2026, 5, 1, 10, 0, 0);
    Square({230, 20, 20, 255}, -1.8f, CharacterLayer);
    // Drawn above the red square by its sorting order, so if the layer filter let it through,
    // green would cover the red and not hide behind it.
    Square({20, 230, 20, 255}, -1.8f, 0)->sortingOrder = 5;

    ASSERT_TRUE(PaintableScreenshot::Save("Thumbnails/Animals", "3", engine::Color::clear(), "Character", 1024, 1024,
                                          256, 256, -1.8f));
    const fs::path file = dataDir() / "Thumbnails" / "Animals" / "3.png";
    Picture p = ReadPicture(file);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 256);
    EXPECT_EQ(p.height, 256);
    // View 2.4 units across, the square 1 unit: it covers the middle 107 pixels.
    EXPECT_TRUE(IsRed(p.at(128, 128)));
    // 256 pixels over 2.4 units is about 107 pixels a unit, so the square spans roughly 75 to 181
    // on both axes. The point (80, 176) is just inside two of its edges, while 10 and 245 are well
    // outside.
    EXPECT_TRUE(IsRed(p.at(80, 176)));
    EXPECT_TRUE(IsClear(p.at(10, 10)));
    EXPECT_TRUE(IsClear(p.at(245, 128)));
    EXPECT_EQ(p.Count(IsGreen), 0);
    // No blue: the given background replaces the main camera's.
    EXPECT_EQ(p.Count([](engine::Color32 c) { return c.b > 128 && c.a > 0; }), 0);
    EXPECT_EQ(engine::RenderTexture::active, nullptr);
    EXPECT_EQ(engine::FindEntity(PaintableScreenshot::CameraName), nullptr);

    // The same file again: replaced, one time stamp moved on.
    engine::Clock::SetFixed(2026, 5, 1, 10, 5, 0);
    // The blue square covers the red one, and the final size drops from 256 to 128, so both the
    // colour and the width show that the old file was replaced.
    Square({20, 20, 230, 255}, -1.8f, CharacterLayer)->sortingOrder = 9;
    ASSERT_TRUE(PaintableScreenshot::Save("Thumbnails/Animals", "3", engine::Color::clear(), "Character", 512, 512,
                                          128, 128, -1.8f));
    p = ReadPicture(file);
    EXPECT_EQ(p.width, 128);
    EXPECT_FALSE(IsRed(p.at(64, 64)));
    const auto entries = SpriteMetaDataHandler::GetMetaData();
    ASSERT_EQ(entries.size(), 1u);
    // The stamp's name is the last folder of the path, an underscore and the file name:
    // "Thumbnails/Animals" with "3" gives "Animals_3".
    EXPECT_EQ(entries[0].name, "Animals_3");
    // The clock now stands at 10:05, so a stamp left over from the first save would be 300 seconds
    // too small.
    EXPECT_EQ(entries[0].timestamp, engine::Clock::LocalSeconds());
}

// Downscaling reads a mip chain: a one-pixel checkerboard shrunk to a third becomes an even grey,
// not a picture of whichever texels the samples happen to hit.
TEST_F(PaintableScreenshotTest, SaveAveragesWhenItShrinks) {
    auto tex = engine::Texture2D::Create(240, 240, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x)
            tex->SetPixel32(x, y, (x + y) % 2 ? engine::Color32(255, 255, 255, 255) : engine::Color32(0, 0, 0, 255));
    tex->Apply(false);
    // Point filtering keeps the texels pure black or white when the board is drawn, so any grey in
    // the file comes from the shrinking.
    tex->filterMode = engine::FilterMode::Point;
    engine::Entity* e = engine::Entity::Create("Board");
    e->layer = CharacterLayer;
    e->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Create(tex, {0, 0, 240, 240}, {0.5f, 0.5f}, 100);
    // The view is 2 x 1.2 = 2.4 units high and the board is 240 / 100 = 2.4 units, so it fills the
    // 240 pixel render with one texel to a pixel.
    camera->orthographicSize = 1.2f;

    ASSERT_TRUE(PaintableScreenshot::Save("Thumbnails/Board", "0", engine::Color::clear(), "Character", 240, 240, 80,
                                          80, 0));
    Picture p = ReadPicture(dataDir() / "Thumbnails" / "Board" / "0.png");
    ASSERT_TRUE(p.ok);
    // The mean of 0 and 255 is 127.5, and a plain sample would read near one of those ends. Steps
    // of 7 from 10 to 66 land on odd and even positions alike and stay away from the picture's
    // border.
    for (int y = 10; y < 70; y += 7)
        for (int x = 10; x < 70; x += 7) EXPECT_NEAR(p.at(x, y).r, 128, 20) << x << "," << y;
}

TEST_F(PaintableScreenshotTest, FailedSaveWritesNothingStampsNothingAndPutsTheTargetBack) {
    Square({230, 20, 20, 255}, 0, CharacterLayer);
    struct Case {
        const char* what;
        std::string folder, file;
        int width, finalWidth;
        bool blockFolder, removeCamera;
    };
    // The case without a camera has to stay last, because the camera is destroyed for good and
    // every case after it would fail for that reason.
    const Case cases[] = {
        {"the folder cannot be made", "Thumbnails/Blocked", "1", 64, 32, true, false},
        {"a folder out of the data folder", "../Outside", "1", 64, 32, false, false},
        {"no file name", "Thumbnails/Animals", "", 64, 32, false, false},
        {"no render size", "Thumbnails/Animals", "1", 0, 32, false, false},
        {"no final size", "Thumbnails/Animals", "1", 64, -4, false, false},
        {"no main camera", "Thumbnails/Animals", "1", 64, 32, false, true},
    };
    // A target other than null is needed here: it tells putting the old target back from merely
    // resetting it to null.
    auto sentinel = engine::RenderTexture::Make(8, 8);
    for (const Case& c : cases) {
        if (c.blockFolder) WriteBytes(dataDir() / "Thumbnails" / "Blocked", "a file where the folder goes");
        if (c.removeCamera) engine::DestroyImmediate(camera->entity());
        engine::RenderTexture::active = sentinel.get();
        engine::LogCapture log;
        EXPECT_FALSE(PaintableScreenshot::Save(c.folder, c.file, engine::Color::clear(), "Character", c.width, c.width,
                                               c.finalWidth, c.finalWidth, 0))
            << c.what;
        EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty()) << c.what;
        EXPECT_EQ(engine::RenderTexture::active, sentinel.get()) << c.what;
        EXPECT_EQ(engine::FindEntity(PaintableScreenshot::CameraName), nullptr) << c.what;
        // Stamps are not cleared between the cases, so one left by any earlier failure would show
        // here too.
        EXPECT_TRUE(SpriteMetaDataHandler::GetMetaData().empty()) << c.what;
        EXPECT_FALSE(fs::exists(dataDir().parent_path() / "Outside")) << c.what;
    }
    // Must come before sentinel goes out of scope, otherwise the global would point at a destroyed
    // target.
    engine::RenderTexture::active = nullptr;
}

TEST_F(PaintableScreenshotTest, LoadGivesTheSavedPictureOrNothingForTheCallersDefault) {
    const fs::path folder = dataDir() / "Thumbnails" / "Animals";
    WritePng(folder / "2.png", 256, 256);
    WritePng(folder / "small.png", 128, 256);
    // The opening bytes are the real PNG signature, so a check of the signature alone would accept
    // this file and only decoding shows that it is no picture.
    WriteBytes(folder / "garbage.png", "\x89PNG\r\n\x1a\n but then nothing a decoder could read");
    WriteBytes(folder / "empty.png", "");

    struct Case {
        const char* what;
        std::string folder, file;
        int width, height;
        bool loads;
    };
    const Case cases[] = {
        {"the saved size", "Thumbnails/Animals", "2", 256, 256, true},
        {"a corner of a larger picture", "Thumbnails/Animals", "2", 100, 80, true},
        {"no such file", "Thumbnails/Animals", "7", 256, 256, false},
        {"no such folder", "Thumbnails/Nature", "2", 256, 256, false},
        {"smaller than asked", "Thumbnails/Animals", "small", 256, 256, false},
        {"not a picture", "Thumbnails/Animals", "garbage", 256, 256, false},
        {"an empty file", "Thumbnails/Animals", "empty", 256, 256, false},
        {"out of the data folder", "../data/Thumbnails/Animals", "2", 256, 256, false},
        {"a bad size", "Thumbnails/Animals", "2", 0, 256, false},
    };
    // A picture may be larger than asked, in which case the sprite's rect is cut to the requested
    // size, as with 100 x 80 out of 256 x 256. One side too short is enough to refuse it:
    // small.png is 128 wide where 256 is wanted, although its height fits.
    for (const Case& c : cases) {
        engine::SpritePtr s = PaintableScreenshot::Load(c.folder, c.file, c.width, c.height);
        ASSERT_EQ(s != nullptr, c.loads) << c.what;
        if (!s) continue;
        // The name carries no folder and no extension. SortSpriteByTime pairs a sprite's name with
        // its category to find the stamp, so a change here would leave loaded pictures unsorted.
        EXPECT_EQ(s->name, c.file) << c.what;
        EXPECT_EQ(s->rect().width, static_cast<float>(c.width)) << c.what;
        EXPECT_EQ(s->rect().height, static_cast<float>(c.height)) << c.what;
        EXPECT_EQ(s->pivotNormalized().x, 0.5f) << c.what;
        EXPECT_EQ(s->pixelsPerUnit(), 100.0f) << c.what;
        EXPECT_EQ(s->texture()->GetPixel32(1, 1), engine::Color32(10, 200, 30, 255)) << c.what;
    }
    EXPECT_FALSE(fs::exists(dataDir() / "Thumbnails" / "Nature")) << "a load creates nothing";
}

TEST_F(PaintableScreenshotTest, DeleteRemovesTheFileAndKeepsItsTimeStamp) {
    Square({230, 20, 20, 255}, 0, CharacterLayer);
    ASSERT_TRUE(PaintableScreenshot::Save("Thumbnails/Animals", "4", engine::Color::clear(), "Character", 64, 64, 64,
                                          64, 0));
    // The first call removes the file, the second finds it already gone and the third names a
    // folder that does not exist. None of them may fail or create anything.
    PaintableScreenshot::Delete("Thumbnails/Animals", "4");
    PaintableScreenshot::Delete("Thumbnails/Animals", "4");
    PaintableScreenshot::Delete("Thumbnails/Nature", "4");
    EXPECT_FALSE(fs::exists(dataDir() / "Thumbnails" / "Animals" / "4.png"));
    EXPECT_EQ(PaintableScreenshot::Load("Thumbnails/Animals", "4", 64, 64), nullptr);
    // The stamp stays after the delete, so an entry in the metadata is no proof that the picture
    // exists.
    ASSERT_EQ(SpriteMetaDataHandler::GetMetaData().size(), 1u);
    EXPECT_FALSE(fs::exists(dataDir() / "Thumbnails" / "Nature"));
}

TEST_F(PaintableScreenshotTest, SaveTempRendersFromTheCameraWithoutAFile) {
    Square({230, 20, 20, 255}, 0, CharacterLayer);
    struct Case { bool squared; int side; };
    // Both rounds render at 120 x 120. Without squared the texture keeps that size; with it the
    // sprite comes out 256 pixels wide.
    for (const Case& c : {Case{false, 120}, Case{true, 256}}) {
        engine::SpritePtr s = PaintableScreenshot::SaveTemp(engine::Color::clear(), "Character", 120, 120, c.squared);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->texture()->width(), c.side);
        EXPECT_EQ(s->rect().width, static_cast<float>(c.side));
        EXPECT_EQ(s->pivotNormalized().y, 0.5f);
        EXPECT_TRUE(IsRed(s->texture()->GetPixel32(c.side / 2, c.side / 2)));
        EXPECT_TRUE(IsClear(s->texture()->GetPixel32(2, 2)));
    }
    // Other files in the data folder are tolerated, as long as no Thumbnails folder appears among
    // them.
    EXPECT_TRUE(fs::is_empty(dataDir()) || !fs::exists(dataDir() / "Thumbnails"));
    EXPECT_TRUE(SpriteMetaDataHandler::GetMetaData().empty());
}

}  // namespace
}  // namespace thumbnails_test
