// The coloring pages as the screens ask for them, from the shipped content: every page's
// template by its key, its default thumbnail by its name and its category's tab picture.
#include "content/templates/coloring/ColoringPages.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include "app/framework/PluginManager.h"
#include "app/framework/labelled_assets/AssetKinds.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "content/framework/FrameworkBuilder.h"
#include "content/scenes/SceneKit.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/SpriteAtlas.h"
#include "engine/storage/AtomicFile.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "tests/BakedContent.h"
#include "tests/support/AppFixture.h"

using content::templates::ColoringCategories;
using content::templates::ColoringCategory;
using content::templates::ColoringPageKey;
using content::templates::ColoringPageName;
using VazeDuzOzadiv::PluginManager;
namespace Template = VoskBase::Core::GameTemplates::Coloring;

namespace {

template <class H>
bool Loaded(const H& handle) {
    return handle.IsValid() &&
           engine::testing::AppFixture::RunUntilDone([&] { return handle.IsDone(); }, 5) >= 0 &&
           handle.Status() == engine::AsyncStatus::Succeeded;
}

Template::ColoringMultipleSprites* ColoringOf(engine::Entity& root) {
    engine::Transform* picture = root.transform()->Find("Picture");
    return picture ? picture->entity()->GetComponent<Template::ColoringMultipleSprites>() : nullptr;
}

// The app as the screens run in it: the framework's facade, whose labels have resolved.
class ColoringPagesTest : public engine::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        if (!testcontent::RequireBakedContent(contentDir())) return;
        content::templates::RegisterColoringPages();
        engine::SceneManager::Register("First", [] {
            content::kit::EnsureEventSystem();
            content::BuildFrameworkEntity();
        });
        engine::SceneManager::LoadScene("First");
        RunSeconds(0.5f);
        ASSERT_TRUE(PluginManager::Instance);
    }
};

TEST_F(ColoringPagesTest, EveryPageOfEveryCategoryLoadsByTheKeysTheScreensForm) {
    if (!PluginManager::Instance) return;
    const PluginManager& plugin = *PluginManager::Instance;
    auto tabs = plugin.LoadAsset<engine::SpriteAtlas>("ColoringTabs");
    ASSERT_TRUE(Loaded(tabs));

    std::vector<std::string> defaults;
    for (const ColoringCategory& c : ColoringCategories) {
        const std::string category = AppShell::ToString(c.category);
        EXPECT_TRUE(tabs.Result()->GetSprite("Thumbnail_" + category)) << category;
        for (int n = 1; n <= c.count; ++n) {
            const std::string key = ColoringPageKey(c.category, n);
            auto page = plugin.LoadAsset<engine::TemplateAsset>(key);
            ASSERT_TRUE(Loaded(page)) << key;
            engine::Entity* root = engine::Templates::Instantiate(page.Result()->key);
            ASSERT_TRUE(root) << key;
            Template::ColoringMultipleSprites* coloring = ColoringOf(*root);
            ASSERT_TRUE(coloring) << key;
            EXPECT_EQ(coloring->UniqueId, ColoringPageName(c.category, n));
            engine::DestroyImmediate(root);
            defaults.push_back(ColoringPageName(c.category, n) + ".png");
        }
    }
    // And no page ships without a builder: the catalog lists exactly these templates.
    size_t listed = 0;
    for (const engine::AssetLocation& loc : engine::Catalog::ByLabel("GamePrefabs", "Template"))
        if (loc.address.starts_with("Assets/Prefabs/Coloring/")) {
            ++listed;
            EXPECT_TRUE(engine::Templates::Exists(loc.name() + ".prefab")) << loc.address;
        }
    EXPECT_EQ(listed, defaults.size());

    // All defaults in one request, as the selection screen asks; each is found by its exact name.
    auto sprites = plugin.LoadAssets<engine::Sprite>(defaults);
    ASSERT_TRUE(Loaded(sprites));
    std::set<std::string> names;
    for (const engine::SpritePtr& s : sprites.Result())
        if (s && s->texture() && s->texture()->width() > 0) names.insert(s->name);
    for (const std::string& file : defaults) {
        const std::string name = file.substr(0, file.size() - 4);
        EXPECT_TRUE(names.count(name)) << "no default thumbnail " << name;
    }
    // Each is baked at the card's picture size (content/scenes/ColoringSelectionScene.cpp), not as
    // the library's 512 x 512 thumbnail: 301 of them are decoded on every visit to the screen.
    size_t cards = 0;
    for (const engine::AssetLocation& loc : engine::Catalog::ByLabel("Sprites", "Sprite")) {
        if (!loc.address.starts_with("Assets/Sprites/ColoringThumbnails/")) continue;
        ++cards;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(engine::ReadFile(loc.file, bytes) && bytes.size() > 24) << loc.address;
        auto be32 = [&](size_t at) { return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]); };
        EXPECT_EQ(std::max(be32(16), be32(20)), 440) << loc.address;  // the PNG header's width and height
    }
    EXPECT_EQ(cards, defaults.size());
}

// The screen shows the root at scale 2 and renders its thumbnail at scale 3 in a 15.36-unit view:
// the page must fill PageSide at scale 1, on the root's centre, and be ready to color.
TEST_F(ColoringPagesTest, APageFitsItsSideAndSplitsIntoParts) {
    if (!PluginManager::Instance) return;
    engine::Entity* root = engine::Templates::Instantiate(ColoringPageKey(AppShell::Category::Mermaid, 3));
    ASSERT_TRUE(root);
    Template::ColoringMultipleSprites* coloring = ColoringOf(*root);
    ASSERT_TRUE(coloring);
    const engine::Bounds bounds = coloring->GetComponent<engine::SpriteRenderer>()->bounds();
    EXPECT_NEAR(std::max(bounds.size().x, bounds.size().y), content::templates::PageSide, 0.01f);
    EXPECT_NEAR(bounds.center.x, 0, 0.01f);
    EXPECT_NEAR(bounds.center.y, 0, 0.01f);
    EXPECT_GT(RunUntilDone([&] { return coloring->_loadComplete; }, 5), 0);
    EXPECT_GE(coloring->PaintManagers().size(), 10u);
}

// A page whose picture the library cannot give is an empty root and a logged error, never a crash.
class ColoringPagesWithoutPictures : public engine::testing::AppFixture {
protected:
    ColoringPagesWithoutPictures() : AppFixture(Content::Empty) {}
};

TEST_F(ColoringPagesWithoutPictures, AMissingPictureLeavesAnEmptyRoot) {
    content::templates::RegisterColoringPages();
    engine::Entity* root = engine::Templates::Instantiate(ColoringPageKey(AppShell::Category::Fun, 51));
    ASSERT_TRUE(root);
    EXPECT_FALSE(ColoringOf(*root));
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
