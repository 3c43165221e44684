// The "Level Editor" lab game end to end on the headless host: reached by taps from the home
// screen, planted, shuffled, resized, a bed tapped, cleared, and left by the back button.
#include <cmath>
#include <string>
#include "content/scenes/lab/GardenPlot.h"
#include "content/scenes/lab/GridMarks.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/content/scenes/lab/LabFlowFixture.h"
#include "toolkit/animations/TransformSequencer.h"

namespace {

using content::lab::GardenPlot;
using engine::Vector3;

class LevelEditorFlow : public LabFlowFixture {
protected:
    const Tervane::LevelEditors::GridManager& Grid() const { return *plot->spawner->gridMang; }
    // The window point over a bed's middle.
    engine::Vector2 OnScreen(int cell) const {
        const Vector3 p = plot->camera->WorldToScreenPoint(Grid().cells.at(size_t(cell)).midPos);
        return {p.x, p.y};
    }
    // Live things in the scene, whether or not the spawner's last run holds them.
    static int ThingsInScene() {
        int n = 0;
        for (engine::Entity* e : engine::World::AllEntities())
            n += e->IsAlive() && !e->IsDestroyPending() && e->name().starts_with("LevelEditor") &&
                 e->name().ends_with("(Clone)");
        return n;
    }
    static float ArtScale(const Tervane::LevelEditors::GeneratedObjectData& g) {
        return g.TargetObj->transform()->Find("Art")->localScale().x;
    }
    // What a thing settles at: its template's last step.
    static float SettledScale(const Tervane::LevelEditors::GeneratedObjectData& g) {
        return g.TargetObj->GetComponent<Tervane::Animations::TransformSequencer>()->SequenceInArray.back().TargetScale.x;
    }
    GardenPlot* plot = nullptr;
};

TEST_F(LevelEditorFlow, PlantShuffleResizeTapClearAndBack) {
    engine::LogCapture log;
    OpenLabGame("Level Editor");
    plot = engine::FindFirst<GardenPlot>();
    ASSERT_NE(plot, nullptr);
    auto* marks = engine::FindFirst<content::lab::GridMarks>();
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(Grid().cells.size(), 20u);  // 6 x 5 corners, 5 x 4 beds
    EXPECT_EQ(marks->Shown(), 30);
    EXPECT_EQ(plot->sizeLabel->text, "5 x 4");
    Shot("level-editor-start");

    // Plant: a thing in every bed, in order, popping in from nothing to its size.
    Tap("PlantButton");
    ASSERT_EQ(plot->Planted(), 20);
    const auto& placed = plot->spawner->CurtActiveObjects;
    EXPECT_LT(ArtScale(placed.back()), SettledScale(placed.back()) * 0.5f);
    host.RunSeconds(2);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].TargetObj->transform()->position(), Grid().cells[i].midPos);
        EXPECT_NEAR(ArtScale(placed[i]), SettledScale(placed[i]), SettledScale(placed[i]) * 0.03f);
    }
    Shot("level-editor-planted");

    // Shuffle: the plot is emptied and things are scattered about it, kept apart.
    Tap("ShuffleButton");
    host.RunSeconds(2);
    const int shuffled = plot->Planted();
    EXPECT_GT(shuffled, 5);
    EXPECT_LE(shuffled, 20);
    EXPECT_EQ(ThingsInScene(), shuffled);
    Shot("level-editor-shuffled");

    // Grow: a bigger grid, an empty plot and a longer fence, its posts on the corner lines.
    Tap("GrowButton");
    host.RunFrames(2);
    EXPECT_EQ(Grid().cells.size(), 30u);
    EXPECT_EQ(marks->Shown(), 42);
    EXPECT_EQ(plot->sizeLabel->text, "6 x 5");
    EXPECT_EQ(ThingsInScene(), 0);
    for (const auto& fence : plot->fences) {
        const auto& pieces = fence->transform()->children();
        ASSERT_EQ(pieces.size(), 7u);
        for (size_t k = 0; k < pieces.size(); ++k)
            EXPECT_NEAR(pieces[k]->position().x, Grid().gridVertices[(6 - k) * 6].x, 1e-4f);
    }

    // A tap on a bed marks it and plants one thing there; a second tap makes it hop.
    Tap(OnScreen(13));
    EXPECT_EQ(plot->selectedCell(), 13);
    EXPECT_TRUE(plot->highlight->activeSelf());
    ASSERT_EQ(plot->Planted(), 1);
    host.RunSeconds(1.5f);
    Tap(OnScreen(13));
    EXPECT_EQ(plot->Planted(), 1);
    EXPECT_GT(ArtScale(placed[0]), SettledScale(placed[0]) * 1.05f);  // on its way up
    host.RunSeconds(1.5f);
    EXPECT_NEAR(ArtScale(placed[0]), SettledScale(placed[0]), SettledScale(placed[0]) * 0.03f);
    Tap(OnScreen(0));
    EXPECT_EQ(plot->Planted(), 2);
    host.RunSeconds(1);
    Shot("level-editor-tapped");

    // A tap beside the plot marks nothing.
    Tap(engine::Vector2{WindowW / 2.f, 30});
    EXPECT_EQ(plot->selectedCell(), 0);
    EXPECT_EQ(plot->Planted(), 2);

    Tap("ClearButton");
    host.RunFrames(2);
    EXPECT_EQ(plot->Planted(), 0);
    EXPECT_EQ(ThingsInScene(), 0);

    // Grow to the biggest grid, which still fits its box with smaller beds, and no further.
    const float startCell = plot->cellSize();
    for (int i = 0; i < 3; ++i) Tap("GrowButton");
    EXPECT_EQ(plot->sizeLabel->text, "7 x 7");
    EXPECT_LT(plot->cellSize(), startCell);
    EXPECT_LE(plot->cellSize() * 7, plot->box.y + 1e-4f);
    Shot("level-editor-biggest");

    // Shrink down to the smallest grid, and no further.
    for (int i = 0; i < 6; ++i) Tap("ShrinkButton");
    EXPECT_EQ(plot->sizeLabel->text, "2 x 2");
    EXPECT_EQ(Grid().cells.size(), 4u);

    Back();
    EXPECT_EQ(ActiveScene(), "Scene17_LabSelectionScreen");
    EXPECT_EQ(AppErrors(log), 0u);
}

}  // namespace
