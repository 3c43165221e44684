/*
 * Writes small PNG and atlas files into a temporary directory, loads them with Assets::LoadNow and
 * checks the resulting sprites, atlases and textures. An AssetLocation supplies the address, the
 * file and the import settings, and a failed load returns null with the reason in err. World,
 * Catalog, Screen and the installed loaders are shared by the tests, so each one resets the world
 * and installs the loaders before its first load. The process id in the directory name keeps test
 * processes running at the same time apart.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <cmath>
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/assets/GfxAssetLoaders.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(GfxAssetLoaders, SpritesCarryTheCatalogPivotBorderAndName) {
    World::Reset();
    Catalog::Clear();
    gfx::InstallAssetLoaders();
    fs::path dir = fs::temp_directory_path() / ("zorbel-gfxassets-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<Color32> px(8 * 4, Color32(255, 0, 0, 255));
    px[0] = Color32(0, 0, 255, 255);  // bottom-left
    std::string perr;
    ASSERT_TRUE(png::SaveFile((dir / "s.png").string(), px.data(), 8, 4, true, perr));
    std::ofstream(dir / "bad.png") << "not a png";

    AssetLocation loc;
    loc.address = "Assets/Sprites/UI/Panel.png";
    loc.kind = "Sprite";
    loc.file = dir / "s.png";
    loc.pivot = {0, 1};
    loc.pixelsPerUnit = 50;
    loc.border = {1, 1, 2, 2};
    std::string err;
    auto s = Assets::LoadNow<Sprite>(loc, err);
    ASSERT_TRUE(s) << err;
    // The name comes from the last part of the address without its extension, not from the file on
    // disk, which is s.png.
    EXPECT_EQ(s->name, "Panel");
    EXPECT_EQ(s->rect().width, 8);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 50);
    EXPECT_EQ(s->border().z, 2);
    // The first pixel of the saved buffer must come back as pixel (0, 0), so saving and loading
    // have to agree on the row order.
    EXPECT_EQ(s->texture()->GetPixel32(0, 0), Color32(0, 0, 255, 255));

    // Only the file changes here while the address stays the same, so the load must not be
    // answered with the sprite made above.
    loc.file = dir / "bad.png";
    EXPECT_FALSE(Assets::LoadNow<Sprite>(loc, err));
    EXPECT_FALSE(err.empty());
    fs::remove_all(dir);
}

// An atlas whose picture claims 10000 x 10000 in 68 bytes, asked for by every screen at start-up.
TEST(GfxAssetLoaders, ABadAtlasCostsOneDecodeAndOneLogLine) {
    World::Reset();
    gfx::InstallAssetLoaders();
    fs::path dir = fs::temp_directory_path() / ("zorbel-gfxassets-bad-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<uint8_t> hostile = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x27, 0x10, 0x00, 0x00, 0x27, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0xba, 0x4e, 0x62, 0x27, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x80, 0x00, 0x00, 0x00, 0x08, 0x00,
        0x01, 0xb7, 0x58, 0x73, 0x95, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // Binary mode matters because the bytes include 0x0a, which a text stream may expand on some
    // platforms. The temporary stream closes at the end of the statement, so the file is complete
    // before any load.
    std::ofstream(dir / "Hub.png", std::ios::binary).write(reinterpret_cast<const char*>(hostile.data()),
                                                           static_cast<std::streamsize>(hostile.size()));
    std::ofstream(dir / "Hub.atlas.json") << R"({"texture": "Hub.png", "sprites": []})";
    AssetLocation loc;
    loc.address = "Assets/Atlases/Hub.atlas.json";
    loc.kind = "SpriteAtlas";
    loc.file = dir / "Hub.atlas.json";

    // The capture has to exist before the first load, or the one line expected below would be
    // missed.
    LogCapture log;
    std::string err;
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(Assets::LoadNow<SpriteAtlas>(loc, err));
    EXPECT_NE(err.find("image too large (10000 x 10000)"), std::string::npos) << err;
    // One line in total for eleven failures: repeated requests still fail, but add nothing to the
    // log. The count after it ties that line to the atlas address.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("failed to load asset 'Assets/Atlases/Hub.atlas.json'"), 1);
    fs::remove_all(dir);
}

// Art made for a 2048 x 1536 screen is decoded at the size the window shows it, never above its
// baked size; its size in units (and so the layout) stays as baked. A texture loaded as a texture
// stays whole for the pixel code.
TEST(GfxAssetLoaders, ArtIsDecodedAtTheSizeTheWindowShowsIt) {
    World::Reset();
    Catalog::Clear();
    gfx::InstallAssetLoaders();
    fs::path dir = fs::temp_directory_path() / ("zorbel-gfxassets-scale-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A 200 x 100 sprite, and an atlas of two 100 x 100 halves of the same picture.
    std::vector<Color32> px(200 * 100, Color32(255, 0, 0, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x) px[size_t(y) * 200 + x] = Color32(0, 0, 255, 255);
    std::string perr;
    ASSERT_TRUE(png::SaveFile((dir / "s.png").string(), px.data(), 200, 100, true, perr));
    std::ofstream(dir / "a.atlas.json") << R"({"texture": "s.png", "sprites": [
        {"name": "Red", "rect": [0, 0, 100, 100], "ppu": 100, "border": [10, 20, 30, 40]},
        {"name": "Blue", "rect": [100, 0, 100, 100], "ppu": 100}]})";
    AssetLocation sprite;
    sprite.address = "Assets/Sprites/S.png";
    sprite.file = dir / "s.png";
    sprite.pixelsPerUnit = 100;
    sprite.border = {20, 10, 20, 10};
    AssetLocation atlas;
    atlas.address = "Assets/SpriteAtlas/A.spriteatlas";
    atlas.file = dir / "a.atlas.json";
    // Copied once the sprite's fields are set, so both locations name the same file and differ
    // only in address. The full-size result at the end therefore comes from asking for a
    // Texture2D.
    AssetLocation texture = sprite;
    texture.address = "Assets/Textures/S.png";

    // Here scale is the expected ratio of decoded to baked size. It is capped at 1, so the 4096 x
    // 3072 window, twice the reference, still expects 1, as does a window with no reference set.
    struct Case { int w, h; bool reference; float scale; bool expand = false; };
    for (const Case& c : std::vector<Case>{{1024, 768, true, 0.5f},
                                           {1280, 960, true, 0.625f},
                                           {1600, 900, true, 0.6766f},
                                           {1600, 900, true, 0.5859f, true},  // the height decides
                                           {512, 900, true, 0.25f, true},     // the width decides
                                           {2048, 1536, true, 1},
                                           {4096, 3072, true, 1},
                                           {1024, 768, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.reference ? "" : " without reference") +
                     (c.expand ? " expanding" : ""));
        // The loaders are not installed again after this, so they have to survive the reset.
        World::Reset();  // forgets the reference and the loads
        Screen::width = c.w;
        Screen::height = c.h;
        // Expanding takes the smaller of the two ratios. For 1600 x 900 these are 1600 / 2048 =
        // 0.781 and 900 / 1536 = 0.586, so the height decides; for 512 x 900 the width gives 0.25.
        if (c.reference && c.expand) gfx::SetArtReferenceExpand(2048, 1536);
        else if (c.reference) gfx::SetArtReference(2048, 1536, 0.5f);
        EXPECT_NEAR(gfx::ArtLoadScale(), c.scale, 0.001f);
        std::string err;

        SpritePtr s = Assets::LoadNow<Sprite>(sprite, err);
        ASSERT_TRUE(s) << err;
        // Each side is rounded on its own: at 0.6766 the 200 x 100 picture becomes 135 x 68.
        EXPECT_EQ(s->texture()->width(), int(std::lround(200 * c.scale)));
        EXPECT_EQ(s->texture()->height(), int(std::lround(100 * c.scale)));
        // The size in units holds only if pixelsPerUnit shrinks along with the pixels: at scale
        // 0.5, 100 pixels at 50 per unit are still 2 units. The tolerance absorbs the rounding of
        // the sides.
        EXPECT_NEAR(s->bounds().size().x, 2.0f, 0.01f);
        EXPECT_NEAR(s->bounds().size().y, 1.0f, 0.01f);
        // Borders must shrink too: 20 baked pixels at 100 per unit are 0.2 units at every scale.
        EXPECT_NEAR(s->border().x / s->pixelsPerUnit(), 0.2f, 0.002f);
        EXPECT_NEAR(s->border().w / s->pixelsPerUnit(), 0.1f, 0.002f);
        // Reduced by area: the two halves keep their colours, the edge between them blends.
        EXPECT_EQ(s->texture()->GetPixel32(0, 0), Color32(255, 0, 0, 255));
        EXPECT_EQ(s->texture()->GetPixel32(s->texture()->width() - 1, 0), Color32(0, 0, 255, 255));

        SpriteAtlasPtr a = Assets::LoadNow<SpriteAtlas>(atlas, err);
        ASSERT_TRUE(a) << err;
        EXPECT_EQ(a->texture()->width(), int(std::lround(200 * c.scale)));
        SpritePtr red = a->GetSprite("Red"), blue = a->GetSprite("Blue");
        ASSERT_TRUE(red && blue);
        EXPECT_NEAR(red->bounds().size().x, 1.0f, 0.01f);
        // Blue starts at the middle of the sheet. An odd width such as 135 puts that at 67.5, and
        // the half pixel of tolerance allows a whole-pixel edge on either side.
        EXPECT_NEAR(blue->rect().x, a->texture()->width() / 2.0f, 0.5f);
        EXPECT_NEAR(red->border().w / red->pixelsPerUnit(), 0.4f, 0.004f);
        // A quarter of the way across lies in the middle of the red half, far from the blended
        // seam, so an exact colour can be expected.
        EXPECT_EQ(red->texture()->GetPixelBilinear(0.25f, 0.5f), Color(1, 0, 0, 1));

        auto t = Assets::LoadNow<Texture2D>(texture, err);
        ASSERT_TRUE(t) << err;
        EXPECT_EQ(t->width(), 200);
    }
    // Sets a fixed window size whichever case ran last, so changing the table cannot pass another
    // size on to later tests.
    Screen::width = 1024;
    Screen::height = 768;
    fs::remove_all(dir);
}
