#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "engine/assets/Assets.h"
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
    EXPECT_EQ(s->name, "Panel");
    EXPECT_EQ(s->rect().width, 8);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 50);
    EXPECT_EQ(s->border().z, 2);
    EXPECT_EQ(s->texture()->GetPixel32(0, 0), Color32(0, 0, 255, 255));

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
    std::ofstream(dir / "Hub.png", std::ios::binary).write(reinterpret_cast<const char*>(hostile.data()),
                                                           static_cast<std::streamsize>(hostile.size()));
    std::ofstream(dir / "Hub.atlas.json") << R"({"texture": "Hub.png", "sprites": []})";
    AssetLocation loc;
    loc.address = "Assets/Atlases/Hub.atlas.json";
    loc.kind = "SpriteAtlas";
    loc.file = dir / "Hub.atlas.json";

    LogCapture log;
    std::string err;
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(Assets::LoadNow<SpriteAtlas>(loc, err));
    EXPECT_NE(err.find("image too large (10000 x 10000)"), std::string::npos) << err;
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("failed to load asset 'Assets/Atlases/Hub.atlas.json'"), 1);
    fs::remove_all(dir);
}
