// The single-layer template: picking regions, baking only inside the pick, and its driver.
#include <gtest/gtest.h>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringManager.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringTest.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintManager.h"
#include "tests/coloring/VoskBase/GameTemplates/Coloring/Scripts/PageFixture.h"

using namespace VoskBase::Core::GameTemplates::Coloring;
using namespace page;

namespace {
// Scene for the single-layer tests. Make puts a picture on screen, hangs a paint board under it
// and adds the manager last; the tests then drive the manager directly, through pointer events or
// through its driver, and read the result from CurrentTexture.
class SingleLayer : public PageFixture {
protected:
    ColoringManager* manager = nullptr;
    engine::PaintManager* board = nullptr;
    Picture picture = TwoRooms();

    // Nothing here hands the board to the manager, so the child is complete, with its sprite and
    // material, before the manager is added. The board shares the picture's sprite and is drawn
    // one order above it. The two frames let both components start before a test touches them.
    void Make(const Picture& p) {
        engine::Entity* e = Show(p);
        engine::Entity* child = engine::Entity::Create("PaintBoard", e->transform());
        auto* r = child->AddComponent<engine::SpriteRenderer>();
        r->sprite = e->GetComponent<engine::SpriteRenderer>()->sprite;
        r->sortingOrder = 1;
        board = child->AddComponent<engine::PaintManager>();
        board->material = std::make_shared<engine::Material>("AlphaMaskPaint");
        manager = e->AddComponent<ColoringManager>();
        StepFrames(2);
    }
};
}  // namespace

TEST_F(SingleLayer, PickingFollowsTheRegionUnderThePixel) {
    Make(picture);
    ASSERT_EQ(manager->Regions().size(), 2u);
    EXPECT_EQ(manager->GetMaskIndex(), -1);
    struct Case { int x, y; bool picked, outOfBounds; int index; bool logs; };
    // The rows run in order on one manager, so each expects the state the row before it left.
    // Picking (5, 5) selects region 0; (6, 7) is in region 0 too, so the call returns false
    // without reporting out of bounds; (0, 0) fails, yet index 1 from the pick at (30, 5) remains.
    for (const Case& c : std::vector<Case>{
             {19, 5, false, true, -1, true},  // the line between the rooms
             {5, 5, true, false, 0, false},
             {6, 7, false, false, 0, false},  // the same region again changes nothing
             {30, 5, true, false, 1, false},
             {0, 0, false, true, 1, true},    // a line: the last pick stays
         }) {
        // A new capture for each row keeps the message of one failed pick from counting for the
        // next row.
        engine::LogCapture log;
        bool outOfBounds = false;
        EXPECT_EQ(manager->CreateNewMask(c.x, c.y, outOfBounds), c.picked) << c.x << "," << c.y;
        EXPECT_EQ(outOfBounds, c.outOfBounds) << c.x << "," << c.y;
        EXPECT_EQ(manager->GetMaskIndex(), c.index) << c.x << "," << c.y;
        EXPECT_EQ(log.Contains("No white pixels found"), c.logs) << c.x << "," << c.y;
    }
}

TEST_F(SingleLayer, ABakeBeforeTheFirstPickKeepsNothing) {
    Make(picture);
    ASSERT_GE(RunUntilDone([this] { return board->initialized(); }, 1), 0);
    const std::vector<Color32> before = manager->CurrentTexture()->GetPixels32();
    // The whole board is painted red, so any pixel the bake let through would differ from the
    // snapshot. With no region picked the mask index is still -1 and nothing may pass.
    board->tools().FillWithColor(engine::Color::red());
    engine::PointerEventData up;
    manager->OnPointerUp(up);  // brush mode: bakes with the mask as it is
    EXPECT_EQ(manager->CurrentTexture()->GetPixels32(), before);
}

TEST_F(SingleLayer, BucketFillsRunOnePerRegionUpToTheLimit) {
    Picture p(60, 20);
    // Room i covers x from 1 + 10i to 9 + 10i, so the first is 1 to 9 and the column x = 10 is the
    // line before the second.
    for (int i = 0; i < 6; ++i) p.Room(1 + i * 10, 1, 9, 18);
    Make(p);
    ASSERT_EQ(manager->Regions().size(), 6u);
    manager->SetIsBucketColoring(true);
    manager->FillDuration = 1;
    manager->MaxConcurrentFillLimit = 4;
    manager->CurrentBrushData.BrushColor = engine::Color::red();
    int completes = 0;
    manager->OnBucketFillComplete.Add([&] { ++completes; });
    // No frame runs between the taps, so all six are judged before any fill can end. x = 5 and 6
    // share room 0, then 15, 25 and 35 take the other three places, and 45 comes when the limit of
    // 4 is reached.
    for (int x : {5, 6, 15, 25, 35, 45}) {  // a second tap in the first room, then four more rooms
        engine::PointerEventData e;
        e.position = ScreenOf(p, x, 5);
        manager->OnPointerDown(e);
    }
    StepFrames(2);
    EXPECT_EQ(manager->ActiveFills(), 4);
    ASSERT_GE(RunUntilDone([&] { return completes == 4; }, 3), 0);
    EXPECT_EQ(manager->ActiveFills(), 0);
    const auto done = manager->CurrentTexture();
    EXPECT_EQ(done->GetPixel32(5, 5), (Color32{255, 0, 0, 255}));
    // Red here also shows that the repeated tap in room 0 used up no place: had it counted, this
    // room would have been the one refused.
    EXPECT_EQ(done->GetPixel32(35, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(done->GetPixel32(45, 5), Paper) << "the fifth fill was refused";
    EXPECT_EQ(done->GetPixel32(10, 5), Line) << "the bake stays inside the region";
}

TEST_F(SingleLayer, TheDriverSetsColoursAndRefusesAnUnknownOne) {
    Make(picture);
    auto* driver = manager->entity()->AddComponent<ColoringTest>();
    driver->ColoringManager = manager;
    driver->ChangeColor(2);
    EXPECT_EQ(manager->CurrentBrushData.BrushColor, engine::Color::blue());
    EXPECT_EQ(manager->CurrentBrushData.BrushSize, 0.5f);
    // Colours 0 to 2 are accepted. The index has to be checked before the brush is written, so
    // that blue survives the exception.
    EXPECT_THROW(driver->ChangeColor(3), std::out_of_range);
    EXPECT_EQ(manager->CurrentBrushData.BrushColor, engine::Color::blue()) << "an unknown colour changes nothing";
    driver->UseTexture();
    EXPECT_TRUE(manager->CurrentBrushData.UsePattern);
    driver->ChangeBrush(1);
    EXPECT_TRUE(manager->IsBucketColoring());
    EXPECT_FALSE(engine::PaintInput::enabled);
    // The input flag is static and outlives the driver, so the test goes back to the brush, which
    // turns it on again.
    driver->ChangeBrush(0);
    EXPECT_TRUE(engine::PaintInput::enabled);
}

TEST(WorldToTexture, ThePictureCentreIsItsMiddlePixel) {
    // 400 x 200 at 100 pixels a unit, moved and scaled: the mapping follows the renderer's bounds.
    struct Case { engine::Vector3 position; float scale; engine::Vector3 world; engine::Vector2Int pixel; };
    // The picture spans 4 x 2 units, so (-2, -1) is its lower left corner and maps to pixel (0,
    // 0). An offset of 0.005 gives 200.5, which rounds to 200, and 0.015 gives 201.5, which rounds
    // to 202.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, 1, {0, 0, 0}, {200, 100}},
                                           {{3, -1, 0}, 2, {3, -1, 0}, {200, 100}},
                                           {{0, 0, 0}, 1, {-2, -1, 0}, {0, 0}},
                                           {{0, 0, 0}, 1, {0.005f, 0, 0}, {200, 100}},   // half a pixel: to even
                                           {{0, 0, 0}, 1, {0.015f, 0, 0}, {202, 100}}}) {
        // This test has no fixture, so it empties the world itself before each case and once more
        // at the end.
        engine::World::Reset();
        Picture p(400, 200);
        engine::Entity* e = engine::Entity::Create("Wide");
        e->transform()->SetPosition(c.position);
        e->transform()->SetLocalScale({c.scale, c.scale, 1});
        auto* r = e->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::Sprite::Create(p.Texture(), engine::Rect(0, 0, 400, 200), {0.5f, 0.5f});
        // The case's point is stretched about the picture's position by its scale, so the expected
        // pixel stays the same whatever the scale.
        const engine::Vector3 world{c.position.x + (c.world.x - c.position.x) * c.scale,
                                    c.position.y + (c.world.y - c.position.y) * c.scale, 0};
        EXPECT_EQ(PartsColoringBase::WorldToTexture(world, *r), c.pixel) << c.world.x << "," << c.world.y;
        // The way back starts from the rounded pixel and ignores position and scale: pixel 202
        // gives (202 - 200) / 100 = 0.02, not the 0.015 that went in.
        const engine::Vector2 local = PartsColoringBase::TextureToLocal(c.pixel, *r);
        EXPECT_NEAR(local.x, (float(c.pixel.x) - 200) / 100, 1e-6f);
    }
    engine::World::Reset();
}
