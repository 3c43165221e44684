#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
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
