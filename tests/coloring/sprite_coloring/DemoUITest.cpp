/*
 * Drives the demo panel's buttons as plain method calls and reads the effect from the brush, the
 * files on disk and the stored preferences. Saving depends on the part under the finger, and
 * resetting depends on a lesson the panel finds only after a delay, so those tests have to step
 * frames or run time between calls.
 */
#include <filesystem>
#include "SpriteColoringFixture.h"
#include "coloring/sprite_coloring/DemoUI.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace sprite_coloring_test {
namespace {

using DemoUITest = SpriteColoringTest;

TEST_F(DemoUITest, ButtonsPickTools) {
    // Starts from the eraser so that the switch to stroke on creation can be seen.
    brush->SetBrushType(BrushType::Eraser);
    auto* demo = Entity::Create("Demo")->AddComponent<DemoUI>();
    EXPECT_EQ(brush->brushType, BrushType::Stroke) << "stroke when created";
    demo->Mirror();
    EXPECT_EQ(brush->brushType, BrushType::Mirror);
    EXPECT_TRUE(brush->useMultipleColors);
    demo->Color();
    EXPECT_FALSE(brush->useMultipleColors);
    EXPECT_EQ(brush->BrushColor().a, 1);
    // Pairs a button's member function with the tool it must select. Eraser comes just before
    // Stroke in the table, so the last step is a real change of tool.
    struct Case { void (DemoUI::*button)(); BrushType type; };
    for (const Case& c : std::vector<Case>{{&DemoUI::Marker, BrushType::Marker}, {&DemoUI::Spray, BrushType::Spray},
                                           {&DemoUI::Pattern, BrushType::Pattern}, {&DemoUI::Fill, BrushType::Fill},
                                           {&DemoUI::Eraser, BrushType::Eraser}, {&DemoUI::Stroke, BrushType::Stroke}}) {
        (demo->*c.button)();
        EXPECT_EQ(brush->brushType, c.type);
    }
}

TEST_F(DemoUITest, SaveWithoutAnActivePartOnlyLogs) {
    auto* demo = Entity::Create("Demo")->AddComponent<DemoUI>();
    const auto file = dataDir() / DemoUI::SaveFolder / "Part.png";
    LogCapture logs;
    demo->Save();
    EXPECT_TRUE(logs.Contains("nothing to save"));
    EXPECT_FALSE(std::filesystem::exists(file));

    // With a finger on the part, its painting is written.
    Vector2 s = ScreenOf({2, 1, 0});
    InputInjector::TouchBegin(0, s.x, s.y);
    // The touch is handled during a frame; until one has run there is no active part to save.
    StepFrames(1);
    // Saved while the finger is still down, because lifting it clears the active part.
    demo->Save();
    EXPECT_TRUE(std::filesystem::exists(file));
    InputInjector::TouchEnd(0, s.x, s.y);
    StepFrames(2);
}

TEST_F(DemoUITest, DeleteAllResetsTheDrawingsPreferencesOnceTheLessonIsFound) {
    // The folder name doubles as the preference key: the reset clears "Owl" itself and "Owl" with
    // "Resume" added.
    lesson->folderName = "Owl";
    Prefs::SetInt("Owl", 3);
    Prefs::SetInt("OwlResume", 2);
    auto* demo = Entity::Create("Demo")->AddComponent<DemoUI>();
    StepFrames(1);
    LogCapture early;
    demo->DeleteAllPNG();
    EXPECT_EQ(Prefs::GetInt("Owl"), 3) << "the lesson is looked up 1 s after the panel starts";
    // Runs just past the 1 s delay, so the same call that changed nothing before now finds the
    // lesson.
    RunSeconds(1.1f);
    LogCapture logs;
    demo->DeleteAllPNG();
    EXPECT_EQ(Prefs::GetInt("Owl"), 0);
    EXPECT_EQ(Prefs::GetInt("OwlResume"), 0);
    EXPECT_TRUE(logs.Contains("All Images from Test folder Deleted player prefs reset"));
}

}  // namespace
}  // namespace sprite_coloring_test
