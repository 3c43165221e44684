// The fast whole-picture search against plain breadth-first fills on the shipped hand-drawn pages:
// the same regions as pixel sets, in the same order, with the same bounds, sync and async alike.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/World.h"
#include "tests/BakedContent.h"
#include "tests/coloring/VoskBase/RegionFixtures.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {

// The smallest rectangle around a region, with both corners inclusive. The defaulted comparison is
// what lets the assertions compare two boxes.
struct Box {
    int minX, minY, maxX, maxY;
    friend bool operator==(const Box&, const Box&) = default;
};

Box BoundsOf(const Region& r, int width) {
    // The minimums start above and the maximums below any pixel, so the first pixel replaces all
    // four. An empty region would keep these values.
    Box b{width, 1 << 30, -1, -1};
    for (int i : r) {
        b.minX = std::min(b.minX, i % width);
        b.maxX = std::max(b.maxX, i % width);
        b.minY = std::min(b.minY, i / width);
        b.maxY = std::max(b.maxY, i / width);
    }
    return b;
}

// The start pixel and bounds are compared before the full pixel sets, so a failure first names the
// simplest difference. An ASSERT here returns only from this helper, and the calling test goes on.
void ExpectSameRegions(const RegionList& got, const RegionList& reference, int width, const std::string& what) {
    ASSERT_EQ(got.size(), reference.size()) << what;
    for (size_t r = 0; r < got.size(); ++r) {
        ASSERT_EQ(got[r].front(), reference[r].front()) << what << " region " << r << ": its start pixel";
        ASSERT_EQ(BoundsOf(got[r], width), BoundsOf(reference[r], width)) << what << " region " << r;
        ASSERT_EQ(regiontest::Sorted(got[r]), regiontest::Sorted(reference[r])) << what << " region " << r;
    }
}

TEST(ShippedPages, FastSearchGivesTheBreadthFirstRegions) {
    const char* env = std::getenv("ZORBEL_CONTENT_DIR");
    const std::filesystem::path content = env ? env : "";
    if (!testcontent::RequireBakedContent(content)) return;
    engine::World::Reset();
    for (const char* name : {"Cat", "Dinosaur", "Rocket", "Cupcake", "Fish", "FlowerGarden"}) {
        std::string error;
        auto picture = ::Coloring::StoredPicture::Load(content / "pictures" / name, error);
        ASSERT_TRUE(picture) << name << ": " << error;
        auto texture = engine::Texture2D::Create(picture->width(), picture->height(), engine::TextureFormat::RGBA32, false);
        texture->SetPixels32(picture->LineArt());
        FilterTexture filter(texture, engine::Color32(255, 255, 255, 255), 200);

        // A search uses up the pixels it visits, so each of the three searches gets its own
        // SplitTexture over the same filtered texture.
        SplitTexture reference(filter.GetTexture(), 254);
        const RegionList bfs = regiontest::ReferenceSplit(reference);
        // Guards against a page that loads blank, where two empty results would agree and prove
        // nothing.
        ASSERT_GT(bfs.size(), 3u) << name;

        SplitTexture fast(filter.GetTexture(), 254);
        ExpectSameRegions(fast.AutoSplit(), bfs, picture->width(), std::string(name) + " AutoSplit");
        for (int i = 0; i < picture->width() * picture->height(); ++i)
            ASSERT_EQ(fast.IsVisited(i), reference.IsVisited(i)) << name << " pixel " << i;

        SplitTexture async(filter.GetTexture(), 254);
        engine::Task<RegionList> task = async.AutoSplitAsync();
        // The search spends a frame on each start pixel, lone ones included, so a drawn page may
        // need many frames. The limit only keeps a stalled task from looping forever.
        for (int frame = 0; frame < 100000 && !task.IsCompleted(); ++frame) engine::World::Step(1 / 60.f);
        ASSERT_TRUE(task.IsCompleted()) << name;
        ExpectSameRegions(task.Result(), bfs, picture->width(), std::string(name) + " AutoSplitAsync");
    }
    engine::World::Reset();
}

}  // namespace
}  // namespace VoskBase::Core::GameTemplates::Coloring
