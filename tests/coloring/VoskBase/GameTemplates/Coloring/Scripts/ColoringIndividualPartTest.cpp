// Ready-cut parts: each child but the last is colored inside its own sprite, and the save puts
// every part at its place in the picture under the outline.
#include <gtest/gtest.h>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringIndividualPart.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSpritesParallax.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TextureFromSprite.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintManager.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/storage/AtomicFile.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace VoskBase::Core::GameTemplates::Coloring;
using namespace page;

namespace {
constexpr Color32 Green{0, 255, 0, 255};

// Builds a root with three white cuts as children 0 to 2 and the outline as child 3. Both tests
// rely on that order: paints[i] belongs to child i, and the outline has to be the last child to be
// left uncoloured.
class ReadyCutPicture : public PageFixture {
protected:
    // The line art of TwoRooms with a third room on top, cut into three white parts at their rects.
    Picture art = Picture(40, 30);
    engine::Entity* root = nullptr;
    ColoringIndividualPart* coloring = nullptr;
    std::vector<engine::PaintManager*> paints;

    void SetUp() override {
        PageFixture::SetUp();
        // The rooms cover x 1 to 18 and 20 to 38 at the bottom and y 20 to 28 on top, leaving
        // column 19 and row 19 between them.
        art.Room(1, 1, 18, 18).Room(20, 1, 19, 18).Room(1, 20, 38, 9);
        root = engine::Entity::Create("Picture");
        struct Cut { int x, y, w, h; };
        int order = 0;
        for (const Cut& c : std::vector<Cut>{{1, 1, 18, 18}, {20, 1, 19, 18}, {1, 20, 38, 9}}) {
            Picture part(c.w, c.h);
            part.Room(0, 0, c.w, c.h);  // all paper: the frame falls outside
            engine::Entity* e = engine::Entity::Create("Cut", root->transform());
            // The cut's centre measured from the centre of the 40 x 30 art, 100 pixels to a unit:
            // the first cut lies at (1 + 9 - 20) / 100 = -0.10 and (1 + 9 - 15) / 100 = -0.05. The
            // centred pivots make these offsets line up with the outline.
            e->transform()->SetLocalPosition({(float(c.x) + float(c.w) * 0.5f - 20) / 100, (float(c.y) + float(c.h) * 0.5f - 15) / 100, 0});
            auto* r = e->AddComponent<engine::SpriteRenderer>();
            r->sprite = engine::Sprite::Create(part.Texture(), engine::Rect(0, 0, float(c.w), float(c.h)), {0.5f, 0.5f});
            r->sortingOrder = ++order;
            paints.push_back(e->AddComponent<engine::PaintManager>());
            e->AddComponent<engine::PolygonCollider2D>();
        }
        engine::Entity* line = engine::Entity::Create("Line", root->transform());
        auto* r = line->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(art.Texture(), engine::Rect(0, 0, 40, 30), {0.5f, 0.5f});
        r->sprite->name = "Drawing";
        r->sortingOrder = ++order;
        line->AddComponent<engine::PaintManager>();  // the last child is left alone, even with one
        coloring = root->AddComponent<ColoringIndividualPart>();
        coloring->UniqueId = "cut";
        coloring->SetIsBucketColoring(true);
        // Any colour but the paper's white, or a filled part would look the same as an untouched
        // one.
        coloring->CurrentBrushData.BrushColor = engine::Color::green();
        coloring->FillDuration = 0.1f;
        // A failure here is fatal in SetUp, so gtest skips the test body instead of tapping a
        // half-loaded picture.
        ASSERT_GE(RunUntilDone([this] { return coloring->_loadComplete; }, 3), 0);
    }
};
}  // namespace

TEST_F(ReadyCutPicture, AllButTheLastChildAreColoredInsideTheirSprite) {
    EXPECT_FALSE(coloring->Loading());
    // Still false although _loadComplete is set, which is why SetUp waits for the field and not
    // for Loaded().
    EXPECT_FALSE(coloring->Loaded());
    // (5, 5) falls in the first cut and (25, 25) in the third, so the second stays as the
    // untouched one to compare with.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {25, 25}}) {
        Tap(ScreenOf(art, x, y));
        // Longer than FillDuration, so one fill has ended before the next tap.
        RunSeconds(0.3f);
    }
    auto filled = [](engine::PaintManager* pm) {
        std::vector<Color32> px = pm->ReadPixels();
        // all_of is true for an empty range, so a failed read must be ruled out first.
        return !px.empty() && std::all_of(px.begin(), px.end(), [](Color32 c) { return c == Green; });
    };
    EXPECT_TRUE(filled(paints[0]));
    EXPECT_FALSE(filled(paints[1])) << "never tapped";
    EXPECT_TRUE(filled(paints[2]));
    const auto* line = root->transform()->GetChild(3)->entity();
    EXPECT_EQ(line->GetComponent<engine::EventTrigger>(), nullptr) << "the line art takes no touches";
}

TEST_F(ReadyCutPicture, SaveComposesEveryPartUnderTheOutline) {
    Tap(ScreenOf(art, 5, 5));
    RunSeconds(0.3f);
    ASSERT_TRUE(RunRoutine(*root, coloring->SaveTextureToFile()));
    ASSERT_TRUE(coloring->LastSave().saved);
    // The name comes from the outline's sprite and the id from UniqueId.
    EXPECT_EQ(coloring->LastSave().path, ColoringMultipleSpritesParallax::SavePath("Drawing", "cut"));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::ReadFile(coloring->LastSave().path, bytes));
    std::string error;
    auto saved = DecodeSavedPicture(bytes.data(), bytes.size(), art.width, art.height, error);
    ASSERT_TRUE(saved) << error;
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x) {
            // The outline is tested first because it covers the fill. Then (5, 5) must be green,
            // and (25, 5), in a room never tapped, must still be paper.
            const Color32 expect = art.at(x, y) == Line ? Line : (x < 19 && y < 19) ? Green : Paper;
            // Fatal, so a bad save reports its first wrong pixel and not up to 1200 of them.
            ASSERT_EQ((*saved)[size_t(x + y * art.width)], expect) << x << "," << y;
        }
}

TEST(TextureFromSprite, TheWholeTextureIsItselfAndACutIsACopy) {
    Picture sheet(8, 4);
    // Each pixel holds its own coordinates in red and green, so a copy cut from the wrong place
    // shows.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) sheet.at(x, y) = Color32{uint8_t(x), uint8_t(y), 0, 255};
    const engine::TexturePtr t = sheet.Texture();
    struct Case { engine::Rect rect; bool same; };
    for (const Case& c : std::vector<Case>{{{0, 0, 8, 4}, true},
                                           {{0, 0, 8, 2}, false},   // as wide as the sheet, but a strip
                                           {{2, 1, 3, 2}, false}}) {
        auto sprite = engine::Sprite::Create(t, c.rect, {0.5f, 0.5f});
        engine::TexturePtr got = TextureFromSprite(*sprite);
        // Compares pointers: the very same texture object, not equal pixels.
        EXPECT_EQ(got == t, c.same) << c.rect.width << "x" << c.rect.height;
        ASSERT_EQ(got->width(), int(c.rect.width));
        ASSERT_EQ(got->height(), int(c.rect.height));
        // The far corner catches a lost offset: for the rect at (2, 1) sized 3 x 2, pixel (2, 1)
        // of the copy must be (4, 2) of the sheet.
        EXPECT_EQ(got->GetPixel32(got->width() - 1, got->height() - 1),
                  sheet.at(int(c.rect.x + c.rect.width) - 1, int(c.rect.y + c.rect.height) - 1));
        if (!c.same) {
            EXPECT_TRUE(got->hasMipChain());
        }
    }
}
